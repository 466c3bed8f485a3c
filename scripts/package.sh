#!/usr/bin/env bash
# Builds the Debian package build/veluna_<version>_<arch>.deb: installs what
# is missing, builds, packs with CPack and, when lintian is installed, checks
# the package with it. Install the package with
#
#   apt install ./build/veluna_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
rm -f build/veluna_*.deb
(cd build && cpack -G DEB)

packages=(build/veluna_*.deb)
deb="${packages[0]}"
[ ${#packages[@]} -eq 1 ] && [ -f "$deb" ] || { echo "package: cpack made no package" >&2; exit 1; }

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
else
  echo "package: lintian is not installed; the package was not checked"
fi
echo "package: $deb, $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "package: depends on $(dpkg-deb -f "$deb" Depends)"
