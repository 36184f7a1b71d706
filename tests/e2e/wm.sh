#!/bin/bash
# End-to-end under a window manager: where the windows' frames stand, how large they are, and
# that each window has the keyboard focus as soon as it shows (keys reach it without a click).
# Usage: wm.sh path/to/quolvane openbox|xfwm4|mutter|fluxbox|icewm      (E2E_SHOTS=dir keeps screenshots)
# Frames are measured as the window manager draws them: the client widened by the
# _NET_FRAME_EXTENTS it reports, cross-checked with the frame window (the client's ancestor just
# below the root) through xwininfo and xdotool.
set -u
GAME=$(readlink -f "$1")
WM=${2:-openbox}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"

need_tools Xvfb xdotool xrandr xwininfo xprop
case $WM in
openbox) need_tools openbox ;;
xfwm4) need_tools xfwm4 dbus-run-session ;;
mutter) need_tools mutter dbus-run-session ;;
fluxbox) need_tools fluxbox ;;
icewm) need_tools icewm ;;
*) echo "wm.sh: unknown window manager '$WM' (openbox, xfwm4, mutter, fluxbox or icewm)"; exit 2 ;;
esac

# a home of its own: fluxbox and icewm write their settings there on first start
export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb
WM_PID=""
case $WM in
openbox) openbox --sm-disable >"$WORK/wm.log" 2>&1 & WM_PID=$! ;;
xfwm4) # its settings daemon talks over a session bus: a private one, gone with xfwm4
    NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 &
    WM_PID=$! ;;
mutter) # GNOME's manager, as an X11 window manager on a private session bus, its settings in memory
    NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory dbus-run-session -- mutter --x11 --replace --sm-disable \
        >"$WORK/wm.log" 2>&1 &
    WM_PID=$! ;;
fluxbox) fluxbox >"$WORK/wm.log" 2>&1 & WM_PID=$! ;;
icewm) icewm >"$WORK/wm.log" 2>&1 & WM_PID=$! ;;
esac
# the window manager ends with the X server; dbus-run-session then takes its bus down
stop_wm() {
    for _ in $(seq 300); do kill -0 "$WM_PID" 2>/dev/null || return 0; sleep 0.01; done
    kill "$WM_PID" 2>/dev/null
}
CLEANUP_MORE=stop_wm
# the window manager is in charge once it has announced itself on the root window
wait_for_wm
sleep 0.2
echo "# window manager: $WM"

ROOT=$(xwininfo -root | awk '/Window id:/{print $4}')
# the frame window: the client's ancestor just below the root
frame_of() {
    local w=$1 p
    for _ in 1 2 3 4 5 6 7 8; do
        p=$(xwininfo -tree -id "$w" 2>/dev/null | awk '/Parent window id:/{print $4}')
        { [ -z "$p" ] || [ "$p" = "$ROOT" ]; } && break
        w=$p
    done
    echo "$w"
}
# x y width height of a window on the screen, its X border included (fluxbox draws one)
geo() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} /Border width:/{b=$NF} END{print x, y, w + 2 * b, h + 2 * b}'; }
# the same for a frame window, as xdotool reports it (its border added, $2 pixels)
xdo_geo() { xdotool getwindowgeometry "$1" 2>/dev/null | awk -v b="${2:-0}" '/Position:/{split($2, p, ",")} /Geometry:/{split($2, g, "x")} END{print p[1], p[2], g[1] + 2 * b, g[2] + 2 * b}'; }
border_of() { xwininfo -id "$1" 2>/dev/null | awk '/Border width:/{print $NF}'; }
# left right top bottom
extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,; }
# mutter's frame window reaches beyond the frame it draws by invisible borders for resizing,
# which _NET_FRAME_EXTENTS leaves out; the others draw the frame window as the frame
INVISIBLE=0
[ "$WM" = mutter ] && INVISIBLE=10

# waits until the frame has stood still for a moment (at most 3 s), then sets
# VX VY VW VH (the frame as drawn: the client widened by the reported extents),
# FX FY FW FH (the frame window), CX CY CW CH (client), EL ER ET EB (extents) and XDO (xdotool's frame window)
measure() {
    local wid=$1 frame last="" same=0 now
    frame=$(frame_of "$wid")
    for _ in $(seq 30); do
        now="$(geo "$frame") / $(geo "$wid")"
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ $same -ge 2 ] && break
        else
            same=0
            last=$now
        fi
        sleep 0.1
    done
    read -r FX FY FW FH <<<"$(geo "$frame")"
    read -r CX CY CW CH <<<"$(geo "$wid")"
    read -r EL ER ET EB <<<"$(extents "$wid")"
    XDO=$(xdo_geo "$frame" "$(border_of "$frame")")
    if [ -n "${EB:-}" ]; then
        VX=$((CX - EL)) VY=$((CY - ET)) VW=$((CW + EL + ER)) VH=$((CH + ET + EB))
    else
        VX=$FX VY=$FY VW=$FW VH=$FH
    fi
}
frame_text() { echo "frame $VX,$VY ${VW}x$VH, frame window $FX,$FY ${FW}x$FH, client $CX,$CY ${CW}x$CH, extents ${EL:-?} ${ER:-?} ${ET:-?} ${EB:-?}"; }

# the checks every framed window of the game must pass
framed() { # extents reported; the frame window is the frame (give or take mutter's invisible borders)
    local l=$((VX - FX)) t=$((VY - FY)) r=$((FX + FW - VX - VW)) b=$((FY + FH - VY - VH))
    test -n "${EB:-}" -a "$XDO" = "$FX $FY $FW $FH" &&
        test $l -ge 0 -a $t -ge 0 -a $r -ge 0 -a $b -ge 0 &&
        test $l -le $INVISIBLE -a $t -le $INVISIBLE -a $r -le $INVISIBLE -a $b -le $INVISIBLE
}
at_corner() { test "$VX" = 0 -a "$VY" = 0 && framed; }
on_screen() { # wholly inside the screen (w h)
    test "$VX" -ge 0 -a "$VY" -ge 0 -a $((VX + VW)) -le "$1" -a $((VY + VH)) -le "$2"
}
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
menu() { click_at "$WID" "$1" $((MENU_H / 2)); } # a menu item of the main window, at x

# The keyboard focus: the window that holds the X input focus. A window of the game has it
# when keys typed now reach it, without a click; waits up to 2 s for the window manager.
focus_window() { xdotool getwindowfocus -f 2>/dev/null; }
has_focus() {
    for _ in $(seq 200); do [ "$(focus_window)" = "$1" ] && return 0; sleep 0.01; done
    return 1
}
check_focus() { # check_focus WHAT WID
    if has_focus "$2"; then ok "$1 has the keyboard focus"; else bad "$1 has the keyboard focus (it is on $(focus_window), not $2)"; fi
}
gone() { # waits up to 2 s for the window to be hidden
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.01
    done
    return 1
}

back_to_main() { # after a window closed: the main window at the corner, its client unchanged
    WID=$(find_window "Current Player") || WID=""
    check "$1: the main window is back" test -n "$WID"
    [ -n "$WID" ] || return
    measure "$WID"
    check "$1: the main window's frame at 0,0 ($(frame_text))" at_corner
    check "$1: its client area unchanged (${CW}x$CH)" test "$CW" = "$MAIN_W" -a "$CH" = "$MAIN_H"
    check_focus "$1: the main window" "$WID"
}

main_window_up() { # the main window of a game just started, at the corner of the 800 x 600 screen
    WID=$(find_window "Current Player") || WID=""
    check "the main window opens" test -n "$WID"
    [ -n "$WID" ] || return 1
    measure "$WID"
    MAIN_W=$CW
    MAIN_H=$CH
    MENU_H=$((CH - 446))
    check "the frame's corner at the screen's corner ($(frame_text); xdotool: $XDO)" at_corner
    check "client area 646 x 446 below the menu bar (${CW}x$CH)" test "$CW" = 646 -a "$MENU_H" -gt 10 -a "$MENU_H" -lt 40
    check "the screen is 800 x 600 ($(screen_size))" test "$(screen_size)" = 800x600
    check "the whole window is on the 800 x 600 screen" on_screen 800 600
}

# About: outer height 1815 twips = 121 pixels; the link button (bottom at 1293 twips) in view: its
# client is never below 86 pixels. It takes the keyboard focus, so Enter or Esc closes it without a click.
ABOUT_HEIGHTS=""
about_round() { # about_round NAME KEY
    local aid
    echo "# About, $1"
    menu 20
    aid=$(find_window "About rirer_quolvane") || aid=""
    check "About opens" test -n "$aid"
    [ -n "$aid" ] || return
    check_focus "About" "$aid"
    measure "$aid"
    ABOUT_HEIGHTS="$ABOUT_HEIGHTS $VH"
    check "About's frame at 0,0 ($(frame_text); xdotool: $XDO)" at_corner
    # a title bar over 35 pixels tall leaves the client its smallest height instead
    want=$((${ET:-0} + ${EB:-0} + 86 > 121 ? ${ET:-0} + ${EB:-0} + 86 : 121))
    check "About's outer height is 1815 twips, 121 pixels, or the frame and the link button's 86 ($VH, want $want)" \
        test "$VH" = "$want"
    check "About's client is 382 wide and shows the link button (${CW}x$CH)" test "$CW" = 382 -a "$CH" -ge 86
    shot "about-$WM"
    xdotool key "$2"
    if ! gone "$aid"; then
        bad "$2 closes About without a click"
        timeout 5 xdotool windowactivate --sync "$aid" 2>/dev/null
        xdotool key Return
    else
        ok "$2 closes About without a click"
    fi
    back_to_main "About closed ($1)"
}

echo "# start-up"
start_game
main_window_up || exit 1
shot start

# one game, About opened again and again: a window manager's late answer shows as a wrong place
for round in 1 2 3 4 5 6; do
    if [ $((round % 2)) = 1 ]; then about_round "opening $round" Return; else about_round "opening $round" Escape; fi
done

for round in 1 2; do
    echo "# pay table, opening $round"
    menu 143
    PID_=$(find_window "QUOLVANE  PAYTABLE") || PID_=""
    check "the pay table opens" test -n "$PID_"
    [ -n "$PID_" ] || break
    check_focus "the pay table" "$PID_"
    measure "$PID_"
    check "the pay table's frame at 0,0 ($(frame_text); xdotool: $XDO)" at_corner
    check "its client area is 7515 x 5685 twips, 501 x 379 pixels (${CW}x$CH)" test "$CW" = 501 -a "$CH" = 379
    check "the whole pay table is on the 800 x 600 screen" on_screen 800 600
    [ "$round" = 1 ] && shot paytable
    click_at "$PID_" $(((4500 + 2475 / 2) / 15)) $(((5295 + 315 / 2) / 15)) # Close Paytable
    back_to_main "pay table closed ($round)"
done

echo "# Options: a name typed at once, a message box, 800 X 600"
menu 197
OPT=$(find_window "Quolvane Options") || OPT=""
check "the options window opens" test -n "$OPT"
if [ -n "$OPT" ]; then
    check_focus "the options window" "$OPT"
    measure "$OPT"
    check "the whole options window is on the 800 x 600 screen ($(frame_text))" on_screen 800 600
    xdotool key Return # Enter in the empty name box
    BOX=$(find_window "^Rirer_Quolvane$") || BOX=""
    check "Enter in the empty name box shows 'Nothing Entered'" test -n "$BOX"
    if [ -n "$BOX" ]; then
        check_focus "the message box" "$BOX"
        xdotool key Return
        check "Enter closes the message box" gone "$BOX"
    fi
    check_focus "the options window again" "$OPT"
    xdotool type --delay 20 "Wm"
    xdotool key Return
    sleep 0.2
    click_at "$OPT" $(((6840 + 120 + 300) / 15)) $(((120 + 240 + 260 + 150) / 15)) # 800 X 600 Small
    sleep 0.3
    check "the screen stays 800 x 600 ($(screen_size))" test "$(screen_size)" = 800x600
    click_at "$OPT" 456 268                 # O.K. Close and save changes
    back_to_main "after 800 X 600"
    check "the cabinet is not cut off: the whole main window is on the screen" on_screen 800 600
    check "the name typed without a click reached the name box ($(xdotool getwindowname "$WID"))" \
        test "$(xdotool getwindowname "$WID" 2>/dev/null)" = "Current Player       WM"
    sleep 0.2
    shot after800
fi

echo "# &exit"
timeout 5 xdotool windowactivate --sync "$WID" 2>/dev/null
xdotool key alt+e
check "the program ends" wait_gone
check "the screen is back at 1024 x 768 ($(screen_size))" test "$(screen_size)" = 1024x768
GAME_PID=""

# About's first opening in a game: its frame is known only from the main window's
for start in 1 2 3; do
    echo "# start $start: About at once"
    start_game
    main_window_up || break
    about_round "first opening of start $start" Escape
    timeout 5 xdotool windowactivate --sync "$WID" 2>/dev/null
    xdotool key alt+e
    check "the program ends" wait_gone
    alive && kill -9 "$GAME_PID" 2>/dev/null
    GAME_PID=""
done
echo "# About's outer heights:$ABOUT_HEIGHTS"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
