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
# The fuzz targets first, so that the test runner's summary closes the output.
if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh"
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
