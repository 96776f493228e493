#!/bin/bash
# Drives the program's document side with real input (xdotool) on the
# helper's project of four walls, and its clean end: SIGTERM with a modal
# dialog open ends every dialog as cancelled, writes the recovery copy and
# exits with status 0, no crash report; the next start offers the copy.
# Pictures and files go to the output folder.
# Usage: gui_documents_test.sh <tarvel executable> <fixture helper> <output folder>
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
export XDG_DATA_HOME="$out/documents-data"
rm -rf "$XDG_DATA_HOME"
data="$XDG_DATA_HOME/Tarvel"
project="$out/gui_documents_start.tvp"
pid=

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"

rm -f "$project" "$out"/gui_sigterm_*.tvp "$out"/run-documents*.log
"$helper" make "$project" || fail "the helper made no project"

# A menu of the main window by its title's place, then its item.
menu_item() {
    click_at "$main" "$1" 12
    xdotool mousemove "$2" "$3" click 1
    sleep 0.6
}

# SIGTERM while the dialog named $1 is open: status 0 within 10 s, no crash
# report, the recovery copy kept as $2.
terminate_with_open() {
    local dialog=$1 copy=$2 status
    wait_window "$dialog" 10 >/dev/null || fail "no \"$dialog\" to end"
    kill -TERM "$pid"
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s of SIGTERM with \"$dialog\" open"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "SIGTERM with \"$dialog\" open ended the program with status $status"
    [ -e "$data/crash_report.txt" ] && fail "SIGTERM with \"$dialog\" open left a crash report: $(cat "$data/crash_report.txt")"
    [ -s "$data/autosave.tvp" ] || fail "SIGTERM with \"$dialog\" open wrote no recovery copy"
    cp "$data/autosave.tvp" "$copy"
    "$helper" walls "$copy" || fail "the recovery copy is not the house shown"
}

# The next start offers the copy first ("Tarvel" box); Yes opens it.
start_recovering() {
    "$program" >"$out/$1" 2>&1 &
    pid=$!
    local box
    box=$(wait_window Tarvel 20) || fail "the start after SIGTERM asked nothing"
    shot "$box" "$out/gui_sigterm_question.png"
    keys "$box" Return
    main=$(wait_window "Tarvel - Untitled.tvp" 20) || fail "no main window after the recovery"
}

"$program" "$project" >"$out/run-documents.log" 2>&1 &
pid=$!
main=$(wait_window "Tarvel - $project") || fail "no main window \"Tarvel - $project\""

# "Проект" / "Библиотека профилей", its first profile, "Изменить": two
# nested dialogs; then SIGTERM.
menu_item 194 270 62
library=$(wait_window "Библиотека профилей" 10) || fail "the project menu opened no \"Библиотека профилей\""
click_at "$library" 100 88
click_at "$library" 425 131
terminate_with_open "Параметры профиля" "$out/gui_sigterm_recovery.tvp"

start_recovering run-documents-recovered.log
exit_program "$main"
[ -e "$data/autosave.tvp" ] && fail "the confirmed exit kept the recovery copy"
echo "documents: SIGTERM with open dialogs ended cleanly"
