# Helpers shared by the end-to-end scripts: source it after setting GAME.
# Gives: ok/bad/check and the tally, a private Xvfb on a display of its own with the 800 x 600 and
# 640 x 480 modes, a private settings store, find_window, geometry, click_twips, start_game, alive,
# wait_gone and shot.
# What a failed check leaves: the error output of the game that was running (or had run last) when
# the check failed, and of every game that left a core, with the core, go to $E2E_KEEP (default:
# e2e-kept/ in the folder the script runs in, build/tests/ under ctest), into a folder named after
# the script and its process id; the script says where and shows each kept log's last lines.
passed=0
failed=0
GAMES=0        # games started so far: game N writes $WORK/game.N.log, $WORK/game.log is the last
KEEP_GAMES=" " # the games whose logs a failed check keeps
ok()   { echo "ok   - $*"; passed=$((passed + 1)); }
bad()  {
    echo "FAIL - $*"
    failed=$((failed + 1))
    [ "$GAMES" -gt 0 ] && [ "${KEEP_GAMES#* $GAMES }" = "$KEEP_GAMES" ] && KEEP_GAMES="$KEEP_GAMES$GAMES "
}
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }

need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (./deps.sh test installs it)"; exit 1; }
    done
}

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
# extra clean-up of a script (its window manager) runs after the game and the X server are gone
CLEANUP_MORE=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "$CLEANUP_MORE" ] && eval "$CLEANUP_MORE"
    wait 2>/dev/null
    keep_evidence
    rm -rf "$WORK"
}
keep_evidence() {
    local n dir core
    for core in "$WORK"/game.*/core*; do # a game that left a core: its log is kept with it
        [ -f "$core" ] || continue
        n=${core#"$WORK"/game.}
        n=${n%%/*}
        [ "${KEEP_GAMES#* $n }" = "$KEEP_GAMES" ] && KEEP_GAMES="$KEEP_GAMES$n "
    done
    [ "$KEEP_GAMES" != " " ] || return 0
    dir=${E2E_KEEP:-$PWD/e2e-kept}/$(basename "$0" .sh).$$
    mkdir -p "$dir" || return 0
    for n in $KEEP_GAMES; do
        [ -f "$WORK/game.$n.log" ] && cp "$WORK/game.$n.log" "$dir/"
        for core in "$WORK/game.$n"/core*; do
            [ -f "$core" ] && cp "$core" "$dir/game.$n.$(basename "$core")"
        done
        echo "# game $n's error output, its last lines:"
        tail -n 15 "$WORK/game.$n.log" 2>/dev/null | sed 's/^/#   /'
    done
    echo "# kept in $dir: $(cd "$dir" && echo *)"
}
trap cleanup EXIT

# a private Xvfb on a display the server picks itself, so two runs at once never share one;
# E2E_DISPLAY=:N asks for that display instead
start_xvfb() {
    if [ -n "${E2E_DISPLAY:-}" ]; then
        local n=${E2E_DISPLAY#:}
        if [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; then echo "e2e: display :$n is taken"; exit 1; fi
        echo "$n" >"$WORK/display"
        Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    fi
    XVFB_PID=$!
    for _ in $(seq 500); do [ -s "$WORK/display" ] && break; sleep 0.01; done
    export DISPLAY=:$(head -n 1 "$WORK/display")
    for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
    xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0 >/dev/null 2>&1
    xrandr --addmode screen 800x600 >/dev/null 2>&1
    xrandr --newmode 640x480 0 640 0 0 0 480 0 0 0 >/dev/null 2>&1
    xrandr --addmode screen 640x480 >/dev/null 2>&1
}

export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
export QT_FORCE_STDERR_LOGGING=1 # the game's messages go to its log, whatever the session logs to
INI="$XDG_CONFIG_HOME/velkaran.ini"

# waits (at most 5 s) until a window manager has announced itself on the root window
wait_for_wm() {
    for _ in $(seq 500); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.01
    done
    return 1
}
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

# a window's client geometry: x y width height (the main window's includes its menu bar)
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
# clicks at a point given in twips of the main window's client area, below its menu bar (MENU_H)
click_twips() {
    local wid=$1 tx=$2 ty=$3
    xdotool mousemove --window "$wid" $((tx / 15)) $((MENU_H + ty / 15)) click 1
}

# start_game [NAME=VALUE...]: the real program, with extra environment (any arguments of env); game
# N runs in $WORK/game.N, where a core it leaves lands (no limit on a core's size)
start_game() {
    GAMES=$((GAMES + 1))
    mkdir -p "$WORK/game.$GAMES"
    ln -sfn "game.$GAMES.log" "$WORK/game.log"
    (ulimit -c unlimited 2>/dev/null; cd "$WORK/game.$GAMES" && exec env "$@" "$GAME") >"$WORK/game.$GAMES.log" 2>&1 &
    GAME_PID=$!
}

# a private sound server, its own socket and a null sink, and a recorder on the sink's monitor
# ($WORK/recording.raw: 16-bit mono at 8000 Hz); sets PULSE_SERVER for what starts after it.
# Adds its clean-up to CLEANUP_MORE; false when the server does not come up.
start_sound() {
    mkdir -p "$WORK/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr \
        "--load=module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse/native" \
        "--load=module-null-sink sink_name=nullsink" >"$WORK/pulse.log" 2>&1 &
    SOUND_PIDS=$!
    CLEANUP_MORE="${CLEANUP_MORE:+$CLEANUP_MORE; }kill \$SOUND_PIDS 2>/dev/null"
    export PULSE_SERVER="unix:$WORK/pulse/native"
    for _ in $(seq 1000); do pactl info >/dev/null 2>&1 && break; sleep 0.01; done
    pactl info >/dev/null 2>&1 || { tail -n 3 "$WORK/pulse.log"; return 1; }
    parecord --raw --latency-msec=20 -d nullsink.monitor --format=s16le --channels=1 --rate=8000 \
        >"$WORK/recording.raw" 2>"$WORK/parecord.log" &
    SOUND_PIDS="$SOUND_PIDS $!"
}
# the loudest sample recorded since byte $1 of the recording (0 when silent)
loudest_since() {
    tail -c +$((${1:-0} + 1)) "$WORK/recording.raw" | od -An -v -td2 -w2 |
        awk '{v = $1 < 0 ? -$1 : $1; if (v > m) m = v} END {print m + 0}'
}
recorded_bytes() { stat -c %s "$WORK/recording.raw" 2>/dev/null || echo 0; }
