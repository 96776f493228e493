#!/bin/bash
# Drives "Параметры проекта" with real input (xdotool) on the headless-made
# project of the element-dialog drive: page "Основные", "Макс. длина бревна"
# typed with a decimal comma and "Маркировка бревна" in capitals, then
# "Применить"; saves, and the helper checks the saved file headless (the
# length read, the template stored in lower case). Pictures go to the output
# folder.
# Usage: gui_settings_dialogs_test.sh <tarvel> <project fixture> <settings check> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup settings-dialogs-data "$@"
maker=$(readlink -f "$2")
checker=$(readlink -f "$3")
project="$out/gui_settings_dialogs.tvp"

rm -f "$project" "$out"/gui_project_properties*.png "$out"/run-settings-dialogs.log
"$maker" make "$project" || fail "the helper made no project"

"$program" "$project" >"$out/run-settings-dialogs.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - $project") || fail "no main window \"Tarvel - $project\""

# "Проект" / "Свойства проекта".
open_properties() {
    click_at "$main" 194 12
    xdotool mousemove 270 40 click 1
    sleep 0.6
    wait_window "Параметры проекта" 10
}

# A value cell of the property list: a click selects its row, a second
# opens the in-place editor; the text replaces the value and Return commits.
type_value() {
    local dialog=$1 y=$2 text=$3
    click_at "$dialog" 520 "$y"
    click_at "$dialog" 520 "$y"
    xdotool key --delay 60 ctrl+a
    type_text "$text"
    xdotool key Return
    sleep 0.4
}

properties=$(open_properties) || fail "the project menu opened no \"Параметры проекта\""
# The page list's first line: "Основные" (the list has no header).
click_at "$properties" 60 18
type_value "$properties" 85 "7500,5"
type_value "$properties" 43 "%A.%K"
# The mark row's description fills the box below.
click_at "$properties" 300 43
shot "$properties" "$out/gui_project_properties.png"
keys "$properties" Escape Return
[ -n "$(find_window "Параметры проекта")" ] || fail "Esc or Enter closed \"Параметры проекта\""
# "Применить" in the lower right corner.
read -r width height < <(xwininfo -id "$properties" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
click_at "$properties" $((width - 60)) $((height - 24))
wait_gone "Параметры проекта" || fail "\"Применить\" left \"Параметры проекта\" open"

properties=$(open_properties) || fail "the project properties did not open again"
click_at "$properties" 60 18
shot "$properties" "$out/gui_project_properties_reopened.png"
click_at "$properties" $((width - 60)) $((height - 24))
wait_gone "Параметры проекта" || fail "the reopened properties did not close"

# The roof editor: "Добавить крышу" (Ctrl+A), OK; "Использовать шаблон"
# (Ctrl+P) over the lower left wall corner and a point up the right wall;
# "Двускатная" chosen in "Форма крыши", OK.
keys "$main" F6
keys "$main" ctrl+a
roof=$(wait_window "Крыша" 10) || fail "Ctrl+A in the roof editor opened no \"Крыша\""
keys "$roof" Return
wait_gone "Крыша" || fail "OK left \"Крыша\" open"
keys "$main" ctrl+p
click_at "$main" 103 668
click_at "$main" 552 200
shape=$(wait_window "Форма крыши" 10) || fail "the template tool opened no \"Форма крыши\""
click_at "$shape" 300 134
sleep 0.5
xdotool key Down Down Return
sleep 0.5
shot "$shape" "$out/gui_roof_shape_dialog.png"
click_at "$shape" 218 412
wait_gone "Форма крыши" || fail "OK left \"Форма крыши\" open"
shot "$main" "$out/gui_roof_plan.png"

keys "$main" ctrl+s
sleep 1
exit_program "$main"

for picture in gui_project_properties gui_project_properties_reopened gui_roof_shape_dialog gui_roof_plan; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
"$checker" check "$project" || fail "the saved project does not hold the typed settings"
echo "settings dialogs: pictures and $project written"
