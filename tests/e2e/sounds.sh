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
need_tools Xvfb xdotool xrandr xwininfo xprop openbox pulseaudio parecord pactl
export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb

WM_PID=""
CLEANUP_MORE='kill $WM_PID 2>/dev/null'
if ! start_sound; then
    bad "the private sound server starts"
    echo "# $passed passed, $failed failed"
    exit 1
fi

openbox --sm-disable >"$WORK/wm.log" 2>&1 &
WM_PID=$!
wait_for_wm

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
peak=$(loudest_since 0)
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

echo "# $passed passed, $failed failed"
[ "$failed" = 0 ]
