#!/bin/bash
# Reel animation benchmark on a real X display (Xvfb): build/spin_bench at every reel speed,
# first on an idle machine, then while a busy loop runs on every core. Each run is a fresh
# process, so its first spin is the first spin after start-up.
# Usage: bench/spin.sh build/spin_bench [spins]      Target: every spin within 1.05 times its pauses,
#        no frame of a first spin longer than twice its pause.
set -u
BENCH=$(readlink -f "$1")
SPINS=${2:-10}
WORK=$(mktemp -d)
n=70
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$WORK
Xvfb $DISPLAY -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
LOAD=()
stop_load() { for p in "${LOAD[@]}"; do kill "$p" 2>/dev/null; done; LOAD=(); }
trap 'stop_load; kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done

run_all() {
    for speed in 1 2 4 8 10; do
        "$BENCH" "$SPINS" "$speed" >"$WORK/out" 2>/dev/null
        grep '^speed' "$WORK/out" | sed "s/^/$1 /"
    done
}
run_all idle
for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    LOAD+=($!)
done
run_all loaded
stop_load
