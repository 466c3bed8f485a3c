#!/usr/bin/env bash
# Checks of the Debian package, one per call:
#
#   packagecheck.sh build <build> <out>      cpack -G DEB into <out> afresh
#   packagecheck.sh fields <out> <version>   name, control fields, contents
#   packagecheck.sh lintian <out>            no errors (skipped, status 77, without lintian)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }

the_package() {
  local packages=("$1"/veluna_*.deb)
  [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "not one package in $1: ${packages[*]}"
  echo "${packages[0]}"
}

check_build() {
  local build=$1 out=$2
  rm -rf "$out"
  mkdir -p "$out"
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack"
  fi
}

check_fields() {
  local out=$1 version=$2 arch deb
  arch="$(dpkg --print-architecture)"
  deb="$(the_package "$out")"
  [ "$(basename "$deb")" = "veluna_${version}_${arch}.deb" ] || fail "package named $(basename "$deb")"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = veluna ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
  [ "$(field Section)" = comm ] || fail "Section: $(field Section)"
  grep -qE '^[^<>]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || fail "no long description"
  # What the link needs, found by shlibdeps, and what Qt loads at run time:
  # the icon engine, its own catalogues.
  local depends needed
  depends="$(field Depends)"
  for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6svg6 \
      libcsv3 libzip4 libxlsxwriter4 qt6-translations-l10n; do
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" || fail "Depends lacks $needed: $depends"
  done

  # The files are the installed tree's, under /usr.
  diff -u <(sed 's|^|usr/|' "$here/installed-files.txt") \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) \
    || fail "the package's files differ from installed-files.txt"

  local unpacked="$out/unpacked"
  rm -rf "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  for program in veluna veluna-cli veluna-hostsim; do
    if readelf -S "$unpacked/usr/bin/$program" | grep -q '\.debug_'; then
      fail "usr/bin/$program is not stripped"
    fi
  done
  local logged
  logged="$(zcat "$unpacked/usr/share/doc/veluna/changelog.gz" | sed -n '1s/^veluna (\([^)]*\)).*/\1/p')"
  [ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, not $version"
}

check_lintian() {
  if ! command -v lintian >/dev/null; then
    echo "lintian is not installed: skipped"
    exit 77
  fi
  lintian --fail-on error "$(the_package "$1")"
}

check="${1:?which check}"
shift
"check_$check" "$@"
echo "$check: ok"
