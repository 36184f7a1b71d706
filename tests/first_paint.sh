#!/bin/bash
# The window is painted before the sound back-end is loaded: the shipped program needs neither
# Qt Multimedia nor Qt Network nor PulseAudio to start (the 23 shared objects they bring cost
# time and memory before the first paint), and the program, started headless, has none of them
# mapped when its window is first painted, and maps them afterwards, once the back-end is loaded.
# Nor is any image plug-in loaded before that paint: every picture the window shows is the
# game's own, and Qt would load them all (with Qt SVG and the JPEG library) to read one file.
# Usage: first_paint.sh path/to/quolvane path/to/quolvane_e2e
set -u
GAME=$1
E2E=$2
LATE='libQt6Multimedia|libQt6Network|libpulse'
failed=0
ok()  { echo "ok   - $*"; }
bad() { echo "FAIL - $*"; failed=1; }

linked=$(ldd "$GAME" | grep -oE "($LATE)[^ ]*" | sort -u | tr '\n' ' ')
[ -z "$linked" ] && ok "the program links none of Qt Multimedia, Qt Network, PulseAudio" \
    || bad "the program links $linked"

WORK=$(mktemp -d)
PID=""
trap '[ -n "$PID" ] && kill -9 $PID 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/config" "$WORK/run"
chmod 700 "$WORK/run"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/run" \
    QUOLVANE_MAPS_AT_FIRST_PAINT="$WORK/maps" "$E2E" >"$WORK/log" 2>&1 &
PID=$!
# deadlines only for a fault: start-up takes well under a second
for _ in $(seq 3000); do [ -s "$WORK/maps" ] || ! kill -0 $PID 2>/dev/null && break; sleep 0.01; done
if [ ! -s "$WORK/maps" ]; then
    bad "the window was never painted"; cat "$WORK/log"
elif ! grep -q libQt6Widgets "$WORK/maps"; then
    bad "no mapping list at the first paint"
else
    early=$(grep -oE "($LATE)[^ ]*" "$WORK/maps" | sort -u | tr '\n' ' ')
    [ -z "$early" ] && ok "at the first paint none of them is mapped" || bad "mapped at the first paint: $early"
    plugins=$(grep -oE '(imageformats/|libQt6Svg)[^ ]*' "$WORK/maps" | sort -u | tr '\n' ' ')
    [ -z "$plugins" ] && ok "no image plug-in is loaded before the first paint" \
        || bad "loaded before the first paint: $plugins"
    for _ in $(seq 2000); do grep -qE 'libQt6Multimedia' /proc/$PID/maps 2>/dev/null && break; sleep 0.01; done
    grep -qE 'libQt6Multimedia' /proc/$PID/maps 2>/dev/null && ok "the sound back-end is loaded after the first paint" \
        || bad "the sound back-end was never loaded"
fi
exit $failed
