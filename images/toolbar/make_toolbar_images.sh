#!/bin/sh
# Draws the toolbar picture strips with ImageMagick: one 24 x 24 picture per
# button, left to right in the toolbar's button order (separators take no
# picture). Each picture is a tinted tile with a short sign of its command.
# Run from anywhere: ./images/toolbar/make_toolbar_images.sh [output folder]
set -eu

out=${1:-$(dirname "$0")}
font=DejaVu-Sans-Bold

# strip <picture number> <tile colour> <sign>...
strip() {
    number=$1 colour=$2
    shift 2
    tiles=""
    i=0
    for sign in "$@"; do
        tile="$out/.tile$i.png"
        convert -size 24x24 xc:none -fill "$colour" -stroke '#303030' -draw "roundrectangle 1,1 22,22 4,4" \
            -fill white -stroke none -font "$font" -pointsize 10 -gravity center -annotate +0+0 "$sign" "$tile"
        tiles="$tiles $tile"
        i=$((i + 1))
    done
    # shellcheck disable=SC2086
    convert $tiles +append "$out/toolbar$number.png"
    # shellcheck disable=SC2086
    rm -f $tiles
}

# File and project: new, open, save | properties, profiles, reports (F9).
strip 408 '#3a6ea5' 'Н' 'О' 'С' 'Пр' 'Пф' 'От'
# Editor selector: basement, frame, wall, slab, roof, 3D, reports.
strip 410 '#5a8f3c' 'Ф' 'Ср' 'Ст' 'Пк' 'Кр' '3D' 'От'
# Main editing: select | copy, edit, move, mark, rotate, mirror | delete | ruler | undo, redo.
strip 406 '#6b6b6b' 'В' 'Кп' 'Ред' 'Пм' 'Мк' 'Пв' 'От' 'Уд' 'Лн' '<-' '->'
# Basement: band, band box, band sequence | plates, column | boards.
strip 407 '#8a6d3b' 'Л' 'Л4' 'Лп' 'Пл' 'Пн' 'Сб' 'Зд' 'Зр' 'Зу'
# Slab: add, previous, next, delete | joist, joists in a rectangle, in an outline | floor in a rectangle, in an outline | level.
strip 409 '#7a4f9a' 'Пк' '<' '>' 'Уд' 'Б' 'Б4' 'Бн' 'П4' 'Пн' 'Ур'
# Floor plan: wall, wall box, wall sequence | column, stairs, opening | half log.
strip 405 '#b5651d' 'С' 'С4' 'Сп' 'Ст' 'Лс' 'Пр' '½'
# Wall.
strip 411 '#a0522d' 'Пр' 'Ст' 'Пд' 'Зп' 'Об' 'Ряд' 'Дл'
# Roof.
strip 413 '#9b2d30' 'Кр' '<' '>' 'Ук' 'Рб' 'Шб' 'Ав' 'Св' 'Ен' 'Кн' 'Ст' 'Рм'
# Report and print.
strip 412 '#2f7f7f' 'Лс' 'Рз' 'Тк' 'Ин' 'Рм' 'Вс' 'Мс' 'Пч' 'PDF' 'DXF'
# Reports panel: preview, print | PDF, DXF | delete.
strip 422 '#2f5f7f' 'Пр' 'Пч' 'PDF' 'DXF' 'Уд'
# 3D view: objects | basement texture, wall colour, floor texture, opening
# colour, stairs colour, roof texture, surroundings | camera | JPG, OBJ, view.
strip 414 '#2d4f9b' 'Об' 'Тф' 'Цс' 'Тп' 'Цп' 'Цл' 'Тк' 'Ос' 'Км' 'JPG' 'OBJ' 'Вд'
