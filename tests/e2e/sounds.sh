#!/bin/bash
# End-to-end: sounds started back to back never take the game down. With no credit, each press
# of Bet 1 plays the click and at once the "not enough credit" sound; a player pressing it again
# and again, 50 to 900 ms apart, starts two sounds at a time hundreds of times. The game plays into
# a private PulseAudio null sink under openbox; it must live through 200 presses, and then its close
# box saves the record.
# Usage: sounds.sh build/quolvane      (E2E_DISPLAY=:N picks the display)
set -u
GAME=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
need_tools Xvfb xdotool xrandr xwininfo xprop openbox pulseaudio parecord pactl od
export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb

# a private sound server: its own socket and a null sink, recorded from its monitor
PULSE_PID=""
REC_PID=""
WM_PID=""
stop_more() {
    for p in $REC_PID $PULSE_PID $WM_PID; do kill "$p" 2>/dev/null; done
}
CLEANUP_MORE=stop_more
mkdir -p "$WORK/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr \
    "--load=module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse/native" \
    "--load=module-null-sink sink_name=nullsink" >"$WORK/pulse.log" 2>&1 &
PULSE_PID=$!
export PULSE_SERVER="unix:$WORK/pulse/native"
for _ in $(seq 1000); do pactl info >/dev/null 2>&1 && break; sleep 0.01; done
if ! pactl info >/dev/null 2>&1; then
    bad "the private sound server starts ($(tail -n 3 "$WORK/pulse.log" | tr '\n' ' '))"
    echo "# $passed passed, $failed failed"
    exit 1
fi
parecord --raw --latency-msec=20 -d nullsink.monitor --format=s16le --channels=1 --rate=8000 \
    >"$WORK/recording.raw" 2>"$WORK/parecord.log" &
REC_PID=$!

openbox --sm-disable >"$WORK/wm.log" 2>&1 &
WM_PID=$!
for _ in $(seq 500); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.01
done

start_game
WID=$(find_window "Current Player") || WID=""
if [ -z "$WID" ]; then
    bad "the game starts"
    echo "# $passed passed, $failed failed"
    exit 1
fi
read -r _ _ _ H <<<"$(geometry "$WID")"
MENU_H=$((H - 446))
sleep 0.5

echo "# 200 presses of Bet 1 with no credit, 50 to 900 ms apart"
RANDOM=29
presses=0
for _ in $(seq 200); do
    alive || break
    click_twips "$WID" 800 6300
    presses=$((presses + 1))
    sleep "0.$(printf '%03d' $((50 + RANDOM % 851)))"
done
check "the game lives through $presses presses" alive
# the loudest sample heard: the presses were heard, not only made
peak=$(od -An -v -td2 -w2 "$WORK/recording.raw" | awk '{v = $1 < 0 ? -$1 : $1; if (v > m) m = v} END {print m + 0}')
check "the sounds were heard (loudest sample $peak)" test "$peak" -gt 1000

echo "# the close box"
if alive; then
    xdotool windowactivate --sync "$WID" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
    check "the game ends" wait_gone
    wait "$GAME_PID"
    code=$?
    GAME_PID=""
    check "it ends normally (exit code $code)" test "$code" = 0
    check "the record is saved: player 1 with no credit" grep -qx 'bank=0' "$INI"
    check "the screen is back at 1024 x 768 ($(screen_size))" test "$(screen_size)" = 1024x768
fi

[ "$failed" -gt 0 ] && { echo "# the game's output:"; tail -n 40 "$WORK/game.log"; }
echo "# $passed passed, $failed failed"
[ "$failed" = 0 ]
