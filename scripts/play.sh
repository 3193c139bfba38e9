#!/usr/bin/env bash
# Installs what is missing, builds catfoster and starts the game. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCATFOSTER_TESTS=OFF -DCATFOSTER_BENCH=OFF
cmake --build "$root/build/rel" --target catfoster
exec "$root/build/rel/catfoster" "$@"
