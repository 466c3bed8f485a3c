#!/usr/bin/env bash
# The English catalogue against the sources, with Qt's lupdate.
#   scripts/translations.sh update   adds every new source text to
#                                    translations/veluna_en.ts (unfinished, to be
#                                    written in Qt Linguist or by hand) and drops
#                                    the texts no source has any more
#   scripts/translations.sh check    fails, naming them, on source texts without
#                                    a finished English entry and on entries no
#                                    source has; changes nothing
# LUPDATE names the program when it is not where Qt keeps its tools.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
catalogue=$root/translations/veluna_en.ts
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(command -v lupdate || true)
  [ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
fi
# The folders whose texts the programs show (hostsim is a developer's tool).
folders=(app cli core line common windows)

scan() { # scan TS-FILE [LUPDATE OPTIONS...]
  local ts=$1
  shift
  (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h -source-language zh_CN -target-language en \
    "$@" "${folders[@]}" -ts "$ts")
}

case ${1:-} in
update)
  scan "$catalogue" -no-obsolete
  ;;
check)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$catalogue" "$work/veluna_en.ts"
  scan "$work/veluna_en.ts"
  # One message a record: its source and whether its English is missing
  # (unfinished, or empty) or no source has it (vanished, obsolete).
  faults=$(awk '
    /<message[ >]/ { inside = 1; block = "" }
    inside { block = block $0 "\n" }
    /<\/message>/ {
      inside = 0
      fault = ""
      if (block ~ /type="unfinished"/) fault = "no English"
      else if (block ~ /type="(vanished|obsolete)"/) fault = "no source has it"
      else if (block ~ /<translation><\/translation>|<translation\/>/) fault = "empty English"
      if (fault != "") {
        match(block, /<source>[^<]*<\/source>/)
        print "  " fault ": " substr(block, RSTART + 8, RLENGTH - 17)
      }
    }' "$work/veluna_en.ts")
  if [ -n "$faults" ]; then
    echo "translations/veluna_en.ts is not in step with the sources:"
    echo "$faults"
    echo "Run scripts/translations.sh update and write the English of each new text."
    exit 1
  fi
  messages=$(grep -c "<message" "$work/veluna_en.ts" || true)
  echo "translations/veluna_en.ts: $messages texts, each with its English"
  ;;
*)
  echo "usage: $0 update|check" >&2
  exit 2
  ;;
esac
