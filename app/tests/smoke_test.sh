#!/bin/bash
# Starts the program, waits for its main window to map, takes a screenshot
# and ends the program with SIGTERM, which it must survive cleanly.
# Usage: smoke_test.sh <tarvel executable> <output folder>
set -u

program=$1
out=$2
title="Tarvel - Untitled.tvp"

if [ -z "${DISPLAY:-}" ]; then
    echo "no DISPLAY: skipped"
    exit 77
fi

mkdir -p "$out"
# A data folder of its own, fresh each run: the recovery copy that SIGTERM
# leaves behind would otherwise greet the next start with its question.
export XDG_DATA_HOME="$out/data"
rm -rf "$XDG_DATA_HOME"
log="$out/smoke.log"
shot="$out/smoke-screenshot.png"
rm -f "$shot"

"$program" >"$log" 2>&1 &
pid=$!

fail() {
    echo "FAIL: $*"
    kill -KILL "$pid" 2>/dev/null
    echo "--- program output ---"
    cat "$log"
    exit 1
}

# The id of the first window with our title that is viewable, if any.
viewable_window() {
    local id
    for id in $(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}'); do
        if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            echo "$id"
            return
        fi
    done
}

window=
for _ in $(seq 1 100); do  # 100 x 0.2 s
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    window=$(viewable_window)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no viewable window \"$title\" after 20 s"

sleep 1  # let the first paint land in the picture
if command -v import >/dev/null; then
    import -window root "$shot"
else
    shot="$out/smoke-screenshot.xwd"
    xwd -root -silent -out "$shot"
fi
[ -s "$shot" ] || fail "screenshot $shot is missing or empty"
xwininfo -root -tree | grep -qF "\"$title\"" || fail "the window left the tree"

kill -TERM "$pid"
for _ in $(seq 1 50); do  # 50 x 0.2 s
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s of SIGTERM"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "OK: window $window mapped, screenshot $shot"
exit 0
