#!/bin/bash
# Drives the wall editor with real input (xdotool) on the headless-made
# project of four walls: the first wall picked in the plan, F4 opens its
# course layout, which must look unlike the plan; Ctrl+I there opens
# "Установка столба"; the program then ends cleanly. Pictures go to the output folder.
# Usage: gui_wall_editor_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup wall-editor-data "$@"
helper=$(readlink -f "$2")
project="$out/gui_wall_editor.tvp"

rm -f "$project" "$out"/gui_wall_*.png "$out"/run-wall-editor.log
"$helper" make "$project" || fail "the helper made no project"

"$program" "$project" >"$out/run-wall-editor.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""
keys "$main" Home F3
shot "$main" "$out/gui_wall_plan.png"

# The plan fits the window: the first wall runs up its left side.
click_at "$main" 432 500
keys "$main" F4
shot "$main" "$out/gui_wall_before.png"
diff=$(picture_difference "$out/gui_wall_plan.png" "$out/gui_wall_before.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.0001) }' || fail "F4 left the plan as it was ($diff)"

# Ctrl+I in the course layout: "Установка столба"; Esc leaves it unchanged.
keys "$main" ctrl+i
column=$(wait_window "Установка столба" 10) || fail "Ctrl+I in the wall editor opened no \"Установка столба\""
shot "$column" "$out/gui_wall_column_dialog.png"
keys "$column" Escape
wait_gone "Установка столба" || fail "Esc left \"Установка столба\" open"

exit_program "$main"
for picture in gui_wall_before gui_wall_column_dialog; do
    [ -s "$out/$picture.png" ] || fail "no $picture.png"
done
echo "wall editor: pictures written"
