#!/bin/sh
# The CPU an idle window costs: lets the player bot play the first location headless in a fresh data folder
# (so the tutorial, whose animated hand keeps the window drawing, is over and the next location waits for
# the player at its merge phase), starts the game in a window on that folder, lets it settle, then prints
# the share of one core the whole process (every thread, the GL rasteriser's too) used over the measured
# seconds. Without a display, run it under `xvfb-run -a`.
#
#   xvfb-run -a bench/idle_window_cpu.sh build/default/tilewarden [settle seconds] [measured seconds]
set -eu
game=${1:?usage: idle_window_cpu.sh GAME [SETTLE] [MEASURE]}
settle=${2:-5}
measure=${3:-10}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if ! "$game" --autoplay --headless --locations 1 --seed 1 --data-dir "$data" >/dev/null 2>&1; then
    echo "idle window: the bot could not play the first location in $data" >&2
    exit 1
fi
"$game" --data-dir "$data" --seed 1 >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep "$settle"
before=$(ticks)
sleep "$measure"
after=$(ticks)
kill -INT "$pid"
wait "$pid" || true
awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" -v s="$measure" \
    'BEGIN { printf "idle window: %.1f %% of a core over %s s\n", (b - a) / hz / s * 100, s }'
