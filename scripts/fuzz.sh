#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (AddressSanitizer + UndefinedBehaviorSanitizer, clang) into
# build-fuzz/ (or $BRIMLY_FUZZ_BUILD_DIR) and runs each for a bounded time, then prints the
# executions and findings of each.
#
#   bash scripts/fuzz.sh [seconds-per-target]     (default 60)
#
# The targets run side by side, one process each (six in total). A target with a dictionary
# or seeds of its own (fuzz/<target>.dict, build-fuzz/seeds/<target>/) uses those, the others
# the images'. The corpus grows in build-fuzz/corpus/<target>; findings (crash-*, leak-*,
# timeout-*, oom-*) land in build-fuzz/findings/<target>. Set BRIMLY_FUZZ_TARGETS to run only
# some, for example
# BRIMLY_FUZZ_TARGETS="fit verify".
#
# Afterwards the damage sweep of the hardening tests runs long: BRIMLY_DAMAGE_COUNT damaged files
# per kind of source (default 2000) from seed BRIMLY_DAMAGE_SEED (default: the current time), the
# same count with the container's own checks rewritten after the damage (PNG, TIFF), and
# BRIMLY_DAMAGE_REAL_COUNT (default 200) per kind of the sample drawn at real size, built into
# build/ (or $BRIMLY_BUILD_DIR), every kind side by side. Its table lands in
# build-fuzz/damage-sweep.log and falsely verified files in build-fuzz/damage-sweep-failures/.
# BRIMLY_DAMAGE_COUNT=0 skips it.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRIMLY_FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(${BRIMLY_FUZZ_TARGETS:-source_gate preview fit verify jpeg_segments recipe_file})

# Only fuzzing needs clang and its fuzzer runtime.
bash "$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev

generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" -DBRIMLY_FUZZ=ON -DBRIMLY_BUILD_TESTS=OFF \
  -DBRIMLY_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
build_targets=(fuzz_seed_corpus)
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build "$build" -j 8 --target "${build_targets[@]}"

seeds="$build/seeds"
rm -rf "$seeds"
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_seed_corpus" "$seeds" >/dev/null

# Leaks inside the imaging stack's one-time set-up are not ours; everything else is reported.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1:allocator_may_return_null=1:handle_abort=1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$root/tests/hardening/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"

pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  dict="$root/fuzz/$t.dict"
  [ -f "$dict" ] || dict="$root/fuzz/image.dict"
  start="$seeds/$t"
  [ -d "$start" ] || start="$seeds"
  # Fork mode keeps fuzzing past a finding; each finding is saved under findings/.
  (cd "$findings" && exec "$build/fuzz/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=65536 \
      -dict="$dict" -artifact_prefix="$findings/" "$corpus" "$start" \
      >"$build/fuzz-$t.log" 2>&1) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

printf '\n%-12s %14s %10s %8s  %s\n' target executions coverage corpus findings
for t in "${targets[@]}"; do
  log="$build/fuzz-$t.log"
  # Fork mode prints "#<executions>: cov: <n> ft: <n> corp: <n> exec/s <n> oom/timeout/crash: a/b/c ...".
  last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
  execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
  cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$last")
  corp=$(sed -E 's/.* corp: ([0-9]+).*/\1/' <<<"$last")
  found=$(find "$build/findings/$t" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-12s %14s %10s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${corp:-?}" "$found in $build/findings/$t"
done
echo "Logs: $build/fuzz-<target>.log"

# The long damage sweep, over the normal (non-fuzzing) build of the tests.
count=${BRIMLY_DAMAGE_COUNT:-2000}
if [ "$count" != 0 ]; then
  seed=${BRIMLY_DAMAGE_SEED:-$(date +%s)}
  tests_build=${BRIMLY_BUILD_DIR:-$root/build}
  BRIMLY_BUILD_DIR=$tests_build bash "$root/scripts/build.sh" >/dev/null
  sweep="$build/damage-sweep"
  mkdir -p "$sweep"
  tests="$tests_build/tests/hardening/hardening_tests"
  real_count=${BRIMLY_DAMAGE_REAL_COUNT:-200}
  # Every kind in a process of its own, as many at once as there are cores.
  "$tests" --gtest_list_tests --gtest_filter='*/DamageSweep.*' |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -P "$(nproc)" -I{} sh -c 'cd "$1" && BRIMLY_DAMAGE_COUNT="$3" BRIMLY_DAMAGE_SEED="$4" \
      BRIMLY_DAMAGE_REAL_COUNT="$5" exec "$2" --gtest_filter="$6" >"$1/${6##*/}.log" 2>&1' \
      sh "$sweep" "$tests" "$count" "$seed" "$real_count" {} || status=1
  printf '\nDamage sweep, seed %s, %s damaged files per kind (%s at real size):\n' "$seed" "$count" \
    "$real_count"
  cat "$sweep"/*.log | grep '^damage sweep' | tee "$build/damage-sweep.log"
  echo "Falsely verified files: $sweep/damage-sweep-failures/"
fi
exit $status
