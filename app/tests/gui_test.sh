#!/bin/bash
# Drives the program on the test display with real input (xdotool) from a
# fresh data folder: draws a box of walls by typed coordinates, saves the
# project, exits, starts again with the saved file, compares the pictures,
# reads the log and crashes the program on purpose.
# Usage: gui_test.sh <tarvel executable> <output folder>
# Exit 77 (skipped) without a display or xdotool.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup --fresh data "$@"
data="$XDG_DATA_HOME/Tarvel"
project="$out/house.tvp"

# --- first run: draw, save, exit
"$program" >"$out/run1.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "")") || fail "no main window \"$(caption_of "")\""
sleep 1
shot "$main" "$out/empty.png"

walls_drawn=no
# Without a profile the wall tool says first that it needs one, then opens
# the library.
if library=$(first_wall_tool); then
    make_wall_profile "$library"

    # A corner typed with the letter o for a zero is no number: OK brings
    # "Введите число.", the dialog stays, and after Esc the plan is as it was
    # with the wall only begun and abandoned.
    keys "$main" ctrl+r
    click_at "$main" 300 500 shift
    keys "$main" Escape
    xdotool mousemove --window "$main" 700 200
    shot "$main" "$out/before_refused.png"
    # A number no site holds (10^20 mm) is refused the same way, naming the
    # range, before it becomes a corner.
    keys "$main" ctrl+r
    click_at "$main" 300 500 shift
    click_at "$main" 400 400 ctrl
    position=$(wait_window "Введите точные значения" 5) || fail "Ctrl+click asked no position"
    keys "$position" ctrl+a
    type_text 9000
    keys "$position" Tab
    # The refusal puts the user back on dY with its text selected, so the
    # next text replaces it.
    for typed in 3o00 99999999999999999999; do
        keys "$position" ctrl+a
        type_text "$typed"
        keys "$position" Return
        refusal=$(wait_window "Tarvel" 5) || fail "the corner 9000 / $typed brought no message"
        shot "$refusal" "$out/refused_$typed.png"
        keys "$refusal" Return
        wait_gone "Tarvel" || fail "the message box stayed open"
        [ -n "$(find_window "Введите точные значения")" ] || fail "the corner 9000 / $typed closed the position dialog"
    done
    # Leaving dY for dX is refused as well: the field holds what it shows.
    keys "$position" shift+Tab
    refusal=$(wait_window "Tarvel" 5) || fail "leaving dY with 10^20 in it brought no message"
    keys "$refusal" Return
    wait_gone "Tarvel" || fail "the message box stayed open"
    keys "$position" Escape
    wait_gone "Введите точные значения" || fail "Esc left the position dialog open"
    keys "$main" Escape
    xdotool mousemove --window "$main" 700 200
    shot "$main" "$out/refused.png"
    diff=$(picture_difference "$out/before_refused.png" "$out/refused.png")
    awk -v d="$diff" 'BEGIN { exit !(d < 0.001) }' || fail "the refused corner changed the plan ($diff)"

    draw_box
    walls_drawn=yes
else
    fail "Ctrl+R opened no \"Библиотека профилей\""
fi

keys "$main" Home F3
shot "$main" "$out/a.png"
if [ "$walls_drawn" = yes ]; then
    diff=$(picture_difference "$out/empty.png" "$out/a.png")
    awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' || fail "the plan with walls looks like the empty plan ($diff)"
fi

keys "$main" ctrl+s
dialog=$(wait_window "Сохранить как" 10) || fail "Ctrl+S on a new project asked no file name"
keys "$dialog" ctrl+a
type_text "$project"
keys "$dialog" Return
wait_gone "Сохранить как" || fail "the save dialog stayed open"
main=$(wait_window "$(caption_of "$project")" 10) || fail "after saving the caption is not \"$(caption_of "$project")\""
[ -s "$project" ] || fail "nothing saved in $project"
exit_program "$main"
[ -e "$data/autosave.tvp" ] && fail "the confirmed exit left autosave.tvp"

# --- second run: the saved file comes back as it was drawn
"$program" "$project" >"$out/run2.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "started with the file, no window \"$(caption_of "$project")\""
keys "$main" Home F3
shot "$main" "$out/b.png"
diff=$(picture_difference "$out/a.png" "$out/b.png")
awk -v d="$diff" 'BEGIN { exit !(d < 0.01) }' || fail "the reopened plan differs from the saved one ($diff)"
exit_program "$main"

log="$data/app_log.txt"
grep -q -- "-----------------\[Begin logfile of Tarvel " "$log" || fail "no Begin banner in $log"
grep -q -- "-----------------\[End logfile of Tarvel " "$log" || fail "no End banner in $log"

# --- third run: a crash leaves its report
"$program" >"$out/run3.log" 2>&1 &
pid=$!
wait_window "$(caption_of "")" >/dev/null || fail "no main window on the third start"
kill -SEGV "$pid"
wait "$pid" 2>/dev/null
pid=
[ -s "$data/crash_report.txt" ] || fail "SIGSEGV left no crash_report.txt in $data"

echo "OK: walls drawn: $walls_drawn; pictures and log in $out"
exit 0
