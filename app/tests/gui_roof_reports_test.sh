#!/bin/bash
# Drives the roof, report and print editors with real input (xdotool) on the
# project the reports fixture writes (a 6 x 9 m house under a gable roof of
# trusses, a drawing and a three-page table): F6 shows the roof, Ctrl+F hides
# its frame; F8 opens the drawing, whose three clicks of the two-point
# dimension make a dimension; F8 previews the table, whose page arrow turns
# the page. The roof pictures show the editor's side panel over the view.
# Every after-picture must differ from its before-picture, and the program
# must end cleanly. Pictures go to the output folder.
# Usage: gui_roof_reports_test.sh <tarvel executable> <tarvel_ui_tests> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup roof-reports-data "$@"
fixture=$(readlink -f "$2")
project="$out/roof_reports_fixture.tvp"

rm -f "$out"/gui_roof*.png "$out"/gui_report.png "$out"/gui_report_before.png "$out"/gui_print.png "$out"/gui_print_before.png "$out"/run-roof-reports.log
"$fixture" --gtest_filter=RoofReportsFixture.WritesTheProjectOfTheDrives >"$out/run-roof-reports-fixture.log" 2>&1 ||
    fail "the fixture test wrote no project"
[ -s "$project" ] || fail "no $project"

# The window's size in pixels: "width height".
window_size() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

differs() {
    local diff
    diff=$(picture_difference "$1" "$2")
    awk -v d="$diff" 'BEGIN { exit !(d > 0) }' || fail "$3 ($diff)"
}

"$program" "$project" >"$out/run-roof-reports.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - $project") || fail "no main window \"Tarvel - $project\""

# The roof plan, then without its frame.
keys "$main" F6
shot_as_seen "$main" "$out/gui_roof_before.png"
keys "$main" ctrl+f
shot_as_seen "$main" "$out/gui_roof.png"
differs "$out/gui_roof_before.png" "$out/gui_roof.png" "Ctrl+F left the roof plan as it was"

# The roof editor's side panel shows in the picture with its controls: the
# mean brightness of its place in the picture, 0 (black) to 1 (white).
roof_panel=$(wait_window "Длина элементов крыши") || fail "F6 showed no roof editor panel"
IFS='x+' read -r pw ph px py <<<"$(window_geometry "$roof_panel")"
IFS='x+' read -r _ _ mx my <<<"$(window_geometry "$main")"
brightness=$(convert "$out/gui_roof.png" -crop "${pw}x${ph}+$((px - mx))+$((py - my))" +repage -format "%[fx:mean]" info:)
awk -v b="$brightness" 'BEGIN { exit !(b > 0.3) }' || fail "the roof editor panel is dark in the picture ($brightness)"

# The drawing from the reports panel: "Дополнительно" opened, its report
# double-clicked.
keys "$main" F8
panel=$(wait_window "Менеджер отчетов") || fail "F8 showed no reports panel"
click_at "$panel" 15 195
xdotool mousemove --window "$panel" 100 214 click --repeat 2 --delay 80 1
sleep 1
shot "$main" "$out/gui_report_before.png"
# "Прямолинейный размер по 2 точкам", the first button of the report toolbar,
# then two points on one line and the place of the dimension line above.
click_at "$main" 734 45
click_at "$main" 330 400
click_at "$main" 730 400
click_at "$main" 530 330
xdotool mousemove --window "$main" 900 600
shot "$main" "$out/gui_report.png"
differs "$out/gui_report_before.png" "$out/gui_report.png" "the dimension tool left the drawing as it was"

# The table ("Стены" opened, its report selected) previewed, then its next page.
keys "$main" F8
panel=$(wait_window "Менеджер отчетов") || fail "F8 showed no reports panel again"
click_at "$panel" 15 100
click_at "$panel" 100 119
click_at "$panel" 21 20
print_panel=$(wait_window "Параметры печати") || fail "the preview showed no print panel"
shot_root() {
    sleep 1
    import -window root "$1" || fail "no screenshot $1"
}
shot_root "$out/gui_print_before.png"
read -r width height <<<"$(window_size "$print_panel")"
click_at "$print_panel" $((width - 24)) $((height - 21))
shot_root "$out/gui_print.png"
differs "$out/gui_print_before.png" "$out/gui_print.png" "the page arrow left the page as it was"

exit_program "$main"
echo "roof and reports: pictures written"
