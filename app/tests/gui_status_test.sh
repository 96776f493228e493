#!/bin/bash
# Drives the program with real input (xdotool) from a fresh data folder and
# looks at what it shows and says after a command: a box of walls drawn with
# typed corners comes into view whole (no wall, bubble or chain at the view's
# edges nor running under the side panel); F9 and Ctrl+S each leave their
# line in the status bar; "Параметры проекта" opens on its first page with
# its table filled and Esc closes it. Pictures go to the output folder.
# Usage: gui_status_test.sh <tarvel executable> <output folder>
# Exit 77 (skipped) without a display, xdotool or ImageMagick.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup --fresh status-data "$@"
# A name of the keyboard's own letters: xdotool may drop the first letter
# it has to map a key for.
project="$out/house.tvp"

start_on_project "" "$out/run-status.log"
panel=$(wait_window "Длина стены" 10) || fail "the plan editor showed no side panel"

# The screen's picture of a rectangle "WxH+X+Y".
screen_part() {
    import -window root -crop "$1" +repage "$2" || fail "no picture of $1"
}

# The share of the rectangle's pixels that belong to a drawing: the
# annotations' blue or the walls' dark outlines (the grid is light grey).
drawn_share() {
    local part=$out/drawn_part.png
    screen_part "$1" "$part"
    convert "$part" -fx '(b - r > 0.25 || max(r, max(g, b)) < 0.4) ? 1 : 0' -format '%[fx:mean]' info:
}

# The status bar: the strip under the view, the main window's last 26 rows.
status_bar() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$(window_geometry "$main")"
    screen_part "${w}x24+$x+$((y + h - 25))" "$1"
}

# A box of walls: a wall profile first (the library opens on the first
# wall tool), then the corners typed: the first at the anchor, the second
# 9000 by 6000 from it.
library=$(first_wall_tool 10) || fail "Ctrl+R opened no \"Библиотека профилей\""
keys "$library" Return
parameters=$(wait_window "Параметры профиля" 5) || fail "\"Добавить\" opened no \"Параметры профиля\""
keys "$parameters" Return
wait_gone "Параметры профиля" || fail "\"Параметры профиля\" stayed open"
keys "$library" Escape
wait_gone "Библиотека профилей" || fail "\"Библиотека профилей\" stayed open"
keys "$main" ctrl+r
type_corner() {
    click_at "$main" "$1" "$2" ctrl
    local position
    position=$(wait_window "Введите точные значения" 5) || fail "Ctrl+click asked no position"
    keys "$position" ctrl+a
    type_text "$3"
    keys "$position" Tab ctrl+a
    type_text "$4"
    keys "$position" Return
    wait_gone "Введите точные значения" || fail "the position dialog stayed open"
}
type_corner 300 500 0 0
type_corner 400 400 9000 6000
# The pointer off the view: no cross-hair in the picture.
xdotool mousemove --window "$main" 5 300
shot_as_seen "$main" "$out/gui_status_box.png"

# Nothing drawn at the view's left, bottom and top edges (right of the
# caption box) nor at the side panel's left edge: the drawing did not run
# out of the view or under the panel.
IFS='x+' read -r vw vh vx vy <<<"$(view_geometry "$main")"
IFS='x+' read -r pw ph px py <<<"$(window_geometry "$panel")"
[ -n "$vw" ] || fail "no view in the main window"
for strip in "4x$((vh - 80))+$vx+$((vy + 60)):the view's left edge" \
    "$((px - vx - 300))x4+$((vx + 300))+$vy:the view's top edge" \
    "${vw}x4+$vx+$((vy + vh - 4)):the view's bottom edge" \
    "6x$((vy + vh - py))+$((px - 6))+$py:the side panel's left edge"; do
    share=$(drawn_share "${strip%%:*}")
    awk -v s="$share" 'BEGIN { exit !(s == 0) }' || fail "the box reaches ${strip#*:} ($share of it drawn)"
done

# F9: the long logs are confirmed; the reports made are named.
status_bar "$out/gui_status_before_f9.png"
keys "$main" F9
# The question about long logs may come late on a busy machine: whenever it
# shows it is answered, until the wait is over and the status bar changed.
diff=0
for _ in $(seq 1 120); do
    if question=$(find_window Tarvel) && [ -n "$question" ]; then
        keys "$question" Return
    elif [ -z "$(find_window "Идут расчеты. Пожалуйста ждите...")" ]; then
        status_bar "$out/gui_status_f9.png"
        diff=$(picture_difference "$out/gui_status_before_f9.png" "$out/gui_status_f9.png")
        awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' && break
    fi
    sleep 0.5
done
sleep 1
[ -z "$(find_window Tarvel)" ] || fail "a message of F9 is still open"
status_bar "$out/gui_status_f9.png"
diff=$(picture_difference "$out/gui_status_before_f9.png" "$out/gui_status_f9.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' || fail "F9 left the status bar as it was ($diff)"

# Ctrl+S names where the project went, in place of what F9 said.
keys "$main" ctrl+s
dialog=$(wait_window "Сохранить как" 10) || fail "Ctrl+S on a new project asked no file name"
save_as "$dialog" "$project" "the project"
[ -s "$project" ] || fail "nothing saved in $project"
sleep 1
status_bar "$out/gui_status_saved.png"
diff=$(picture_difference "$out/gui_status_f9.png" "$out/gui_status_saved.png")
awk -v d="$diff" 'BEGIN { exit !(d > 0.001) }' || fail "Ctrl+S left the status bar as F9 left it ($diff)"

# "Проект" / "Свойства проекта": its first page's table shows at once; Esc
# closes it.
click_at "$main" 194 12
xdotool mousemove --window "$main" 270 40 click 1
properties=$(wait_window "Параметры проекта" 10) || fail "the project menu opened no \"Параметры проекта\""
shot "$properties" "$out/gui_status_project_properties.png"
keys "$properties" Escape
wait_gone "Параметры проекта" || fail "Esc left \"Параметры проекта\" open"

echo "OK: pictures in $out"
