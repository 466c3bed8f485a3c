#!/usr/bin/env bash
# The fast tiers (pure code, the windows offscreen, the terminal program on
# a scripted line) once more, in a build with assertions on (Debug) and
# AddressSanitizer with UndefinedBehaviorSanitizer: a read past a buffer,
# an assertion or undefined behaviour fails the run wherever it hides. The
# paced end-to-end tier runs in the plain build only (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# -O1 keeps the instrumented tests quick; Debug keeps Qt's assertions.
cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DVELUNA_SANITIZE=ON -DVELUNA_BENCH=OFF "$@"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build build-checked --parallel --target fast_tests
cd build-checked
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -L '^(unit|windows|cli)$'
