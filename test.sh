#!/bin/sh
# Builds the game and its tests, then runs every test; then builds the checking build (AddressSanitizer,
# UndefinedBehaviorSanitizer, LeakSanitizer) and runs the unit tests again there. Exits non-zero on any
# failure.
set -e
cd "$(dirname "$0")"
./deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")
tests/sanitized.sh
