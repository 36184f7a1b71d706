#!/bin/bash
# Start-up benchmark: how long the game takes from its start to its main window mapped and to
# the window's first paint, against an empty Qt main window of the same size, caption and menu
# bar (build/emptywindow), both timed from outside by build/firstpaint (it watches the X server;
# neither program is changed), started in turn on one Xvfb: bare, then under openbox. Prints the
# medians, their ratios to the empty window and the peak memory of each.
# Usage: bench/startup.sh build/quolvane [rounds] [another build of the game...]
# Other builds (the commit before a change, say) take their turn in the same rounds, so their
# figures are measured side by side with the game's, under the same load.
# Targets: mapped and first paint each at most 1.15x the empty window, bare and under openbox;
# the game's peak memory (half a second after its first paint) at most 40.1 MB, what it was
# while the game linked Qt Multimedia (measured here, with the same page cache).
set -u
GAME=$(readlink -f "$1")
RUNS=${2:-15}
shift $(($# < 2 ? $# : 2))
OTHERS=()
for other in "$@"; do OTHERS+=("$(readlink -f "$other")"); done
BIN=$(dirname "$GAME")
EMPTY=$BIN/emptywindow
WATCH=$BIN/firstpaint
for tool in "$EMPTY" "$WATCH"; do
    [ -x "$tool" ] || { echo "missing $tool (build the targets emptywindow and firstpaint)"; exit 2; }
done
HERE=$(cd "$(dirname "$0")" && pwd)
# the end-to-end scripts' helpers: WORK, private settings and runtime folders (no sound server is
# reached: the programs start as on a machine without one), start_xvfb, the clean-up at the end
source "$HERE/../tests/e2e/lib.sh"
need_tools Xvfb xrandr xprop openbox
export HOME=$WORK/home
mkdir -p "$HOME"
unset PULSE_SERVER
WM=""
CLEANUP_MORE='[ -n "$WM" ] && kill $WM 2>/dev/null'
stop_xvfb() {
    [ -n "$WM" ] && { kill $WM 2>/dev/null; wait $WM 2>/dev/null; WM=""; }
    kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null; XVFB_PID=""
    rm -f "$WORK/display"
}
# Each build's own libraries leave the page cache first, so that every build starts from the same
# state: a library the linker has just written is wholly in the cache, and the kernel then maps
# more of it into the program on each fault (of the 14 MB of pictures and sounds, 13 MB against
# 4.7 MB), which the peak memory counts.
for program in "$GAME" "${OTHERS[@]}"; do
    for lib in "$(dirname "$program")"/*.so; do dd if="$lib" iflag=nocache count=0 status=none; done
done

# one start: "<ms to mapped> <ms to first paint> <peak kB> ..." (the screen put back after the game)
start() {
    "$WATCH" "$1"
    xrandr -s 1024x768 >/dev/null 2>&1
}

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t ? "met" : "NOT met")}'; }

# rounds of every program in turn (the order turns each round); prints the table
measure() {
    local label=$1 programs=("$GAME" "$EMPTY" "${OTHERS[@]}") n=${#programs[@]}
    local -A mapped painted peak libs
    for p in "${programs[@]}"; do start "$p" >/dev/null; done # warm the file cache
    for round in $(seq "$RUNS"); do
        for k in $(seq 0 $((n - 1))); do
            local i=$(((k + round) % n)) m pt pk so watched
            read -r m pt pk so watched < <(start "${programs[$i]}") || continue
            mapped[$i]+="$m "; painted[$i]+="$pt "; peak[$i]+="$pk "; libs[$i]="$so shared objects mapped when the window was mapped${watched:+, of them $watched}"
        done
    done
    local em ep
    em=$(median ${mapped[1]}); ep=$(median ${painted[1]})
    echo "== $label: medians of $RUNS starts (ms from the start)"
    printf '%-44s %8s %6s %8s %6s %8s\n' program mapped ratio painted ratio "peak MB"
    for i in $(seq 0 $((n - 1))); do
        local gm gp name=${programs[$i]}
        gm=$(median ${mapped[$i]}); gp=$(median ${painted[$i]})
        [ "$i" = 0 ] && { GAME_MAPPED+=("$(ratio "$gm" "$em")"); GAME_PAINTED+=("$(ratio "$gp" "$ep")"); GAME_PEAK+=("$(median ${peak[$i]})"); }
        printf '%-44s %8s %6s %8s %6s %8s\n' "${name#$PWD/}" "$gm" "$(ratio "$gm" "$em")" "$gp" "$(ratio "$gp" "$ep")" \
            "$(awk -v k="$(median ${peak[$i]})" 'BEGIN {printf "%.1f", k / 1024}')"
    done
    for i in $(seq 0 $((n - 1))); do
        echo "   ${programs[$i]##*/}: ${libs[$i]:-?}"
        echo "     mapped:  $(printf '%s\n' ${mapped[$i]} | sort -g | tr '\n' ' ')"
        echo "     painted: $(printf '%s\n' ${painted[$i]} | sort -g | tr '\n' ' ')"
        echo "     peak MB: $(printf '%s\n' ${peak[$i]} | sort -g | awk '{printf "%.1f ", $1 / 1024}')"
    done
}

GAME_MAPPED=(); GAME_PAINTED=(); GAME_PEAK=()
start_xvfb
measure "bare Xvfb"
stop_xvfb

start_xvfb
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM=$!
wait_for_wm
sleep 0.2
measure "under openbox"
stop_xvfb

echo "targets (game against the empty window):"
echo "  mapped at most 1.15x:      bare ${GAME_MAPPED[0]}, openbox ${GAME_MAPPED[1]}: $(verdict "${GAME_MAPPED[0]}" 1.15) / $(verdict "${GAME_MAPPED[1]}" 1.15)"
echo "  first paint at most 1.15x: bare ${GAME_PAINTED[0]}, openbox ${GAME_PAINTED[1]}: $(verdict "${GAME_PAINTED[0]}" 1.15) / $(verdict "${GAME_PAINTED[1]}" 1.15)"
peakmb=$(awk -v k="${GAME_PEAK[0]}" 'BEGIN {printf "%.1f", k / 1024}')
echo "  peak memory at most 40.1 MB: $peakmb MB: $(verdict "$peakmb" 40.1)"
