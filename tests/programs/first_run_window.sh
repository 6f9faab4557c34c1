#!/usr/bin/env bash
# A first start in a real window, by keys and clicks: consent, the benchmark, the menu, the level list and the city,
# where the hero walks and sprints off, then the window is closed as its close button does.  Usage: first_run_window.sh VIGIL
set -euo pipefail
game=$1
tools=$(dirname "$(readlink -f "$0")")
cd "$(mktemp -d)"
trap 'cat log; kill $(jobs -p) 2>/dev/null || true; rm -rf "$PWD"' EXIT
export XDG_DATA_HOME=$PWD ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

mkfifo display
# The screen is kept in a file, so that what it shows can be compared from here.
Xvfb -displayfd 3 -screen 0 1600x900x24 -fbdir "$PWD" -nolisten tcp -noreset 3>display 2>/dev/null &
DISPLAY=:$(head -n 1 display)
export DISPLAY

# What the log holds from the first line that matches $from, or all of it while $from is unset.
since() { if [[ -n ${from-} ]]; then sed -n "/$from/,\$p" log; else cat log; fi; }

# Presses a key every two seconds until the log, since $from, holds the line, for at most the seconds given.
press_until() {
    local press=$1 line=$2 seconds=$3
    for ((waited = 0; waited < seconds; waited += 2)); do
        since | grep -q -- "$line" && return 0
        [[ -z $press ]] || xdotool key "$press"
        sleep 2
    done
    echo "no \"$line\" after $seconds s" >&2
    return 1
}

"$game" 2>log &
process=$!
until window=$(xdotool search --onlyvisible --name '^Skyline Vigil$' 2>/dev/null); do
    kill -0 $process
    sleep 0.1
done
xdotool windowfocus --sync "$window" windowsize --sync "$window" 1280 720

# Accept the consent (Enter): the menu loads and sends a first start to the benchmark, which loads the menu again. A
# slow machine is asked first; Enter plays anyway.
press_until "" "The consent is asked for" 30
press_until Return "Scene Menu loaded" 30
press_until "" "Benchmark score" 60
from="Benchmark score"
if grep -q "QToSlow" log; then press_until Return "Scene Menu loaded" 30; fi
press_until "" "Scene Menu loaded" 30
# The privacy panel, then the three pages of what's new: Enter confirms, pages on and closes. Enter again is Play,
# which opens the level list.
press_until "" "The privacy panel is shown" 20
press_until Return "The privacy panel is confirmed" 20
press_until "" "What's new is shown" 20
press_until Return "What's new is put away" 30
press_until Return "The panel LevelsPanel opens" 20
# The first level's card, left of the middle of a 1280 x 720 canvas, until the loading panel takes over.
for ((clicks = 0; clicks < 10; clicks++)); do
    grep -q "The panel LoadingPanel opens" log && break
    xdotool mousemove --window "$window" 350 394 click 1
    sleep 1
done
# An interstitial may hold the load; the back key closes it, and only it: a back key that lands in the city would
# open the pause. The city's quality manager then writes its flag.
from="The panel LevelsPanel opens"
for ((waited = 0; waited < 30; waited += 1)); do
    since | grep -q "Scene Game loaded" && break
    if [[ $(since | grep -c "A full-screen advert is shown") -gt $(since | grep -c "The full-screen advert is closed") ]]; then
        xdotool key Escape
    fi
    sleep 1
done
press_until "" "Scene Game loaded" 2
# The first day's bonus waits on arrival: Enter claims it, and its reveal ends on its own.
press_until "" "The daily bonus is offered" 30
press_until Return "The daily bonus is put away" 30
sleep 1

# The hero walks off on W and sprints on with Shift held: the street that the camera shows changes far more than in
# the same time standing, while traffic drives and people walk.
snap() { cp Xvfb_screen0 "$1"; }
changed() { { cmp -l "$1" "$2" || true; } | wc -l; }
snap standing1
sleep 2.5
snap standing2
xdotool keydown w
sleep 1
xdotool keydown shift
sleep 1.5
xdotool keyup shift keyup w
snap walked
standing=$(changed standing1 standing2)
walked=$(changed standing2 walked)
echo "bytes of the screen changed in 2.5 s: $standing standing, $walked walking" >>log
((walked > 3 * standing + 300000))

# Closed as a window manager's close button closes it; the game quits of itself, with success.
"$tools/close_window.py" "$window"
wait $process

if grep -q '^error:' log; then exit 1; fi
test "$(sqlite3 games.skylinevigil/saves.db "SELECT value FROM preferences WHERE key = 'PrivacyPolicyAcceptedKey'")" = 1
