#!/bin/sh
# check_install.sh MODE BUILD_DIR CMAKE CPACK [SOURCE_DIR]
#   tree:    cmake --install into a temporary prefix; the programs and manual
#            pages are in place and the installed programs run.
#   manpages: both manual pages render without a groff warning. Exit 77
#            (skipped) without groff.
#   package: cpack -G DEB into a temporary directory; the package lists the
#            programs and the manual pages. Exit 77 (skipped) without cpack
#            or dpkg-deb.
# Everything is written below a temporary directory, removed at the end.
set -u
mode=$1 build=$2 cmake=$3 cpack=$4 source=${5:-}

# dlgshow is built only where libpng was found.
with_dlgshow=false
[ -x "$build/dlgshow/dlgshow" ] && with_dlgshow=true

work=$(mktemp -d "${TMPDIR:-/tmp}/dlgtools-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_tree() {
  prefix=$work/prefix
  "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install $build"; }
  for program in bin/dlgweave bin/palshift; do
    [ -f "$prefix/$program" ] && [ -x "$prefix/$program" ] || fail "$program not installed"
  done
  for page in share/man/man1/dlgweave.1 share/man/man1/palshift.1; do
    [ -f "$prefix/$page" ] || fail "$page not installed"
  done

  # Run from an empty directory: without arguments neither program may
  # touch a file.
  mkdir "$work/run" && cd "$work/run" || exit 1

  "$prefix/bin/dlgweave" >"$work/dlgweave.out" 2>"$work/dlgweave.err"
  status=$?
  [ "$status" -eq 1 ] || fail "dlgweave without arguments: exit $status, expected 1"
  printf 'Usage:  DLGWEAVE v2.03 <script filename> <source filename> [error filename]\r\n     Generates Morvane source code from Panelwright script files.\r\n' \
    >"$work/dlgweave.expected"
  cmp "$work/dlgweave.expected" "$work/dlgweave.out" >/dev/null ||
    { od -c "$work/dlgweave.out"; fail "dlgweave without arguments: wrong usage text"; }
  [ -s "$work/dlgweave.err" ] && fail "dlgweave without arguments wrote to standard error"

  "$prefix/bin/palshift" >"$work/palshift.out" 2>"$work/palshift.err"
  status=$?
  [ "$status" -eq 1 ] || fail "palshift without arguments: exit $status, expected 1"
  printf 'Morvane Color conversion utility for .BMP files. Ver2.04\r\n  Reads a .BMP bitmap file and creates a corresponding .KVX file.\r\nSyntax :\r\n PALSHIFT  <source[.BMP]>  <optional - destination[.KVX]>\r\n' \
    >"$work/palshift.expected"
  cmp "$work/palshift.expected" "$work/palshift.out" >/dev/null ||
    { od -c "$work/palshift.out"; fail "palshift without arguments: wrong syntax text"; }

  for pair in "dlgweave:DLGWEAVE 2.03" "palshift:PALSHIFT 2.04"; do
    program=${pair%%:*}
    printf '%s\r\n' "${pair#*:}" >"$work/version.expected"
    "$prefix/bin/$program" --version >"$work/version.out" 2>&1 ||
      fail "$program --version: exit $?, expected 0"
    cmp "$work/version.expected" "$work/version.out" >/dev/null ||
      fail "$program --version: wrong text"
    "$prefix/bin/$program" --help >/dev/null 2>&1 || fail "$program --help: exit $?, expected 0"
  done

  if $with_dlgshow; then
    [ -x "$prefix/bin/dlgshow" ] || fail "bin/dlgshow not installed"
    [ -f "$prefix/share/man/man1/dlgshow.1" ] || fail "share/man/man1/dlgshow.1 not installed"
    [ "$("$prefix/bin/dlgshow" --version)" = "dlgshow 1.0" ] || fail "dlgshow --version: wrong text"
    "$prefix/bin/dlgshow" >/dev/null 2>&1
    status=$?
    [ "$status" -eq 2 ] || fail "dlgshow without arguments: exit $status, expected 2"
  fi

  [ -z "$(ls -A "$work/run")" ] || fail "a program without arguments created files: $(ls -A "$work/run")"
  echo "installed programs and manual pages under $prefix run"
}

check_package() {
  command -v "$cpack" >/dev/null 2>&1 || { echo "SKIP: cpack not found"; exit 77; }
  command -v dpkg-deb >/dev/null 2>&1 || { echo "SKIP: dpkg-deb not found"; exit 77; }
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
  set -- "$work"/package/*.deb
  [ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb: $*"
  dpkg-deb -c "$1" >"$work/contents" || fail "dpkg-deb -c $1"
  entries="./usr/bin/dlgweave ./usr/bin/palshift ./usr/share/man/man1/dlgweave.1 ./usr/share/man/man1/palshift.1"
  $with_dlgshow && entries="$entries ./usr/bin/dlgshow ./usr/share/man/man1/dlgshow.1"
  for entry in $entries; do
    grep -q " $entry\$" "$work/contents" || { cat "$work/contents"; fail "package lacks $entry"; }
  done
  echo "package $(basename "$1") holds both programs and both manual pages"
}

check_manpages() {
  command -v groff >/dev/null 2>&1 || { echo "SKIP: groff not found"; exit 77; }
  for page in "$source"/docs/dlgweave.1 "$source"/docs/palshift.1 "$source"/docs/dlgshow.1; do
    groff -man -Tutf8 -ww -z "$page" 2>"$work/groff.err" || fail "groff failed on $page"
    [ -s "$work/groff.err" ] && { cat "$work/groff.err"; fail "groff warns about $page"; }
  done
  echo "the manual pages render without warnings"
}

case $mode in
  tree) check_tree ;;
  manpages) check_manpages ;;
  package) check_package ;;
  *) fail "unknown mode $mode" ;;
esac
