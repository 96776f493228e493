#!/bin/bash
# Drives the 3D view with real input (xdotool) on a 12 x 10 m house under a
# gable roof, the surroundings hidden ("Объекты модели" / "Окружающая
# среда"), so that an empty scene is the clear white of the view: the first
# 3D view and "Режим камеры" / "Вид сверху" each show the whole house, its
# pixels differing from the empty scene's across the middle of the view and
# nowhere along the view's border; seen from above the house lies the way
# the plan draws it, wider than deep. The empty scene is an empty project's
# 3D view. While the 3D view shows, the status bar shows no plan
# coordinates.
# Pictures go to the output folder.
# Usage: gui_house_views_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup house-views-data "$@"
helper=$(readlink -f "$2")
project="$out/gui_house_views.tvp"
# The 3D view needs a little longer than a 2D editor before its picture settles.
shot_settle=2

rm -f "$project" "$out"/gui_house_views_*.png "$out"/run-house-views*.log
"$helper" gable "$project" 12000 10000 || fail "the helper made no 12 x 10 m house"

# The view's picture as the screen shows it.
view_shot() {
    sleep "$shot_settle"
    import -window root -crop "$(view_geometry "$main")" +repage "$1" || fail "no screenshot $1"
}

# The box ("W H X Y" within the pictures) of the pixels where two pictures
# of the same size differ; "0 0 0 0" where they do not.
differing_box() {
    local box
    box=$(convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 6% -format "%@" info:)
    IFS='x+' read -r w h x y <<<"$box"
    [ "$w" -gt 1 ] && [ "$h" -gt 1 ] && echo "$w $h $x $y" || echo "0 0 0 0"
}

# The house's pixels differ from the empty scene's across the middle of the
# view and nowhere along its border. Sets $house_w and $house_h.
expect_whole_house() {
    local picture=$1 what=$2 vw vh w h x y
    read -r vw vh < <(identify -format "%w %h\n" "$picture")
    read -r w h x y < <(differing_box "$empty" "$picture")
    echo "$what: the house's pixels ${w}x$h+$x+$y in a ${vw}x$vh view"
    [ "$w" -ge $((vw / 4)) ] && [ "$h" -ge $((vh / 5)) ] ||
        fail "$what shows no house across the view (${w}x$h of ${vw}x$vh): $picture"
    [ "$x" -ge 3 ] && [ "$y" -ge 3 ] && [ $((x + w)) -le $((vw - 3)) ] && [ $((y + h)) -le $((vh - 3)) ] ||
        fail "$what cuts the house at the view's border (${w}x$h+$x+$y of ${vw}x$vh): $picture"
    local cx=$((x + w / 2)) cy=$((y + h / 2))
    [ "$cx" -gt $((vw / 3)) ] && [ "$cx" -lt $((vw * 2 / 3)) ] && [ "$cy" -gt $((vh / 3)) ] &&
        [ "$cy" -lt $((vh * 2 / 3)) ] || fail "$what does not show the house in the middle ($cx, $cy): $picture"
    house_w=$w
    house_h=$h
}

# The 3D toolbar's "Объекты модели" and "Режим камеры" buttons open their
# menus under them; the first item of the one is "Окружающая среда", the
# last of the other "Вид сверху".
choose_from_menu_of() {
    click_at "$main" "$1" 42
    sleep 1
    xdotool key "$2"
    sleep 0.3
    xdotool key Return
    sleep 0.5
}
hide_surroundings() {
    choose_from_menu_of 245 Down
}
view_from_above() {
    choose_from_menu_of 519 Up
}

# The status bar's text, its first pane: empty, or at least not the plan's
# cursor coordinates, while the 3D view shows.
status_pane() {
    import -window root -crop "400x20+0+$(($(xwininfo -root | awk '/Height:/ { print $2 }') - 22))" +repage "$1"
}

# --- The empty scene: an empty project's first 3D view.
start_on_project "" "$out/run-house-views-empty.log"
keys "$main" F7
sleep "$shot_settle"
hide_surroundings
empty="$out/gui_house_views_empty.png"
view_shot "$empty"
exit_program "$main"

# --- The house.
start_on_project "$project" "$out/run-house-views.log"
keys "$main" Home F3
view_shot "$out/gui_house_views_plan.png"
# The plan's walls (their fill colour) tell where the plan draws the house.
plan_box=$(convert "$out/gui_house_views_plan.png" -fuzz 6% -fill white +opaque "srgb(237,226,200)" \
    -fill black -opaque "srgb(237,226,200)" -negate -format "%@" info:)
IFS='x+' read -r plan_w plan_h _ _ <<<"$plan_box"
echo "the plan's walls: $plan_box"
[ "$plan_w" -gt "$plan_h" ] || fail "the plan does not draw the 12 x 10 m house wider than deep ($plan_box)"
# The pointer over the plan: its coordinates in the status bar.
xdotool mousemove --window "$main" 600 500
sleep 0.5
status_pane "$out/gui_house_views_status_plan.png"

keys "$main" F7
sleep "$shot_settle"
hide_surroundings
# Off the view: the pointer's cross-hair is not the house.
xdotool mousemove --window "$main" 600 2
view_shot "$out/gui_house_views_first.png"
expect_whole_house "$out/gui_house_views_first.png" "the first 3D view"
status_pane "$out/gui_house_views_status_3d.png"
status_change=$(picture_difference "$out/gui_house_views_status_plan.png" "$out/gui_house_views_status_3d.png")
awk -v d="$status_change" 'BEGIN { exit !(d > 0.005) }' ||
    fail "the status bar in 3D still shows the plan's coordinates ($status_change)"
blank=$(convert "$out/gui_house_views_status_3d.png" -colorspace gray -format "%[fx:minima]" info:)
awk -v b="$blank" 'BEGIN { exit !(b > 0.5) }' || fail "the status bar in 3D shows a text ($blank)"

view_from_above
view_shot "$out/gui_house_views_top.png"
expect_whole_house "$out/gui_house_views_top.png" "the view from above"
[ "$house_w" -gt "$house_h" ] ||
    fail "from above the house is not the way round the plan draws it (${house_w}x$house_h, the plan $plan_box)"

exit_program "$main"
echo "OK: the first 3D view and the view from above show the whole 12 x 10 m house; pictures in $out"
