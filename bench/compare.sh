#!/usr/bin/env bash
# Times both tools against plain references in one interleaved run and
# prints every ratio with its minimum, median and maximum over the repetitions:
#   dlgweave on 200,000 controls        vs  the floor: bench/floor reads the
#                                           script, writes a file of the
#                                           source's size, syncs it and
#                                           renames it over the old one
#   dlgweave and the floor              vs  LC_ALL=C wc -w on the same file
#   peak memory of dlgweave, 200,000    vs  the script's size (+ 16 MiB)
#   dlgweave time and memory growth     20,000 -> 200,000 -> 2,000,000 controls
#   dlgweave on a one-control script    vs  cp of that script   (50 runs each)
#   palshift on a 65,535-byte bitmap    vs  cp of that bitmap   (50 runs each)
# Every repetition runs each command once, in the same order, so a slower moment
# of the machine falls on all of them alike; the ratios are taken per repetition.
# All commands run on one processor (taskset) where the machine allows.
# Beside the times, the user-space instructions dlgweave takes per byte of
# the 200,000-control script (callgrind, where valgrind is installed): a
# count the machine's noise does not move, so it is taken once.
#
#   REPS=n      repetitions (default 7)
#   BUILD_DIR   where the bench preset builds (default build/bench)
#   DLGWEAVE    the dlgweave to measure (default the one built there)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
reps=${REPS:-7}

(cd "$root" && cmake --preset bench ${BUILD_DIR:+-B "$build"} >/dev/null)
cmake --build "$build" >/dev/null

pin=()
if command -v taskset >/dev/null; then
  cpu=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | tail -n 1 | sed 's/.*-//')
  pin=(taskset -c "$cpu")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/make_inputs" script 20000 s20k.scp
"$build/bench/make_inputs" script 200000 s200k.scp
"$build/bench/make_inputs" script 2000000 s2m.scp
"$build/bench/make_inputs" script 1 one.scp
"$build/bench/make_inputs" bitmap pic.bmp
dlgweave=${DLGWEAVE:-$build/dlgweave/dlgweave}
palshift=$build/palshift/palshift
floor=$build/bench/floor

# The floor writes as much as dlgweave does, and both replace a file that
# exists, as a translation run again does.
"$dlgweave" s200k out200k >/dev/null || true
outsize=$(stat -c %s out200k.SRC)
"$floor" s200k.scp floor200k "$outsize"

# Nanoseconds that `$@` takes, run $batch times in a row, pinned.
batch=1
nanos() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < batch; i++)); do "${pin[@]}" "$@" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $((end - start))
}
# Peak resident memory of `$@`, in bytes.
peak() {
  local kib
  kib=$( { /usr/bin/time -f %M "${pin[@]}" "$@" 2>&1 >/dev/null || true; } | tail -n 1)
  echo $((kib * 1024))
}
# Appends a/b to the file named $1.
ratio() { awk -v a="$2" -v b="$3" 'BEGIN {printf "%.4f\n", a / b}' >>"$1"; }

# The kernel writes the large outputs back to disk after the run; `sync`
# lets that happen before the next command is timed, not during it.
rm -f r_*
for ((r = 0; r < reps; r++)); do
  sync
  batch=50
  tone=$(nanos "$dlgweave" one outone)
  tcpone=$(nanos cp one.scp copy.scp)
  tpal=$(nanos "$palshift" pic out)
  tcppic=$(nanos cp pic.bmp copy.bmp)
  batch=1
  sync
  t20k=$(nanos "$dlgweave" s20k out20k)
  sync
  t200k=$(nanos "$dlgweave" s200k out200k)
  sync
  tfloor=$(nanos "$floor" s200k.scp floor200k "$outsize")
  sync
  twc=$(nanos env LC_ALL=C wc -w s200k.scp)
  t2m=$(nanos "$dlgweave" s2m out2m)
  sync
  m20k=$(peak "$dlgweave" s20k out20k)
  m200k=$(peak "$dlgweave" s200k out200k)
  m2m=$(peak "$dlgweave" s2m out2m)

  size=$(stat -c %s s200k.scp)
  ratio r_floor "$t200k" "$tfloor"
  ratio r_time "$t200k" "$twc"
  ratio r_floorwc "$tfloor" "$twc"
  ratio r_mem "$m200k" "$size"
  ratio r_memroom "$m200k" $((size + 16 * 1024 * 1024))
  ratio r_grow_t1 "$t200k" "$t20k"
  ratio r_grow_t2 "$t2m" "$t200k"
  ratio r_grow_m1 "$m200k" "$m20k"
  ratio r_grow_m2 "$m2m" "$m200k"
  ratio r_one "$tone" "$tcpone"
  ratio r_pal "$tpal" "$tcppic"
done

# User-space instructions per script byte, counted once.
instructions=""
if command -v valgrind >/dev/null; then
  # dlgweave ends with 1 here: the script holds kinds the library lacks.
  collected=$({ valgrind --tool=callgrind --callgrind-out-file=/dev/null "$dlgweave" s200k cg200k \
                2>&1 >/dev/null || true; } | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p')
  [[ -n $collected ]] && awk -v a="$collected" -v b="$(stat -c %s s200k.scp)" \
    'BEGIN {printf "%.4f\n", a / b}' >r_instr && instructions=r_instr
fi

# "min median max" of the ratios in file $1.
stats() {
  sort -n "$1" | awk '{a[NR] = $1} END {printf "%6.2f %6.2f %6.2f", a[1], a[int((NR + 1) / 2)], a[NR]}'
}
# Whether the median of file $1 is at most $2.
meets() { sort -n "$1" | awk -v t="$2" '{a[NR] = $1} END {print (a[int((NR + 1) / 2)] <= t) ? "met" : "NOT met"}'; }
# A row without a threshold ($4 "-") is shown for scale.
row() {
  printf '%-52s %s   %-24s %s\n' "$1" "$(stats "$2")" "$3" \
    "$([[ $4 == - ]] || meets "$2" "$4")"
}

printf 'scripts: 20,000 / 200,000 / 2,000,000 controls = %d / %d / %d bytes\n' \
  "$(stat -c %s s20k.scp)" "$(stat -c %s s200k.scp)" "$(stat -c %s s2m.scp)"
printf 'one-control script: %d bytes; bitmap: %d bytes; %d repetitions; %s\n' \
  "$(stat -c %s one.scp)" "$(stat -c %s pic.bmp)" "$reps" \
  "$([[ ${#pin[@]} -gt 0 ]] && echo "pinned to processor ${pin[2]}" || echo "not pinned")"
printf '%-52s %6s %6s %6s   %s\n' "ratio" "min" "median" "max" "target"
row "dlgweave 200k controls / the floor" r_floor "<= 1.25 (at most 1.6)" 1.25
row "dlgweave 200k controls / wc -w of the script" r_time "<= 0.35" 0.35
row "the floor / wc -w of the script" r_floorwc "(shown for scale)" -
if [[ -n $instructions ]]; then
  row "dlgweave 200k instructions per script byte" r_instr "<= 12" 12
else
  printf '%-52s (valgrind not installed)\n' "dlgweave 200k instructions per script byte"
fi
row "dlgweave 200k peak memory / script size" r_mem "(shown for scale)" -
row "dlgweave 200k peak memory / (script + 16 MiB)" r_memroom "<= 1" 1
row "dlgweave time 200k / 20k controls" r_grow_t1 "<= 10.5" 10.5
row "dlgweave time 2M / 200k controls" r_grow_t2 "<= 10.5" 10.5
row "dlgweave memory 200k / 20k controls" r_grow_m1 "<= 10.5" 10.5
row "dlgweave memory 2M / 200k controls" r_grow_m2 "<= 10.5" 10.5
row "dlgweave one-control script / cp of it (x50)" r_one "<= 1.0" 1.0
row "palshift 64 KiB bitmap / cp of it (x50)" r_pal "<= 1.0" 1.0
