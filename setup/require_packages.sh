# Sourced by ./demo, ./check and .ci/run. require_packages PACKAGE... makes
# sure those Debian packages are installed: as root it installs the missing
# ones with apt-get; otherwise it prints the one apt-get line to run and
# ends the script. Off Debian (no dpkg-query) it checks nothing, and CMake
# names whatever is missing. build_as_clone_owner SCRIPT ARG... then makes
# sure the build belongs to whoever owns the clone (see there); SCRIPT is the
# running script's path from the top of the clone, where it is called.
require_packages() {
  command -v dpkg-query >/dev/null 2>&1 || return 0
  local missing=() package log
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}. Install them as root (su -c '...', or sudo):" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "then run $0 again." >&2
    exit 1
  fi
  echo "installing ${missing[*]}"
  log=$(mktemp)
  if ! { apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
           "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "could not install ${missing[*]}" >&2
    exit 1
  fi
  rm -f "$log"
}

# A clone owned by a user but run as root (to install the packages) would
# leave a root-owned build/ that the user's own runs then cannot write, with
# CMake errors that do not say why. So as root in another user's clone the
# script runs again as that user, the packages now in place; and a build/
# that belongs to someone else than the user building is named, not built
# over.
build_as_clone_owner() {
  local script=$1 owner user build_owner
  shift
  owner=$(stat -c %U .)
  user=$(id -un)
  if [ "$(id -u)" -eq 0 ] && [ "$owner" != "$user" ]; then
    if command -v runuser >/dev/null 2>&1; then
      echo "building as $owner, who owns this clone"
      exec runuser -u "$owner" -- "$script" "$@"
    fi
    echo "The packages are in place; now run $script again as $owner, who owns this clone." >&2
    exit 1
  fi
  if [ -e build ]; then
    build_owner=$(stat -c %U build)
    if [ "$build_owner" != "$user" ]; then
      echo "build/ belongs to $build_owner (an earlier run as $build_owner made it), so $user" \
           "cannot build there: remove it as $build_owner (rm -rf build) and run $script again." >&2
      exit 1
    fi
  fi
}
