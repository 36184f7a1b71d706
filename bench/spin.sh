#!/bin/bash
# Reel animation benchmark on a real X display (Xvfb): build/spin_bench at every reel speed,
# first on an idle machine, then while a busy loop runs on every core. Each run is a fresh
# process, so its first spin is the first spin after start-up.
# Usage: bench/spin.sh build/spin_bench [spins]      Targets: every spin within 1.02 times its pauses,
#        no frame of a first spin longer than twice its pause, at most 1 % of frame gaps over 1.5 times
#        their pause on the idle machine and 3 % on the busy one (all speeds together).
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
    local slow=0 all=0 fast=0 s a f
    for speed in 1 2 4 8 10; do
        "$BENCH" "$SPINS" "$speed" >"$WORK/out" 2>/dev/null
        grep '^speed' "$WORK/out" | sed "s/^/$1 /"
        read -r s a f < <(awk '/^gaps / {print $2, $3, $4}' "$WORK/out")
        slow=$((slow + ${s:-0})); all=$((all + ${a:-0})); fast=$((fast + ${f:-0}))
    done
    echo "$1: $slow of $all frame gaps over 1.5 times their pause at all speeds:" \
        "$(awk -v s="$slow" -v a="$all" 'BEGIN {printf "%.2f", a ? 100 * s / a : 0}') % (target: at most $2 %);" \
        "$fast under half their pause (catch-up frames nearly back to back)"
}
run_all idle 1
for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    LOAD+=($!)
done
run_all loaded 3
stop_load
