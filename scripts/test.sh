#!/usr/bin/env bash
# Installs what is missing, builds catfoster with the sanitizers and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCATFOSTER_WERROR=ON -DCATFOSTER_SANITIZE=ON -DCATFOSTER_TESTS=ON -DCATFOSTER_BENCH=ON
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Random play beside the fuzz targets: runs of random input for RANDOM_PLAY_SECONDS (and at
# least RANDOM_PLAY_MIN_FRAMES frames); a failed run leaves its replay in build/test/random-play/finds/.
# The seeds start at RANDOM_PLAY_SEED (default 1, so that two runs of the command on one tree
# play the same runs); "fresh" lets the runner pick a new first seed each time, to explore.
seed="${RANDOM_PLAY_SEED:-1}"
seed_option=(--seed "$seed")
if [ "$seed" = fresh ]; then seed_option=(); fi
"$build/catfoster_random_play" --seconds "${RANDOM_PLAY_SECONDS:-60}" --min-frames "${RANDOM_PLAY_MIN_FRAMES:-200000}" \
  --jobs "${RANDOM_PLAY_JOBS:-4}" "${seed_option[@]}" \
  --saves "$root/tests/data/save" --out "$build/random-play" >"$build/random-play.log" 2>&1 &
random_play=$!
# The fuzz targets first, so that the test runner's summary closes the output.
fuzz_status=0
if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh" || fuzz_status=$?
fi
random_status=0
wait "$random_play" || random_status=$?
cat "$build/random-play.log"
if [ "$fuzz_status" -ne 0 ] || [ "$random_status" -ne 0 ]; then exit 1; fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
