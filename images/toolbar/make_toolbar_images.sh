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
# drawn <picture number> <tile colour> <draw commands>...: a strip of
# pictures drawn in white on the tile, one picture per argument, each in the
# 24 x 24 tile's own pixels.
drawn() {
    number=$1 colour=$2
    shift 2
    tiles=""
    i=0
    for picture in "$@"; do
        tile="$out/.tile$i.png"
        convert -size 24x24 xc:none -fill "$colour" -stroke '#303030' -draw "roundrectangle 1,1 22,22 4,4" \
            -fill none -stroke white -strokewidth 1.2 -draw "$picture" "$tile"
        tiles="$tiles $tile"
        i=$((i + 1))
    done
    # shellcheck disable=SC2086
    convert $tiles +append "$out/toolbar$number.png"
    # shellcheck disable=SC2086
    rm -f $tiles
}

# The report editor, each button its command's picture: a size between two
# points, a slanted size, a chain of sizes, an angle's size, a size square
# to a line | a text | the area of a rectangle, of any outline | the sheet
# made ready for print (a printer), the way back to the drawing (an arrow
# turning back).
dim_h='line 5.5,6 5.5,17 line 18.5,6 18.5,17 line 6,11.5 18,11.5
    fill white polygon 6,11.5 9,9.5 9,13.5 polygon 18,11.5 15,9.5 15,13.5'
dim_slant='line 5,14 9,18 line 14,5 18,9 line 7,16 16,7
    fill white polygon 7,16 10.2,15 8,12.8 polygon 16,7 15,10.2 12.8,8'
dim_chain='line 4,8 4,17 line 10,8 10,17 line 15,8 15,17 line 20,8 20,17 line 4,13 20,13
    line 3,14 5,12 line 9,14 11,12 line 14,14 16,12 line 19,14 21,12'
dim_angle='line 5,18 20,18 line 5,18 14,5 ellipse 5,18 9,9 304,360 fill white polygon 14,18 12,14.5 16,14.5'
dim_square='line 3,19 21,19 line 11.5,18 11.5,5 line 11.5,15.5 14.5,15.5 line 14.5,15.5 14.5,18
    fill white polygon 11.5,18 9.5,15 13.5,15 polygon 11.5,5 9.5,8 13.5,8'
text_t='fill white stroke none font DejaVu-Sans-Bold font-size 17 text 6,19 "T"'
area_rect='fill #ffffff60 rectangle 4,6 19,17 stroke-width 1 line 4,12 10,6 line 4,17 15,6 line 9,17 19,7
    line 14,17 19,12'
area_free='fill #ffffff60 polygon 4,15 7,5 14,8 20,5 19,18 9,19 stroke-width 1 line 5,12 9,6 line 6,17 13,9
    line 10,18 18,10 line 15,18 19,14'
printer='rectangle 7,4 17,10 rectangle 4,10 20,17 fill white rectangle 7,14 17,20 line 9,17 15,17'
back='polyline 19,5 19,13 9,13 fill white polygon 4,13 10,8 10,18'
drawn 412 '#2f7f7f' "$dim_h" "$dim_slant" "$dim_chain" "$dim_angle" "$dim_square" "$text_t" "$area_rect" \
    "$area_free" "$printer" "$back"
# Reports panel: preview, print | PDF, DXF | delete.
strip 422 '#2f5f7f' 'Пр' 'Пч' 'PDF' 'DXF' 'Уд'
# 3D view: objects | basement texture, wall colour, floor texture, opening
# colour, stairs colour, roof texture, surroundings | camera | JPG, OBJ, view.
strip 414 '#2d4f9b' 'Об' 'Тф' 'Цс' 'Тп' 'Цп' 'Цл' 'Тк' 'Ос' 'Км' 'JPG' 'OBJ' 'Вд'
