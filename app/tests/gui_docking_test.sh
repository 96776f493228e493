#!/bin/bash
# Drives the toolbars' docking with real input (xdotool) under the window
# manager: the program starts maximised with its toolbars in their default
# places; the plan toolbar dragged by its gripper along the top row and down
# the left edge docks there upright under the editor selector; the main
# editing toolbar dragged into the view floats in a small window of its own.
# Pictures (after start, after the moves) go to the output folder.
# Usage: gui_docking_test.sh <tarvel executable> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup docking-data "$@"
rm -f "$out"/gui_docking_start.png "$out"/gui_docking_moved.png "$out"/gui_docking_*_region.png \
    "$out"/run-docking.log

"$program" >"$out/run-docking.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - Untitled.tvp") || fail "no main window \"Tarvel - Untitled.tvp\""
check_maximised "$main"
shot_as_seen "$main" "$out/gui_docking_start.png"

# The program's viewable windows other than the main one.
other_windows() {
    local id
    for id in $(xwininfo -root -tree | grep -F '("tarvel" "Tarvel")' | awk '{print $1}'); do
        [ "$(printf '%d' "$id")" = "$main" ] && continue
        xwininfo -id "$id" | grep -q "Map State: IsViewable" && printf '%d\n' "$id"
    done | sort
}

# A press on a toolbar's gripper (window coordinates), the pointer through
# the points given, and the release.
drag() {
    local x=$1 y=$2
    shift 2
    xdotool mousemove --window "$main" "$x" "$y"
    sleep 0.3
    xdotool mousedown 1
    while [ $# -gt 1 ]; do
        xdotool mousemove --window "$main" "$1" "$2"
        sleep 0.15
        shift 2
    done
    sleep 0.4
    xdotool mouseup 1
    sleep 1
}

# The part of a picture that shows a place of the main window.
region() {
    convert "$1" -crop "$2" +repage "$3"
}

keys "$main" Escape
# The plan toolbar (its gripper right of the main editing toolbar's last
# button) along the top row to the left edge, then down under the selector.
drag 627 42 600 44 500 44 400 44 300 44 200 44 100 44 40 44 15 44 15 80 15 150 15 250 15 350 15 400
before_windows=$(other_windows)
# The main editing toolbar into the view.
drag 222 42 240 60 300 200 400 300 500 400
shot_as_seen "$main" "$out/gui_docking_moved.png"

# Docked on the left: its buttons stand under the selector's, where the
# left edge was empty; the top row no longer shows them.
region "$out/gui_docking_start.png" 34x260+0+400 "$out/gui_docking_left_before_region.png"
region "$out/gui_docking_moved.png" 34x260+0+400 "$out/gui_docking_left_after_region.png"
left=$(picture_difference "$out/gui_docking_left_before_region.png" "$out/gui_docking_left_after_region.png")
awk -v d="$left" 'BEGIN { exit !(d > 0.05) }' || fail "the plan toolbar did not dock on the left ($left)"
region "$out/gui_docking_start.png" 260x30+620+26 "$out/gui_docking_top_before_region.png"
region "$out/gui_docking_moved.png" 260x30+620+26 "$out/gui_docking_top_after_region.png"
top=$(picture_difference "$out/gui_docking_top_before_region.png" "$out/gui_docking_top_after_region.png")
awk -v d="$top" 'BEGIN { exit !(d > 0.05) }' || fail "the plan toolbar stayed in the top row ($top)"

# Floating: a small window of the program's own shows the main editing
# toolbar.
floating=$(comm -13 <(echo "$before_windows") <(other_windows) | head -n 1)
[ -n "$floating" ] || fail "the main editing toolbar did not float in a window of its own"
IFS='x+' read -r fw fh _ _ <<<"$(window_geometry "$floating")"
[ "$fw" -gt "$fh" ] || fail "the floating toolbar is not a row (${fw}x$fh)"

exit_program "$main"
echo "OK: docked on the left, floated; pictures in $out"
