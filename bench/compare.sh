#!/usr/bin/env bash
# Times both tools on large inputs against a plain reference in the same
# run, interleaved, and prints the median ratios:
#   dlgweave on a 200,000-control script   vs  LC_ALL=C wc -w on that file
#   dlgweave on 20,000 vs 200,000 controls     (growth for 10x the input)
#   palshift on a 65,535-byte bitmap        vs  cp of that file
# and the peak memory of dlgweave against the script's size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
reps=${REPS:-7}

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/make_inputs" script 200000 big.scp
"$build/bench/make_inputs" script 20000 small.scp
"$build/bench/make_inputs" bitmap pic.bmp
dlgweave=$build/dlgweave/dlgweave
palshift=$build/palshift/palshift

# Seconds (as a decimal) that `$@` takes, run `$batch` times in a row.
batch=1
seconds() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < batch; i++)); do "$@" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.6f\n", (e - s) / 1e9}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >t_weave; : >t_wc; : >t_small; : >t_pal; : >t_cp
for ((r = 0; r < reps; r++)); do
  batch=1
  seconds "$dlgweave" big out >>t_weave
  seconds env LC_ALL=C wc -w big.scp >>t_wc
  seconds "$dlgweave" small outsmall >>t_small
  batch=50
  seconds "$palshift" pic out >>t_pal
  seconds cp pic.bmp copy.bmp >>t_cp
done

weave=$(median <t_weave); wc=$(median <t_wc); small=$(median <t_small)
pal=$(median <t_pal); cpt=$(median <t_cp)
peak_kb=$( { /usr/bin/time -f %M "$dlgweave" big out 2>&1 >/dev/null || true; } | tail -n 1)
size=$(stat -c %s big.scp)

printf 'script: %d bytes, 200,000 controls; bitmap: %d bytes; %d repetitions\n' \
  "$size" "$(stat -c %s pic.bmp)" "$reps"
printf 'dlgweave 200k controls  %8.4f s   wc -w %8.4f s   ratio %.2f (target <= 2)\n' \
  "$weave" "$wc" "$(ratio "$weave" "$wc")"
printf 'dlgweave 20k controls   %8.4f s   growth for 10x the controls %.2f (target <= 11)\n' \
  "$small" "$(ratio "$weave" "$small")"
printf 'palshift x50            %8.4f s   cp x50 %8.4f s   ratio %.2f (target <= 1.5)\n' \
  "$pal" "$cpt" "$(ratio "$pal" "$cpt")"
printf 'dlgweave peak memory    %d KiB = %s x the script (target <= 4 x the script + 16 MiB = %d KiB)\n' \
  "$peak_kb" "$(ratio "$((peak_kb * 1024))" "$size")" "$((size * 4 / 1024 + 16384))"
