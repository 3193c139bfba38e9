#!/usr/bin/env bash
# Builds the libFuzzer targets (every fuzz/*.cpp) with clang in build/fuzz and runs each of
# them for a bounded time (FUZZ_SECONDS, default 60; the targets run side by side), seeded
# with the save file fixtures and, for a target T, with the files in fuzz/seeds/T/ when that
# folder exists. Fails when a target finds a crash, a hang or a sanitizer report; the input
# that caused it is left in build/fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-60}"

# -fsanitize=fuzzer-no-link gives the engine library the coverage feedback the fuzzer steers by.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCATFOSTER_FUZZ=ON -DCATFOSTER_TESTS=OFF -DCATFOSTER_BENCH=OFF -DCATFOSTER_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
targets=()
for src in "$root"/fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  seeds=("$root/tests/data/save")
  if [[ -d "$root/fuzz/seeds/$t" ]]; then seeds+=("$root/fuzz/seeds/$t"); fi
  # Texts may be as long as a name in a save file: the text fuzzer takes inputs up to 1 MB.
  limits=()
  if [[ "$t" == mixed_text_fuzz ]]; then limits=(-max_len=1048576); fi
  # The first folder takes what the run finds; the seed folders are only read.
  "$build/$t" "${limits[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$corpus" "${seeds[@]}" >"$build/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: no findings in ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/${targets[$i]}.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz ${targets[$i]}: FINDING, see $build/${targets[$i]}.log and $build/artifacts/" >&2
    tail -n 40 "$build/${targets[$i]}.log" >&2
    status=1
  fi
done
exit "$status"
