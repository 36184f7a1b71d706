#!/bin/bash
# End-to-end under a window manager: where the windows' frames stand and how large they are.
# Usage: wm.sh path/to/quolvane openbox|xfwm4      (E2E_SHOTS=dir keeps screenshots)
# Frames are measured as the window manager draws them: the frame window (the client's
# ancestor just below the root) through xwininfo and xdotool, cross-checked with the
# _NET_FRAME_EXTENTS the window manager reports.
set -u
GAME=$(readlink -f "$1")
WM=${2:-openbox}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"

need_tools Xvfb xdotool xrandr xwininfo xprop
case $WM in
openbox) need_tools openbox ;;
xfwm4) need_tools xfwm4 dbus-run-session ;;
*) echo "wm.sh: unknown window manager '$WM' (openbox or xfwm4)"; exit 2 ;;
esac

start_xvfb
WM_PID=""
case $WM in
openbox) openbox --sm-disable >"$WORK/wm.log" 2>&1 & WM_PID=$! ;;
xfwm4) # its settings daemon talks over a session bus: a private one, gone with xfwm4
    NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$WORK/wm.log" 2>&1 &
    WM_PID=$! ;;
esac
# the window manager ends with the X server; dbus-run-session then takes its bus down
stop_wm() {
    for _ in $(seq 300); do kill -0 "$WM_PID" 2>/dev/null || return 0; sleep 0.01; done
    kill "$WM_PID" 2>/dev/null
}
CLEANUP_MORE=stop_wm
# the window manager is in charge once it has announced itself on the root window
for _ in $(seq 500); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.01
done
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
# x y width height of a window on the screen
geo() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
# the same for a frame window, as xdotool reports it
xdo_geo() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Position:/{split($2, p, ",")} /Geometry:/{split($2, g, "x")} END{print p[1], p[2], g[1], g[2]}'; }
# left right top bottom
extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,; }

# waits until the frame has stood still for a moment (at most 3 s), then sets
# FX FY FW FH (frame), CX CY CW CH (client), EL ER ET EB (extents) and XDO (xdotool's frame)
measure() {
    local wid=$1 frame last="" same=0 now
    frame=$(frame_of "$wid")
    for _ in $(seq 30); do
        now="$(geo "$frame") / $(geo "$wid")"
        if [ "$now" = "$last" ]; then
            same=$((same + 1))
            [ $same -ge 3 ] && break
        else
            same=0
            last=$now
        fi
        sleep 0.1
    done
    read -r FX FY FW FH <<<"$(geo "$frame")"
    read -r CX CY CW CH <<<"$(geo "$wid")"
    read -r EL ER ET EB <<<"$(extents "$wid")"
    XDO=$(xdo_geo "$frame")
}
frame_text() { echo "frame $FX,$FY ${FW}x$FH, client $CX,$CY ${CW}x$CH, extents ${EL:-?} ${ER:-?} ${ET:-?} ${EB:-?}"; }

# the checks every framed window of the game must pass
at_corner() { test "$FX" = 0 -a "$FY" = 0 -a "$XDO" = "0 0 $FW $FH"; }
framed() { # the frame is the client widened by the reported extents
    test -n "${EB:-}" -a "$((CX - EL)),$((CY - ET)),$((CW + EL + ER)),$((CH + ET + EB))" = "$FX,$FY,$FW,$FH"
}
on_screen() { # wholly inside the screen (w h)
    test "$FX" -ge 0 -a "$FY" -ge 0 -a $((FX + FW)) -le "$1" -a $((FY + FH)) -le "$2"
}
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
menu() { click_at "$WID" "$1" $((MENU_H / 2)); } # a menu item of the main window, at x

back_to_main() { # after a window closed: the main window at the corner, its client unchanged
    WID=$(find_window "Current Player") || WID=""
    check "$1: the main window is back" test -n "$WID"
    [ -n "$WID" ] || return
    measure "$WID"
    check "$1: the main window's frame at 0,0 ($(frame_text))" at_corner
    check "$1: its client area unchanged (${CW}x$CH)" test "$CW" = "$MAIN_W" -a "$CH" = "$MAIN_H"
}

echo "# start-up"
start_game
WID=$(find_window "Current Player") || WID=""
check "the main window opens" test -n "$WID"
[ -n "$WID" ] || exit 1
measure "$WID"
MAIN_W=$CW
MAIN_H=$CH
MENU_H=$((CH - 446))
check "the frame's corner at the screen's corner ($(frame_text); xdotool: $XDO)" at_corner
check "the frame is the client area widened by _NET_FRAME_EXTENTS" framed
check "client area 646 x 446 below the menu bar (${CW}x$CH)" test "$CW" = 646 -a "$MENU_H" -gt 10 -a "$MENU_H" -lt 40
check "the screen is 800 x 600 ($(screen_size))" test "$(screen_size)" = 800x600
check "the whole window is on the 800 x 600 screen" on_screen 800 600
shot start

# About: outer height 1815 twips = 121 pixels; the link button (bottom at 1293 twips) in view
for round in 1 2 3; do
    echo "# About, opening $round"
    menu 20
    AID=$(find_window "About rirer_quolvane") || AID=""
    check "About opens" test -n "$AID"
    [ -n "$AID" ] || break
    measure "$AID"
    check "About's frame at 0,0 ($(frame_text); xdotool: $XDO)" at_corner
    check "About's outer height is 121 pixels, 1815 twips ($FH)" test "$FH" = 121
    check "About's client is 382 wide and shows the link button (${CW}x$CH)" test "$CW" = 382 -a "$CH" -ge 86
    check "About: the frame is the client area widened by _NET_FRAME_EXTENTS" framed
    [ "$round" = 1 ] && shot about
    xdotool windowactivate --sync "$AID" 2>/dev/null
    xdotool key Return
    back_to_main "About closed ($round)"
done

for round in 1 2; do
    echo "# pay table, opening $round"
    menu 143
    PID_=$(find_window "QUOLVANE  PAYTABLE") || PID_=""
    check "the pay table opens" test -n "$PID_"
    [ -n "$PID_" ] || break
    measure "$PID_"
    check "the pay table's frame at 0,0 ($(frame_text); xdotool: $XDO)" at_corner
    check "its client area is 7515 x 5685 twips, 501 x 379 pixels (${CW}x$CH)" test "$CW" = 501 -a "$CH" = 379
    check "the whole pay table is on the 800 x 600 screen" on_screen 800 600
    [ "$round" = 1 ] && shot paytable
    click_at "$PID_" $(((4500 + 2475 / 2) / 15)) $(((5295 + 315 / 2) / 15)) # Close Paytable
    back_to_main "pay table closed ($round)"
done

echo "# Options: 800 X 600"
menu 197
OPT=$(find_window "Quolvane Options") || OPT=""
check "the options window opens" test -n "$OPT"
if [ -n "$OPT" ]; then
    measure "$OPT"
    check "the whole options window is on the 800 x 600 screen ($(frame_text))" on_screen 800 600
    click_at "$OPT" $(((6840 + 120 + 300) / 15)) $(((120 + 240 + 260 + 150) / 15)) # 800 X 600 Small
    sleep 0.3
    check "the screen stays 800 x 600 ($(screen_size))" test "$(screen_size)" = 800x600
    click_at "$OPT" 456 268                 # O.K. Close and save changes
    back_to_main "after 800 X 600"
    check "the cabinet is not cut off: the whole main window is on the screen" on_screen 800 600
    sleep 0.2
    shot after800
fi

echo "# &exit"
xdotool windowactivate --sync "$WID" 2>/dev/null
xdotool key alt+e
check "the program ends" wait_gone
check "the screen is back at 1024 x 768 ($(screen_size))" test "$(screen_size)" = 1024x768

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
