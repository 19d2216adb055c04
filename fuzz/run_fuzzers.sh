#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them all, side by side, for
# SECONDS (default 60), each with a fixed seed, starting from the committed
# corpus (fuzz/corpus) and the scripts and bitmaps of the tests and examples.
# Any crash, leak, sanitizer report or hang fails the run.
#
# The committed corpus is replayed by ctest in every test build. To grow it
# with what a run found, keeping only inputs that add coverage:
#   build/fuzz/fuzz/translation_fuzz -merge=1 fuzz/corpus/scripts build/fuzz/corpus/translation_fuzz
#   build/fuzz/fuzz/bitmap_fuzz -merge=1 fuzz/corpus/bitmaps build/fuzz/corpus/bitmap_fuzz
#   build/fuzz/fuzz/console_font_fuzz -merge=1 fuzz/corpus/fonts build/fuzz/corpus/console_font_fuzz
#   build/fuzz/fuzz/gallery_index_fuzz -merge=1 fuzz/corpus/index_entries build/fuzz/corpus/gallery_index_fuzz
# and add a finding's input (the artifact file) there once it is fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}

. "$root/fuzz/seed_corpus.sh"

# All targets run at the same time, each for the whole SECONDS, so the run
# takes SECONDS however many targets there are; each writes its own log.
targets=()
start() {
  local target=$1 seeds=$2
  shift 2
  mkdir -p "$corpus/$target"
  targets+=("$target")
  (
    status=0
    "$build/fuzz/$target" "$corpus/$target" "$corpus/$seeds" -seed=1 -max_total_time="$seconds" \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$build/$target-" "$@" \
      >"$build/$target.log" 2>&1 || status=$?
    echo "$status" >"$build/$target.status"
  ) &
}

echo "fuzzing every target for ${seconds}s"
start script_loader_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
start translation_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
start script_round_trip_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
start bitmap_fuzz seed-bitmaps -max_len=70000
# dlgshow's targets exist only where libpng was found.
if [ -x "$build/fuzz/dialog_drawing_fuzz" ]; then
  start dialog_drawing_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
  start bitmap_view_fuzz seed-bitmaps -max_len=70000
  start console_font_fuzz seed-fonts -max_len=16384
  start gallery_index_fuzz seed-index -max_len=4096
  start script_diff_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
fi
# dlgedit's, only where ncursesw was found.
if [ -x "$build/fuzz/rescue_file_fuzz" ]; then
  start rescue_file_fuzz seed-scripts -dict="$root/fuzz/script.dict" -max_len=8192
fi
wait

failed=0
for target in "${targets[@]}"; do
  echo "== $target"
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done|==[0-9]+==ERROR|SUMMARY|artifact_prefix)' \
    "$build/$target.log" || true
  echo "corpus: $(ls "$corpus/$target" | wc -l) inputs"
  status=$(cat "$build/$target.status")
  if [ "$status" -ne 0 ]; then
    echo "$target found a fault (exit $status); the log is $build/$target.log"
    failed=1
  fi
done
exit "$failed"
