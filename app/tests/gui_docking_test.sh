#!/bin/bash
# Drives the toolbars' docking with real input (xdotool) under the window
# manager: the program starts maximised with its toolbars in their default
# places; the plan toolbar dragged by its gripper along the top row and down
# the left edge docks there upright under the editor selector; the main
# editing toolbar dragged into the view floats in a small window of its own.
# Then the toolbars go where users drop them, slowly and quickly: the main
# editing toolbar from the middle to the left of the view docks there; the
# plan toolbar past the screen's bottom-right corner docks under the view,
# past its top-right corner in the top row, let go near the screen's right
# edge floats with its window pulled onto the screen; the editor selector
# (left only) thrown past the bottom-left corner floats, dropped back beside
# the view docks on the left; the file toolbar at the view's right edge
# docks there. After every
# drop each toolbar shows all its buttons (their pictures are found on the
# screen, first to last, as the pictures helper draws them) and a floating
# one's window (xwininfo) lies wholly on the screen and is as long as all its
# buttons.
# Pictures (after start, after the moves, after every drop) go to the output
# folder.
# Usage: gui_docking_test.sh <tarvel executable> <toolbar pictures helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup docking-data "$@"
rm -rf "$out"/gui_docking_*.png "$out"/run-docking.log "$out/gui_docking_buttons"
pictures="$out/gui_docking_buttons"
"$2" "$pictures" || fail "the helper drew no toolbar pictures"

start_on_project "" "$out/run-docking.log"
shot_as_seen "$main" "$out/gui_docking_start.png"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print w, h }')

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

# The same on the screen's coordinates, which may lie past its edges (the
# pointer stops at them). The first few pixels start the drag; "quick"
# first runs through the points without pauses and lets go at once.
drag_on_screen() {
    local pause=0.15 hold=0.4
    if [ "$1" = quick ]; then
        pause=0.02
        hold=0.05
        shift
    fi
    local x=$1 y=$2
    shift 2
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool mousedown 1
    xdotool mousemove "$((x + 4))" "$((y + 4))"
    sleep 0.1
    xdotool mousemove "$((x + 12))" "$((y + 12))"
    sleep 0.1
    while [ $# -gt 1 ]; do
        xdotool mousemove -- "$1" "$2"
        sleep "$pause"
        shift 2
    done
    sleep "$hold"
    xdotool mouseup 1
    sleep 1
    # Out of the way: a tooltip would hide a button from the pictures.
    xdotool mousemove "$((view_x + view_width / 2))" "$((view_y + view_height * 3 / 4))"
    sleep 0.5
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

# --- Where the buttons show.

# The toolbars as the drive knows them: the first and the last button whose
# pictures show the same in every state the drive leaves them in (a greyed
# one would not, as undo and redo are), and the number of pictures.
declare -A first_button=([plan]=2901 [main]=2912 [file]=2468 [selector]=2002)
declare -A last_button=([plan]=2906 [main]=2917 [file]=2963 [selector]=2422)
declare -A last_place=([plan]=6 [main]=8 [file]=5 [selector]=6)
declare -A buttons=([plan]=7 [main]=11 [file]=6 [selector]=7)

# The centre ("x y", screen) of a button's picture where it shows within a
# region ("WxH+X+Y") of a screenshot of the whole screen, untouched or
# pressed, as the helper painted them; fails where it does not show whole.
find_button() {
    local shot=$1 region=$2 picture rw rh rx ry found score at
    IFS='x+' read -r rw rh rx ry <<<"$region"
    [ "$rw" -ge 24 ] && [ "$rh" -ge 24 ] || return 1
    convert "$shot" -crop "$region" +repage "$out/gui_docking_search.png"
    # A button greyed while its command would do nothing still shows.
    for picture in "$pictures/button$3.png" "$pictures/button$3_pressed.png" "$pictures/button$3_greyed.png"; do
        found=$(compare -metric RMSE -subimage-search "$out/gui_docking_search.png" "$picture" null: 2>&1)
        score=$(sed -n 's/.*(\([0-9.e+-]*\)) @.*/\1/p' <<<"$found")
        at=$(sed -n 's/.* @ \([0-9]*\),\([0-9]*\).*/\1 \2/p' <<<"$found")
        [ -n "$score" ] && [ -n "$at" ] || continue
        awk -v s="$score" 'BEGIN { exit !(s < 0.02) }' || continue
        read -r x y <<<"$at"
        echo "$((rx + x + 12)) $((ry + y + 12))"
        return 0
    done
    return 1
}

# The program's window (not the main one) that holds the point; empty if none.
window_at() {
    local id w h x y
    for id in $(other_windows); do
        IFS='x+' read -r w h x y <<<"$(window_geometry "$id")"
        if [ "$1" -ge "$x" ] && [ "$1" -lt $((x + w)) ] && [ "$2" -ge "$y" ] && [ "$2" -lt $((y + h)) ]; then
            echo "$id"
            return
        fi
    done
}

view_now() {
    IFS='x+' read -r view_width view_height view_x view_y <<<"$(view_geometry "$main")"
    [ -n "$view_width" ] || fail "no view in the main window"
}

# A toolbar shows all its buttons within the region: its first and last
# pictures, apart by at least the buttons between them. Sets $grip_x and
# $grip_y to its gripper (a button's width before the first button, along
# the toolbar).
shows_whole() {
    local name=$1 shot=$2 region=$3 where=$4 first last fx fy lx ly
    first=$(find_button "$shot" "$region" "${first_button[$name]}") ||
        fail "$where: the $name toolbar's first button does not show ($shot)"
    last=$(find_button "$shot" "$region" "${last_button[$name]}") ||
        fail "$where: the $name toolbar's last button does not show, the toolbar is cut ($shot)"
    read -r fx fy <<<"$first"
    read -r lx ly <<<"$last"
    local along=$(((lx - fx) > (ly - fy) ? lx - fx : ly - fy))
    local needed=$((last_place[$name] * 24))
    [ "$along" -ge "$needed" ] ||
        fail "$where: the $name toolbar's buttons are squeezed ($along px from first to last, $needed needed)"
    if [ $((lx - fx)) -gt $((ly - fy)) ]; then
        grip_x=$((fx - 24))
        grip_y=$fy
    else
        grip_x=$fx
        grip_y=$((fy - 24))
    fi
}

# The toolbar is docked on that side of the view with all its buttons:
# they show between the view and the screen's edge, in no window of their
# own. Sets $grip_x and $grip_y.
expect_docked() {
    local name=$1 side=$2 step=$3 shot="$out/gui_docking_$3.png" region
    view_now
    import -window root "$shot" || fail "no screenshot $shot"
    case $side in
    left) region="${view_x}x${screen_height}+0+0" ;;
    right) region="$((screen_width - view_x - view_width))x${screen_height}+$((view_x + view_width))+0" ;;
    top) region="${screen_width}x${view_y}+0+0" ;;
    bottom) region="${screen_width}x$((screen_height - view_y - view_height))+0+$((view_y + view_height))" ;;
    esac
    shows_whole "$name" "$shot" "$region" "$step"
    [ -z "$(window_at "$grip_x" "$grip_y")" ] || fail "$step: the $name toolbar floats instead of docking $side"
    echo "$step: the $name toolbar docked $side, all its buttons showing"
}

# The toolbar floats in a window of its own that lies wholly on the screen,
# as long as all its buttons, and shows them. Sets $grip_x and $grip_y.
expect_floating() {
    local name=$1 step=$2 shot="$out/gui_docking_$2.png" id geometry w h x y
    import -window root "$shot" || fail "no screenshot $shot"
    for id in $(other_windows); do
        geometry=$(window_geometry "$id")
        find_button "$shot" "$geometry" "${first_button[$name]}" >/dev/null && break
        geometry=
    done
    [ -n "$geometry" ] || fail "$step: the $name toolbar floats in no window of its own"
    IFS='x+' read -r w h x y <<<"$geometry"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_width" ] ||
        [ $((y + h)) -gt "$screen_height" ]; then
        fail "$step: the $name toolbar's window ($geometry) is not wholly on the ${screen_width}x$screen_height screen"
    fi
    local length=$((w > h ? w : h)) needed=$((buttons[$name] * 24))
    [ "$length" -ge "$needed" ] ||
        fail "$step: the $name toolbar's window ($geometry) is shorter than its buttons ($needed)"
    shows_whole "$name" "$shot" "$geometry" "$step"
    echo "$step: the $name toolbar floats wholly on the screen ($geometry)"
}

view_now
expect_docked plan left 1_plan_left
expect_floating main 2_main_floating

# The main editing toolbar, floating in the view, thrown quickly to the left
# of the view: it docks there.
drag_on_screen quick "$grip_x" "$grip_y" 400 600 200 650 "$((view_x + 12))" 700
expect_docked main left 3_main_left_quick

# The plan toolbar slowly out of the left column, through the view and past
# the screen's bottom-right corner (over the status bar): it docks under the
# view.
shows_whole plan "$out/gui_docking_3_main_left_quick.png" "${view_x}x${screen_height}+0+0" "3_main_left_quick"
drag_on_screen "$grip_x" "$grip_y" 300 500 700 700 1100 900 "$((screen_width - 20))" "$((screen_height - 20))" \
    "$((screen_width + 200))" "$((screen_height + 200))"
expect_docked plan bottom 4_plan_past_bottom_right

# From there slowly up through the view and past the screen's top-right
# corner (over the title bar): it docks in the top row.
drag_on_screen "$grip_x" "$grip_y" 600 700 900 400 1200 100 "$((screen_width + 200))" -200
expect_docked plan top 5_plan_past_top_right

# Out of the top row into the view, let go a little way from its right edge:
# it floats, its window pulled in from past the screen's edge.
view_now
drag_on_screen "$grip_x" "$grip_y" 1100 300 "$((screen_width - 100))" 400
expect_floating plan 6_plan_near_right_edge

# The editor selector (it docks only on the left) thrown quickly past the
# screen's bottom-left corner (over the status bar): it floats, wholly on
# the screen.
view_now
shows_whole selector "$out/gui_docking_6_plan_near_right_edge.png" "${view_x}x${screen_height}+0+0" selector
drag_on_screen quick "$grip_x" "$grip_y" 300 600 100 900 -200 "$((screen_height + 200))"
expect_floating selector 7_selector_past_bottom_left

# Dropped slowly just inside the view's left edge: it docks on the left.
view_now
drag_on_screen "$grip_x" "$grip_y" 400 500 200 500 "$((view_x + 15))" 500
expect_docked selector left 8_selector_left

# The file toolbar slowly from the top row to the view's right edge: it
# docks on the right.
view_now
shows_whole file "$out/gui_docking_8_selector_left.png" "${screen_width}x${view_y}+0+0" file
drag_on_screen "$grip_x" "$grip_y" 300 300 800 500 "$((view_x + view_width - 10))" 500
expect_docked file right 9_file_right

exit_program "$main"
echo "OK: docked and floated where dropped, every toolbar whole and on the screen; pictures in $out"
