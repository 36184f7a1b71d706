#!/bin/bash
# End-to-end: the player store under odd file-system states, through the real program.
# A full config folder: coins and "&exit" leave velkaran.ini byte for byte and the game ends at
# once. A FIFO or /dev/zero in the store's place: the window shows and the game plays on. A link
# to a missing file: the save creates it. The game started twice on one store: the idle copy,
# ending last, keeps the coins the other one saved.
# Usage: store.sh build/quolvane     (E2E_DISPLAY=:N picks the display)
set -u
GAME=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
need_tools Xvfb xdotool xrandr xwininfo prlimit
start_xvfb

# generous bounds, far from what a busy machine costs (measured figures are printed beside them)
SHOW_MS=20000 # process start to the main window shown
EXIT_MS=10000 # "&exit" to the process gone

now_ms() { echo $(($(date +%s%N) / 1000000)); }
slot() { # slot K BANK: a slot as the game writes it
    printf '[player%s]\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\nbank=%s\ngames=0\ncurrentplayer=P%s\n\n' "$1" "$2" "$1"
}
listing() { ls -A "$XDG_CONFIG_HOME" | tr '\n' ' '; }

# starts the game (start_game's arguments) and waits up to SHOW_MS for its window: sets WID
# and SHOWN (ms)
start_and_find() {
    local t0
    t0=$(now_ms)
    start_game "$@"
    WID=""
    while [ -z "$WID" ] && [ $(($(now_ms) - t0)) -lt $SHOW_MS ]; do
        sleep 0.01
        WID=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name "Current Player" 2>/dev/null | head -n 1)
    done
    SHOWN=$(($(now_ms) - t0))
}
# two coins, then "&exit": sets GONE to the milliseconds from the key to the end, empty if it
# did not end within EXIT_MS
coins_and_exit() {
    local menu
    menu=$(xwininfo -id "$WID" | awk '/Height:/{print $NF - 446}')
    sleep 0.3
    for _ in 1 2; do
        xdotool mousemove --window "$WID" $(((6735 + 665) / 15)) $((menu + (5400 + 300) / 15)) click 1
        sleep 0.15
    done
    just_exit
}
# "&exit" alone: sets GONE as coins_and_exit does
just_exit() {
    local t0
    xdotool windowfocus --sync "$WID" 2>/dev/null
    t0=$(now_ms)
    xdotool key alt+e
    GONE=""
    while [ $(($(now_ms) - t0)) -lt $EXIT_MS ]; do
        alive || { GONE=$(($(now_ms) - t0)); break; }
        sleep 0.01
    done
}
finish() { alive && kill -9 "$GAME_PID" 2>/dev/null; GAME_PID=""; }

STORE="$WORK/store.ini"
{
    for k in 1 2 3 4 5 6; do slot $k $((k * 100)); done
    for _ in $(seq 30); do printf ';%s\n' "$(printf 'x%.0s' $(seq 98))"; done # a store over 1 KB
} >"$STORE"

full_folder() { # full_folder NAME [start_game arguments]: the config folder already full
    echo "# a full config folder ($1): coins and &exit"
    local before
    before=$(listing)
    start_and_find "${@:2}"
    check "the window shows (${SHOWN} ms)" test -n "$WID"
    if [ -n "$WID" ]; then
        coins_and_exit
        check "the game ends within $((EXIT_MS / 1000)) s of &exit (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
        check "velkaran.ini is byte for byte what it was" cmp -s "$INI" "$STORE"
        check "no file is left beside it ($(listing))" test "$(listing)" = "$before"
    fi
    finish
}

# as root: a small file system of its own, filled up
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=16k tmpfs "$XDG_CONFIG_HOME" 2>/dev/null; then
    CLEANUP_MORE="umount -l '$XDG_CONFIG_HOME'"
    cp "$STORE" "$INI"
    dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=1k 2>/dev/null
    full_folder "a file system with no room left"
    rm -f "$XDG_CONFIG_HOME/filler"
    echo "# room again: the next run saves"
    start_and_find
    [ -n "$WID" ] && coins_and_exit
    check "player 1's credits are saved (bank=140)" \
        sh -c "sed -n '/^\[player1\]\$/,/^\[player2/p' '$INI' | grep -q '^bank=140\$'"
    finish
    umount -l "$XDG_CONFIG_HOME"
    CLEANUP_MORE=""
else
    echo "skip - a full file system: mounting one needs root"
fi

# any user: the game's files may grow to 1 KB at most (SIGXFSZ ignored: a write past it fails)
cp "$STORE" "$INI"
trap '' XFSZ
full_folder "file size limited to 1 KB" prlimit --fsize=1024: --
trap - XFSZ

echo "# velkaran.ini is a FIFO"
rm -f "$INI"
mkfifo "$INI"
start_and_find
check "the window shows within $((SHOW_MS / 1000)) s (${SHOWN} ms)" test -n "$WID"
if [ -n "$WID" ]; then
    check "the game starts with a vacant player 1" test "$(xdotool getwindowname "$WID" 2>/dev/null)" = "Current Player       "
    coins_and_exit
    check "the game ends (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
fi
check "velkaran.ini is still the FIFO" test -p "$INI"
finish

echo "# velkaran.ini is a link to /dev/zero"
rm -f "$INI"
ln -s /dev/zero "$INI"
start_and_find
check "the window shows within $((SHOW_MS / 1000)) s (${SHOWN} ms)" test -n "$WID"
if [ -n "$WID" ]; then
    coins_and_exit
    check "the game ends (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
fi
check "velkaran.ini is still the link to /dev/zero" test "$(readlink "$INI")" = /dev/zero
finish

echo "# velkaran.ini is a link to a missing file"
rm -f "$INI"
mkdir -p "$WORK/elsewhere"
ln -s "$WORK/elsewhere/velkaran.ini" "$INI"
start_and_find
if [ -n "$WID" ]; then
    coins_and_exit
    check "the game ends (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
fi
check "the save creates the file the link names (bank=40)" grep -q '^bank=40$' "$WORK/elsewhere/velkaran.ini"
check "velkaran.ini is still the link" test -L "$INI"
finish

echo "# the game started twice on one store: B idle, A takes two coins and exits, then B exits"
rm -f "$INI"
cp "$STORE" "$INI"
start_and_find
B_PID=$GAME_PID B_WID=$WID
check "B's window shows (${SHOWN} ms)" test -n "$B_WID"
start_and_find
check "A's window shows beside it (${SHOWN} ms)" test -n "$WID" -a "$WID" != "$B_WID"
if [ -n "$WID" ] && [ -n "$B_WID" ]; then
    coins_and_exit
    check "A ends (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
    check "A saved player 1's coins (bank=140)" \
        sh -c "sed -n '/^\[player1\]\$/,/^\[player2/p' '$INI' | grep -q '^bank=140\$'"
    cp "$INI" "$WORK/after-a.ini"
    GAME_PID=$B_PID WID=$B_WID
    just_exit
    check "B ends (${GONE:-more than $EXIT_MS} ms)" test -n "$GONE"
    check "player 1 keeps A's coins after B's exit (bank=140)" \
        sh -c "sed -n '/^\[player1\]\$/,/^\[player2/p' '$INI' | grep -q '^bank=140\$'"
    check "B, unchanged, wrote nothing" cmp -s "$INI" "$WORK/after-a.ini"
fi
finish
GAME_PID=$B_PID
finish

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
