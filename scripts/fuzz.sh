#!/usr/bin/env bash
# Runs every libFuzzer target for a while (default 60 s each) under ASan and
# UBSan, one after the other, and ends non-zero when any of them found a
# fault. Needs clang. Findings land in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELUNA_FUZZ=ON -DVELUNA_TESTS=OFF -DVELUNA_BENCH=OFF -DVELUNA_FUZZ_ONLY=ON
cmake --build build-fuzz --parallel

# Qt is built without frame pointers, so the stacks ASan keeps for every
# allocation are long and mostly junk: keeping none makes the runs several
# times faster and stops the memory growing. Rerun a finding with
# ASAN_OPTIONS= to see where its memory came from.
export ASAN_OPTIONS=${ASAN_OPTIONS-malloc_context_size=0}

image_positions=2501 # the length of one memory image in the tool

# The decoder target reads a flags byte, then the host image, the receiver
# image and the transfer buffer, each image_positions long. Its seeds are
# the memory-image fixtures in that frame: host images behind "host read",
# receiver images behind an erased host and "receiver read".
seed_memorydecode_fuzz() {
  local seeds=$1 fixture size
  for fixture in tests/data/memory/*.bin; do
    size=$(stat -c %s "$fixture")
    if [ "$size" -eq 2048 ]; then
      { printf '\x09'; cat "$fixture"; } >"$seeds/$(basename "$fixture")"
    else
      { printf '\x0e'
        cat tests/data/memory/erased-host.bin
        head -c $((image_positions - 2048)) /dev/zero | tr '\0' '\377'
        cat "$fixture"; } >"$seeds/$(basename "$fixture")"
    fi
  done
}

# The site-list target starts from the exported lists of the fixtures.
seed_sitelist_fuzz() {
  cp tests/data/sitelists/*.csv "$1/"
}

# The workbook target: the workbook fixtures as files (mode 0), and a few
# sheets with their shared strings and styles as parts (mode 1, split at FF).
seed_workbook_fuzz() {
  local seeds=$1 fixture
  for fixture in tests/data/workbooks/*.xlsx; do
    { printf '\x00'; cat "$fixture"; } >"$seeds/$(basename "$fixture")"
  done
  printf '\x01%s\xff%s\xff%s' \
    '<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row><row r="2"><c r="A2"><v>3</v></c><c r="B2" s="1"><v>12345</v></c><c r="C2" s="2"><v>45356</v></c><c r="D2" t="b"><v>1</v></c></row><row r="4"><c r="A4"><f>1+1</f><v>2</v></c><c r="B4" t="inlineStr"><is><r><t>76</t></r><r><t>54321</t></r></is></c><c r="C4"><f>A1</f></c></row></sheetData></worksheet>' \
    '<sst><si><t>传呼号</t></si><si><r><t>地址</t></r><r><t>码</t></r><rPh><t>x</t></rPh></si></sst>' \
    '<styleSheet><numFmts><numFmt numFmtId="164" formatCode="0000000"/><numFmt numFmtId="165" formatCode="[$-804]yyyy&quot;年&quot;m&quot;月&quot;"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>' \
    >"$seeds/parts-1"
  printf '\x01%s' '<worksheet><sheetData><row><c t="inlineStr"><is><t>1</t></is></c><c><v>1234567</v></c></row></sheetData></worksheet>' \
    >"$seeds/parts-2"
  # Hostile shapes (mode 2): a string of 900,000 characters in 2,000 cells,
  # one of 32,766 in 10,000, 60,000 elements nested inside and beside texts.
  printf '\x02\x00\x0d\xbb\xa0\x07\xd0' >"$seeds/flood-900000-2000"
  printf '\x02\x00\x00\x7f\xfe\x27\x10' >"$seeds/flood-32766-10000"
  printf '\x02\x01\x00\xea\x60\x00\x01' >"$seeds/nested-inline-60000"
  printf '\x02\x02\x00\xea\x60\x00\x01' >"$seeds/nested-shared-60000"
  printf '\x02\x03\x00\xea\x60\x00\x01' >"$seeds/nested-beside-60000"
}

# Options of one target beyond the common ones.
options_of() {
  case $1 in
    memorydecode_fuzz) echo "-max_len=$((1 + 3 * image_positions))" ;;
    workbook_fuzz) echo "-max_len=65536" ;;
  esac
}

failed=()
for target in build-fuzz/tests/fuzz/*_fuzz; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name seeds=build-fuzz/seeds/$name findings=build-fuzz/findings/$name
  mkdir -p "$corpus" "$seeds" "$findings"
  if declare -F "seed_$name" >/dev/null; then
    "seed_$name" "$seeds"
  fi
  echo "== $name: $seconds s"
  # shellcheck disable=SC2046 # the options are words
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
      $(options_of "$name") "$corpus" "$seeds"; then
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets with findings: ${failed[*]}" >&2
  exit 1
fi
