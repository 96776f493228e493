#!/bin/bash
# Drives "Параметры проекта" with real input (xdotool) on the headless-made
# project of the element-dialog drive, to which the helper adds a drawing of
# the plan: page "Основные", "Макс. длина бревна" typed with a decimal comma
# and "Маркировка бревна" in capitals, then "Применить"; a slab added at a
# typed level in "Параметры перекрытия"; a gable roof from the template tool
# in "Форма крыши"; a label typed into the drawing; a left margin of 10000 mm
# refused alike by the print panel and "Параметры страницы". Saves, and the
# helper checks the saved file headless (the length read, the template
# stored in lower case, the roof, the slab, the label, the margins kept). Pictures go to the output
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
"$checker" report "$project" || fail "the helper added no drawing of the plan"

"$program" "$project" >"$out/run-settings-dialogs.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""

# "Проект" / "Свойства проекта".
open_properties() {
    click_at "$main" 194 12
    xdotool mousemove --window "$main" 270 40 click 1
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
# The dialog edits a working copy: Esc drops what was typed.
type_value "$properties" 85 "9999"
keys "$properties" Escape
wait_gone "Параметры проекта" || fail "Esc left \"Параметры проекта\" open"
properties=$(open_properties) || fail "the project properties did not open after Esc"
# The page list's first line: "Основные" (the list has no header), chosen
# from the start.
click_at "$properties" 60 18
type_value "$properties" 85 "7500,5"
type_value "$properties" 43 "%A.%K"
# The mark row's description fills the box below.
click_at "$properties" 300 43
shot "$properties" "$out/gui_project_properties.png"
# "Применить" beside "Отмена" in the lower right corner.
read -r width height < <(xwininfo -id "$properties" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
click_at "$properties" $((width - 160)) $((height - 24))
wait_gone "Параметры проекта" || fail "\"Применить\" left \"Параметры проекта\" open"

properties=$(open_properties) || fail "the project properties did not open again"
click_at "$properties" 60 18
shot "$properties" "$out/gui_project_properties_reopened.png"
# "Генерация отчетов" / "Параметры листа": "Левое:" 10000 in "Параметры
# страницы" is refused, and "Отмена" leaves the sheet as it was.
click_at "$properties" 90 40
click_at "$properties" 295 106
click_at "$properties" 520 106
click_at "$properties" 625 108
page=$(wait_window "Параметры страницы" 10) || fail "\"Параметры листа\" opened no \"Параметры страницы\""
click_at "$page" 110 171
keys "$page" ctrl+a
type_text 10000
click_at "$page" 570 24
refusal=$(wait_window "Tarvel" 5) || fail "\"Параметры страницы\" took a left margin of 10000 mm"
shot "$refusal" "$out/gui_margin_refused_page.png"
keys "$refusal" Return
wait_gone "Tarvel" || fail "the message box stayed open"
[ -n "$(find_window "Параметры страницы")" ] || fail "the margin closed \"Параметры страницы\""
click_at "$page" 570 62
wait_gone "Параметры страницы" || fail "\"Отмена\" left \"Параметры страницы\" open"
# Back on the properties, over the main window whatever a window manager
# stacks.
xdotool windowraise "$properties"
sleep 0.3
click_at "$properties" $((width - 60)) $((height - 24))
wait_gone "Параметры проекта" || fail "the reopened properties did not close"

# The slab editor: "Добавить перекрытие" (Ctrl+A) opens "Параметры
# перекрытия" on the first free name; the level is typed against the log
# base and OK'd by Return.
keys "$main" F5
keys "$main" ctrl+a
slab=$(wait_window "Параметры перекрытия" 10) || fail "Ctrl+A in the slab editor opened no \"Параметры перекрытия\""
keys "$slab" Tab
xdotool key --delay 60 ctrl+a
type_text "2800"
shot "$slab" "$out/gui_slab_dialog.png"
keys "$slab" Return
wait_gone "Параметры перекрытия" || fail "OK left \"Параметры перекрытия\" open"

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

# The helper's plan drawing from the reports panel ("Дополнительно" opened,
# its report double-clicked); "Добавить текст" on the report toolbar, a
# click in the drawing, the label's text typed, OK; saved. A lost letter
# leaves a label of another text: the label is placed again a little lower
# until the saved file holds the text (three tries).
keys "$main" F8
panel=$(wait_window "Менеджер отчетов") || fail "F8 showed no reports panel"
click_at "$panel" 15 195
xdotool mousemove --window "$panel" 100 214 click --repeat 2 --delay 80 1
sleep 1
for try in 1 2 3; do
    click_at "$main" 820 42
    click_at "$main" 530 $((360 + 40 * try))
    label=$(wait_window "Редактирование текста надписи" 10) || fail "the text tool opened no label dialog"
    type_slowly "Надпись 1"
    shot "$label" "$out/gui_label_dialog.png"
    read -r width height < <(xwininfo -id "$label" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    click_at "$label" $((width - 50)) $((height - 25))
    wait_gone "Редактирование текста надписи" || fail "OK left the label dialog open"
    keys "$main" ctrl+s
    sleep 1
    "$checker" label "$project" && break
    [ "$try" = 3 ] && fail "the saved drawing holds no label \"Надпись 1\""
done
# Two steps of the wheel over the label make its letters readable.
xdotool mousemove --window "$main" 540 $((360 + 40 * try)) click 4
sleep 0.3
xdotool click 4
xdotool mousemove --window "$main" 1000 600
shot "$main" "$out/gui_label_drawing.png"

# The drawing prepared for print (Ctrl+P): "Левое:" 10000 in "Параметры
# печати" and "Обновить" is refused with the message "Параметры страницы"
# gave above (the two boxes alike); the helper finds that no sheet took it.
keys "$main" ctrl+p
print_panel=$(wait_window "Параметры печати" 10) || fail "Ctrl+P showed no print panel"
# The panel takes its place over the view once the window manager has
# mapped it; the view keeps the keys until the panel is made the active
# window, as a user's click on it does.
sleep 1
click_at "$print_panel" 105 177
keys "$print_panel" ctrl+a
type_text 10000
sleep 0.5
# "Обновить": the last button, above the page arrows at the panel's foot.
IFS='x+' read -r _ panel_height _ _ <<<"$(window_geometry "$print_panel")"
click_at "$print_panel" 149 $((panel_height - 50))
refusal=$(wait_window "Tarvel" 5) || fail "the print panel took a left margin of 10000 mm"
shot "$refusal" "$out/gui_margin_refused_panel.png"
keys "$refusal" Return
wait_gone "Tarvel" || fail "the message box stayed open"
difference=$(picture_difference "$out/gui_margin_refused_panel.png" "$out/gui_margin_refused_page.png")
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.01) }' ||
    fail "the panel and the page dialog refused the margin with different messages (difference $difference)"

keys "$main" ctrl+s
sleep 1
exit_program "$main"

for picture in gui_project_properties gui_project_properties_reopened gui_slab_dialog gui_roof_shape_dialog \
    gui_roof_plan gui_label_dialog gui_label_drawing gui_margin_refused_panel gui_margin_refused_page; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
"$checker" check "$project" || fail "the saved project does not hold the typed settings"
echo "settings dialogs: pictures and $project written"
