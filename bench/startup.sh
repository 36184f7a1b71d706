#!/bin/bash
# Start-up benchmark: time from process start to the main window shown, under Xvfb, for the
# game and for an empty Qt main window of the same size, caption and menu bar (bench/emptywindow),
# started in turn on the same display. Prints both medians, their ratio and the peak memory of each.
# Usage: bench/startup.sh build/quolvane [runs]      Target: ratio at most 1.3, peak memory at most 60 MB.
set -u
GAME=$(readlink -f "$1")
EMPTY=$(dirname "$GAME")/emptywindow
RUNS=${2:-15}
[ -x "$EMPTY" ] || { echo "missing $EMPTY (build the target emptywindow)"; exit 2; }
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

# one start: prints "<ms to the window shown> <peak resident kB>"
start() {
    local t0 t1 pid hwm
    t0=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "Current Player" >/dev/null 2>&1; do sleep 0.005; done
    t1=$(date +%s%N)
    sleep 0.5 # let the first paint happen before reading the peak memory
    hwm=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill -9 $pid; wait $pid 2>/dev/null
    xrandr -s 1024x768 >/dev/null 2>&1
    echo "$(( (t1 - t0) / 1000000 )) $hwm"
}

start "$EMPTY" >/dev/null; start "$GAME" >/dev/null # warm the file cache
game=(); empty=(); gmem=(); emem=()
for _ in $(seq "$RUNS"); do
    read -r t m < <(start "$GAME"); game+=("$t"); gmem+=("$m")
    read -r t m < <(start "$EMPTY"); empty+=("$t"); emem+=("$m")
done
median() { local s=($(printf '%s\n' "$@" | sort -n)); echo "${s[$(($# / 2))]}"; }
gm=$(median "${game[@]}"); em=$(median "${empty[@]}")
echo "game   start-up to window shown (ms): $(printf '%s\n' "${game[@]}" | sort -n | tr '\n' ' ')"
echo "empty  start-up to window shown (ms): $(printf '%s\n' "${empty[@]}" | sort -n | tr '\n' ' ')"
echo "median: game $gm ms, empty window $em ms, ratio $(awk -v a="$gm" -v b="$em" 'BEGIN {printf "%.2f", a / b}') (target: at most 1.30)"
echo "peak memory (median): game $(( $(median "${gmem[@]}") / 1024 )) MB, empty window $(( $(median "${emem[@]}") / 1024 )) MB (target: game at most 60 MB)"
