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

# Options of one target beyond the common ones.
options_of() {
  case $1 in
    memorydecode_fuzz) echo "-max_len=$((1 + 3 * image_positions))" ;;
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
