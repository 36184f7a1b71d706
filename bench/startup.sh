#!/bin/bash
# Start-up benchmark: time from process start to the main window shown, under Xvfb.
# Usage: bench/startup.sh build/quolvane [runs]      Target: median under 0.5 s.
set -u
GAME=$(readlink -f "$1")
RUNS=${2:-11}
WORK=$(mktemp -d)
n=70
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$WORK XDG_RUNTIME_DIR=$WORK
Xvfb $DISPLAY -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0 >/dev/null 2>&1
xrandr --addmode screen 800x600 >/dev/null 2>&1
times=()
for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    "$GAME" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "Current Player" >/dev/null 2>&1; do sleep 0.01; done
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000000 )))
    kill -9 $pid; wait $pid 2>/dev/null
    xrandr -s 1024x768 >/dev/null 2>&1
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to window shown (ms): ${sorted[*]}"
echo "median: ${sorted[$((RUNS / 2))]} ms (target: under 500 ms)"
