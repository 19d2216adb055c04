# Sourced by run_fuzzers.sh and exec_speed.sh: builds the fuzz targets with
# clang in $build and gathers the seed corpus in $corpus: the committed
# corpus (fuzz/corpus) and the scripts and bitmaps of the tests and examples.
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_targets

corpus=$build/corpus
mkdir -p "$corpus/seed-scripts" "$corpus/seed-bitmaps" "$corpus/seed-fonts" "$corpus/seed-index"
find "$root/examples" "$root/tests" -iname '*.scp' -exec cp {} "$corpus/seed-scripts/" \;
find "$root/examples" "$root/tests" -iname '*.bmp' -exec cp {} "$corpus/seed-bitmaps/" \;
cp "$root/fuzz/corpus/scripts/"* "$corpus/seed-scripts/"
cp "$root/fuzz/corpus/bitmaps/"* "$corpus/seed-bitmaps/"
cp "$root/fuzz/corpus/fonts/"* "$corpus/seed-fonts/"
cp "$root/fuzz/corpus/index_entries/"* "$corpus/seed-index/"
