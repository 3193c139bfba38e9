#!/usr/bin/env bash
# Plays the game in a window under a virtual X server for SECONDS (default 60), driven by
# xdotool (clicks anywhere, keys, mouse moves), records it, then replays the recording
# headless RUNS times (default 5) and prints each replay's line. Fails unless every replay
# matches. Usage: scripts/replay-check.sh [SECONDS] [RUNS] (CATFOSTER: the binary to run,
# SCENE: the scene to start in, 1 by default; from the menu a click may quit the game early,
# which is recorded too).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${CATFOSTER:-$root/build/rel/catfoster}"
seconds="${1:-60}"
runs="${2:-5}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_VIDEODRIVER=x11
"$bin" --scene "${SCENE:-1}" --data-dir "$work/data" --record "$work/run.replay" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 50); do xdotool search --name catfoster >/dev/null 2>&1 && break; sleep 0.1; done

keys=(space Escape Return a s d Left Right Up Down Tab)
end=$((SECONDS + seconds))
while ((SECONDS < end)) && kill -0 "$game" 2>/dev/null; do
  x=$((RANDOM % 1280)) y=$((RANDOM % 720))
  case $((RANDOM % 5)) in
    0) xdotool mousemove "$x" "$y" click 1 ;;
    1) xdotool mousemove "$x" "$y" ;;
    2) xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}" ;;
    3) xdotool mousemove "$x" "$y" mousedown 1 mousemove $(((x + 40) % 1280)) $(((y + 30) % 720)) mouseup 1 ;;
    4) for k in $(seq 20); do xdotool mousemove $(((x + 8 * k) % 1280)) $(((y + 5 * k) % 720)); sleep 0.02; done ;;
  esac
  sleep 0.$((RANDOM % 3 + 1))
done
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true
cat "$work/game.log"
echo "recording: $(wc -l <"$work/run.replay") lines, $(wc -c <"$work/run.replay") bytes"
status=0
for i in $(seq "$runs"); do
  if ! "$bin" --replay "$work/run.replay"; then status=1; fi
done
if [[ -n "${KEEP:-}" ]]; then cp "$work/run.replay" "$KEEP"; fi
exit "$status"
