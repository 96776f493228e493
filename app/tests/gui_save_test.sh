#!/bin/bash
# Drives the program's care for unsaved work with real input under the
# window manager: the caption is marked after a change and unmarked after
# Ctrl+S; Ctrl+O after a save opens in the project's folder; Alt+F4 with
# changes asks, "Отмена" (Escape) keeps everything, "Сохранить" (Return)
# saves and ends; Alt+F4 without changes ends at once. Pictures of the
# caption and of the question go to the output folder.
# Usage: gui_save_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup save-data "$@"
helper=$(readlink -f "$2")
data="$XDG_DATA_HOME/Tarvel"
work="$out/save-drive"
rm -rf "$work" "$out"/gui_save_*.png "$out"/run-save*.log
mkdir -p "$work"
house="$work/house.tvp"
cottage="$work/cottage.tvp"
"$helper" empty "$cottage" || fail "the helper made no project"

# The top of the screen: the caption over the main window, maximised.
caption_shot() {
    sleep "${shot_settle:-1}"
    import -window root -crop "1000x60+0+0" +repage "$1" || fail "no screenshot $1"
}

walls_in() {
    "$helper" count "$1" || fail "$1 does not load"
}

# Alt+F4 as the window manager's close; prints the question's window.
close_asks() {
    keys "$main" alt+F4
    wait_window Tarvel 10 || fail "Alt+F4 with unsaved changes asked nothing"
}

# --- A new project: changed, saved, the next project opened from its folder.
start_on_project "" "$out/run-save.log"
caption_shot "$out/gui_save_caption_new.png"

# The first Ctrl+R of a new project makes its wall profile.
library=$(first_wall_tool) || fail "Ctrl+R opened no \"Библиотека профилей\""
make_wall_profile "$library"
keys "$main" Escape
draw_box
keys "$main" Escape
main=$(wait_window "$(caption_of "" changed)" 10) || fail "a drawn box left the caption unmarked"
caption_shot "$out/gui_save_caption_changed.png"

keys "$main" ctrl+s
dialog=$(wait_window "Сохранить как" 10) || fail "Ctrl+S on a new project asked no file name"
save_as "$dialog" "$house" "the new project"
main=$(wait_window "$(caption_of "$house")" 10) || fail "after Ctrl+S the caption is not \"$(caption_of "$house")\""
caption_shot "$out/gui_save_caption_saved.png"
[ "$(walls_in "$house")" = 4 ] || fail "the saved project does not hold the box"

# The open dialog starts in the saved project's folder: the bare name of the
# project beside it opens it.
keys "$main" ctrl+o
dialog=$(wait_window "Открыть" 10) || fail "Ctrl+O showed no \"Открыть\""
shot_as_seen "$dialog" "$out/gui_save_open_dialog.png"
type_text "$(basename "$cottage")"
sleep 0.5
keys "$dialog" Return
sleep 1
[ -n "$(find_window "Открыть")" ] && keys "$dialog" Return
wait_gone "Открыть" || fail "the open dialog stayed open on \"$(basename "$cottage")\""
main=$(wait_window "$(caption_of "$cottage")" 10) ||
    fail "the bare name \"$(basename "$cottage")\" did not open the project beside the saved one"

# --- Alt+F4 with changes: "Отмена" keeps everything, "Сохранить" saves and ends.
draw_box
keys "$main" Escape
main=$(wait_window "$(caption_of "$cottage" changed)" 10) || fail "a drawn box left the caption unmarked"
box=$(close_asks) || fail "Alt+F4 with unsaved changes asked nothing"
shot_as_seen "$box" "$out/gui_save_question.png"
import -window root "$out/gui_save_question_screen.png"
keys "$box" Escape
wait_gone Tarvel || fail "Escape left the save question open"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "\"Отмена\" ended the program"
[ -n "$(find_window "$(caption_of "$cottage" changed)")" ] || fail "after \"Отмена\" the caption is not marked"
[ "$(walls_in "$cottage")" = 0 ] || fail "\"Отмена\" wrote the project"

box=$(close_asks) || fail "Alt+F4 with unsaved changes asked nothing"
keys "$box" Return
wait_for_end 20 || fail "\"Сохранить\" did not end the program"
[ "$(walls_in "$cottage")" = 4 ] || fail "\"Сохранить\" did not save the box"
[ -e "$data/autosave.tvp" ] && fail "the saved and ended program left its recovery copy"

# --- Alt+F4 without changes ends at once.
"$program" "$cottage" >"$out/run-save-again.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$cottage")") || fail "no main window \"$(caption_of "$cottage")\""
sleep 1
keys "$main" alt+F4
for _ in $(seq 1 25); do
    kill -0 "$pid" 2>/dev/null || break
    [ -n "$(find_window Tarvel)" ] && fail "Alt+F4 without changes asked something"
    sleep 0.2
done
wait_for_end 5 || fail "Alt+F4 without changes did not end the program"

echo "OK: unsaved work kept; pictures in $out"
exit 0
