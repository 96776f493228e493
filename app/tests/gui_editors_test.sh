#!/bin/bash
# Drives the foundation, slab and wall editors with real input (xdotool) on
# the headless-made project of a 6 x 9 m house with a slab and a joist
# profile: a ring of bands round the house, a joist across it, the logs of a
# wall cut along a drawn contour and one course emptied from the beam panel,
# a column added in the plan, moved and the move undone.
# Each after-picture must differ from its before-picture; the program then
# ends cleanly. Pictures go to the output folder.
# Usage: gui_editors_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup editors-data "$@"
helper=$(readlink -f "$2")
project="$out/editors_fixture.tvp"

# The main window with the side panels over it, as the user sees it.
shot_screen() {
    sleep "${shot_settle:-1}"
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {printf "%dx%d+%d+%d", w, h, x, y}')
    import -window root -crop "$geometry" +repage "$2" || fail "no screenshot $2"
}

# Fails unless the two pictures differ.
must_differ() {
    local diff
    diff=$(picture_difference "$1" "$2")
    awk -v d="$diff" 'BEGIN { exit !(d > 0.0001) }' || fail "$3 ($diff)"
}

rm -f "$project" "$out"/gui_foundation*.png "$out"/gui_slab.png "$out"/gui_slab_before.png "$out"/gui_wall.png "$out"/gui_plan*.png \
    "$out"/run-editors.log
"$helper" editors "$project" || fail "the helper made no project"

"$program" "$project" >"$out/run-editors.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""

# Each editor fits the house into the window: plan x 0..6000 runs from 432 to
# 762, plan y 0..9000 from 660 up to 163.
keys "$main" F2
shot_screen "$main" "$out/gui_foundation_before.png"
keys "$main" ctrl+r
click_at "$main" 400 690
click_at "$main" 795 130
shot_screen "$main" "$out/gui_foundation.png"
must_differ "$out/gui_foundation_before.png" "$out/gui_foundation.png" "Ctrl+R drew no bands"

keys "$main" F5
shot_screen "$main" "$out/gui_slab_before.png"
keys "$main" ctrl+l
click_at "$main" 400 410
click_at "$main" 795 410
shot_screen "$main" "$out/gui_slab.png"
must_differ "$out/gui_slab_before.png" "$out/gui_slab.png" "Ctrl+L drew no joist"

# The left wall picked in the plan, its course layout. The plan fits the
# foundation ring too and keeps clear of the side panel: the left wall runs
# at 426.
keys "$main" F3
click_at "$main" 426 500
keys "$main" F4
shot_screen "$main" "$out/gui_wall_before.png"
# A contour over the upper courses, closed on its first corner, and the
# question about the log ends answered "Да".
keys "$main" ctrl+g
for point in "560 290" "760 290" "760 400" "560 400" "560 290"; do
    click_at "$main" $point
done
box=$(wait_window Tarvel 10) || fail "no question about the log ends"
keys "$box" Return
wait_gone Tarvel || true
# A log of a lower course picked; in the beam panel Ctrl+L empties its course.
keys "$main" s
click_at "$main" 300 480
x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((x + 940)) $((y + 104)) click 1
sleep 0.4
xdotool key --delay 60 ctrl+l
sleep 0.4
shot_screen "$main" "$out/gui_wall.png"
must_differ "$out/gui_wall_before.png" "$out/gui_wall.png" "the wall editor changed nothing"

# The plan: Ctrl+I and a click inside the house, the column dialog's
# proposal taken; the column picked, moved up and right with M, the move
# taken back with Ctrl+Z.
keys "$main" F3
shot_screen "$main" "$out/gui_plan_before.png"
keys "$main" ctrl+i
click_at "$main" 597 410
box=$(wait_window "Добавить столб" 10) || fail "no column dialog"
keys "$box" Return
wait_gone "Добавить столб" || fail "the column dialog stayed open"
shot_screen "$main" "$out/gui_plan_column.png"
must_differ "$out/gui_plan_before.png" "$out/gui_plan_column.png" "Ctrl+I added no column"
keys "$main" s
click_at "$main" 597 410
keys "$main" m
click_at "$main" 660 320
shot_screen "$main" "$out/gui_plan_moved.png"
must_differ "$out/gui_plan_column.png" "$out/gui_plan_moved.png" "M moved no column"
keys "$main" ctrl+z
shot_screen "$main" "$out/gui_plan_undone.png"
must_differ "$out/gui_plan_moved.png" "$out/gui_plan_undone.png" "Ctrl+Z left the column moved"

exit_program "$main"
for picture in gui_foundation_before gui_foundation gui_slab_before gui_slab gui_wall_before gui_wall; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
echo "editors: pictures written"
