#!/bin/bash
# Drives the element dialogs the program has wired with real input (xdotool)
# on a headless-made project of four walls: the property rows of
# "Параметры профиля" from "Библиотека профилей", then "Редактировать
# профиль бруса стен" on the selected wall in the library's choosing mode;
# saves, and the helper checks the saved file headless. Pictures go to the
# output folder.
# Usage: gui_element_dialogs_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

program=$(readlink -f "$1")
helper=$(readlink -f "$2")
out=$3

if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
    echo "no DISPLAY, xdotool or ImageMagick: skipped"
    exit 77
fi

mkdir -p "$out"
out=$(readlink -f "$out")
export XDG_DATA_HOME="$out/element-dialogs-data"
rm -rf "$XDG_DATA_HOME"
project="$out/gui_element_dialogs.tvp"
pid=

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"

rm -f "$project" "$out"/gui_profile_*.png "$out"/run-element-dialogs.log
"$helper" make "$project" || fail "the helper made no project"

"$program" "$project" >"$out/run-element-dialogs.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - $project") || fail "no main window \"Tarvel - $project\""
keys "$main" Home F3
shot "$main" "$out/gui_profile_plan_before.png"

# The plan fits the window: the first wall runs up its left side.
pick_first_wall() {
    click_at "$main" 432 500
}

# A menu of the main window by its title's place, then its item.
menu_item() {
    click_at "$main" "$1" 12
    xdotool mousemove "$2" "$3" click 1
    sleep 0.6
}

# "Проект" / "Библиотека профилей": the first profile, "Изменить".
menu_item 194 270 62
library=$(wait_window "Библиотека профилей" 10) || fail "the project menu opened no \"Библиотека профилей\""
click_at "$library" 100 88
click_at "$library" 425 131
rows=$(wait_window "Параметры профиля" 10) || fail "\"Изменить\" opened no \"Параметры профиля\""
shot "$rows" "$out/gui_profile_rows.png"
keys "$rows" Escape
wait_gone "Параметры профиля" || fail "Esc left \"Параметры профиля\" open"
keys "$library" Escape
wait_gone "Библиотека профилей" || fail "Esc left \"Библиотека профилей\" open"

# "План этажа" / "Редактировать профиль бруса стен" on the first wall:
# "Брус" made active, OK.
pick_first_wall
menu_item 373 480 290
chooser=$(wait_window "Библиотека профилей" 10) || fail "the wall-profile command opened no library"
click_at "$chooser" 100 106
click_at "$chooser" 425 291
shot "$chooser" "$out/gui_profile_choosing.png"
click_at "$chooser" 400 339
wait_gone "Библиотека профилей" || fail "OK left the choosing library open"
keys "$main" Escape
shot "$main" "$out/gui_profile_plan.png"

keys "$main" ctrl+s
sleep 1
exit_program "$main"

for picture in gui_profile_rows gui_profile_choosing gui_profile_plan; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
diff=$(picture_difference "$out/gui_profile_plan_before.png" "$out/gui_profile_plan.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.0001) }' || fail "the plan looks as before the new profile ($diff)"
"$helper" check "$project" || fail "the saved project is not as the drive left it"
echo "element dialogs: pictures and $project written"
