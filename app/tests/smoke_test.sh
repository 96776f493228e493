#!/bin/bash
# Starts the program under the window manager, waits for its main window to
# map maximised, takes a screenshot and ends the program with SIGTERM, which
# it must survive cleanly.
# Usage: smoke_test.sh <tarvel executable> <output folder>
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup --display-only data "$@"
title=$(caption_of "")
recovery="$XDG_DATA_HOME/Tarvel/autosave.tvp"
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
check_maximised "$window"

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
[ -s "$recovery" ] || fail "SIGTERM left no recovery copy $recovery"

echo "OK: window $window mapped, screenshot $shot"
exit 0
