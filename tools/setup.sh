# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done < <(grep -Ev '^(#|$)' packages.txt)
  [ ${#missing[@]} -eq 0 ] && return

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET..., on $JOBS cores where that is set, else on all of them
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" --target "$@"
}
