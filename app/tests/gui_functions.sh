# Shell functions the GUI drives share: finding and waiting for windows by
# their UTF-8 names, real keys and clicks (xdotool), screenshots, picture
# comparison and the confirmed exit. The sourcing script sets $out (its
# output folder) and $pid (the program's process while it runs).

fail() {
    echo "FAIL: $*"
    echo "windows:"
    xwininfo -root -tree | grep '"' | grep -v '(has no name)'
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    for log in "$out"/run*.log; do
        [ -f "$log" ] && { echo "--- $log ---"; tail -n 40 "$log"; }
    done
    exit 1
}

# The id (decimal) of a viewable window whose name is exactly the text;
# empty if none. xwininfo reads the UTF-8 names the dialogs have.
find_window() {
    local id
    for id in $(xwininfo -root -tree | grep -F "\"$1\": " | awk '{print $1}'); do
        if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            printf '%d\n' "$id"
            return
        fi
    done
}

# Waits up to $2 seconds (default 20) for the window named $1; prints its id.
wait_window() {
    local name=$1 limit=${2:-20} id i
    for i in $(seq 1 $((limit * 5))); do
        [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && return 1
        id=$(find_window "$name")
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

wait_gone() {
    local i
    for i in $(seq 1 50); do
        [ -z "$(find_window "$1")" ] && return 0
        sleep 0.2
    done
    return 1
}

# Keys to the window that has the focus (real XTEST input, as a user types).
keys() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    shift
    xdotool key --delay 60 "$@"
    sleep 0.4
}

type_text() {
    xdotool type --delay 40 "$1"
}

# Letters outside the keyboard's map get a spare key code for the moment of
# their press: one at a time, or the next letter takes the code first. The
# first such letter may arrive before the program has read the new map: a
# warm-up letter goes first and is cleared again.
type_slowly() {
    local text=$1 i
    xdotool type --delay 150 "${text:0:1}"
    sleep 0.5
    xdotool key ctrl+a BackSpace
    sleep 0.2
    for ((i = 0; i < ${#text}; i++)); do
        xdotool type --delay 150 "${text:i:1}"
        sleep 0.2
    done
}

# A click at a point of the window, with the modifiers held.
click_at() {
    local window=$1 x=$2 y=$3 modifier=${4:-}
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.2
    if [ -n "$modifier" ]; then
        xdotool keydown "$modifier" click 1 keyup "$modifier"
    else
        xdotool click 1
    fi
    sleep 0.4
}

# A screenshot of the window once its picture has settled ($shot_settle
# seconds, 1 unless the sourcing script sets it).
shot() {
    sleep "${shot_settle:-1}"
    import -window "$1" "$2" || fail "no screenshot $2"
}

# Mean absolute difference of two pictures, 0 (same) to 1.
picture_difference() {
    compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# The exit question answered Yes by its default button, through the file menu.
exit_program() {
    local window=$1
    # F10 opens "&Файл"; its last item is "В&ыход".
    keys "$window" F10
    keys "$window" Up Return
    local box
    box=$(wait_window Tarvel 10) || fail "no exit question"
    keys "$box" Return
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after the exit question"
    wait "$pid"
    pid=
}

