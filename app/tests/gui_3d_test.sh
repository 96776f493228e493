#!/bin/bash
# Drives the program's 3D view with real input (xdotool) on the test house:
# F7 shows the house, Tab changes the picture, the plan editor's toolbar
# button returns to the plan, and F7 again shows the picture of the moment of
# leaving.
# Usage: gui_3d_test.sh <tarvel executable> <3D test program> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

program=$(readlink -f "$1")
tests=$(readlink -f "$2")
out=$3

if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    echo "no DISPLAY, xdotool or ImageMagick: skipped"
    exit 77
fi

rm -rf "$out"
mkdir -p "$out"
out=$(readlink -f "$out")
export XDG_DATA_HOME="$out/data"
project="$out/house.tvp"
pid=

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    [ -f "$out/run.log" ] && tail -n 40 "$out/run.log"
    exit 1
}

find_window() {
    local id
    for id in $(xwininfo -root -tree | grep -F "\"$1\": " | awk '{print $1}'); do
        if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            printf '%d\n' "$id"
            return
        fi
    done
}

wait_window() {
    local name=$1 i id
    for i in $(seq 1 100); do
        [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && return 1
        id=$(find_window "$name")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

keys() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    shift
    xdotool key --delay 60 "$@"
    sleep 0.4
}

shot() {
    sleep 2
    import -window "$1" "$2" || fail "no screenshot $2"
}

# Mean absolute difference of two pictures, 0 (same) to 1.
difference() {
    compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# The colour of the picture's middle as "r,g,b".
middle() {
    convert "$1" -gravity center -crop 1x1+0+0 -depth 8 txt:- | sed -n 's/.*srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

TARVEL_TEST_HOUSE_FILE="$project" "$tests" --gtest_filter='TestHouseFile.*' >"$out/house.log" 2>&1 ||
    fail "the test house was not written"
[ -s "$project" ] || fail "no test house in $project"

"$program" "$project" >"$out/run.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - $project") || fail "no main window \"Tarvel - $project\""
keys "$main" Home
shot "$main" "$out/plan.png"

keys "$main" F7
shot "$main" "$out/3d.png"
[ "$(middle "$out/plan.png")" != "$(middle "$out/3d.png")" ] || fail "F7 left the middle of the view as in the plan"
d=$(difference "$out/plan.png" "$out/3d.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "the 3D view looks like the plan ($d)"

keys "$main" Tab
shot "$main" "$out/tab.png"
d=$(difference "$out/3d.png" "$out/tab.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.01) }' || fail "Tab left the picture as it was ($d)"

# The plan editor's button of the selector toolbar (the second on the left).
xdotool mousemove --window "$main" 22 122 click 1
sleep 0.5
shot "$main" "$out/plan_again.png"
d=$(difference "$out/plan.png" "$out/plan_again.png")
awk -v d="$d" 'BEGIN { exit !(d < 0.02) }' || fail "the plan editor did not come back ($d)"

keys "$main" F7
shot "$main" "$out/3d_again.png"
# The camera stands where it was left; only the trees are drawn anew.
again=$(difference "$out/tab.png" "$out/3d_again.png")
first=$(difference "$out/3d.png" "$out/3d_again.png")
awk -v a="$again" -v f="$first" 'BEGIN { exit !(a < f) }' ||
    fail "F7 again did not show the picture of the moment of leaving ($again against $first)"

kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "3D view: plan, F7, Tab, plan, F7 ok"
