#!/bin/bash
# Drives the making of the report sheets from the 3D view with real input
# (xdotool) on the project the reports fixture writes (a 6 x 9 m house under
# a gable roof): the sheets made on the plan first, the roof plan's sheet
# and the plan pictured; then, with the 3D view shown, "Проект" / "Создать
# отчеты", and back on the plan its dimension figures, axis names and
# caption read as before, pixel for pixel; the roof plan's sheet opened from
# the reports panel while the 3D view shows is the sheet as it was, not the
# 3D picture. "Создать 3D виды" is greyed in the plan's and the 3D view's
# menus. Pictures go to the output folder.
# Usage: gui_reports_in_3d_test.sh <tarvel executable> <tarvel_ui_tests> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup reports-in-3d-data "$@"
fixture=$(readlink -f "$2")
project="$out/roof_reports_fixture.tvp"

rm -f "$out"/gui_in3d_*.png "$out"/run-reports-in-3d*.log
"$fixture" --gtest_filter=RoofReportsFixture.WritesTheProjectOfTheDrives >"$out/run-reports-in-3d-fixture.log" 2>&1 ||
    fail "the fixture test wrote no project"
[ -s "$project" ] || fail "no $project"

# "Проект" and its items' places in the main window.
project_menu=194
create_reports_y=264
reports_panel_y=238
export_y=314
views_3d_y=339

# The pointer off the view (over the status bar): no cross-hair in the pictures.
park_pointer() {
    xdotool mousemove --window "$main" 1100 "$(($(window_height "$main") - 6))"
    sleep 0.3
}
window_height() {
    xwininfo -id "$1" | awk '/Height:/ { print $2 }'
}

# The left three quarters of the view as the screen shows it (the editor's
# side panel floats over the right quarter): the drawing with its figures,
# axis names and caption.
view_shot() {
    park_pointer
    sleep 1
    local whole="$out/.whole.png" vw vh vx vy
    import -window root "$whole" || fail "no screenshot"
    IFS='x+' read -r vw vh vx vy <<<"$(view_geometry "$main")"
    [ -n "$vw" ] || fail "no view in the main window"
    convert "$whole" -crop "$((vw * 3 / 4))x$vh+$vx+$vy" +repage "$1" || fail "no crop $1"
    rm -f "$whole"
}

same_picture() {
    local d
    d=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ "$d" = 0 ] || fail "$3 ($d pixels differ; see $(basename "$2") against $(basename "$1"))"
}

# "Создать отчеты" from the menu: the question about the logs longer than
# the maximum answered "Да" (the right button), then the sheets built.
create_reports() {
    menu_item "$project_menu" 262 "$create_reports_y"
    local box
    box=$(wait_window Tarvel 10) || fail "\"Создать отчеты\" asked nothing about the long logs"
    sleep 0.5
    click_at "$box" 380 103
    wait_gone Tarvel || fail "the long-log question stayed open"
    wait_work_done || fail "the reports were not built within two minutes"
    sleep 1
}

# The roof plan's sheet from the reports panel: "Крыша" opened, its first
# report ("План кровли: Крыша") double-clicked.
open_roof_plan_sheet() {
    menu_item "$project_menu" 262 "$reports_panel_y"
    local panel
    panel=$(wait_window "Менеджер отчетов" 10) || fail "\"Менеджер отчетов\" showed no reports panel"
    click_at "$panel" 14 138
    xdotool mousemove --window "$panel" 100 157 click --repeat 2 --delay 80 1
    sleep 1
    wait_gone "Менеджер отчетов" || fail "opening the sheet left the reports panel shown"
}

# The plan editor's button of the selector toolbar, and the plan drawn.
back_to_plan() {
    plan_by_button
    sleep 0.5
}

# "Создать 3D виды" greyed in the open "Проект" menu: its text (right of
# the items' pictures) as light as a greyed item's, while "Выгрузка на
# станок" above it reads dark.
check_views_item_greyed() {
    click_at "$main" "$project_menu" 12
    sleep 0.5
    local whole="$out/gui_in3d_menu_$1.png" mx my
    import -window root "$whole" || fail "no screenshot of the menu"
    IFS='x+' read -r _ _ mx my <<<"$(window_geometry "$main")"
    darkest() {
        convert "$whole" -crop "194x16+$((mx + 186))+$((my + $1 - 8))" +repage -colorspace Gray -format "%[fx:minima]" info:
    }
    local live greyed
    live=$(darkest "$export_y")
    greyed=$(darkest "$views_3d_y")
    xdotool key Escape
    sleep 0.3
    awk -v l="$live" 'BEGIN { exit !(l < 0.35) }' || fail "\"Выгрузка на станок\" does not read as live in $1 mode ($live)"
    awk -v g="$greyed" 'BEGIN { exit !(g > 0.45) }' || fail "\"Создать 3D виды\" is not greyed in $1 mode ($greyed)"
    # Chosen all the same, it does nothing: no wait, no dialog.
    menu_item "$project_menu" 262 "$views_3d_y"
    xdotool key Escape
    sleep 0.5
    [ -z "$(find_window "Идут расчеты. Пожалуйста ждите...")" ] || fail "\"Создать 3D виды\" started work in $1 mode"
    [ -z "$(find_window Tarvel)" ] || fail "\"Создать 3D виды\" asked something in $1 mode"
}

start_on_project "$project" "$out/run-reports-in-3d.log"
check_views_item_greyed 2D

# On the plan: the sheets, the roof plan's sheet and the plan as they read.
create_reports
open_roof_plan_sheet
view_shot "$out/gui_in3d_sheet_before.png"
back_to_plan
view_shot "$out/gui_in3d_plan_before.png"

# The 3D view; the sheets made from there; the 3D view still shows.
shot_settle=2
keys "$main" F7
view_shot "$out/gui_in3d_3d.png"
d=$(picture_difference "$out/gui_in3d_plan_before.png" "$out/gui_in3d_3d.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "F7 showed no 3D view ($d)"
check_views_item_greyed 3D
create_reports
view_shot "$out/gui_in3d_3d_after_reports.png"
d=$(picture_difference "$out/gui_in3d_plan_before.png" "$out/gui_in3d_3d_after_reports.png")
awk -v d="$d" 'BEGIN { exit !(d > 0.05) }' || fail "the 3D view went after \"Создать отчеты\" ($d)"

# Back on the plan: every figure, axis name and the caption as before.
back_to_plan
view_shot "$out/gui_in3d_plan_after.png"
same_picture "$out/gui_in3d_plan_before.png" "$out/gui_in3d_plan_after.png" \
    "the plan reads otherwise after \"Создать отчеты\" in the 3D view"

# The roof plan's sheet opened from the reports panel while the 3D view
# shows: the sheet as it read before, not the 3D picture over it.
keys "$main" F7
# The 3D view is built behind the wait box (slowly in a sanitized build).
wait_work_done 3 || fail "F7 did not end its wait"
open_roof_plan_sheet
view_shot "$out/gui_in3d_sheet_from_3d.png"
same_picture "$out/gui_in3d_sheet_before.png" "$out/gui_in3d_sheet_from_3d.png" \
    "the sheet opened from the reports panel in the 3D view is not the sheet as it read"

back_to_plan
view_shot "$out/gui_in3d_plan_last.png"
same_picture "$out/gui_in3d_plan_before.png" "$out/gui_in3d_plan_last.png" "the plan reads otherwise at the end"
exit_program "$main"
echo "reports from the 3D view: the plan and the sheet read as before"
