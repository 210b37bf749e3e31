#!/bin/sh
# Full screen and back under a real X server (Xvfb), once without a window manager and once under a
# small one (evilwm): after F11 twice the picture is drawn at the window's own size again, not at
# the screen's. Skipped (77) where Xvfb is not installed; the window manager's run is skipped alone
# when evilwm is not.
# usage: fullscreen_x11.sh BRASKLIN_SIM WORK_DIR
set -u
program=$1
work=$2
command -v Xvfb > /dev/null || { echo "Xvfb not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
cat > "$work/toggle.script" << SCRIPT
frames 5
key F11
frames 20
key F11
frames 20
screenshot $work/back.png
SCRIPT

# The width and height in a PNG's header, as "W H".
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

failed=0
for manager in none evilwm; do
    if [ "$manager" = evilwm ] && ! command -v evilwm > /dev/null; then
        echo "evilwm not installed: the run under a window manager is skipped"
        continue
    fi
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    server=$!
    exec 3>&-
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(cat "$work/display")"
    helper=""
    if [ "$manager" = evilwm ]; then
        DISPLAY=$display evilwm > "$work/wm.log" 2>&1 &
        helper=$!
        sleep 0.5
    fi
    rm -f "$work/back.png"
    rm -rf "$work/data" && mkdir -p "$work/data"
    DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" --seed 1 \
        --window 1440x720 --script "$work/toggle.script" > "$work/game-$manager.log" 2>&1
    status=$?
    [ -n "$helper" ] && kill "$helper" 2> /dev/null
    kill "$server" 2> /dev/null
    wait 2> /dev/null
    if [ $status -ne 0 ] || [ ! -s "$work/back.png" ]; then
        echo "$manager: the game failed ($status)"; cat "$work/game-$manager.log"; failed=1; continue
    fi
    size=$(png_size "$work/back.png")
    if [ "$size" != "1440 720" ]; then
        echo "$manager: drawn at $size after leaving full screen, expected 1440 720"; failed=1
    else
        echo "$manager: drawn at $size"
    fi
done
exit $failed
