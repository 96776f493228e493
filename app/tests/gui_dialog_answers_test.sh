#!/bin/bash
# Drives what a dialog answers with real input (xdotool) under the window
# manager, on the helper's project of four walls and with no printer set up
# (the spooler's socket is one no daemon listens on): an opening's level of
# 100000 is refused with the wall's range and the dialog stays open, Return
# with a level the wall has closes it; Return in "Параметры торцов" applies
# a slant's size typed and closes it; "Печать" from the reports panel says
# that no printer is set up and offers a PDF file, Return takes it, the save
# dialog names the file and the sheets are written into it. Pictures go to
# the output folder.
# Usage: gui_dialog_answers_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup dialog-answers-data "$@"
helper=$(readlink -f "$2")
project="$out/gui_dialog_answers.tvp"

rm -f "$project" "$out"/gui_answers_*.png "$out"/gui_answers_printed.pdf "$out"/run-dialog-answers.log
"$helper" make "$project" || fail "the helper made no project"

export CUPS_SERVER="$out/no-printer-here.sock"
"$program" "$project" >"$out/run-dialog-answers.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""
keys "$main" Home F3

# The message box the program answers with; Return closes it.
expect_refusal() {
    local box
    box=$(wait_window Tarvel 5) || fail "$1"
    shot "$box" "$out/$2"
    keys "$box" Return
    wait_gone Tarvel || fail "the message box stayed open"
}

# Ctrl+E, a click on the first wall: "Параметры проема". Its level 100000
# lies far above the wall: OK is refused, the dialog stays. A level of 900
# and Return put the opening in.
keys "$main" ctrl+e
click_at "$main" 432 500
opening=$(wait_window "Параметры проема" 10) || fail "Ctrl+E and a click on a wall opened no \"Параметры проема\""
click_at "$opening" 203 86
keys "$opening" ctrl+a
type_text 1000
click_at "$opening" 203 124
keys "$opening" ctrl+a
type_text 100000
shot "$opening" "$out/gui_answers_opening_100000.png"
click_at "$opening" 547 608
expect_refusal "OK took the level 100000" gui_answers_level_refused.png
[ -n "$(find_window "Параметры проема")" ] || fail "the level 100000 closed \"Параметры проема\""
click_at "$opening" 203 124
keys "$opening" ctrl+a
type_text 900
keys "$opening" Return
wait_gone "Параметры проема" || fail "Return with the level 900 left \"Параметры проема\" open"
# The select tool again.
click_at "$main" 245 42
shot_as_seen "$main" "$out/gui_answers_opening_plan.png"

# The first wall's elevation (F4), a log picked: "Порядовка стены" /
# "Изменить параметры торцов", the left end "Скос", its width 75 typed and
# Return.
# A slow build may show the elevation after the first click: the log is
# picked again and the item chosen again (a greyed item leaves its menu
# open, closed by Escape).
click_at "$main" 432 600
keys "$main" F4
ends=
for _ in 1 2 3; do
    sleep 1
    click_at "$main" 800 505
    menu_item 491 555 187
    ends=$(wait_window "Параметры торцов" 5) && break
    xdotool key Escape
done
[ -n "$ends" ] || fail "\"Изменить параметры торцов\" opened no \"Параметры торцов\""
click_at "$ends" 112 46
click_at "$ends" 37 78
click_at "$ends" 113 216
keys "$ends" ctrl+a
type_text 75
shot "$ends" "$out/gui_answers_beam_ends_75.png"
keys "$ends" Return
wait_gone "Параметры торцов" || fail "Return with a width of 75 left \"Параметры торцов\" open"
shot_as_seen "$main" "$out/gui_answers_beam_ends_wall.png"

# "Проект" / "Создать отчеты", "Да" to the long logs; the reports panel,
# "Стены" checked, "Печать": no printer, the PDF file offered.
menu_item 194 262 264
long_logs=$(wait_window Tarvel 10) || fail "\"Создать отчеты\" asked nothing about the long logs"
keys "$long_logs" Return
wait_gone Tarvel || fail "the long-log question stayed open"
# The sheets are built behind the wait box.
wait_work_done || fail "the reports were not built within two minutes"
sleep 1
menu_item 194 262 238
panel=$(wait_window "Менеджер отчетов" 10) || fail "\"Менеджер отчетов\" showed no reports panel"
click_at "$panel" 33 100
click_at "$panel" 57 20
print_box=$(wait_window "Печать" 10) || fail "\"Печать\" opened no print dialog"
shot "$print_box" "$out/gui_answers_print_no_printer.png"
keys "$print_box" Return
save_box=$(wait_window "Сохранить как" 10) || fail "the print dialog without a printer asked no PDF file"
save_as "$save_box" "$out/gui_answers_printed.pdf" "the PDF file"
[ -s "$out/gui_answers_printed.pdf" ] || fail "the sheets went into no PDF file"
pages=$(pdfinfo "$out/gui_answers_printed.pdf" | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -ge 2 ] || fail "the printed PDF file holds ${pages:-no} pages"
sleep 1
shot_as_seen "$main" "$out/gui_answers_printed_status.png"
menu_item 194 262 238
wait_gone "Менеджер отчетов" || fail "\"Менеджер отчетов\" again left the panel shown"

exit_program "$main"
for pair in "gui_answers_opening_plan gui_answers_beam_ends_wall"; do
    set -- $pair
    diff=$(picture_difference "$out/$1.png" "$out/$2.png")
    awk -v d="$diff" 'BEGIN { exit !(d > 0.0001) }' || fail "$2 looks as $1 ($diff)"
done
echo "dialog answers: refusal, Return and the PDF file of $pages pages written"
