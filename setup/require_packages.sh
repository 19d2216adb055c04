# Sourced by ./demo, ./check and .ci/run. require_packages PACKAGE... makes
# sure those Debian packages are installed: as root it installs the missing
# ones with apt-get; otherwise it prints the one apt-get line to run and
# ends the script. Off Debian (no dpkg-query) it checks nothing, and CMake
# names whatever is missing.
require_packages() {
  command -v dpkg-query >/dev/null 2>&1 || return 0
  local missing=() package log
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}. Install them as root (with sudo, say):" >&2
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
