#!/bin/bash
# Drives keys and windows with real input (xdotool) under the window manager
# on the fixture's house of four walls:
# - "1e3" typed into the wall editor panel's "Редактировать брусок" field,
#   a log picked: the field holds "1e3" and no "Параметры торцов" opens;
# - "Введите число." over "Параметры проема": a click on the dialog leaves
#   the message box active, and Return closes it;
# - the export's file dialog stands over the plan panel, not under it;
# - "О программе" opens wide enough for its caption;
# - the editor selector floated off the left edge, in the plan and in 3D: no
#   column of the view stays black.
# Pictures go to the output folder.
# Usage: gui_windows_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool, xclip or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup windows-data "$@"
helper=$(readlink -f "$2")
project="$out/gui_windows.tvp"
command -v xclip >/dev/null || { echo "no xclip: skipped"; exit 77; }

rm -f "$project" "$out"/gui_windows_*.png "$out"/run-windows.log "$out"/gui_windows_job.txt
"$helper" make "$project" || fail "the helper made no project"

start_on_project "$project" "$out/run-windows.log"
keys "$main" Home F3

active_window() {
    printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')"
}

# The windows as the window manager stacks them, bottom first.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | tr ' ' '\n' | while read -r id; do
        printf '%d\n' "$id"
    done
}

# A menu of the main window by its title's place, then its item.
menu_item() {
    click_at "$main" "$1" 12
    xdotool mousemove --window "$main" "$2" "$3" click 1
    sleep 0.6
}

# --- "1e3" in the beam panel's field. The plan fits the window: the first
# wall runs up its left side; F4 shows its courses, the bottom course's log
# is picked.
click_at "$main" 432 500
keys "$main" F4
panel=$(wait_window "Редактировать брусок" 10) || fail "F4 showed no beam panel"
click_at "$main" 420 641
click_at "$panel" 81 38
xdotool key End BackSpace BackSpace BackSpace BackSpace
type_text 1e3
sleep 1.5
shot_as_seen "$main" "$out/gui_windows_typed_1e3.png"
[ -z "$(find_window "Параметры торцов")" ] || fail "the \"e\" typed into the panel's field opened \"Параметры торцов\""
# Three clicks select the field's text: the X selection holds what it shows.
xdotool mousemove --window "$panel" 81 38 click --repeat 3 --delay 80 1
sleep 0.5
typed=$(xclip -o -selection primary 2>/dev/null)
[ "$typed" = "1e3" ] || fail "the panel's field holds \"$typed\", not \"1e3\""
echo "the beam panel's field holds \"1e3\", no dialog opened"
keys "$main" F3

# --- A message box over its dialog keeps the keys. Ctrl+E and a click on
# the first wall: "Параметры проема"; "abc" as the offset, OK.
keys "$main" ctrl+e
click_at "$main" 432 500
opening=$(wait_window "Параметры проема" 10) || fail "Ctrl+E and a click on a wall opened no \"Параметры проема\""
click_at "$opening" 203 86
keys "$opening" ctrl+a
type_text abc
click_at "$opening" 547 608
refusal=$(wait_window "Tarvel" 5) || fail "the offset \"abc\" brought no message"
click_at "$opening" 300 200
sleep 0.5
import -window root "$out/gui_windows_message_after_click.png"
[ "$(active_window)" = "$refusal" ] || fail "a click on \"Параметры проема\" took the activation from its message box"
xdotool key Return
wait_gone "Tarvel" || fail "Return after the click did not reach the message box"
[ -n "$(find_window "Параметры проема")" ] || fail "the message closed \"Параметры проема\""
keys "$opening" Escape
wait_gone "Параметры проема" || fail "Esc left \"Параметры проема\" open"

# --- The export's file dialog over the plan panel: "Проект" / "Выгрузка на
# станок", "Выгрузить данные".
plan_panel=$(wait_window "Длина стены" 10) || fail "the plan shows no panel"
menu_item 194 262 314
export_box=$(wait_window "Параметры выгрузки" 10) || fail "the project menu opened no \"Параметры выгрузки\""
keys "$export_box" Return
save_box=$(wait_window "Сохранить как" 10) || fail "\"Выгрузить данные\" asked no file name"
sleep 1
import -window root "$out/gui_windows_export_file_dialog.png"
order=$(stacking)
panel_place=$(grep -n -x "$plan_panel" <<<"$order" | cut -d: -f1)
dialog_place=$(grep -n -x "$save_box" <<<"$order" | cut -d: -f1)
[ -n "$panel_place" ] && [ -n "$dialog_place" ] || fail "the window manager stacks neither the panel nor the file dialog"
[ "$dialog_place" -gt "$panel_place" ] || fail "the plan panel stands over the export's file dialog"
keys "$save_box" Escape
wait_gone "Сохранить как" || fail "Esc left the file dialog open"

# --- "Справка" / "О программе": its caption is not cut short; the box is
# wider than a message box of one short line.
click_at "$main" 880 12
xdotool mousemove --window "$main" 960 64 click 1
about=$(wait_window "О программе" 10) || fail "the help menu opened no \"О программе\""
sleep 0.5
IFS='x+' read -r about_w _ about_x about_y <<<"$(window_geometry "$about")"
import -window root -crop "$((about_w + 40))x160+$((about_x - 20))+$((about_y - 30))" +repage "$out/gui_windows_about.png"
[ "$about_w" -ge 200 ] || fail "\"О программе\" is $about_w px wide: its caption is cut"
keys "$about" Return
wait_gone "О программе" || fail "Return left \"О программе\" open"

# --- The editor selector floated off the left edge: the view grows to the
# left; every column of it is drawn. Once in the plan, once in 3D (there
# the selector docks again first, then floats).
# The share of pixels that are not black in the view's blackest column, 0
# for a column left black, below the plan panel where it shows (the panel
# covers the view's top-right corner).
darkest_column() {
    local geometry w h x y below=0 panel_h panel_y
    geometry=$(view_geometry "$main")
    IFS='x+' read -r w h x y <<<"$geometry"
    if [ -n "$(find_window "Длина стены")" ]; then
        IFS='x+' read -r _ panel_h _ panel_y <<<"$(window_geometry "$(find_window "Длина стены")")"
        below=$((panel_y + panel_h - y))
    fi
    import -window root -crop "${w}x$((h - below))+$x+$((y + below))" +repage "$1" || fail "no screenshot $1"
    convert "$1" -colorspace gray -threshold 4% -scale "${w}x1!" -format "%[fx:minima]" info:
}
float_selector() {
    xdotool mousemove --window "$main" 16 62
    sleep 0.3
    xdotool mousedown 1
    for point in "30 80" "100 200" "300 300" "500 500"; do
        # shellcheck disable=SC2086
        xdotool mousemove --window "$main" $point
        sleep 0.15
    done
    sleep 0.4
    xdotool mouseup 1
    sleep 1
    xdotool mousemove --window "$main" 600 2
    sleep 2
}
dock_selector_left() {
    local grip_x grip_y
    read -r grip_x grip_y <<<"$1"
    xdotool mousemove "$grip_x" "$grip_y"
    sleep 0.3
    xdotool mousedown 1
    for point in "400 500" "200 500" "60 500" "15 500"; do
        # shellcheck disable=SC2086
        xdotool mousemove $point
        sleep 0.15
    done
    sleep 0.4
    xdotool mouseup 1
    sleep 1
}
IFS='x+' read -r _ _ view_x_before _ <<<"$(view_geometry "$main")"
float_selector
IFS='x+' read -r _ _ view_x_after _ <<<"$(view_geometry "$main")"
[ "$view_x_after" -lt "$view_x_before" ] || fail "the selector did not float: the view stays at x $view_x_after"
dark=$(darkest_column "$out/gui_windows_floated_plan.png")
awk -v d="$dark" 'BEGIN { exit !(d > 0.01) }' || fail "a column of the plan stays black after the float ($dark)"
echo "plan: the blackest column of the view after the float is $dark not black"

# Back on the left (its gripper where the float left it, under the pointer's
# drop), the 3D view, and the float again.
floating=$(xwininfo -root -tree | grep -F '("tarvel" "Tarvel")' | awk '{print $1}' | while read -r id; do
    geometry=$(window_geometry "$id")
    IFS='x+' read -r w h x y <<<"$geometry"
    [ "$h" -gt "$w" ] && [ "$w" -lt 80 ] && xwininfo -id "$id" | grep -q "Map State: IsViewable" && echo "$((x + w / 2)) $((y + 4))"
done | head -n 1)
[ -n "$floating" ] || fail "no floating selector found"
dock_selector_left "$floating"
IFS='x+' read -r _ _ view_x_docked _ <<<"$(view_geometry "$main")"
[ "$view_x_docked" -gt "$view_x_after" ] || fail "the selector did not dock on the left again"
keys "$main" F7
sleep 2
float_selector
dark=$(darkest_column "$out/gui_windows_floated_3d.png")
awk -v d="$dark" 'BEGIN { exit !(d > 0.01) }' || fail "a column of the 3D view stays black after the float ($dark)"
echo "3D: the blackest column of the view after the float is $dark not black"

exit_program "$main"
echo "OK: keys, message box, file dialog, About box and floated toolbar as they should be; pictures in $out"
