#!/bin/bash
# Drives the 3D view's two files with real input on the fixture's house of
# four walls: "Сохранить вид в JPG" and "Сохранить модель в OBJ" from the 3D
# toolbar, each naming its file in the save dialog. The picture is a JPEG as
# large as the view; the model an OBJ that assimp reads with the material
# library beside it, every texture the library names a picture beside them
# too. Neither marks the project changed.
# Usage: gui_3d_exports_test.sh <tarvel executable> <fixture helper> <output folder>
# Exit 77 (skipped) without a display, xdotool, ImageMagick or assimp.
set -u

. "$(dirname "$(readlink -f "$0")")/gui_functions.sh"
gui_drive_setup 3d-exports-data "$@"
command -v assimp >/dev/null || { echo "no assimp: skipped"; exit 77; }
helper=$(readlink -f "$2")
work="$out/3d-exports"
rm -rf "$work" "$out"/run-3d-exports.log "$out"/gui_3d_exports_*.png
mkdir -p "$work"
project="$work/house.tvp"
"$helper" make "$project" || fail "the helper made no project"

# The 3D toolbar's buttons, left of "Добавить 3D вид" (x 652): the picture,
# then the model.
jpeg_button=588
obj_button=621

# A toolbar button whose save dialog takes the path; waits for the file.
save_by_button() {
    local x=$1 path=$2 what=$3 dialog
    click_at "$main" "$x" 42
    dialog=$(wait_window "Сохранить как" 10) || fail "$what asked no file name"
    shot_as_seen "$dialog" "$out/gui_3d_exports_dialog_$(basename "$path").png"
    save_as "$dialog" "$path" "$what"
    [ -s "$path" ] || fail "$what wrote no $path"
}

start_on_project "$project" "$out/run-3d-exports.log"
show_3d "$out/gui_3d_exports_view.png"

# --- The picture: a JPEG as large as the view.
save_by_button "$jpeg_button" "$work/view.jpg" "\"Сохранить вид в JPG\""
[ "$(identify -format %m "$work/view.jpg")" = JPEG ] || fail "view.jpg is no JPEG"
read -r vw vh < <(view_geometry "$main" | awk -F'[x+]' '{ print $1, $2 }')
read -r pw ph < <(identify -format "%w %h\n" "$work/view.jpg")
echo "the picture: ${pw}x$ph, the view ${vw}x$vh"
[ "$pw" -ge $((vw / 2)) ] && [ "$ph" -ge $((vh / 2)) ] || fail "the picture (${pw}x$ph) is not the view (${vw}x$vh)"
# Not one colour: the house is in it.
spread=$(convert "$work/view.jpg" -colorspace gray -format "%[fx:standard_deviation]" info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the picture is of one colour ($spread)"

# --- The model: the OBJ, its library and textures beside it, read by assimp.
save_by_button "$obj_button" "$work/house.obj" "\"Сохранить модель в OBJ\""
for _ in $(seq 1 25); do
    [ -s "$work/house.mtl" ] && break
    sleep 0.2
done
grep -qx "mtllib house.mtl" "$work/house.obj" || fail "house.obj names no library house.mtl"
[ -s "$work/house.mtl" ] || fail "no library house.mtl beside the model"
textures=$(sed -n 's/^map_Kd //p' "$work/house.mtl" | sort -u)
[ -n "$textures" ] || fail "the library names no texture"
while read -r texture; do
    case $texture in
    */*) fail "the library names the texture $texture elsewhere than beside it" ;;
    esac
    [ -s "$work/$texture" ] || fail "the texture $texture is not beside the model"
    identify "$work/$texture" >/dev/null 2>&1 || fail "the texture $texture beside the model is no picture"
done <<<"$textures"
report=$(assimp info "$work/house.obj" --raw 2>&1)
grep -q "Importing file ...  *OK" <<<"$report" || fail "assimp does not read house.obj: $report"
faces=$(awk '/Faces:/ { print $2; exit }' <<<"$report")
[ "${faces:-0}" -gt 100 ] || fail "assimp reads ${faces:-no} faces of the house"
echo "the model: $faces faces, textures $(tr '\n' ' ' <<<"$textures")"

# Neither file marked the project changed.
sleep 0.5
[ -n "$(find_window "$(caption_of "$project")")" ] || fail "the exports marked the project changed"

# Back to the plan, then the confirmed exit asks nothing.
plan_by_button
exit_program "$main"
echo "3D exports: the picture and the model with its library and textures ok"
