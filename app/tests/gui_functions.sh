# Shell functions the GUI drives share: the drive's set-up, finding and
# waiting for windows by their UTF-8 names, real keys and clicks (xdotool),
# screenshots, picture comparison and the confirmed exit. gui_drive_setup
# sets $out (the drive's output folder); the drive keeps $pid (the program's
# process while it runs).

# The drive's opening, from its command line "<program> [<helper>...]
# <output folder>": $program and $out as absolute paths; the skip (77)
# without a display or, unless --display-only, without xdotool and
# ImageMagick; the output folder made (emptied first with --fresh) and
# $XDG_DATA_HOME, a data folder of the drive's own under it, fresh each run:
# a recovery copy an earlier run left would greet the start with its
# question.
# Unless --bare, the drive runs under a window manager (openbox), as users'
# desktops do; at its end (however it ends) the window manager stops and the
# drive fails if the toolkit's assertion box ("tarvel") showed or an output
# of the program or its log holds an assertion.
# Usage: gui_drive_setup [--fresh] [--display-only] [--bare] <data folder name> "$@"
gui_drive_setup() {
    local fresh=no tools=yes manager=yes
    while [ $# -gt 0 ]; do
        case $1 in
        --fresh) fresh=yes ;;
        --display-only) tools=no ;;
        --bare) manager=no ;;
        *) break ;;
        esac
        shift
    done
    local data_folder=$1
    shift
    program=$(readlink -f "$1")
    out=${!#}
    pid=
    if [ "$tools" = yes ]; then
        if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
            echo "no DISPLAY, xdotool or ImageMagick: skipped"
            exit 77
        fi
    elif [ -z "${DISPLAY:-}" ]; then
        echo "no DISPLAY: skipped"
        exit 77
    fi
    if [ "$fresh" = yes ]; then
        rm -rf "$out"
    fi
    mkdir -p "$out"
    out=$(readlink -f "$out")
    export XDG_DATA_HOME="$out/$data_folder"
    rm -rf "$XDG_DATA_HOME"
    drive_logs_since=$(mktemp /tmp/tarvel-drive-XXXXXX)
    trap gui_drive_end EXIT
    # A drive stopped from outside (a timeout) still stops what it started.
    trap 'exit 143' TERM INT
    if [ "$manager" = yes ]; then
        start_window_manager || { echo "FAIL: no window manager on $DISPLAY"; exit 1; }
    fi
    watch_for_assertion_box &
    assertion_watch_pid=$!
}

# The id of the X window that manages the display's windows; empty without
# a window manager.
# A display that is never reset keeps the root's mark of a window manager
# that has ended: the mark counts only while its window is still there.
window_manager_window() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$id" ] && xwininfo -id "$id" >/dev/null 2>&1 && echo "$id"
    return 0
}

# openbox on the drive's display, once it manages windows; a window manager
# already there (a desktop the drive runs on) is used as it is. A display
# that is resetting (an X server whose last client just left) refuses
# connections for a moment: openbox is started again, up to five times.
start_window_manager() {
    wm_pid=
    [ -n "$(window_manager_window)" ] && return 0
    if ! command -v openbox >/dev/null; then
        echo "openbox is not installed (make deps)" >&2
        return 1
    fi
    local attempt i
    for attempt in 1 2 3 4 5; do
        openbox --sm-disable >"$out/openbox.log" 2>&1 &
        wm_pid=$!
        for i in $(seq 1 100); do
            [ -n "$(window_manager_window)" ] && return 0
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
        sleep 1
    done
    cat "$out/openbox.log" >&2
    return 1
}

# The toolkit's assertion box: a managed window with the program's name as
# its caption (GTK's hidden leader windows and the menus' pop-up windows,
# which the window manager does not manage, bear that name too).
assertion_box() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | grep -F '"tarvel": ' | awk '{print $1}'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" &&
            xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: no"; then
            echo "$id"
            return
        fi
    done
}

watch_for_assertion_box() {
    while sleep 0.5; do
        if [ -n "$(assertion_box)" ]; then
            echo "the toolkit's assertion box \"tarvel\" appeared" >"$drive_logs_since.box"
            return
        fi
    done
}

# The drive's files that tell of an assertion: the program's outputs and its
# log, written since the drive began.
assertion_lines() {
    find "$out" -maxdepth 3 \( -name '*.log' -o -name app_log.txt \) -newer "$drive_logs_since" \
        ! -name 'openbox.log' ! -name '*fixture*' -print0 2>/dev/null |
        xargs -0 -r grep -iH 'assert' 2>/dev/null
}

gui_drive_end() {
    local status=$?
    trap - EXIT
    [ -n "${assertion_watch_pid:-}" ] && kill "$assertion_watch_pid" 2>/dev/null
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    local found=
    if [ -s "$drive_logs_since.box" ]; then
        found=$(cat "$drive_logs_since.box")
    elif [ -n "$(assertion_box)" ]; then
        found="the toolkit's assertion box \"tarvel\" is open"
    fi
    local lines
    lines=$(assertion_lines)
    [ -n "$lines" ] && found="${found:+$found; }assertions in the program's output or log:
$lines"
    stop_private_cupsd
    if [ -n "${wm_pid:-}" ]; then
        kill -TERM "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
        wm_pid=
    fi
    rm -f "$drive_logs_since" "$drive_logs_since.box"
    if [ -n "$found" ]; then
        echo "FAIL: $found"
        [ "$status" -eq 0 ] && status=1
    fi
    exit "$status"
}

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

# Waits for the work behind the wait box ("Идут расчеты. Пожалуйста
# ждите...") to end: up to $1 seconds (default 15) for the box to show, as it
# shows only once the command has got past its questions (slowly in a
# sanitized build), then up to two minutes until it has stayed away for two
# seconds (it may leave and come back between the steps of a long command).
# Fails (1) if the box stays.
wait_work_done() {
    local box="Идут расчеты. Пожалуйста ждите..." i away=0
    for i in $(seq 1 $((${1:-15} * 5))); do
        [ -n "$(find_window "$box")" ] && break
        sleep 0.2
    done
    for i in $(seq 1 600); do
        if [ -n "$(find_window "$box")" ]; then
            away=0
        else
            away=$((away + 1))
            [ "$away" -ge 10 ] && return 0
        fi
        sleep 0.2
    done
    return 1
}

# Keys to the window, made the active one first as a user's click would
# (under a window manager through it, which may have given another window of
# the program the focus), as real XTEST input.
keys() {
    if [ -n "$(window_manager_window)" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
    else
        xdotool windowfocus --sync "$1" 2>/dev/null
    fi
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

# A menu of the main window ($main) by its title's place, then its item.
menu_item() {
    click_at "$main" "$1" 12
    xdotool mousemove --window "$main" "$2" "$3" click 1
    sleep 0.6
}

# A screenshot of the window once its picture has settled ($shot_settle
# seconds, 1 unless the sourcing script sets it).
shot() {
    sleep "${shot_settle:-1}"
    import -window "$1" "$2" || fail "no screenshot $2"
}

# The window's place on the screen as an ImageMagick crop: "WxH+X+Y".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { printf "%dx%d+%d+%d", w, h, x, y }'
}

# A screenshot of the window as the screen shows it, with the windows over it
# (the editors' side panels are windows of their own): a picture of the
# window alone leaves them black.
shot_as_seen() {
    sleep "${shot_settle:-1}"
    import -window root -crop "$(window_geometry "$1")" +repage "$2" || fail "no screenshot $2"
}

# The main window's view: the GL canvas, the one child window GTK gives an X
# window of its own ("WxH+X+Y" on the screen, as window_geometry).
view_geometry() {
    local id best= area best_area=0 geometry
    for id in $(xwininfo -id "$1" -tree | awk '/^ +0x[0-9a-f]+ / { print $1 }'); do
        geometry=$(window_geometry "$id")
        IFS='x+' read -r w h _ _ <<<"$geometry"
        area=$((w * h))
        if [ "$area" -gt "$best_area" ] && xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
            best=$geometry
            best_area=$area
        fi
    done
    echo "$best"
}

# The main window opens maximised: the window manager says so (within
# fifteen seconds of its appearing, a loaded machine's pace), and the window
# fills the screen's width.
check_maximised() {
    local state screen_width width i
    for i in $(seq 1 75); do
        state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
        [[ $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] && break
        sleep 0.2
    done
    # The view takes its size in the next passes of the program's loop.
    sleep 0.5
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
        fail "the main window is not maximised ($state)"
    screen_width=$(xwininfo -root | awk '/Width:/ { print $2 }')
    IFS='x+' read -r width _ _ _ <<<"$(window_geometry "$1")"
    [ "$width" -ge $((screen_width - 8)) ] || fail "the maximised window is $width px wide on a $screen_width px screen"
}

# A panel floats within the main window's view: never over the menu bar or
# the toolbars. Usage: check_over_view <panel window> <main window> <name>
check_over_view() {
    local vw vh vx vy pw ph px py
    IFS='x+' read -r vw vh vx vy <<<"$(view_geometry "$2")"
    IFS='x+' read -r pw ph px py <<<"$(window_geometry "$1")"
    [ -n "$vw" ] || fail "no view in the main window"
    if [ "$px" -lt "$vx" ] || [ "$py" -lt "$vy" ] || [ $((px + pw)) -gt $((vx + vw)) ] ||
        [ $((py + ph)) -gt $((vy + vh)) ]; then
        fail "$3 (${pw}x$ph+$px+$py) is not within the view (${vw}x$vh+$vx+$vy)"
    fi
}

# Mean absolute difference of two pictures, 0 (same) to 1.
picture_difference() {
    compare -metric MAE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# The main window's caption for the project file $1 (empty for a project
# without one), with the mark of unsaved changes when $2 is "changed":
# "дом.tvp — Tarvel", "*Без имени — Tarvel".
caption_of() {
    local name="Без имени"
    [ -n "$1" ] && name=$(basename "$1")
    [ "${2:-}" = changed ] && name="*$name"
    echo "$name — Tarvel"
}

# The save question ("Сохранить изменения в проекте «…»?") answered by keys:
# save (Return, its default), cancel (Escape) or discard ("Не сохранять",
# first of the buttons "Не сохранять", "Отмена", "Сохранить").
answer_save_question() {
    local box=$1 answer=$2
    case $answer in
    save) keys "$box" Return ;;
    cancel) keys "$box" Escape ;;
    discard) keys "$box" shift+Tab shift+Tab space ;;
    *) fail "no answer \"$answer\" to the save question" ;;
    esac
}

# A new wall profile with the dialog's defaults, made the active one in the
# "Библиотека профилей" that a new project's first Ctrl+R opens.
# Usage: make_wall_profile <library window>
make_wall_profile() {
    local library=$1 parameters
    keys "$library" Return
    parameters=$(wait_window "Параметры профиля" 5) || fail "\"Добавить\" opened no \"Параметры профиля\""
    keys "$parameters" Return
    wait_gone "Параметры профиля" || fail "\"Параметры профиля\" stayed open"
    keys "$library" Escape
    wait_gone "Библиотека профилей" || fail "\"Библиотека профилей\" stayed open"
}

# The first Ctrl+R of a project without a wall profile: the program says a
# profile is needed, then opens the library; prints the library's id.
first_wall_tool() {
    local needed
    keys "$main" ctrl+r
    needed=$(wait_window "Tarvel" 5) || fail "Ctrl+R without a profile did not say that one is needed"
    keys "$needed" Return
    wait_gone "Tarvel" || fail "the message that a profile is needed stayed open"
    wait_window "Библиотека профилей" "${1:-5}" || fail "Ctrl+R opened no \"Библиотека профилей\""
}

# A box of walls 9 x 6 m in the main window $main: its first corner by
# Shift+click, the second typed.
draw_box() {
    local position
    keys "$main" ctrl+r
    click_at "$main" 300 500 shift
    click_at "$main" 400 400 ctrl
    position=$(wait_window "Введите точные значения" 5) || fail "Ctrl+click asked no position"
    keys "$position" ctrl+a
    type_text 9000
    keys "$position" Tab ctrl+a
    type_text 6000
    keys "$position" Return
    wait_gone "Введите точные значения" || fail "the position dialog stayed open"
}

# Waits up to $1 seconds for the program to end.
wait_for_end() {
    for _ in $(seq 1 $(($1 * 5))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && return 1
    wait "$pid"
    pid=
}

# Exit through the file menu. With unsaved changes the program asks first;
# the question is answered as $2 says (discard unless told).
exit_program() {
    local window=$1 answer=${2:-discard} box=
    # F10 opens "&Файл"; its last item is "В&ыход".
    keys "$window" F10
    keys "$window" Up Return
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        box=$(find_window Tarvel)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] && answer_save_question "$box" "$answer"
    wait_for_end 10 || fail "the program did not end after Exit"
}

# The program started on the project file $1, its output into $2: $pid, and
# $main once the main window captioned with the file's name is up and
# maximised. An empty $1 starts it without a file, on a new project
# ("Без имени").
start_on_project() {
    "$program" ${1:+"$1"} >"$2" 2>&1 &
    pid=$!
    main=$(wait_window "$(caption_of "$1")") || fail "no main window \"$(caption_of "$1")\""
    check_maximised "$main"
}

# F7: the main window's 3D view, shot into $1 once its picture has settled,
# which takes a little longer than a 2D editor's (two seconds at least).
show_3d() {
    keys "$main" F7
    local shot_settle=$((${shot_settle:-1} > 2 ? ${shot_settle:-1} : 2))
    shot "$main" "$1"
}

# Back to the plan by the selector toolbar's plan button (the second on the
# left): in the 3D view the keys steer the camera.
plan_by_button() {
    click_at "$main" 22 122
}


# A cupsd of the drive's own with a cups-pdf queue named $1, the default:
# configuration and spool in a temporary folder, reachable only through a
# local socket that CUPS_SERVER names for the program started after it.
# Nothing of the machine's own CUPS setup is touched. Non-zero with a reason
# on stderr when cupsd or cups-pdf is missing or the daemon does not start.
start_private_cupsd() {
    local queue=$1 ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd i
    if [ ! -x /usr/sbin/cupsd ] || [ ! -r "$ppd" ] || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
        echo "cupsd or cups-pdf is not installed" >&2
        return 1
    fi
    cupsd_root=$(mktemp -d /tmp/tarvel-cupsd-XXXXXX) || return 1
    mkdir -p "$cupsd_root"/{cache,state,spool,log,tmp}
    # The filters run as lp: they need the folders on the way and a temp
    # folder they may write.
    chmod 0755 "$cupsd_root"
    chmod 01777 "$cupsd_root/tmp"
    cat >"$cupsd_root/cups-files.conf" <<CONF
ServerRoot $cupsd_root
RequestRoot $cupsd_root/spool
CacheDir $cupsd_root/cache
StateDir $cupsd_root/state
TempDir $cupsd_root/tmp
ErrorLog $cupsd_root/log/error_log
AccessLog $cupsd_root/log/access_log
PageLog $cupsd_root/log/page_log
User lp
Group lp
SystemGroup root
CONF
    cat >"$cupsd_root/cupsd.conf" <<CONF
Listen $cupsd_root/cups.sock
Browsing No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    /usr/sbin/cupsd -f -c "$cupsd_root/cupsd.conf" -s "$cupsd_root/cups-files.conf" \
        >"$cupsd_root/log/stdout" 2>&1 &
    cupsd_pid=$!
    # The daemon needs a moment to read its configuration and listen.
    for i in $(seq 1 100); do
        [ -S "$cupsd_root/cups.sock" ] && break
        if ! kill -0 "$cupsd_pid" 2>/dev/null; then
            echo "cupsd ended at start: $(cat "$cupsd_root/log/stdout")" >&2
            return 1
        fi
        sleep 0.1
    done
    [ -S "$cupsd_root/cups.sock" ] || { echo "cupsd did not open its socket" >&2; return 1; }
    export CUPS_SERVER="$cupsd_root/cups.sock"
    # The queue's PostScript made by Ghostscript turns the reports' embedded
    # TrueType text into Type 3 glyphs that no reader maps back to letters;
    # pdftocairo keeps the fonts, so the printed file's words can be read.
    if ! lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo \
        >"$cupsd_root/log/lpadmin" 2>&1 || ! lpadmin -d "$queue" >>"$cupsd_root/log/lpadmin" 2>&1; then
        echo "lpadmin failed: $(cat "$cupsd_root/log/lpadmin")" >&2
        return 1
    fi
}

stop_private_cupsd() {
    [ -n "${cupsd_pid:-}" ] || return 0
    kill -TERM "$cupsd_pid" 2>/dev/null
    for _ in $(seq 1 50); do
        kill -0 "$cupsd_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    cupsd_pid=
    rm -rf "$cupsd_root"
}

# cups-pdf writes every queue's jobs into the submitting user's ~/PDF and
# names them by job number, which every private daemon starts at 1: the
# drive holds the lock the C++ printing tests take (an flock on
# ~/PDF/.tarvel-tests.lock) from submitting its jobs until it has taken
# their files. The lock is descriptor 9; children started under it inherit
# it, so only waiting is done while it is held.
pdf_folder="$HOME/PDF"
take_pdf_lock() {
    mkdir -p "$pdf_folder"
    exec 9<>"$pdf_folder/.tarvel-tests.lock"
    flock 9
}

release_pdf_lock() {
    exec 9>&-
}

# Waits (up to $1 seconds) until the private daemon has no job left and
# at least one done, then prints, oldest first, the PDF files of ~/PDF
# newer than the marker file $2: as many as jobs were completed, or
# nothing.
printed_pdfs() {
    local limit=$1 marker=$2 done_jobs files i
    for i in $(seq 1 $((limit * 5))); do
        if [ -z "$(lpstat -o 2>/dev/null)" ]; then
            done_jobs=$(lpstat -W completed -o 2>/dev/null | wc -l)
            if [ "$done_jobs" -gt 0 ]; then
                files=$(find "$pdf_folder" -maxdepth 1 -name '*.pdf' -newer "$marker" -printf '%T@ %p\n' |
                    sort -n | cut -d' ' -f2-)
                if [ -n "$files" ] && [ "$(wc -l <<<"$files")" -eq "$done_jobs" ]; then
                    echo "$files"
                    return 0
                fi
            fi
        fi
        sleep 0.2
    done
    return 1
}

# Types a path into a save dialog and confirms it, then waits up to ten
# seconds for the file to be written. The chooser's completion may take the
# first Return, so a dialog still open gets a second one.
# Usage: save_as <save dialog window> <path> <what the dialog saves>
save_as() {
    local box=$1 path=$2 what=$3
    keys "$box" ctrl+a
    type_text "$path"
    keys "$box" Return
    sleep 1
    [ -n "$(find_window "Сохранить как")" ] && keys "$box" Return
    wait_gone "Сохранить как" || fail "the save dialog of $what stayed open"
    for _ in $(seq 1 50); do
        [ -s "$path" ] && break
        sleep 0.2
    done
}
