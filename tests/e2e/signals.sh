#!/bin/bash
# End-to-end: a polite kill (SIGTERM, SIGINT, SIGHUP) ends the game as its close box does: the
# record saved, the display back at the size it had, then the end; while idle at once, during a
# spin once the reels have stopped, during the gamble at once. With a message box or a window in
# the main window's place up, the record is the one saved by answering the box, closing that
# window and then the main window: the signal answers them first.
# Usage: signals.sh build/quolvane_e2e      (E2E_DISPLAY=:N picks the display)
set -u
GAME=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
need_tools Xvfb xdotool xrandr xwininfo xrdb
export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb
START_SIZE=$(screen_size)
echo "# the screen starts at $START_SIZE"

up() { # up [ENV-ARGUMENTS...]: a fresh game with the settings store in $STORE (empty), its main window shown
    rm -f "$INI"
    [ -n "${STORE:-}" ] && printf '%s\n' "$STORE" >"$INI"
    start_game "$@"
    WID=$(find_window "Current Player") || WID=""
    [ -n "$WID" ] || return 1
    read -r _ _ _ H <<<"$(geometry "$WID")"
    MENU_H=$((H - 446))
    sleep 0.3
}
coins() { for _ in $(seq "$1"); do click_twips "$WID" $((6735 + 665)) $((5400 + 300)); sleep 0.15; done; }
# kill_game SIGNAL [COUNT]: sends the signal (COUNT times in a row), waits up to 30 s for the end;
# KILL_MS is how long the game took to end after the first
kill_game() {
    local t0 n
    t0=$(date +%s%N)
    for n in $(seq "${2:-1}"); do kill -"$1" "$GAME_PID" 2>/dev/null; done
    for _ in $(seq 3000); do alive || break; sleep 0.01; done
    KILL_MS=$((($(date +%s%N) - t0) / 1000000))
    alive && { kill -9 "$GAME_PID" 2>/dev/null; KILL_MS=""; }
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
}
record() { grep -E '^(bank|amountinvested|wager|total|games)=' "$INI" 2>/dev/null | tr '\n' ' '; }
stored() { # stored KEY=VALUE...: each line is in velkaran.ini
    local line
    for line in "$@"; do grep -qx -- "$line" "$INI" 2>/dev/null || return 1; done
}
ended() { # ended WHAT LIMIT_MS: the game ended in time, the display back at its size
    check "$1: the game ends within $(($2 / 1000)) s (${KILL_MS:-never} ms)" test -n "$KILL_MS" -a "${KILL_MS:-0}" -le "$2"
    check "$1: the screen is back at $START_SIZE ($(screen_size))" test "$(screen_size)" = "$START_SIZE"
}

for sig in TERM INT HUP; do
    echo "# SIG$sig while idle, after two coins"
    # as from a terminal: a job a script starts in the background ignores SIGINT, and a signal
    # ignored from the start stays ignored
    if up --default-signal="$sig"; then
        check "SIG$sig: the screen is 800 x 600 while the game runs ($(screen_size))" test "$(screen_size)" = 800x600
        coins 2
        kill_game "$sig"
        ended "SIG$sig" 5000
        check "SIG$sig: the record is saved with the coins (bank=40, amountinvested=40)" \
            stored bank=40 amountinvested=40
    else
        bad "SIG$sig: the game starts"
    fi
done

# With a box or a window up: the same game twice from the same store, once answered by hand and
# closed with &exit (the close box's handler), once ended by SIGTERM; the two stores must match.
menu() { xdotool mousemove --window "$WID" "$1" $((MENU_H / 2)) click 1; }
click_in() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; } # twips of a window's client
key_in() { xdotool windowfocus --sync "$1" 2>/dev/null; xdotool key "$2"; }
up_box() { # up_box TITLE: the message box is shown
    BOX=$(find_window "^$1\$") || BOX=""
    test -n "$BOX"
}
answer_box() { key_in "$BOX" Return; for _ in $(seq 300); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0; sleep 0.01; done; return 1; }
open_quickcredit() { menu 262 && up_box Rirer_Quolvane; }
answer_quickcredit() { answer_box Rirer_Quolvane; }
open_options() { menu 197 && OPT=$(find_window "Quolvane Options") && sleep 0.3; }
close_options() { click_in "$OPT" 6840 4020; } # O.K. Close and save changes
open_nothingentered() { open_options && key_in "$OPT" Return && up_box Rirer_Quolvane; }
answer_nothingentered() { answer_box Rirer_Quolvane && close_options; }
open_about() { menu 20 && ABOUT=$(find_window "About rirer_quolvane") && sleep 0.3; }
close_about() { key_in "$ABOUT" Return; }
open_link() { open_about && click_in "$ABOUT" $((2400 + 1357)) $((960 + 166)) && up_box ExecuteLink; }
answer_link() { answer_box ExecuteLink && close_about; }
open_pays() { menu 143 && PAYS=$(find_window "QUOLVANE  PAYTABLE") && sleep 0.3; }
close_pays() { click_in "$PAYS" $((4500 + 1237)) $((5295 + 157)); } # Close Paytable
exit_game() { # the main window back, then &exit; waits up to 10 s for the end
    local main
    main=$(find_window "Current Player") || return 1
    key_in "$main" alt+e
    for _ in $(seq 1000); do alive || break; sleep 0.01; done
    alive && { kill -9 "$GAME_PID" 2>/dev/null; return 1; }
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
}
same_store() { # velkaran.ini as the answered game left it
    cmp -s "$WORK/answered.ini" "$INI" && return 0
    diff "$WORK/answered.ini" "$INI" 2>&1 | sed 's/^/#   /'
    return 1
}
# killed_like_answered WHAT OPEN ANSWER [ENV-ARGUMENTS...]: a coin, then OPEN; EXPECT lists lines
# the store must hold after the kill as well
killed_like_answered() {
    local what=$1 open=$2 answer=$3
    shift 3
    echo "# SIGTERM while $what is up"
    rm -f "$WORK/answered.ini"
    if up "$@" && coins 1 && $open && $answer && exit_game; then
        cp "$INI" "$WORK/answered.ini"
    else
        bad "$what: it opens, is answered by hand, and &exit ends the game"
        kill_game KILL
        return
    fi
    if up "$@" && coins 1 && $open; then
        kill_game TERM
        ended "$what" 5000
        check "$what: the record is the one answering, closing and &exit save ($(record))" same_store
        [ -n "${EXPECT:-}" ] && check "$what: $EXPECT" stored $EXPECT
    else
        bad "$what: it opens again"
        kill_game KILL
    fi
}

STORE=$'[player1]\nbank=46000\namountinvested=46000' EXPECT="bank=46020 amountinvested=46020" \
    killed_like_answered "the quick-credit limit box" open_quickcredit answer_quickcredit
killed_like_answered "the options' 'Nothing Entered' box" open_nothingentered answer_nothingentered
# no web browser to be found: the link cannot be opened
killed_like_answered "About's link error box" open_link answer_link PATH=/nonexistent
killed_like_answered "the options window" open_options close_options
EXPECT="bank=20" killed_like_answered "About" open_about close_about
killed_like_answered "the pay table" open_pays close_pays

# stops 18, 14, 22, 3, 9 pay 50 (four K on payline 10); the draw 1 lets the win stand; the card is a heart
echo "# SIGTERM twice during a spin at the slowest reel speed: the game ends once the reels have stopped"
if STORE=$'[player1]\nreelspeed=10' up QUOLVANE_DRAWS=18,14,22,3,9,1,1; then
    coins 3
    click_twips "$WID" 800 6300 # Bet 1, 25 lines: 25 credits
    sleep 1                     # the reels turn for 8 s at the slowest speed
    kill_game TERM 2
    ended "a spin" 30000
    check "the reels were not cut short: the game lived on for seconds after the signal" test "${KILL_MS:-0}" -ge 2000
    # the settlement booked the bet before the reels turned; the win, credited once they have
    # stopped and events have run, was not: the game ended inside the spin
    check "the record is saved: the coins, the bet and the game, not the win (bank=35, amountinvested=60, wager=25, games=1: $(record))" \
        stored bank=35 amountinvested=60 wager=25 games=1 reelspeed=10
    echo "# the spin's end took $KILL_MS ms after the signal"
else
    bad "the game starts for a spin"
fi

echo "# SIGTERM during the gamble"
if up QUOLVANE_DRAWS=18,14,22,3,9,1,1; then
    coins 3
    click_twips "$WID" 800 6300 # Bet 1: the spin wins 50
    sleep 3
    click_twips "$WID" 8737 6000 # Double Up: the 50 are at risk
    sleep 0.4
    kill_game TERM
    ended "the gamble" 5000
    check "the record is saved without the amount at risk (bank=35, amountinvested=60, total=50, games=1: $(record))" \
        stored bank=35 amountinvested=60 total=50 games=1
else
    bad "the game starts for the gamble"
fi

echo "# SIGTERM while the large-fonts box is up: the game never started"
echo "Xft.dpi: 120" | xrdb -merge
rm -f "$INI"
start_game
BOX=$(find_window "LARGE FONTS BEING USED") || BOX=""
check "the large-fonts box appears" test -n "$BOX"
kill_game TERM
check "the game ends within 5 s (${KILL_MS:-never} ms)" test -n "$KILL_MS" -a "${KILL_MS:-0}" -le 5000
check "the screen was never switched ($(screen_size))" test "$(screen_size)" = "$START_SIZE"
check "the settings store was not touched" test ! -e "$INI"
xrdb -remove 2>/dev/null

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
