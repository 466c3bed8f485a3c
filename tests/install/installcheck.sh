#!/usr/bin/env bash
# Checks of the installed tree, one per call:
#
#   installcheck.sh install <build> <prefix>   install afresh into <prefix>
#   installcheck.sh tree <prefix>              exactly the expected files; icons, binaries
#   installcheck.sh desktop <prefix>           the menu entry
#   installcheck.sh metainfo <prefix>          the AppStream metainfo
#   installcheck.sh manpages <prefix> <version>   each page in each of its languages
#   installcheck.sh programs <prefix> <version>
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Width and height of a PNG, from its header.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

desktop_value() { sed -n "s/^$2=//p" "$1"; }

check_install() {
  local build=$1 prefix=$2
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
}

check_tree() {
  local prefix=$1
  diff -u "$here/installed-files.txt" \
    <(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) \
    || fail "the installed files differ from installed-files.txt"
  for program in veluna veluna-cli veluna-hostsim; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
    if readelf -d "$prefix/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
      fail "bin/$program keeps a run path into the build tree"
    fi
  done
  for size in 48 256; do
    local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/veluna.png"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
  done
}

check_desktop() {
  local prefix=$1 entry="$1/share/applications/veluna.desktop" report
  report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
  [ "$(desktop_value "$entry" Name)" = Veluna ] || fail "Name is not Veluna"
  [ "$(desktop_value "$entry" Terminal)" = false ] || fail "Terminal is not false"
  for key in GenericName Comment; do
    desktop_value "$entry" "$key" | LC_ALL=C.UTF-8 grep -qP '\p{Han}' || fail "$key is not in Chinese"
  done
  for key in Exec TryExec; do
    [ -x "$prefix/bin/$(desktop_value "$entry" "$key" | cut -d' ' -f1)" ] || fail "$key names no installed program"
  done
  local icon
  icon="$(desktop_value "$entry" Icon)"
  for place in scalable/apps/"$icon".svg 48x48/apps/"$icon".png 256x256/apps/"$icon".png; do
    [ -f "$prefix/share/icons/hicolor/$place" ] || fail "Icon $icon has no hicolor/$place"
  done
}

check_metainfo() {
  local prefix=$1
  appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml
  # The tree as a whole: the launchable names the installed desktop entry.
  appstreamcli validate-tree --no-net "$prefix"
}

# The help of every option a program has, in one language: veluna-cli's
# commands each have their own, all of them shown by --help-all.
full_help() {
  case "$(basename "$1")" in
    veluna-cli) "$1" --lang "$2" --help-all ;;
    *) "$1" --help ;;
  esac
}

# Every long option that a program's help shows is in its manual page.
check_options_documented() {
  local page=$1 program=$2 language=$3 option
  for option in $(full_help "$program" "$language" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" \
      || fail "$(basename "$program") --lang $language shows $option, its manual page ($language) does not"
  done
}

# The pages: English in man1 (the default), Chinese in zh_CN/man1; each
# with its headings, the version, every option, and a NAME line for whatis.
check_manpages() {
  local prefix=$1 version=$2 entry
  for entry in "veluna en" "veluna-cli en" "veluna-hostsim en" "veluna zh" "veluna-cli zh"; do
    local page=${entry% *} language=${entry#* } folder=man1 headings=(NAME SYNOPSIS DESCRIPTION OPTIONS "SEE ALSO")
    if [ "$language" = zh ]; then
      folder=zh_CN/man1
      headings=(名称 概述 描述 选项 参见)
    fi
    local file="$prefix/share/man/$folder/$page.1.gz" rendered warnings
    [ -f "$file" ] || fail "no $folder/$page.1.gz"
    warnings="$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$page(1) ($language) renders with warnings: $warnings"
    rendered="$(MANWIDTH=80 man -l "$file" 2>/dev/null)"
    for heading in "${headings[@]}"; do
      grep -qx "$heading" <<<"$rendered" || fail "$page(1) ($language) has no $heading"
    done
    grep -q "^Veluna $version " <<<"$rendered" || fail "$page(1) ($language) does not name version $version"
    lexgrog "$file" | grep -qF "\"$page - " || fail "$page(1) ($language) has no whatis line: $(lexgrog "$file")"
    check_options_documented "$rendered" "$prefix/bin/$page" "$language"
  done
  # man finds each language where Debian's man-db looks for it.
  local english chinese
  english="$(MANPATH="$prefix/share/man" MANWIDTH=80 LC_ALL=C.UTF-8 man -L en veluna-cli 2>/dev/null)"
  chinese="$(MANPATH="$prefix/share/man" MANWIDTH=80 LC_ALL=C.UTF-8 man -L zh_CN veluna-cli 2>/dev/null)"
  grep -qx DESCRIPTION <<<"$english" || fail "man -L en veluna-cli shows no English page"
  grep -qx 描述 <<<"$chinese" || fail "man -L zh_CN veluna-cli shows no Chinese page"
}

check_programs() {
  local prefix=$1 version=$2 program
  for program in veluna veluna-cli veluna-hostsim; do
    local printed
    printed="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version)"
    [ "$printed" = "$program $version" ] \
      || fail "installed $program --version does not print \"$program $version\""
  done
  # The terminal program needs no display and no Qt platform plugin.
  local listed
  listed="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none QT_QPA_PLATFORM_PLUGIN_PATH=/nonexistent \
    "$prefix/bin/veluna-cli" ports)" || fail "installed veluna-cli ports failed without a display"
  grep -q '^COM1 ' <<<"$listed" || fail "installed veluna-cli ports lists no COM1: $listed"
  if readelf -d "$prefix/bin/veluna-cli" | grep -qE 'NEEDED.*libQt6(Gui|Widgets)'; then
    fail "bin/veluna-cli links Qt Gui or Qt Widgets"
  fi
}

check="${1:?which check}"
shift
"check_$check" "$@"
echo "$check: ok"
