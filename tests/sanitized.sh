#!/bin/sh
# The unit suite in a checking build (build-asan/): AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, each report failing the test that made it. Exits non-zero on any failure.
# Usage: tests/sanitized.sh      (after ./deps.sh test)
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUOLVANE_SANITIZE=address,undefined >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
ctest --output-on-failure -j"$(nproc)" -L unit
