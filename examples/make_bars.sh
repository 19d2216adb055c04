#!/bin/sh
# Rebuilds the two example bitmaps with netpbm's ppmtobmp: sixteen vertical
# colour bars, 64 by 16 pixels, 4 bits per pixel, the palette in a shuffled
# order so that palshift has indices to change.
#   bars40.bmp  40-byte header (4-byte palette entries)
#   bars12.bmp  12-byte header (3-byte palette entries)
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Palette order, as red green blue: black, yellow, navy, maroon, cyan, green,
# magenta, light grey, dark grey, purple, blue, teal, red, olive, lime, white.
colours="0 0 0
255 255 0
0 0 128
128 0 0
0 255 255
0 128 0
255 0 255
192 192 192
128 128 128
128 0 128
0 0 255
0 128 128
255 0 0
128 128 0
0 255 0
255 255 255"

{ printf 'P3\n16 1\n255\n'; printf '%s\n' "$colours"; } > "$work/palette.ppm"
{
  printf 'P3\n64 16\n255\n'
  row=$(printf '%s\n' "$colours" | awk '{ for (i = 0; i < 4; i++) print }')
  for _ in $(seq 16); do printf '%s\n' "$row"; done
} > "$work/bars.ppm"

ppmtobmp -bpp=4 -windows -mapfile="$work/palette.ppm" "$work/bars.ppm" > bars40.bmp
ppmtobmp -bpp=4 -os2 -mapfile="$work/palette.ppm" "$work/bars.ppm" > bars12.bmp
