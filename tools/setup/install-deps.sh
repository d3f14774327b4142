#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Works as root and, for other users, through sudo. Further packages can be
# named as arguments (the fuzzing script adds clang's).
set -euo pipefail

packages=(
  g++ cmake ninja-build lld
  zlib1g-dev libsdl2-dev libstb-dev
  libfreetype-dev fonts-dejavu-core fonts-unifont hershey-fonts-data
  fonts-material-design-icons-iconfont librsvg2-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  zip python3 clang-format
  xvfb x11-utils
  libxml2-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
