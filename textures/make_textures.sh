#!/bin/sh
# Draws the textures of the 3D views with ImageMagick: wood, log ends, roof
# coverings, foundation, floors, ground, skies, the tree picture and the
# glows, and writes textures.xml, the table that names them. Every picture
# is drawn from a fixed seed, so a run gives the same files again.
# Run from anywhere: ./textures/make_textures.sh [output folder]
# The pictures of the interactive view's checks rely on the colours: wood is
# brown, grass green, skies and the sky-box sides blue.
set -eu

out=${1:-$(dirname "$0")}
S=256

# noise <seed> <file> <dark> <light> [extra options]: a cloudy pattern
# between two colours.
noise() {
    seed=$1 file=$2 dark=$3 light=$4
    shift 4
    convert -seed "$seed" -size ${S}x${S} plasma:gray50-gray50 -colorspace gray -blur 0x1 \
        -auto-level "$@" -colorspace sRGB -type TrueColor +level-colors "$dark","$light" -depth 8 "PNG24:$out/$file"
}

# grain <seed> <file> <dark> <light>: long fibres along the picture's width,
# as the beams' texture runs along their length.
grain() {
    seed=$1 file=$2 dark=$3 light=$4
    convert -seed "$seed" -size 16x${S} xc: +noise Random -colorspace gray -scale ${S}x${S}! \
        -blur 0x1.5 -auto-level -colorspace sRGB -type TrueColor +level-colors "$dark","$light" -depth 8 "PNG24:$out/$file"
}

# rings <file> <dark> <light>: the end grain of a log.
rings() {
    file=$1 dark=$2 light=$3
    convert -size ${S}x${S} radial-gradient:white-black -function sinusoid 9,0 -blur 0x1 \
        -colorspace sRGB -type TrueColor +level-colors "$dark","$light" -depth 8 "PNG24:$out/$file"
}

# tiles <seed> <file> <dark> <light> <rows>: roof coverings, rows of tiles.
tiles() {
    seed=$1 file=$2 dark=$3 light=$4 rows=$5
    convert -size 1x${S} gradient:white-black -function sinusoid "$rows",90 -scale ${S}x${S}! \
        \( -seed "$seed" -size ${S}x${S} plasma:gray50-gray50 -colorspace gray -blur 0x2 \) \
        -compose multiply -composite -auto-level -colorspace sRGB -type TrueColor +level-colors "$dark","$light" -depth 8 "PNG24:$out/$file"
}

# sky <seed> <file> <zenith> <horizon> <clouds>: a dome picture, the zenith
# on top; clouds (0-100) whitens the brightest part of a cloud pattern.
sky() {
    seed=$1 file=$2 zenith=$3 horizon=$4 clouds=$5
    convert -size ${S}x${S} gradient:"$zenith"-"$horizon" \
        \( -seed "$seed" -size ${S}x${S} plasma:gray50-gray50 -colorspace gray -blur 0x4 -auto-level \
           -level $((100 - clouds))%,100% \) \
        -compose screen -composite -depth 8 "PNG24:$out/$file"
}

# Wood: logs, lumber, doors; the _m pictures are pale, for the paint colours.
grain 11 log_round.png '#5c3417' '#a86f3a'
grain 12 log_round_m.png '#c8c8c8' '#ffffff'
grain 13 log_square.png '#6b3d1b' '#b57c45'
grain 14 log_square_m.png '#cccccc' '#ffffff'
grain 15 lumber.png '#7a4a22' '#c08a52'
grain 16 lumber_m.png '#d0d0d0' '#ffffff'
rings log_end.png '#7a4a22' '#d9a66b'
rings log_end_m.png '#c0c0c0' '#ffffff'
convert -size ${S}x${S} xc:'#6b3d1b' -fill '#4a2810' -draw 'rectangle 24,24 231,120' \
    -draw 'rectangle 24,136 231,231' -fill '#c9a227' -draw 'circle 210,128 216,128' -depth 8 "PNG24:$out/door.png"
convert -size ${S}x${S} xc:'#e8e8e8' -fill '#bdbdbd' -draw 'rectangle 24,24 231,120' \
    -draw 'rectangle 24,136 231,231' -fill '#808080' -draw 'circle 210,128 216,128' -depth 8 "PNG24:$out/door_m.png"

# Roof coverings and the foundation.
tiles 21 roof_metal_green.png '#1f4d2b' '#3f8f55' 12
tiles 22 roof_metal_red.png '#5a1a14' '#a8382a' 12
tiles 23 roof_metal_brown.png '#3b2414' '#7a4e2e' 12
tiles 24 roof_soft_grey.png '#3a3a3a' '#7a7a7a' 24
tiles 25 roof_soft_red.png '#4f1f1a' '#8f4236' 24
noise 31 basement_concrete.png '#7d7d78' '#b5b5ae'
noise 32 basement_stone.png '#5d5850' '#a89f90' -blur 0x0.5
tiles 33 basement_brick.png '#6e2b1e' '#b4553c' 16

# Floors, ground and tree.
grain 41 floor_board.png '#8a5a2b' '#c99a62'
tiles 42 floor_parquet.png '#6d4220' '#b98750' 8
grain 43 floor_laminate.png '#a27a50' '#d8b88c'
noise 51 grass.png '#2f5f1a' '#6fae3a'
convert -size ${S}x${S} xc:none -fill '#5a3a1e' -draw 'rectangle 118,150 138,255' \
    -fill '#2e6b25' -draw 'ellipse 128,100 90,95 0,360' -fill '#3f8a32' -draw 'ellipse 110,80 50,45 0,360' \
    -depth 8 "PNG32:$out/tree.png"

# Skies: dome pictures and the glass reflection.
sky 61 sky_clear.png '#2a62c9' '#a9cdf5' 20
sky 62 sky_cloudy.png '#3a6fc0' '#b9d3ef' 60
sky 63 sky_reflection.png '#3f78d0' '#cfe3fa' 30

# The default files of the program settings' texture paths, read by the
# report pictures.
cp "$out/basement_concrete.png" "$out/basement.png"
cp "$out/lumber.png" "$out/beam.png"
cp "$out/floor_board.png" "$out/floor.png"
cp "$out/roof_metal_green.png" "$out/roof.png"
cp "$out/lumber.png" "$out/window_frame.png"
convert -size ${S}x${S} gradient:'#9fc3e8'-'#e3f0fb' -depth 8 "PNG24:$out/window_glass.png"
for i in 1 2 3 4; do
    sky $((70 + i)) side_$i.png '#2a62c9' '#a9cdf5' 30
done
cp "$out/grass.png" "$out/ground.png"
cp "$out/sky_clear.png" "$out/sky.png"
convert -size 64x64 radial-gradient:white-none -depth 8 "TGA:$out/big_glow.tga"
convert -size 64x64 radial-gradient:'#fff4c0'-none -depth 8 "TGA:$out/flare.tga"
convert -size 64x64 radial-gradient:white-none -level 50%,100% -depth 8 "TGA:$out/hard_glow.tga"

cat > "$out/textures.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!-- The texture table of the interactive 3D view. Paths begin with a
     separator: they are joined to the program's folder. -->
<textures>
  <default>
    <rb>/textures/log_round.png</rb>
    <rb_m>/textures/log_round_m.png</rb_m>
    <sb>/textures/log_square.png</sb>
    <sb_m>/textures/log_square_m.png</sb_m>
    <lu>/textures/lumber.png</lu>
    <lu_m>/textures/lumber_m.png</lu_m>
    <be>/textures/log_end.png</be>
    <be_m>/textures/log_end_m.png</be_m>
    <dr>/textures/door.png</dr>
    <dr_m>/textures/door_m.png</dr_m>
    <rf>/textures/roof_metal_green.png</rf>
    <bs>/textures/basement_concrete.png</bs>
    <gr>/textures/grass.png</gr>
    <sky>/textures/sky_reflection.png</sky>
    <tree>/textures/tree.png</tree>
  </default>
  <roof>
    <group name="Металлочерепица">
      <entry name="Зелёная" path="/textures/roof_metal_green.png"/>
      <entry name="Красная" path="/textures/roof_metal_red.png"/>
      <entry name="Коричневая" path="/textures/roof_metal_brown.png"/>
    </group>
    <group name="Мягкая кровля">
      <entry name="Серая" path="/textures/roof_soft_grey.png"/>
      <entry name="Красная" path="/textures/roof_soft_red.png"/>
    </group>
  </roof>
  <basement>
    <group name="Бетон">
      <entry name="Бетон" path="/textures/basement_concrete.png"/>
    </group>
    <group name="Облицовка">
      <entry name="Камень" path="/textures/basement_stone.png"/>
      <entry name="Кирпич" path="/textures/basement_brick.png"/>
    </group>
  </basement>
  <floor>
    <entry name="Доска" path="/textures/floor_board.png"/>
    <entry name="Паркет" path="/textures/floor_parquet.png"/>
    <entry name="Ламинат" path="/textures/floor_laminate.png"/>
  </floor>
  <skydome>
    <entry name="Ясное небо" path="/textures/sky_clear.png"/>
    <entry name="Облачно" path="/textures/sky_cloudy.png"/>
  </skydome>
  <colors>
    <color name="Орех" color="FF8B4513"/>
    <color name="Сосна" color="FFDEB887"/>
    <color name="Белый" color="FFF5F5F5"/>
    <color name="Зелёный" color="FF2E8B57"/>
    <color name="Красный" color="FFB22222"/>
  </colors>
</textures>
XML
