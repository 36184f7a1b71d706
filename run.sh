#!/bin/sh
# Builds the game and starts it.
set -e
cd "$(dirname "$0")"
./deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target quolvane
exec ./build/quolvane
