#!/usr/bin/env bash
# The game starts in a real window from any folder, survives being handled, and quits cleanly.  Usage: window.sh VIGIL
set -euo pipefail
game=$1
cd "$(mktemp -d)"
trap 'cat log; kill $(jobs -p) 2>/dev/null || true; rm -rf "$PWD"' EXIT
export XDG_DATA_HOME=$PWD ALSOFT_DRIVERS=null
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

if "$game" 2>log; then exit 1; fi
grep -q "no display" log

mkfifo display
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp -noreset 3>display 2>/dev/null &
DISPLAY=:$(head -n 1 display)
export DISPLAY

# A driver that stops at OpenGL ES 2 is named as the reason, and the game does not start.
if MESA_GLES_VERSION_OVERRIDE=2.0 "$game" 2>log; then exit 1; fi
grep -q "does not offer OpenGL ES 3.0" log

# This machine has no sound card either: the game plays in silence.
ALSOFT_DRIVERS=none "$game" 2>log &
process=$!
until window=$(xdotool search --onlyvisible --name '^Skyline Vigil$' 2>/dev/null); do
    kill -0 $process
done
xdotool windowfocus --sync "$window" windowsize --sync "$window" 1000 700
xdotool mousemove --window "$window" 5 5 click 1 click 4 key w
kill -TERM $process # a request to stop, taken as closing the window
wait $process

if grep -q '^error:' log; then exit 1; fi
grep -q "No sound device" log
test -f games.skylinevigil/saves.db
