#!/bin/bash
# Drives the program's 3D view with real input (xdotool) on the test house:
# F7 shows the house, Tab starts the flight round it where the camera
# stands and Tab again changes the picture, the plan editor's toolbar
# button returns to the plan, and F7 again shows the picture of the moment of
# leaving; a click on the menu bar at once after F7 leaves no toolkit
# assertion.
# Usage: gui_3d_test.sh <tarvel executable> <3D test program> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup --fresh data "$@"
tests=$(readlink -f "$2")
project="$out/house.tvp"
# The 3D view needs a little longer than a 2D editor before its picture settles.
shot_settle=2

# The colour of the picture's middle as "r,g,b".
middle() {
    convert "$1" -gravity center -crop 1x1+0+0 -depth 8 txt:- | sed -n 's/.*srgba\?(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

TARVEL_TEST_HOUSE_FILE="$project" "$tests" --gtest_filter='TestHouseFile.*' >"$out/house.log" 2>&1 ||
    fail "the test house was not written"
[ -s "$project" ] || fail "no test house in $project"

start_on_project "$project" "$out/run.log"
keys "$main" Home
shot "$main" "$out/plan.png"

show_3d "$out/3d.png"
[ "$(middle "$out/plan.png")" != "$(middle "$out/3d.png")" ] || fail "F7 left the middle of the view as in the plan"
d=$(picture_difference "$out/plan.png" "$out/3d.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "the 3D view looks like the plan ($d)"

# The first Tab starts the flight round the house where the camera stands;
# the second shows the house from the left.
keys "$main" Tab
shot "$main" "$out/orbit.png"
d=$(picture_difference "$out/3d.png" "$out/orbit.png")
awk -v d="$d" 'BEGIN { exit !(d < 0.01) }' || fail "the flight round the house did not start where the camera stood ($d)"
keys "$main" Tab
shot "$main" "$out/tab.png"
d=$(picture_difference "$out/3d.png" "$out/tab.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.01) }' || fail "Tab left the picture as it was ($d)"

plan_by_button
shot "$main" "$out/plan_again.png"
d=$(picture_difference "$out/plan.png" "$out/plan_again.png")
awk -v d="$d" 'BEGIN { exit !(d < 0.02) }' || fail "the plan editor did not come back ($d)"

show_3d "$out/3d_again.png"
# The camera stands where it was left; only the trees are drawn anew.
again=$(picture_difference "$out/tab.png" "$out/3d_again.png")
first=$(picture_difference "$out/3d.png" "$out/3d_again.png")
awk -v a="$again" -v f="$first" 'BEGIN { exit !(a < f) }' ||
    fail "F7 again did not show the picture of the moment of leaving ($again against $first)"

# The menu bar clicked at once after F7, while the view changes and the bar
# is replaced: the bar that took the click goes quietly (the drive's end
# looks for the toolkit's assertions in the program's output).
plan_by_button
xdotool key F7 mousemove --window "$main" 60 12 click 1
sleep 2
xdotool key Escape
sleep 0.5
shot "$main" "$out/3d_after_menu_click.png"
d=$(picture_difference "$out/plan.png" "$out/3d_after_menu_click.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "F7 with a click on the menu bar showed no 3D view ($d)"

kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with $status"
echo "3D view: plan, F7, Tab, plan, F7 ok"
