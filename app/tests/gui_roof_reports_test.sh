#!/bin/bash
# Drives the roof, report and print editors with real input (xdotool) on the
# project the reports fixture writes (a 6 x 9 m house under a gable roof of
# trusses, a drawing and a three-page table): F6 shows the roof, Ctrl+F hides
# its frame; F8 opens the drawing, whose three clicks of the two-point
# dimension make a dimension; F8 previews the table, whose page arrows turn
# the page: the print panel's page counter and the page shown change with
# "->" and come back with "<-". The roof pictures show the editor's side
# panel over the view. Every after-picture must differ from its
# before-picture, and the program must end cleanly. Pictures go to the
# output folder; the drive deletes only its own.
# Usage: gui_roof_reports_test.sh <tarvel executable> <tarvel_ui_tests> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup roof-reports-data "$@"
fixture=$(readlink -f "$2")
project="$out/roof_reports_fixture.tvp"

rm -f "$out"/gui_roof_before.png "$out"/gui_roof.png "$out"/gui_report.png "$out"/gui_report_before.png "$out"/gui_print.png "$out"/gui_print_before.png "$out"/gui_print_back.png \
    "$out"/gui_print{,_before,_back}_{counter,page}.png "$out"/run-roof-reports.log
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
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""

# The roof plan, then without its frame.
keys "$main" F6
shot_as_seen "$main" "$out/gui_roof_before.png"
keys "$main" ctrl+f
shot_as_seen "$main" "$out/gui_roof.png"
differs "$out/gui_roof_before.png" "$out/gui_roof.png" "Ctrl+F left the roof plan as it was"

# The roof editor's side panel shows in the picture with its controls: the
# mean brightness of its place in the picture, 0 (black) to 1 (white).
roof_panel=$(wait_window "Длина элементов крыши") || fail "F6 showed no roof editor panel"
check_over_view "$roof_panel" "$main" "the roof editor panel"
IFS='x+' read -r pw ph px py <<<"$(window_geometry "$roof_panel")"
IFS='x+' read -r _ _ mx my <<<"$(window_geometry "$main")"
brightness=$(convert "$out/gui_roof.png" -crop "${pw}x${ph}+$((px - mx))+$((py - my))" +repage -format "%[fx:mean]" info:)
awk -v b="$brightness" 'BEGIN { exit !(b > 0.3) }' || fail "the roof editor panel is dark in the picture ($brightness)"

# The drawing from the reports panel: "Дополнительно" opened, its report
# double-clicked.
keys "$main" F8
panel=$(wait_window "Менеджер отчетов") || fail "F8 showed no reports panel"
check_over_view "$panel" "$main" "the reports panel"
click_at "$panel" 15 195
xdotool mousemove --window "$panel" 100 214 click --repeat 2 --delay 80 1
sleep 1
shot "$main" "$out/gui_report_before.png"
# "Прямолинейный размер по 2 точкам", the first button of the report toolbar,
# then two points on one line and the place of the dimension line above.
click_at "$main" 650 42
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
check_over_view "$print_panel" "$main" "the print panel"
shot_root() {
    sleep 1
    import -window root "$1" || fail "no screenshot $1"
}
# The pointer over the panel first: the view's cross-hair is then hidden in
# every picture of the page.
xdotool mousemove --window "$print_panel" 60 40
sleep 0.5
shot_root "$out/gui_print_before.png"
read -r width height <<<"$(window_size "$print_panel")"
IFS='x+' read -r pw ph px py <<<"$(window_geometry "$print_panel")"
IFS='x+' read -r mw mh mx my <<<"$(window_geometry "$main")"
# What the user reads: the page counter between the arrows at the panel's
# foot, and the page in the view beside the panel.
counter_crop="$((pw - 90))x30+$((px + 40))+$((py + ph - 36))"
page_crop="$((px - mx - 10))x$((mh - 80))+$mx+$((my + 80))"
read_page() {
    convert "$1" -crop "$counter_crop" +repage "$2_counter.png"
    convert "$1" -crop "$page_crop" +repage "$2_page.png"
}
same() { awk -v d="$(picture_difference "$1" "$2")" 'BEGIN { exit !(d == 0) }'; }
read_page "$out/gui_print_before.png" "$out/gui_print_before"
click_at "$print_panel" $((width - 12)) $((height - 21))
shot_root "$out/gui_print.png"
read_page "$out/gui_print.png" "$out/gui_print"
same "$out/gui_print_before_counter.png" "$out/gui_print_counter.png" &&
    fail "\"->\" left the page counter as it read"
page_change=$(picture_difference "$out/gui_print_before_page.png" "$out/gui_print_page.png")
awk -v d="$page_change" 'BEGIN { exit !(d > 0) }' || fail "\"->\" left the page shown as it was ($page_change)"
# "<-" brings back the first page and its counter.
click_at "$print_panel" 12 $((height - 21))
shot_root "$out/gui_print_back.png"
read_page "$out/gui_print_back.png" "$out/gui_print_back"
same "$out/gui_print_before_counter.png" "$out/gui_print_back_counter.png" ||
    fail "\"<-\" did not bring back the first page's counter"
same "$out/gui_print_before_page.png" "$out/gui_print_back_page.png" ||
    fail "\"<-\" did not bring back the first page"

exit_program "$main"
echo "roof and reports: pictures written"
