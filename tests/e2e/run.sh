#!/bin/bash
# End-to-end: starts the real game under Xvfb and drives it as a player would.
# Usage: run.sh path/to/quolvane     (E2E_SHOTS=dir keeps screenshots)
set -u
GAME=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
passed=0
failed=0
ok()   { echo "ok   - $*"; passed=$((passed + 1)); }
bad()  { echo "FAIL - $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }

for tool in Xvfb xdotool xrandr xwininfo xrdb; do
    command -v $tool >/dev/null || { echo "e2e: $tool is missing (./deps.sh test installs it)"; exit 1; }
done

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# a free display: no socket and no lock file
n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb $DISPLAY -screen 0 1024x768x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0 >/dev/null 2>&1
xrandr --addmode screen 800x600 >/dev/null 2>&1
xrandr --newmode 640x480 0 640 0 0 0 480 0 0 0 >/dev/null 2>&1
xrandr --addmode screen 640x480 >/dev/null 2>&1

export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
INI="$XDG_CONFIG_HOME/velkaran.ini"

screen_size() { xrandr 2>/dev/null | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
shot() { [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && import -display $DISPLAY -window root "$E2E_SHOTS/$1.png" 2>/dev/null; }

# waits for a visible window whose name matches; prints its id
find_window() {
    local pattern=$1 tries=${2:-500}
    for _ in $(seq "$tries"); do
        local id
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.01
    done
    return 1
}
alive() { kill -0 "$GAME_PID" 2>/dev/null; }
wait_gone() { for _ in $(seq 500); do alive || return 0; sleep 0.01; done; return 1; }

start_game() {
    "$GAME" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# the window's client geometry: x y width height (of the window including its menu bar)
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }

# clicks at a point given in twips of the client area, below the menu bar
click_twips() {
    local wid=$1 tx=$2 ty=$3
    xdotool mousemove --window "$wid" $((tx / 15)) $((MENU_H + ty / 15)) click 1
}

echo "# start-up at 96 dpi with an empty settings store"
start_game
WID=$(find_window "Current Player") || WID=""
check "the main window opens" test -n "$WID"
if [ -n "$WID" ]; then
    read -r X Y W H <<<"$(geometry "$WID")"
    MENU_H=$((H - 446))
    check "it opens at the top-left corner ($X,$Y)" test "$X" = 0 -a "$Y" = 0
    check "client area 646 x 446 below the menu bar (${W}x${H})" test "$W" = 646 -a "$MENU_H" -gt 10 -a "$MENU_H" -lt 40
    check "caption 'Current Player       '" test "$(xdotool getwindowname "$WID")" = "Current Player       "
    check "the screen is 800 x 600 while the game runs ($(screen_size))" test "$(screen_size)" = 800x600
    sleep 0.3
    shot start

    echo "# three coins with the mouse"
    for _ in 1 2 3; do click_twips "$WID" $((6735 + 665)) $((5400 + 300)); sleep 0.15; done
    shot coins

    echo "# &exit from the keyboard"
    xdotool windowfocus --sync "$WID" 2>/dev/null
    xdotool key alt+e
    check "the program ends" wait_gone
    check "the screen is back at 1024 x 768 ($(screen_size))" test "$(screen_size)" = 1024x768
    check "velkaran.ini holds the credits (bank=60)" grep -q '^bank=60$' "$INI"
    check "velkaran.ini holds amountinvested=60" grep -q '^amountinvested=60$' "$INI"
    check "the record sits in section player1" grep -q '^\[player1\]$' "$INI"
fi
alive && kill -9 "$GAME_PID" 2>/dev/null
GAME_PID=""

echo "# large fonts: 120 dpi"
echo "Xft.dpi: 120" | xrdb -merge
rm -f "$INI"
start_game
BOX=$(find_window "LARGE FONTS BEING USED") || BOX=""
check "the large-fonts box appears" test -n "$BOX"
check "the main window is not shown" sh -c "! xdotool search --onlyvisible --name 'Current Player' >/dev/null 2>&1"
check "the screen was not switched ($(screen_size))" test "$(screen_size)" = 1024x768
shot largefonts
if [ -n "$BOX" ]; then
    xdotool windowfocus --sync "$BOX" 2>/dev/null
    xdotool key Return
fi
check "after OK the program has ended" wait_gone
check "the settings store was not touched" test ! -e "$INI"
GAME_PID=""
xrdb -remove 2>/dev/null

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
