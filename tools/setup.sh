# Sourced by ./run and ./test, from the top of the repository.

# Installs those of the given Debian packages that are missing.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_game_packages() { install_missing $(sed '/^\[test\]/,$d; /^#/d' packages.txt); }
install_all_packages() { install_missing $(sed '/^[[#]/d' packages.txt); }

# build <preset> [target]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" ${2:+--target "$2"}
}
