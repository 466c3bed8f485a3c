#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need,
# when they are missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev
  libcli11-dev                        # veluna-cli's command line
  qt6-l10n-tools                      # lrelease and lupdate: the English catalogue
  qt6-translations-l10n               # Qt's own texts in Chinese (dialogs, menus, reasons)
  libcsv-dev                          # site lists (CSV)
  libzip-dev libxlsxwriter-dev        # site lists (workbooks, .xlsx): read and written
  desktop-file-utils appstream man-db # checks of the installed tree
  file                                # the package's dependency search
  fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei
  # the screen tests: an X server, window managers, X tools
  xvfb openbox twm x11-utils
  ser2net                             # the serial device server of the network-port tests
  ansible-core                        # the fleet's playbook (dist/ansible) and its end-to-end test
  libreoffice-calc-nogui              # workbooks saved again by Calc (tests), and their fixtures
  python3-openpyxl                    # the workbook fixtures of another producer
  poppler-utils                       # pdftotext: the printed site sheet read back (tests)
)
# Extra packages some runs ask for, e.g. "clang" for the fuzzer.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
