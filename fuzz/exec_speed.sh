#!/usr/bin/env bash
# Prints how many inputs a second each script fuzz target runs, as libFuzzer
# reports it (exec/s) at the end of a run of SECONDS (default 20): the fuzz
# build run_fuzzers.sh makes, one process at a time, from the seed corpus
# alone (a fresh corpus folder each run), with the options and seed of
# run_fuzzers.sh. Other targets can be named after SECONDS.
#   bash fuzz/exec_speed.sh            # the four script targets, 20 s each
#   bash fuzz/exec_speed.sh 60 bitmap_fuzz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(script_loader_fuzz translation_fuzz script_round_trip_fuzz dialog_drawing_fuzz)
fi

. "$root/fuzz/seed_corpus.sh"

for target in "${targets[@]}"; do
  seeds=seed-scripts options=(-dict="$root/fuzz/script.dict" -max_len=8192)
  case $target in
    bitmap_fuzz | bitmap_view_fuzz) seeds=seed-bitmaps options=(-max_len=70000) ;;
    console_font_fuzz) seeds=seed-fonts options=(-max_len=16384) ;;
    gallery_index_fuzz) seeds=seed-index options=(-max_len=4096) ;;
  esac
  work=$corpus/speed-$target
  rm -rf "$work"
  mkdir -p "$work"
  "$build/fuzz/$target" "$work" "$corpus/$seeds" -seed=1 -max_total_time="$seconds" -timeout=10 \
    "${options[@]}" >"$build/speed-$target.log" 2>&1
  # The last line libFuzzer prints with a count ends the run: "#N DONE ... exec/s: E".
  speed=$(grep -o 'exec/s: [0-9]*' "$build/speed-$target.log" | tail -n 1 | cut -d' ' -f2)
  printf '%-24s %8s exec/s\n' "$target" "${speed:-?}"
done
