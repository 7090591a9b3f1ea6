#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the demo need, when missing.
set -euo pipefail
packages=(
  build-essential cmake make binutils
  googletest libgtest-dev
  nlohmann-json3-dev
  binutils-mingw-w64-i686   # windres, the resource compiler
  ogre-1.12-tools           # OgreXMLConverter: the converter, and the tests' reader of .mesh
  libogre-1.12-dev          # OGRE's own script compiler and animation runtime, used by the tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "error: missing packages ${missing[*]}; run as root or install them with apt-get" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
