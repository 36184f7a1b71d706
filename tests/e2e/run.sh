#!/bin/bash
# End-to-end: starts the real game under Xvfb and drives it as a player would.
# Usage: run.sh build/quolvane_e2e     (E2E_SHOTS=dir keeps screenshots, E2E_DISPLAY=:N picks the display)
set -u
GAME=$(readlink -f "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
need_tools Xvfb xdotool xrandr xwininfo xrdb
start_xvfb

# the window's client geometry: x y width height (of the window including its menu bar)
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }

# waits up to $1 seconds of wall time for the game to end
wait_gone_within() {
    local end=$(($(date +%s%N) + $1 * 1000000000))
    while alive; do [ "$(date +%s%N)" -lt "$end" ] || return 1; sleep 0.05; done
}

# the scripted game asked for every draw of QUOLVANE_DRAWS and for none past them
scripted_to_its_end() { grep -q 'the last scripted draw' "$WORK/game.log" && ! grep -q "a draw past the end of the script" "$WORK/game.log"; }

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

# a known game: the draws of the reels, the cancellation and the card come from the script
echo "# a winning spin, the gamble won and collected, then a name entered in Options"
# stops 18, 14, 22, 3, 9 pay 50 (four K on payline 10); the draw 1 lets the win stand; the card is a heart
start_game QUOLVANE_DRAWS=18,14,22,3,9,1,1
WID=$(find_window "Current Player") || WID=""
check "the game starts again with player 1" test -n "$WID"
if [ -n "$WID" ]; then
    sleep 0.3
    click_twips "$WID" 800 6300             # Bet 1, 25 lines: 25 credits
    sleep 3
    shot spin
    # each reel rests at its drawn stop: its bottom cell shows strip cell stop + 3
    ART="$(dirname "$GAME")/generated/art"
    stops=(18 14 22 3 9); lefts=(53 162 273 383 493); resting=yes
    import -display $DISPLAY -window root "$WORK/spin.png" 2>/dev/null
    for r in 0 1 2 3 4; do
        convert "$WORK/spin.png" -crop 80x80+$((lefts[r] + 10))+$((MENU_H + 53 + 210)) +repage "$WORK/cell.png"
        convert "$ART/reel$((r + 1)).png" -crop 80x80+10+$((100 * (stops[r] + 2) + 10)) +repage "$WORK/want.png"
        diff=$(compare -metric AE -fuzz 8% "$WORK/cell.png" "$WORK/want.png" null: 2>&1)
        [ "${diff%% *}" -lt 64 ] 2>/dev/null || resting=no
    done
    check "the reels rest at the drawn stops 18, 14, 22, 3, 9" test "$resting" = yes
    click_twips "$WID" 8737 6000            # Double Up
    sleep 0.4
    shot gamble
    click_twips "$WID" 3570 3705            # RED
    sleep 0.6
    shot gamblewon
    click_twips "$WID" 4880 3705            # TAKE WIN
    sleep 0.4
    xdotool mousemove --window "$WID" 197 $((MENU_H / 2)) click 1   # the "Options" menu
    OPT=$(find_window "Quolvane Options") || OPT=""
    check "the options window opens" test -n "$OPT"
    if [ -n "$OPT" ]; then
        sleep 0.3
        xdotool windowfocus --sync "$OPT" 2>/dev/null
        xdotool type --delay 20 "Kee Vee"
        xdotool key Return
        sleep 0.2
        shot options
        xdotool mousemove --window "$OPT" 456 268 click 1  # O.K. Close and save changes
        sleep 0.3
    fi
    WID=$(find_window "Current Player") || WID=""
    check "the main window comes back with the name in upper case" \
        test "$(xdotool getwindowname "$WID" 2>/dev/null)" = "Current Player       KEE VEE"
    xdotool windowfocus --sync "$WID" 2>/dev/null
    xdotool key alt+e
    check "the program ends" wait_gone
    check "credits: 60 - 25 + 50 - 50 + 100 = 135" grep -q '^bank=135$' "$INI"
    check "total won: 50 + (100 - 50) = 100" grep -q '^total=100$' "$INI"
    check "one game, 25 wagered" sh -c "grep -q '^games=1$' '$INI' && grep -q '^wager=25$' '$INI'"
    check "the name is stored as typed" grep -q '^currentplayer=Kee Vee$' "$INI"
    check "the game took its draws from the script, the card the last of them" scripted_to_its_end
fi
alive && kill -9 "$GAME_PID" 2>/dev/null
GAME_PID=""

echo "# three scatters: a free-spin series plays itself to the take-win button"
# stops 5, 8, 1, 4, 9 show three scatters (no wild, so no reel is held) and pay 125: 11 free spins, the
# trigger the first of them. Each of the other ten draws stops 19, 21, 4, 20, 4 (no scatter, no wild, no
# line win), its multiplier and the settlement's draw: the series has a fixed length.
SERIES="5,8,1,4,9,1$(for _ in $(seq 10); do printf ',19,21,4,20,4,25,1'; done)"
start_game QUOLVANE_DRAWS="$SERIES"
WID=$(find_window "Current Player") || WID=""
if [ -n "$WID" ]; then
    sleep 0.3
    click_twips "$WID" 800 6300             # Bet 1, 25 lines
    TAKEWIN_FACE="$(dirname "$GAME")/generated/art/takewin.png"
    seen=""
    # the series runs about 45 s (each spin its pauses, its count and the 4 s restart); the deadline
    # is for a series that never ends
    convert "$TAKEWIN_FACE" -crop 121x20+10+10 +repage "$WORK/face.png" 2>/dev/null
    t0=$SECONDS
    while [ $((SECONDS - t0)) -lt 150 ]; do
        sleep 0.5
        import -display $DISPLAY -window root -crop 121x20+410+$((MENU_H + 386)) "$WORK/tw.png" 2>/dev/null
        diff=$(compare -metric AE -fuzz 8% "$WORK/tw.png" "$WORK/face.png" null: 2>&1)
        if [ "${diff%% *}" -lt 100 ] 2>/dev/null; then seen=yes; break; fi
    done
    echo "# the series took $((SECONDS - t0)) s"
    shot series
    check "the take-win button shows at the end of the series, without a click" test -n "$seen"
    click_twips "$WID" 7057 5940            # Take Win
    sleep 0.5
    shot collected
    xdotool windowfocus --sync "$WID" 2>/dev/null
    xdotool key alt+e
    check "the program ends" wait_gone
    check "every draw of the series came from the script" scripted_to_its_end
    check "the series counts as one game and one bet (games=2, wager=50)" \
        sh -c "grep -q '^games=2$' '$INI' && grep -q '^wager=50$' '$INI'"
    check "the series total reached the credits (bank: 135 - 25 + 125 = 235)" grep -q '^bank=235$' "$INI"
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

# ------------------------------------------------------------------ the player store
# Damage in one slot of velkaran.ini stays in that slot; a lock file that nobody releases does
# not hold the exit up; the large-fonts refusal leaves the store alone.
store_slot() { # store_slot K BANK NAME-LINE: a slot as the game writes it
    printf '[player%s]\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\nbank=%s\ngames=0\n%s\n\n' "$1" "$2" "$3"
}
store_cases() {
    local dir="$WORK/store" ms t0 gone listing
    mkdir -p "$dir"
    store_slot 1 100 "currentplayer=Ann" >"$dir/head"
    { store_slot 2 200 'currentplayer="Player No2'
      for k in 3 4 5 6; do store_slot $k $((k * 100)) "currentplayer=P$k"; done; } >"$dir/rest"
    rm -f "$INI.lock"

    echo "# the player store: an open quote in player 2's name costs no other player anything"
    cat "$dir/head" "$dir/rest" >"$INI"
    start_game
    WID=$(find_window "Current Player") || WID=""
    check "the game starts with player 1" test "$(xdotool getwindowname "$WID" 2>/dev/null)" = "Current Player       Ann"
    if [ -n "$WID" ]; then
        read -r X Y W H <<<"$(geometry "$WID")"
        MENU_H=$((H - 446))
        sleep 0.3
        for _ in 1 2 3; do click_twips "$WID" $((6735 + 665)) $((5400 + 300)); sleep 0.15; done
        xdotool windowfocus --sync "$WID" 2>/dev/null
        xdotool key alt+e
        check "the program ends" wait_gone
        check "player 1's credits are saved (bank=160)" \
            sh -c "sed -n '/^\[player1\]\$/,/^\[player2/p' '$INI' | grep -q '^bank=160\$'"
        check "players 2 to 6 are byte for byte what they were" \
            sh -c "tail -c $(stat -c %s "$dir/rest") '$INI' | cmp -s - '$dir/rest'"
    fi
    alive && kill -9 "$GAME_PID" 2>/dev/null
    GAME_PID=""

    echo "# the player store: a lock file left by another program"
    # A lock nobody releases holds the save back briefly, then the save goes ahead (the exact wait is
    # a unit test's business). What a player sees: &exit ends the game in moments, not after the half
    # a minute an earlier store waited, and the record is saved.
    cp "$dir/rest" "$INI" # no player 1 yet: the save at the end adds it
    printf 'held by another program\n' >"$INI.lock"
    start_game
    WID=$(find_window "Current Player") || WID=""
    check "the game starts beside the lock file" test -n "$WID"
    if [ -n "$WID" ]; then
        xdotool windowfocus --sync "$WID" 2>/dev/null
        t0=$(date +%s%N)
        xdotool key alt+e
        if wait_gone_within 10; then gone=yes; else gone=no; fi
        ms=$((($(date +%s%N) - t0) / 1000000))
        check "&exit ends the game within 10 s beside the lock (${ms} ms)" test "$gone" = yes
        check "the record is saved" grep -q '^\[player1\]$' "$INI"
        check "players 2 to 6 are byte for byte what they were" \
            sh -c "head -c $(stat -c %s "$dir/rest") '$INI' | cmp -s - '$dir/rest'"
    fi
    alive && kill -9 "$GAME_PID" 2>/dev/null
    GAME_PID=""
    rm -f "$INI.lock"

    echo "# the player store: the large-fonts refusal leaves a damaged store as it is"
    { printf '\0\0\0\001junk\r\n'; cat "$dir/head" "$dir/rest"; } >"$INI"
    cp "$INI" "$dir/before"
    listing=$(ls -A "$XDG_CONFIG_HOME")
    echo "Xft.dpi: 120" | xrdb -merge
    start_game
    BOX=$(find_window "LARGE FONTS BEING USED") || BOX=""
    check "the large-fonts box appears" test -n "$BOX"
    if [ -n "$BOX" ]; then
        xdotool windowfocus --sync "$BOX" 2>/dev/null
        xdotool key Return
    fi
    check "after OK the program has ended" wait_gone
    check "the damaged store is byte for byte what it was" cmp -s "$INI" "$dir/before"
    check "nothing was made beside it" test "$(ls -A "$XDG_CONFIG_HOME")" = "$listing"
    alive && kill -9 "$GAME_PID" 2>/dev/null
    GAME_PID=""
    xrdb -remove 2>/dev/null
}
store_cases

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
