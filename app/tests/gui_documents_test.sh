#!/bin/bash
# Drives the program's document side with real input (xdotool) on the
# helper's project of four walls, and its clean end: SIGTERM with a modal
# dialog open ends every dialog as cancelled, writes the recovery copy and
# exits with status 0, no crash report; the next start offers the copy.
# Pictures and files go to the output folder.
# Usage: gui_documents_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup documents-data "$@"
helper=$(readlink -f "$2")
data="$XDG_DATA_HOME/Tarvel"
project="$out/gui_documents.tvp"

rm -f "$project" "$out"/gui_sigterm_*.tvp "$out"/gui_3d_*.png "$out"/gui_cnc_job.txt "$out"/gui_reports_*.png \
    "$out"/gui_optimisation_dialog.png "$out"/run-documents*.log
"$helper" make "$project" || fail "the helper made no project"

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
    shot_as_seen "$box" "$out/gui_sigterm_question.png"
    keys "$box" Return
    # The recovered work is in no file: unsaved.
    main=$(wait_window "$(caption_of "" changed)" 20) || fail "no main window after the recovery"
}

# "Печать" goes to a cups-pdf queue of the drive's own cupsd, which the
# program finds through CUPS_SERVER: started before the program. Without
# cupsd or cups-pdf the print is skipped, except in CI.
rm -f "$out"/gui_reports.pdf "$out"/gui_print.pdf "$out"/gui_print_dialog.png
# The drive's end (gui_drive_end) stops the daemon.
printing=yes
if ! start_private_cupsd TarvelDrivePdf; then
    [ -n "${CI:-}" ] && fail "no private cups-pdf queue"
    echo "no private cups-pdf queue: printing skipped"
    printing=no
fi

"$program" "$project" >"$out/run-documents.log" 2>&1 &
pid=$!
main=$(wait_window "$(caption_of "$project")") || fail "no main window \"$(caption_of "$project")\""

# "Проект" / "Выгрузка на станок", "Выгрузить данные", the job file named
# in the save dialog, the report of where it went.
menu_item 194 262 314
export_box=$(wait_window "Параметры выгрузки" 10) || fail "the project menu opened no \"Параметры выгрузки\""
keys "$export_box" Return
save_box=$(wait_window "Сохранить как" 10) || fail "\"Выгрузить данные\" asked no file name"
keys "$save_box" ctrl+a
type_text "$out/gui_cnc_job.txt"
keys "$save_box" Return
told=$(wait_window Tarvel 10) || fail "the export told nothing"
[ -z "$(find_window "Идут расчеты. Пожалуйста ждите...")" ] || fail "the wait box stayed over the export's message"
keys "$told" Return
wait_gone Tarvel || fail "the export's message stayed open"
[ -s "$out/gui_cnc_job.txt" ] || fail "no job file"
job=$(iconv -f CP1251 -t UTF-8 "$out/gui_cnc_job.txt") || fail "the job file is no CP1251 text"
[ "$(grep -c $'\r$' "$out/gui_cnc_job.txt")" = "$(wc -l <"$out/gui_cnc_job.txt")" ] || fail "the job file's lines do not end in CRLF"
for section in "[Format0]" "[Stange]" "[Format]" "Nummer=1"; do
    grep -qF "$section" <<<"$job" || fail "the job file has no $section"
done

# The 3D view: the walls painted with the first colour of "Цвет стен", a
# view stored under "Вид 1" by the toolbar button and the project saved from
# the file menu (keys go to the camera in 3D).
shot_settle=2
show_3d "$out/gui_3d_before.png"
click_at "$main" 320 42
xdotool key Down Down Down Return
shot "$main" "$out/gui_3d_wall_colour.png"
diff=$(picture_difference "$out/gui_3d_before.png" "$out/gui_3d_wall_colour.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' || fail "the first wall colour left the 3D view as it was ($diff)"
# A letter typed under a fresh key map is sometimes lost: the view is
# stored and saved again until the file holds the name (three tries).
store_view_and_save() {
    click_at "$main" 652 42
    local box before
    box=$(wait_window "Название 3D вида" 10) || fail "\"Добавить 3D вид\" asked no name"
    xdotool windowfocus --sync "$box" 2>/dev/null
    type_slowly "Вид 1"
    keys "$box" Return
    wait_gone "Название 3D вида" || fail "the name box stayed open"
    before=$(stat -c %Y "$project")
    sleep 1
    click_at "$main" 20 12
    xdotool mousemove --window "$main" 68 87 click 1
    sleep 1
    [ "$(stat -c %Y "$project")" != "$before" ] || fail "\"Сохранить\" wrote nothing"
}
for try in 1 2 3; do
    store_view_and_save
    "$helper" view "$project" "Вид 1" && break
    [ "$try" = 3 ] && fail "the saved project holds no view \"Вид 1\""
done
shot_settle=1
plan_by_button

# "Проект" / "Создать отчеты" on walls of 9 m logs, longer than the
# maximum of 6 m: "Нет" builds nothing, "Да" every sheet; the reports panel
# ("Менеджер отчетов") shows each. The menu, not the keys: an F key reaches
# its command more than once here. The question box's buttons: "Нет" left, "Да" right.
answer_long_logs() {
    local box
    box=$(wait_window Tarvel 10) || fail "\"Создать отчеты\" asked nothing about the long logs"
    sleep 0.5
    click_at "$box" "$1" 103
    wait_gone Tarvel || fail "the long-log question stayed open"
}
panel_shot() {
    sleep 1
    menu_item 194 262 238
    panel=$(wait_window "Менеджер отчетов" 10) || fail "\"Менеджер отчетов\" showed no reports panel"
    shot "$panel" "$out/$1"
    menu_item 194 262 238
    wait_gone "Менеджер отчетов" || fail "\"Менеджер отчетов\" again left the panel shown"
}
sleep 1
menu_item 194 262 264
answer_long_logs 130
panel_shot gui_reports_none.png
menu_item 194 262 264
answer_long_logs 380
sleep 2
panel_shot gui_reports_built.png
diff=$(picture_difference "$out/gui_reports_none.png" "$out/gui_reports_built.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' || fail "\"Да\" left the reports panel as \"Нет\" did ($diff)"

# A PDF the program wrote: sound (qpdf), at least $2 pages, the text $3.
check_pdf() {
    local pdf=$1 least=$2 wanted=$3 pages
    qpdf --check "$pdf" >/dev/null 2>&1 || fail "$(basename "$pdf") is no sound PDF: $(qpdf --check "$pdf" 2>&1 | tail -n 3)"
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
    [ "${pages:-0}" -ge "$least" ] || fail "$(basename "$pdf") has ${pages:-no} pages, fewer than $least"
    pdftotext "$pdf" - | grep -qF "$wanted" || fail "$(basename "$pdf") has no \"$wanted\""
}

# The reports panel: "Стены" checked (its reports with it), "Экспорт в
# PDF" into a file named in the save dialog; "Печать" on the drive's
# cups-pdf queue, the default, preselected: one job a report, joined into
# one file. Toolbar: "Печать" second, "Экспорт в PDF" third.
menu_item 194 262 238
panel=$(wait_window "Менеджер отчетов" 10) || fail "\"Менеджер отчетов\" showed no reports panel"
click_at "$panel" 33 100
click_at "$panel" 110 20
save_box=$(wait_window "Сохранить как" 10) || fail "\"Экспорт в PDF\" asked no file name"
# The name starts as the panel pictures' do.
save_as "$save_box" "$out/gui_reports.pdf" "\"Экспорт в PDF\""
[ -s "$out/gui_reports.pdf" ] || fail "\"Экспорт в PDF\" wrote no gui_reports.pdf"
sleep 1
check_pdf "$out/gui_reports.pdf" 2 "Масштаб"
if [ "$printing" = yes ]; then
    take_pdf_lock
    marker="$out/.print-marker"
    touch "$marker"
    click_at "$panel" 57 20
    print_box=$(wait_window "Печать" 10) || fail "\"Печать\" opened no print dialog"
    shot "$print_box" "$out/gui_print_dialog.png"
    # OK by the mouse: Return on the focused printer list opens the list.
    click_at "$print_box" 292 158
    wait_gone "Печать" || fail "OK left the print dialog open"
    printed=$(printed_pdfs 60 "$marker") || fail "cups-pdf wrote no file for each job: $(lpstat -W all -o 2>&1)"
    rm -f "$marker"
    mapfile -t jobs <<<"$printed"
    for job_pdf in "${jobs[@]}"; do
        qpdf --check "$job_pdf" >/dev/null 2>&1 || fail "the printed job $(basename "$job_pdf") is no sound PDF"
        producer=$(pdfinfo "$job_pdf" | sed -n 's/^Producer: *//p')
        grep -q Ghostscript <<<"$producer" ||
            fail "the printed job $(basename "$job_pdf") was made by \"$producer\", not cups-pdf's Ghostscript"
    done
    qpdf --empty --pages "${jobs[@]}" -- "$out/gui_print.pdf" || fail "the printed jobs do not join"
    rm -f "${jobs[@]}"
    release_pdf_lock
    # Every sheet exported is printed, the walls' course plans among them.
    check_pdf "$out/gui_print.pdf" "$(pdfinfo "$out/gui_reports.pdf" | awk '/^Pages:/ { print $2 }')" "План порядовки"
fi
menu_item 194 262 238
wait_gone "Менеджер отчетов" || fail "\"Менеджер отчетов\" again left the panel shown"

# "Проект" / "Оптимизация раскроя бревен": "Стены" ticked, "Выполнить
# оптимизацию".
menu_item 194 262 289
optimisation=$(wait_window "Параметры оптимизации" 10) || fail "the project menu opened no \"Параметры оптимизации\""
click_at "$optimisation" 27 45
shot "$optimisation" "$out/gui_optimisation_dialog.png"
click_at "$optimisation" 530 347
wait_gone "Параметры оптимизации" || fail "\"Выполнить оптимизацию\" left the dialog open"

# "Проект" / "Библиотека профилей", its first profile, "Изменить": two
# nested dialogs; then SIGTERM.
menu_item 194 270 62
library=$(wait_window "Библиотека профилей" 10) || fail "the project menu opened no \"Библиотека профилей\""
click_at "$library" 100 88
click_at "$library" 425 131
terminate_with_open "Параметры профиля" "$out/gui_sigterm_recovery.tvp"

# The recovered house in 3D, "Цвет стен" / "Выбрать цвет": GTK's own colour
# dialog, then SIGTERM.
start_recovering run-documents-recovered.log
keys "$main" F7
sleep 1
click_at "$main" 320 42
xdotool key Down Return
terminate_with_open "Выберите цвет" "$out/gui_sigterm_colour_recovery.tvp"

# The notch library opened by "..." of the optimisation dialog, whose close
# box does nothing, then SIGTERM.
start_recovering run-documents-recovered-again.log
menu_item 194 262 289
optimisation=$(wait_window "Параметры оптимизации" 10) || fail "the project menu opened no \"Параметры оптимизации\""
click_at "$optimisation" 570 243
terminate_with_open "Библиотека вензовых узлов" "$out/gui_sigterm_notch_recovery.tvp"

# SIGTERM while the start asks about the recovery copy: a clean end, and
# the copy stays as it was for the next start.
"$program" >"$out/run-documents-asked.log" 2>&1 &
pid=$!
terminate_with_open Tarvel "$out/gui_sigterm_asked_recovery.tvp"
cmp -s "$out/gui_sigterm_asked_recovery.tvp" "$out/gui_sigterm_notch_recovery.tvp" ||
    fail "SIGTERM during the recovery question changed the recovery copy"

start_recovering run-documents-recovered-last.log
exit_program "$main"
[ -e "$data/autosave.tvp" ] && fail "the confirmed exit kept the recovery copy"
echo "documents: SIGTERM with open dialogs ended cleanly"
