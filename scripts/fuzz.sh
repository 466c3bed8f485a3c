#!/usr/bin/env bash
# Runs the libFuzzer targets for a while (default 60 s each). Needs clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELUNA_FUZZ=ON -DVELUNA_TESTS=OFF -DVELUNA_BENCH=OFF -DVELUNA_FUZZ_ONLY=ON
cmake --build build-fuzz --parallel
mkdir -p build-fuzz/corpus
for target in build-fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "build-fuzz/corpus/$name"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "build-fuzz/corpus/$name"
done
