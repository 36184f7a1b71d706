#!/bin/bash
# Reel frame cost on a real X display (Xvfb, as bench/spin.sh runs the game): CPU per reel frame
# of the game and of the X server against the blit floor measured in the same run, and the heap
# allocations per frame. Prints one block per reel speed with pauses that do not sleep (all
# frames), then one at reel speed 10 with pauses that sleep their length, as in a game.
# Usage: bench/reelframe.sh build/reelframe_bench [spins per round] [rounds] [speeds...]
#        Target: reel frame / blit floor at most 3.
set -u
BENCH=$(readlink -f "$1")
SPINS=${2:-6}
ROUNDS=${3:-3}
shift $(($# < 3 ? $# : 3))
SPEEDS=${*:-10 1}
WORK=$(mktemp -d)
# a private Xvfb on a display it picks itself, with room beside the game's window for the
# floor's own window
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 500); do [ -s "$WORK/display" ] && break; sleep 0.01; done
export DISPLAY=:$(head -n 1 "$WORK/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$WORK
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
for speed in $SPEEDS; do
    XVFB_PID=$XVFB "$BENCH" "$SPINS" "$speed" "$ROUNDS" 2>/dev/null || status=1
done
XVFB_PID=$XVFB "$BENCH" 1 10 2 paced 2>/dev/null || status=1
exit $status
