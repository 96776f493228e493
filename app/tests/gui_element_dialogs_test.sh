#!/bin/bash
# Drives the element dialogs the program has wired with real input (xdotool)
# on a headless-made project of four walls: the property rows of
# "Параметры профиля" from "Библиотека профилей", then "Редактировать
# профиль бруса стен" on the selected wall in the library's choosing mode;
# Ctrl+E on that wall: "Параметры проема", a slope height "1e3" and the
# offset "abc" refused with a message, then "Форма №2" with a slope height of
# 300, 1000 from the wall's start; Ctrl+T in the house: "Параметры лестницы", "Двухмаршевая
# Г-образная"; the wall's elevation (F4): "Изменить параметры торцов" on a
# log, "Скос";
# saves, and the helper checks the saved file headless. Pictures go to the
# output folder.
# Usage: gui_element_dialogs_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup element-dialogs-data "$@"
helper=$(readlink -f "$2")
project="$out/gui_element_dialogs.tvp"

rm -f "$project" "$out"/gui_profile_*.png "$out"/gui_opening_*.png "$out"/gui_stairs_*.png "$out"/gui_beam_ends_*.png \
    "$out"/run-element-dialogs.log
"$helper" make "$project" || fail "the helper made no project"

"$program" "$project" >"$out/run-element-dialogs.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""
keys "$main" Home F3
shot "$main" "$out/gui_profile_plan_before.png"

# The main window as the screen shows it, with the editors' side panels
# (windows of their own) over it.
shot_screen() {
    sleep "${shot_settle:-1}"
    local geometry
    geometry=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { printf "%dx%d+%d+%d", w, h, x, y }')
    import -window root -crop "$geometry" +repage "$1" || fail "no screenshot $1"
}

# The plan fits the window: the first wall runs up its left side.
pick_first_wall() {
    click_at "$main" 432 500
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

# Ctrl+E, a click on the first wall: "Параметры проема". "Форма №2", its
# slope height (h1) 300, "Смещение:" 1000 from the wall's start, level 900.
keys "$main" ctrl+e
pick_first_wall
opening=$(wait_window "Параметры проема" 10) || fail "Ctrl+E and a click on a wall opened no \"Параметры проема\""
click_at "$opening" 133 310
click_at "$opening" 440 312
# "1e3" as the slope height is no number: a click on another size, and OK,
# each bring "Введите число." and leave the dialog on the height; the
# helper finds the height stored as the 300 typed next, not the 1 of the
# first key.
click_at "$opening" 380 370
keys "$opening" ctrl+a
type_text 1e3
click_at "$opening" 440 266
refusal=$(wait_window "Tarvel" 5) || fail "a click on another size took the height \"1e3\""
shot "$refusal" "$out/gui_opening_size_refused.png"
keys "$refusal" Return
wait_gone "Tarvel" || fail "the message box stayed open"
click_at "$opening" 547 608
refusal=$(wait_window "Tarvel" 5) || fail "OK took the height \"1e3\""
keys "$refusal" Return
wait_gone "Tarvel" || fail "the message box stayed open"
[ -n "$(find_window "Параметры проема")" ] || fail "the height \"1e3\" closed \"Параметры проема\""
click_at "$opening" 380 370
keys "$opening" ctrl+a
type_text 300
# "abc" as the offset is no number: OK brings "Введите число." and the
# dialog stays open on it.
click_at "$opening" 203 86
keys "$opening" ctrl+a
type_text abc
click_at "$opening" 547 608
refusal=$(wait_window "Tarvel" 5) || fail "the offset "abc" brought no message"
shot "$refusal" "$out/gui_opening_not_a_number.png"
keys "$refusal" Return
wait_gone "Tarvel" || fail "the message box stayed open"
[ -n "$(find_window "Параметры проема")" ] || fail "the offset "abc" closed "Параметры проема""
click_at "$opening" 203 86
keys "$opening" ctrl+a
type_text 1000
click_at "$opening" 203 124
keys "$opening" ctrl+a
type_text 900
keys "$opening" Tab
shot "$opening" "$out/gui_opening_dialog.png"
click_at "$opening" 547 608
wait_gone "Параметры проема" || fail "OK left \"Параметры проема\" open"
keys "$main" s
shot_screen "$out/gui_opening_plan.png"

# Ctrl+T, a click inside the house: "Параметры лестницы", "Двухмаршевая
# Г-образная", "Применить".
keys "$main" ctrl+t
click_at "$main" 600 400
stairs=$(wait_window "Параметры лестницы" 10) || fail "Ctrl+T and a click opened no \"Параметры лестницы\""
click_at "$stairs" 392 22
click_at "$stairs" 360 54
shot "$stairs" "$out/gui_stairs_dialog.png"
click_at "$stairs" 467 464
wait_gone "Параметры лестницы" || fail "\"Применить\" left \"Параметры лестницы\" open"
keys "$main" s
shot_screen "$out/gui_stairs_plan.png"

# The first wall's elevation (F4), a log of its second course picked:
# "Порядовка стены" / "Изменить параметры торцов", the left end "Скос", OK.
pick_first_wall
keys "$main" F4
click_at "$main" 800 505
menu_item 491 555 187
ends=$(wait_window "Параметры торцов" 10) || fail "\"Изменить параметры торцов\" opened no \"Параметры торцов\""
click_at "$ends" 112 46
click_at "$ends" 37 78
shot "$ends" "$out/gui_beam_ends_dialog.png"
click_at "$ends" 302 448
wait_gone "Параметры торцов" || fail "OK left \"Параметры торцов\" open"
shot_screen "$out/gui_beam_ends_wall.png"

keys "$main" ctrl+s
sleep 1
exit_program "$main"

for picture in gui_profile_rows gui_profile_choosing gui_profile_plan gui_opening_dialog gui_opening_plan \
    gui_stairs_dialog gui_stairs_plan gui_beam_ends_dialog gui_beam_ends_wall; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
# Each step shows a change: the plan after the new profile, after the new
# opening; the dialogs unlike one another.
for pair in "gui_profile_plan_before gui_profile_plan" "gui_profile_plan gui_opening_plan" \
    "gui_opening_plan gui_stairs_plan" "gui_opening_dialog gui_stairs_dialog" "gui_stairs_dialog gui_beam_ends_dialog" \
    "gui_stairs_plan gui_beam_ends_wall"; do
    set -- $pair
    diff=$(picture_difference "$out/$1.png" "$out/$2.png")
    awk -v d="$diff" 'BEGIN { exit !(d > 0.0001) }' || fail "$2 looks as $1 ($diff)"
done
"$helper" check "$project" || fail "the saved project is not as the drive left it"
echo "element dialogs: pictures and $project written"
