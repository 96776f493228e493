#!/bin/sh
# Draws the pictures of the opening contour shapes (embrasureForm0.png for the
# free outline, embrasureForm1.png .. embrasureForm6.png for the parametric
# shapes) with ImageMagick, each outline in elevation with the symbols of its
# sizes; then the roof shapes, the three stairs types in plan and the glyph of
# a property cell's dialog button. Run from anywhere:
# ./images/make_images.sh [output folder]
set -eu

out=${1:-$(dirname "$0")}
font=DejaVu-Sans

# Canvas and the schematic sizes of every shape, in pixels: the opening's
# near bottom corner sits at (OX, OY); y grows upwards in the drawing.
WIDTH=260 HEIGHT=240
OX=70 OY=195
W=140 H=150 H1=45 W1=38

# Image point of the outline point at height y and distance z along the wall.
pt() { echo "$((OX + $2)),$((OY - $1))"; }

# Vertical size line at image x from height y0 to y1, its symbol beside it
# (dx: text offset from the line).
vdim() {
    x=$1 y0=$((OY - $2)) y1=$((OY - $3)) label=$4 dx=$5
    mid=$(((y0 + y1) / 2 + 6))
    printf "line %d,%d %d,%d line %d,%d %d,%d line %d,%d %d,%d text %d,%d '%s' " \
        "$x" "$y0" "$x" "$y1" $((x - 5)) "$y0" $((x + 5)) "$y0" $((x - 5)) "$y1" $((x + 5)) "$y1" \
        $((x + dx)) "$mid" "$label"
}

# Horizontal size line at image y from distance z0 to z1, its symbol at
# offset dy below (positive) or above (negative).
hdim() {
    y=$1 z0=$((OX + $2)) z1=$((OX + $3)) label=$4 dy=$5
    mid=$(((z0 + z1) / 2 - 5))
    printf "line %d,%d %d,%d line %d,%d %d,%d line %d,%d %d,%d text %d,%d '%s' " \
        "$z0" "$y" "$z1" "$y" "$z0" $((y - 5)) "$z0" $((y + 5)) "$z1" $((y - 5)) "$z1" $((y + 5)) \
        "$mid" $((y + dy)) "$label"
}

# draw <file> <outline points> <size lines>
draw() {
    convert -size "${WIDTH}x${HEIGHT}" xc:white \
        -fill '#dce6f0' -stroke black -strokewidth 2 -draw "polygon $2" \
        -fill black -stroke '#404040' -strokewidth 1 -font "$font" -pointsize 16 -draw "$3" \
        -type TrueColor "PNG24:$out/$1"
}

TOP=$((H - H1))
w_line=$(hdim $((OY + 18)) 0 $W w 20)
h_left=$(vdim $((OX - 22)) 0 $H h -18)

draw embrasureForm1.png \
    "$(pt 0 0) $(pt $H 0) $(pt $H $W) $(pt 0 $W)" \
    "$w_line $h_left"

draw embrasureForm2.png \
    "$(pt 0 0) $(pt $TOP 0) $(pt $H $((W / 2))) $(pt $TOP $W) $(pt 0 $W)" \
    "$w_line $h_left $(vdim $((OX + W + 22)) $TOP $H h1 8)"

draw embrasureForm3.png \
    "$(pt 0 0) $(pt $TOP 0) $(pt $H $W1) $(pt $H $((W - W1))) $(pt $TOP $W) $(pt 0 $W)" \
    "$w_line $h_left $(vdim $((OX + W + 22)) $TOP $H h1 8) $(hdim $((OY - H - 14)) 0 $W1 w1 -8)"

draw embrasureForm4.png \
    "$(pt $H1 0) $(pt $TOP 0) $(pt $H $W1) $(pt $H $((W - W1))) $(pt $TOP $W) $(pt $H1 $W) \
     $(pt 0 $((W - W1))) $(pt 0 $W1)" \
    "$w_line $h_left $(vdim $((OX + W + 22)) $TOP $H h1 8) $(hdim $((OY - H - 14)) 0 $W1 w1 -8)"

draw embrasureForm5.png \
    "$(pt 0 0) $(pt $TOP 0) $(pt $H $W) $(pt 0 $W)" \
    "$w_line $(vdim $((OX - 22)) $TOP $H h1 -26) $(vdim $((OX + W + 22)) 0 $H h 8)"

draw embrasureForm6.png \
    "$(pt 0 0) $(pt $H 0) $(pt $TOP $W) $(pt 0 $W)" \
    "$w_line $h_left $(vdim $((OX + W + 22)) $TOP $H h1 8)"

# The free outline: any polygon the user draws, its corners marked.
free="$(pt 0 10) $(pt 95 0) $(pt $H 60) $(pt 110 $W) $(pt 20 125)"
marks=""
for p in $free; do
    x=${p%,*} y=${p#*,}
    marks="$marks circle $x,$y $((x + 4)),$y"
done
draw embrasureForm0.png "$free" "$marks"

# Roof shapes, in cross-section or end view: rs5 single pitch, rs1 gable,
# rs4 hip (slope a1), rs3 the broken section of the half-hip and mansard
# (a1, a2, w1, w2), rs0 the hip ends seen from the side (alpha, beta).
OX=40
RW=180 RH=110
# angle <image x> <image y> <start deg> <end deg> <label> <label x> <label y>
angle() {
    printf "fill none arc %d,%d %d,%d %d,%d fill black text %d,%d '%s' " \
        $(($1 - 26)) $(($2 - 26)) $(($1 + 26)) $(($2 + 26)) "$3" "$4" "$6" "$7" "$5"
}
B0=$(pt 0 0) B1=$(pt 0 $RW)

draw rs5.png "$B0 $(pt $RH 0) $B1" \
    "$(angle $((OX + RW)) $OY 180 209 a $((OX + RW - 52)) $((OY - 6)))"

draw rs1.png "$B0 $(pt $RH 70) $B1" \
    "$(angle $OX $OY 302 360 a $((OX + 30)) $((OY - 6))) $(hdim $((OY + 18)) 0 70 w 20)"

draw rs4.png "$B0 $(pt 80 $((RW / 2))) $B1" \
    "$(angle $OX $OY 322 360 a1 $((OX + 30)) $((OY - 6)))"

draw rs3.png "$B0 $(pt 70 40) $(pt 110 90) $(pt 70 140) $B1" \
    "$(angle $OX $OY 300 360 a1 $((OX + 28)) $((OY - 4))) \
     $(angle $((OX + 40)) $((OY - 70)) 309 360 a2 $((OX + 66)) $((OY - 74))) \
     $(hdim $((OY + 18)) 0 40 w1 20) $(hdim $((OY + 18)) 40 90 w2 20)"

draw rs0.png "$B0 $(pt 80 60) $(pt 80 $((RW - 60))) $B1" \
    "$(angle $OX $OY 307 360 alpha $((OX + 30)) $((OY - 6))) \
     $(angle $((OX + RW)) $OY 180 233 beta $((OX + RW - 74)) $((OY - 6)))"

# Stairs in plan, in image coordinates: the outline of the flights and the
# landing, a line per tread, the arrow of the way up and the symbols of the
# stairs dialog (W the length, F the passage width).
# treads <x0> <y0> <x1> <y1> <count> <horizontal: 1 when the treads run across x>
treads() {
    i=1
    while [ "$i" -lt "$5" ]; do
        if [ "$6" = 1 ]; then
            x=$(($1 + ($3 - $1) * i / $5))
            printf "line %d,%d %d,%d " "$x" "$2" "$x" "$4"
        else
            y=$(($2 + ($4 - $2) * i / $5))
            printf "line %d,%d %d,%d " "$1" "$y" "$3" "$y"
        fi
        i=$((i + 1))
    done
}
# vertical and horizontal size lines in image coordinates
ivdim() {
    printf "line %d,%d %d,%d line %d,%d %d,%d line %d,%d %d,%d text %d,%d '%s' " \
        "$1" "$2" "$1" "$3" $(($1 - 5)) "$2" $(($1 + 5)) "$2" $(($1 - 5)) "$3" $(($1 + 5)) "$3" \
        $(($1 + $5)) $((($2 + $3) / 2 + 6)) "$4"
}
ihdim() {
    printf "line %d,%d %d,%d line %d,%d %d,%d line %d,%d %d,%d text %d,%d '%s' " \
        "$2" "$1" "$3" "$1" "$2" $(($1 - 5)) "$2" $(($1 + 5)) "$3" $(($1 - 5)) "$3" $(($1 + 5)) \
        $((($2 + $3) / 2 - 5)) $(($1 + $5)) "$4"
}

draw straight_stairs.png "95,25 165,25 165,215 95,215" \
    "$(treads 95 25 165 215 12 0) line 130,205 130,40 line 130,40 124,52 line 130,40 136,52 \
     $(ivdim 70 25 215 W -22) $(ihdim 232 95 165 F -2)"

draw quarter_stairs.png "60,30 220,30 220,95 125,95 125,215 60,215" \
    "$(treads 60 95 125 215 7 0) $(treads 125 30 220 95 6 1) line 60,95 125,95 line 125,30 125,95 \
     line 92,205 92,62 line 92,62 200,62 line 200,62 188,56 line 200,62 188,68 \
     $(ihdim 18 60 220 W -4) $(ihdim 232 60 125 F -2)"

draw half_stairs.png "40,30 220,30 220,215 160,215 160,95 100,95 100,215 40,215" \
    "$(treads 40 95 100 215 6 0) $(treads 160 95 220 215 6 0) line 40,95 100,95 line 160,95 220,95 \
     line 70,205 70,62 line 70,62 190,62 line 190,62 190,205 line 190,205 184,193 line 190,205 196,193 \
     $(ivdim 18 30 215 W -14) $(ihdim 232 40 100 F -2)"

# Glyph 362: the button of a property cell that opens a dialog, a white
# square in a grey frame with three dots near its bottom.
convert -size 16x16 xc:white -fill none -stroke '#808080' -draw "rectangle 0,0 15,15" \
    -stroke black -fill black -draw "rectangle 3,11 4,12 rectangle 7,11 8,12 rectangle 11,11 12,12" \
    -type TrueColor "PNG24:$out/glyph362.png"

# Icons 258 to 263 of the label dialog's alignment toggles: text lines set
# left, centred and right (258, 259, 260), then a text line at the bottom,
# the middle and the top of a frame (261, 262, 263).
lines() {
    convert -size 20x20 xc:none -stroke black -strokewidth 2 -draw "$2" -type TrueColorAlpha "PNG32:$out/$1"
}
lines icon258.png "line 2,5 17,5 line 2,10 11,10 line 2,15 14,15"
lines icon259.png "line 2,5 17,5 line 6,10 13,10 line 4,15 15,15"
lines icon260.png "line 2,5 17,5 line 8,10 17,10 line 5,15 17,15"
frame() {
    convert -size 20x20 xc:none -fill none -stroke '#808080' -strokewidth 1 -draw "rectangle 1,1 18,18" \
        -stroke black -strokewidth 2 -draw "line 4,$2 15,$2" -type TrueColorAlpha "PNG32:$out/$1"
}
frame icon261.png 15
frame icon262.png 10
frame icon263.png 4

# The notch library's picture: a log in section with the course notch cut
# into its top, the crossing section's width b and the log's height h, and
# the machining depths P1 .. P6 the machine takes across the notch.
draw dish_params.png "40,200 40,60 90,60 100,100 160,100 170,60 220,60 220,200" \
    "$(ihdim 35 90 170 b -6) $(ivdim 238 60 200 h -16) \
     line 100,100 100,140 line 160,100 160,140 line 90,60 90,150 line 170,60 170,150 \
     text 96,158 'P1' text 150,158 'P2' text 84,176 'P3' text 162,176 'P4' \
     text 104,90 'P5' text 136,90 'P6'"

# The program's icon (128 x 128): a log house in front view, its wall of
# round log ends under a gabled roof, on a sky tile.
icon=""
for row in 0 1 2 3 4; do
    y=$((108 - row * 13))
    icon="$icon line 24,$y 104,$y"
    for x in 24 104; do
        icon="$icon circle $x,$y $((x + 6)),$y"
    done
done
convert -size 128x128 xc:none \
    -fill '#3a6ea5' -stroke none -draw "roundrectangle 2,2 125,125 18,18" \
    -fill '#c8924a' -stroke '#5a3a18' -strokewidth 2 -draw "rectangle 24,50 104,114" \
    -fill none -stroke '#5a3a18' -strokewidth 3 -draw "$icon" \
    -fill '#e8c48a' -stroke '#5a3a18' -strokewidth 2 -draw "$(for row in 0 1 2 3 4; do
        y=$((108 - row * 13)); printf 'circle 24,%d 30,%d circle 104,%d 110,%d ' $y $y $y $y; done)" \
    -fill '#9b2d30' -stroke '#4a1010' -strokewidth 2 -draw "polygon 10,52 64,14 118,52 110,58 64,26 18,58" \
    -fill '#f0e0a0' -stroke '#5a3a18' -strokewidth 2 -draw "rectangle 54,70 74,90 line 64,70 64,90 line 54,80 74,80" \
    -type TrueColorAlpha "PNG32:$out/icon128.png"
