#!/bin/bash
# The game runs from wherever its files are put, and loads code only from beside itself. Every
# program and library the build makes has a run path relative to its own folder ($ORIGIN) with
# no empty entry (which the loader takes for the working folder), and the three shipped files
# hold no path of the build folder. The three files copied to a new folder, and the game
# installed with cmake --install, each start, play their start-up sound and map nothing from
# the build folder, while the build folder is out of the way (in a mount namespace of the test's
# own) and a stranger's library lies at its path under the name of each of our libraries.
# Usage: moved.sh BUILD-FOLDER PLANTED-LIBRARY
set -u
BUILD=$(readlink -f "$1")
PLANTED=$(readlink -f "$2")
GAME=$BUILD/quolvane
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
need_tools Xvfb xdotool xwininfo readelf objcopy cmake unshare mount pulseaudio parecord pactl
SHIPPED="quolvane libpacks.so libaudiobackend.so"

echo "# run paths"
elves=$(find "$BUILD" -path "$BUILD/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so' \) -print |
    while read -r f; do [ "$(head -c 4 "$f" | tr -d '\177')" = ELF ] && echo "$f"; done)
wrong=""
for f in $elves; do
    path=$(readelf -d "$f" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
    [ -z "$path" ] && continue
    IFS=: read -r -a entries <<<"$path:"
    for e in "${entries[@]}"; do
        case $e in \$ORIGIN | \$ORIGIN/*) ;; *) wrong="$wrong ${f#$BUILD/}[$path]" ; break ;; esac
    done
done
check "every run path the build makes is relative to its file's own folder, with no empty entry${wrong:+:$wrong}" test -z "$wrong"
for f in $SHIPPED; do
    objcopy --remove-section='.debug*' "$BUILD/$f" "$WORK/stripped" 2>/dev/null
    check "$f holds no path of the build folder, outside its debugging notes" \
        test "$(grep -c -a -F "$BUILD" "$WORK/stripped")" = 0
done

# the build folder out of the way: a mount namespace where a folder of planted libraries stands
# in its place (root makes one; anyone else through a user namespace, where the kernel allows it)
mkdir -p "$WORK/planted"
for f in libpacks.so libaudiobackend.so; do cp "$PLANTED" "$WORK/planted/$f"; done
export PLANTED_MARK="$WORK/mark"
UNSHARE="unshare --mount --propagation private"
[ "$(id -u)" = 0 ] || UNSHARE="unshare --mount --map-root-user --propagation private"
if ! $UNSHARE mount --bind "$WORK/planted" "$BUILD" 2>"$WORK/unshare.log"; then
    echo "moved.sh: no mount namespace here ($(head -n 1 "$WORK/unshare.log")): the build folder cannot be put aside"
    exit 77
fi

mkdir -p "$WORK/copy"
for f in $SHIPPED; do cp "$BUILD/$f" "$WORK/copy/"; done
check "cmake --install puts the game under a prefix" cmake --install "$BUILD" --prefix "$WORK/prefix"
check "the installed game is its three files in lib/quolvane and a link in bin" \
    test -L "$WORK/prefix/bin/quolvane" -a -f "$WORK/prefix/lib/quolvane/libpacks.so" -a -f "$WORK/prefix/lib/quolvane/libaudiobackend.so"

export HOME="$WORK/home"
mkdir -p "$HOME"
start_xvfb
if ! start_sound; then
    bad "the private sound server starts"
    echo "# $passed passed, $failed failed"
    exit 1
fi

# plays the game at $2 with the build folder put aside; $1 names the case
play_moved() {
    local what=$1 program=$2 folder from wid maps
    folder=$(dirname "$(readlink -f "$program")")
    rm -f "$INI" "$PLANTED_MARK"
    from=$(recorded_bytes)
    # the game, through a starter that first puts the planted folder in the build folder's place
    printf '#!/bin/sh\nexec %s sh -c %s moved "%s" "%s" "%s"\n' "$UNSHARE" "'mount --bind \"\$1\" \"\$2\" && exec \"\$3\"'" \
        "$WORK/planted" "$BUILD" "$program" >"$WORK/starter"
    chmod +x "$WORK/starter"
    GAME="$WORK/starter" start_game
    wid=$(find_window "Current Player" 1000) || wid=""
    check "$what: the game starts" test -n "$wid"
    # the start-up sound is heard (the deadline is for a fault)
    for _ in $(seq 100); do [ "$(loudest_since "$from")" -gt 1000 ] && break; sleep 0.1; done
    check "$what: its start-up sound is heard" test "$(loudest_since "$from")" -gt 1000
    # the game's own view of the build folder: the planted libraries, nothing of ours
    check "$what: the game sees the planted folder at the build folder's path" \
        cmp -s "$PLANTED" "/proc/$GAME_PID/root$BUILD/libaudiobackend.so"
    maps=$(cat "/proc/$GAME_PID/maps" 2>/dev/null)
    check "$what: the sound output is loaded from beside the program" \
        grep -qF "$folder/libaudiobackend.so" <<<"$maps"
    check "$what: its pictures and sounds are loaded from beside the program" grep -qF "$folder/libpacks.so" <<<"$maps"
    check "$what: nothing is mapped from the build folder's path" test "$(grep -cF "$BUILD/" <<<"$maps")" = 0
    check "$what: the planted library is never loaded" test ! -e "$PLANTED_MARK"
    kill -TERM "$GAME_PID" 2>/dev/null
    check "$what: the game ends" wait_gone
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
}
echo "# the three files copied to a folder of their own"
play_moved "copied" "$WORK/copy/quolvane"
echo "# the installed game, started through its link in bin"
play_moved "installed" "$WORK/prefix/bin/quolvane"

echo "# $passed passed, $failed failed"
[ "$failed" = 0 ]
