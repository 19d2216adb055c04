#!/bin/sh
# check_install.sh MODE BUILD_DIR SOURCE_DIR VERSION CMAKE CPACK PROGRAM...
#   tree:     cmake --install into a temporary prefix; every PROGRAM and every
#             other installed program has its compressed manual page, answers
#             --help and --version, and the two translators' texts are exact.
#   manpages: every manual page in docs/ renders without a groff warning and
#             names the package version in its footer.
#   package:  cpack -G DEB into a temporary directory; the package depends on
#             the libraries the programs load; lintian finds no error or
#             warning; dpkg installs the package into a scratch root and the
#             programs installed there translate and convert.
#   package-without-shlibdeps: cpack with no dpkg-shlibdeps on the PATH
#             refuses to make the package and says why.
#   subproject: a small project (consumer/) takes the source tree in with
#             add_subdirectory, without dlgshow, and its build translates
#             and converts with the programs built there.
#   find-package: the build tree installed into a temporary prefix; the same
#             project finds it with find_package and builds with it.
# A missing outside tool skips the check (exit 77), and fails it in CI
# (CI=true), so a green CI run always means the check ran.
# Everything is written below a temporary directory, removed at the end.
set -u
mode=$1 build=$2 source=$3 version=$4 cmake=$5 cpack=$6
shift 6
programs=
for program in "$@"; do
  [ -n "$program" ] && programs="$programs $program"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/dlgtools-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
# dpkg looks for its helpers in the system directories.
PATH=$PATH:/usr/sbin:/sbin
export PATH

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tool() {
  command -v "$1" >/dev/null 2>&1 && return 0
  [ "${CI:-}" = true ] && fail "$1 not found in CI; install the Debian package $2"
  echo "SKIP: $1 not found; install the Debian package $2 to run this check"
  exit 77
}

# expect_output FILE TEXT: FILE holds exactly TEXT (printf escapes allowed).
expect_output() {
  printf "$2" >"$work/expected"
  cmp "$work/expected" "$1" >/dev/null || { od -c "$1"; fail "$3"; }
}

# check_host_options BINDIR PROGRAM: --help and --version end with 0, their
# lines end with LF alone, and --version names the package version.
check_host_options() {
  for option in --help --version; do
    "$1/$2" $option >"$work/option.out" 2>&1 || fail "$2 $option: exit $?, expected 0"
    [ -s "$work/option.out" ] || fail "$2 $option wrote nothing"
    if grep -q "$(printf '\r')" "$work/option.out"; then
      od -c "$work/option.out"
      fail "$2 $option: a line ends with CR"
    fi
  done
  grep -qx "dlgtools $version" "$work/option.out" ||
    { cat "$work/option.out"; fail "$2 --version does not name dlgtools $version"; }
}

# check_programs PREFIX: the listed programs are installed, and every
# installed program has a manual page and answers --help and --version.
check_programs() {
  for program in $programs; do
    [ -f "$1/bin/$program" ] && [ -x "$1/bin/$program" ] || fail "bin/$program not installed"
  done
  for path in "$1"/bin/*; do
    program=${path##*/}
    [ -f "$1/share/man/man1/$program.1.gz" ] || fail "$program has no manual page $program.1.gz"
    gzip -t "$1/share/man/man1/$program.1.gz" || fail "$program.1.gz is not a gzip file"
    check_host_options "$1/bin" "$program"
  done
}

# The console texts of a run without arguments: CR LF lines, exit code 1,
# nothing on standard error, no file created.
check_usage_texts() {
  mkdir "$work/run" && cd "$work/run" || exit 1
  "$1/dlgweave" >"$work/dlgweave.out" 2>"$work/dlgweave.err"
  status=$?
  [ "$status" -eq 1 ] || fail "dlgweave without arguments: exit $status, expected 1"
  expect_output "$work/dlgweave.out" \
    'Usage:  DLGWEAVE v2.03 <script filename> <source filename> [error filename]\r\n     Generates Morvane source code from Panelwright script files.\r\n' \
    "dlgweave without arguments: wrong usage text"
  [ -s "$work/dlgweave.err" ] && fail "dlgweave without arguments wrote to standard error"

  "$1/palshift" >"$work/palshift.out" 2>"$work/palshift.err"
  status=$?
  [ "$status" -eq 1 ] || fail "palshift without arguments: exit $status, expected 1"
  expect_output "$work/palshift.out" \
    'Morvane Color conversion utility for .BMP files. Ver2.04\r\n  Reads a .BMP bitmap file and creates a corresponding .KVX file.\r\nSyntax :\r\n PALSHIFT  <source[.BMP]>  <optional - destination[.KVX]>\r\n' \
    "palshift without arguments: wrong syntax text"

  for pair in "dlgweave:DLGWEAVE 2.03" "palshift:PALSHIFT 2.04"; do
    "$1/${pair%%:*}" --version >"$work/version.out" 2>&1
    expect_output "$work/version.out" "${pair#*:}\\ndlgtools $version\\n" "${pair%%:*} --version: wrong text"
  done
  [ -z "$(ls -A "$work/run")" ] || fail "a program without arguments created files: $(ls -A "$work/run")"
  cd "$work" || exit 1
}

check_tree() {
  prefix=$work/prefix
  "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install $build"; }
  check_programs "$prefix"
  for doc in copyright script-format.md kvx-format.md examples/one_btn.scp; do
    [ -f "$prefix/share/doc/dlgtools/$doc" ] || fail "share/doc/dlgtools/$doc not installed"
  done
  # The Debian changelog and lintian's overrides are the package's alone.
  for debian_only in share/doc/dlgtools/changelog.Debian.gz share/doc/dlgtools/changelog.Debian \
                     share/lintian; do
    [ -e "$prefix/$debian_only" ] && fail "$debian_only installed into a prefix; it is the package's"
  done
  [ -e "$prefix/share/doc/dlgtools/examples/.gitattributes" ] && fail "a git file among the examples"
  check_usage_texts "$prefix/bin"
  echo "installed:$programs, with manual pages; the installed programs run"
}

# The programs a package installed, on the installed examples and on a
# script whose source is known.
run_installed() {
  bin=$1/usr/bin examples=$1/usr/share/doc/dlgtools/examples
  mkdir "$work/runs" && cd "$work/runs" || exit 1
  # A script whose source is known, copied into the folder of the runs.
  cp "$source/tests/generator/golden/dialog_with_input_line.scp" input.scp || exit 1
  "$bin/dlgweave" input dialog >dlgweave.out 2>&1 ||
    { cat dlgweave.out; fail "installed dlgweave: exit $?, expected 0"; }
  cmp dialog.SRC "$source/tests/generator/golden/dialog_with_input_line.src" ||
    fail "installed dlgweave wrote a source other than the expected one"
  "$bin/dlgweave" "$examples/unsupp" unsupp >dlgweave.out 2>&1
  status=$?
  [ "$status" -eq 1 ] && [ -s unsupp.SRC ] ||
    fail "installed dlgweave on the unsupported-kinds example: exit $status, expected 1 and a source"
  "$bin/palshift" "$examples/bars40" bars >palshift.out 2>&1 ||
    { cat palshift.out; fail "installed palshift: exit $?, expected 0"; }
  [ "$(wc -c <bars.KVX)" -eq "$(wc -c <"$examples/bars40.bmp")" ] ||
    fail "installed palshift: bars.KVX is not the size of the bitmap"
  cmp -s bars.KVX "$examples/bars40.bmp" && fail "installed palshift left the colours as they were"
  case " $programs " in
    *" dlgdiff "*)
      "$bin/dlgdiff" "$examples/one_btn.scp" "$examples/one_btn.scp" >dlgdiff.out 2>&1 ||
        { cat dlgdiff.out; fail "installed dlgdiff on one script twice: exit $?, expected 0"; }
      "$bin/dlgdiff" "$examples/one_btn.scp" "$examples/unsupp.scp" >dlgdiff.out 2>&1
      status=$?
      [ "$status" -eq 1 ] && grep -qx 'dialog: title "Sample" -> "Counter"' dlgdiff.out ||
        { cat dlgdiff.out; fail "installed dlgdiff on two examples: exit $status, expected 1 and the words"; } ;;
  esac
  cd "$work" || exit 1
}

check_package() {
  require_tool dpkg-deb dpkg
  require_tool dpkg dpkg
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
  set -- "$work"/package/*.deb
  [ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb: $*"
  deb=$1
  # The dependencies dpkg-shlibdeps found in the programs as built.
  depends=$(dpkg-deb -f "$deb" Depends)
  dpkg-deb -c "$deb" >"$work/contents"
  for debian_only in ./usr/share/doc/dlgtools/changelog.Debian.gz \
                     ./usr/share/lintian/overrides/dlgtools; do
    grep -q " $debian_only\$" "$work/contents" || fail "the package lacks $debian_only"
  done
  case "$depends" in *libc6*) ;; *) fail "the package does not depend on libc6: $depends" ;; esac
  case " $programs " in
    *" dlgshow "*)
      case "$depends" in *libpng16-16*) ;; *) fail "dlgshow is packaged but libpng is not a dependency: $depends" ;; esac ;;
  esac

  if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.out" 2>&1
    status=$?
    grep -v 'running with root privileges' "$work/lintian.out"
    [ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $(basename "$deb")"
    echo "lintian: no error, no warning"
  elif [ "${CI:-}" = true ]; then
    fail "lintian not found in CI; install the Debian package lintian"
  else
    echo "NOTE: lintian not found; the package is not checked against Debian policy"
  fi

  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
  : >"$root/var/lib/dpkg/status"
  : >"$root/var/lib/dpkg/available"
  # The scratch root has no libc6 package; the host's libraries serve.
  dpkg --root="$root" --log=/dev/null --force-not-root --force-depends -i "$deb" \
    >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i $(basename "$deb")"; }
  check_programs "$root/usr"
  check_usage_texts "$root/usr/bin"
  run_installed "$root"
  echo "package $(basename "$deb") installs with dpkg; its programs (${programs# }) run"
}

# check_consumer BUILD_DIR: the consumer's build translated the script into
# the source expected of it and converted the bitmap.
check_consumer() {
  cmp "$1/dialog.SRC" "$source/tests/generator/golden/dialog_with_input_line.src" ||
    fail "the consumer's dlgweave wrote a source other than the expected one"
  [ "$(wc -c <"$1/picture.KVX")" -eq "$(wc -c <"$source/examples/bars40.bmp")" ] ||
    fail "the consumer's palshift: picture.KVX is not the size of the bitmap"
}

# build_consumer NAME CMAKE_ARGUMENT...: configures and builds consumer/.
build_consumer() {
  name=$1
  shift
  "$cmake" -S "$source/tests/install/consumer" -B "$work/$name" \
    -DSCRIPT="$source/tests/generator/golden/dialog_with_input_line.scp" \
    -DBITMAP="$source/examples/bars40.bmp" "$@" >"$work/$name.log" 2>&1 &&
    "$cmake" --build "$work/$name" >>"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log"; fail "the consumer project ($name) does not build"; }
}

check_subproject() {
  # Installed from there, every file goes where the consumer's install
  # directories say.
  build_consumer subproject -DDLGTOOLS_SOURCE="$source" -DDLGTOOLS_BUILD_DLGSHOW=OFF \
    -DCMAKE_INSTALL_BINDIR=programs -DCMAKE_INSTALL_MANDIR=manuals \
    -DCMAKE_INSTALL_DOCDIR=documents -DCMAKE_INSTALL_LIBDIR=libraries
  check_consumer "$work/subproject"
  prefix=$work/subproject-prefix
  "$cmake" --install "$work/subproject" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install of the consumer"; }
  for file in programs/dlgweave programs/palshift manuals/man1/dlgweave.1.gz \
              documents/script-format.md documents/examples/one_btn.scp \
              libraries/cmake/dlgtools/dlgtoolsConfig.cmake; do
    [ -f "$prefix/$file" ] || fail "$file not installed from the consumer"
  done
  [ -e "$prefix/programs/dlgshow" ] || [ -e "$prefix/manuals/man1/dlgshow.1.gz" ] &&
    fail "dlgshow or its manual page installed though dlgshow was not to be built"
  echo "a project taking the source tree in with add_subdirectory builds with its programs" \
       "and installs them where its install directories say"
}

check_find_package() {
  "$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install $build"; }
  build_consumer find-package -DCMAKE_PREFIX_PATH="$work/prefix"
  check_consumer "$work/find-package"
  grep -q "^dlgtools_DIR:PATH=$work/prefix/" "$work/find-package/CMakeCache.txt" ||
    fail "the consumer did not find the installed tree"
  echo "a project finding the installed tree with find_package builds with its programs"
}

check_without_shlibdeps() {
  mkdir "$work/no-tools"
  PATH=$work/no-tools "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" \
    >"$work/cpack.log" 2>&1 && { cat "$work/cpack.log"; fail "cpack made a package without dpkg-shlibdeps"; }
  grep -q "dpkg-shlibdeps not found (Debian: dpkg-dev)" "$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack without dpkg-shlibdeps does not say what is missing"; }
  [ -z "$(find "$work/package" -name '*.deb' 2>/dev/null)" ] || fail "a .deb was left behind"
  echo "without dpkg-shlibdeps no package is made, and cpack says why"
}

check_manpages() {
  require_tool groff groff
  for page in "$source"/docs/*.1; do
    groff -man -Tutf8 -ww -z "$page" 2>"$work/groff.err" || fail "groff failed on $page"
    [ -s "$work/groff.err" ] && { cat "$work/groff.err"; fail "groff warns about $page"; }
    grep -q "^\.TH .* \"dlgtools $version\"" "$page" ||
      fail "$page: the footer does not name dlgtools $version"
  done
  echo "every manual page renders without warnings and names dlgtools $version"
}

case $mode in
  tree) check_tree ;;
  manpages) check_manpages ;;
  package) check_package ;;
  package-without-shlibdeps) check_without_shlibdeps ;;
  subproject) check_subproject ;;
  find-package) check_find_package ;;
  *) fail "unknown mode $mode" ;;
esac
