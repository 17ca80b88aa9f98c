# Shared steps of the end-to-end tests: a private X server, fresh folders for the application, the
# real binary started in them, and waits that poll with a deadline instead of sleeping blindly.
# Sourced by each test, which hands its own arguments (the binary's path and the path of the
# x11_tool helper) to e2e_setup.

set -euo pipefail

APP_PID=
XVFB_PID=
WORK=
KEEP_ON_FAILURE=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The visible windows, one a line: id and name.
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        printf '%s %s\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null || true)"
    done
}

# Fails with message $1 followed by the application's log and the visible windows, which show
# where a step that drives the application's windows went wrong.
fail_showing_app() {
    fail "$1
the application's log:
$(cat "$WORK/app.log" 2>/dev/null)
the visible windows:
$(visible_windows)"
}

note() {
    echo "# $*"
}

e2e_cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$KEEP_ON_FAILURE" ]; then
        e2e_keep_inputs
    fi
    e2e_stop_app
    if [ -n "$XVFB_PID" ]; then
        e2e_end_process "$XVFB_PID" Xvfb
    fi
    if [ -n "$WORK" ]; then
        rm -rf "$WORK"
    fi
    exit "$status"
}

# Ends the application if it still runs.
e2e_stop_app() {
    if [ -n "$APP_PID" ]; then
        e2e_end_process "$APP_PID" 'the application'
        e2e_wait_windows_dropped "$APP_PID"
        APP_PID=
    fi
}

# Waits up to 5 s until the X server has dropped the windows of ended process $1. It does so when
# it comes to the closed connection, and on a busy machine a search for the next start's windows
# may come first and find the old ones.
e2e_wait_windows_dropped() {
    local deadline=$((SECONDS + 5))
    while [ -n "$(xdotool search --pid "$1" 2>/dev/null)" ] && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
    done
}

# Ends child process $1, named $2, with SIGTERM, and with SIGKILL when it still runs 5 s later: a
# close that shows a message never ends by itself.
e2e_end_process() {
    local deadline=$((SECONDS + 5))
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            note "$2 still ran 5 s after SIGTERM; it gets SIGKILL"
            kill -KILL "$1" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null || true
}

# Copies the files the failed case gave the application (kept with keep_copy), what it left in its
# data folder and its log to a folder that outlives the test, and tells where.
e2e_keep_inputs() {
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/orvella-e2e-$(basename "$0" .sh).XXXXXX") || return 0
    cp -a "$WORK/before" "$kept/input" 2>/dev/null || true
    cp -a "$WORK/data" "$kept/data" 2>/dev/null || true
    cp -a "$WORK/app.log" "$kept/" 2>/dev/null || true
    echo "# the failed case's input files, data folder and log are kept in $kept" >&2
}

# Takes the binary's path and that of the x11_tool helper. Creates
# $WORK with the folders the application's environment points at, and starts Xvfb on a display
# number the server picks itself, so tests running side by side never share a server.
e2e_setup() {
    ORVELLA=$1
    X11_TOOL=${2:-}
    [ -x "${ORVELLA:-}" ] || fail "the orvella binary is not at '${ORVELLA:-}'"
    [ -x "$X11_TOOL" ] || fail "the x11_tool helper is not at '$X11_TOOL'"
    local tool
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup"
    done
    WORK=$(mktemp -d)
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM HUP
    mkdir -p "$WORK/runtime" "$WORK/bin"
    chmod 700 "$WORK/runtime"
    DATA_DIR=$WORK/data/Orvella
    OPEN_LOG=$WORK/open.log
    e2e_fresh_folders

    local fifo=$WORK/display-fifo number=
    mkfifo "$fifo"
    # Without -noreset the server resets whenever its last client leaves, as between two starts of
    # the application, and refuses connections until it is done.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    read -r -t 20 number <"$fifo" || true
    [ -n "$number" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$number
    unset XAUTHORITY WAYLAND_DISPLAY

    # Nothing from the caller's desktop session reaches the application.
    APP_ENV=(
        PATH="$WORK/bin:/usr/local/bin:/usr/bin:/bin"
        HOME="$WORK/home"
        LANG=C.UTF-8
        DISPLAY="$DISPLAY"
        QT_QPA_PLATFORM=xcb
        DBUS_SESSION_BUS_ADDRESS=disabled:
        XDG_DATA_HOME="$WORK/data"
        XDG_CONFIG_HOME="$WORK/config"
        XDG_RUNTIME_DIR="$WORK/runtime"
    )
}

# Empties the application's home, data and config folders, the test's files and the log of opened
# entries, so that a test may start the application from scratch more than once.
e2e_fresh_folders() {
    rm -rf "${WORK:?}/home" "$WORK/data" "$WORK/config" "$WORK/files" "$WORK/before" "$OPEN_LOG"
    mkdir -p "$WORK/home" "$WORK/config" "$WORK/files" "$WORK/before" "$DATA_DIR"
}

# Calls each function named, in fresh folders, or only the one named by E2E_CASE when it is set.
e2e_run_cases() {
    local case
    for case in "$@"; do
        [ -z "${E2E_CASE:-}" ] || [ "$case" = "$E2E_CASE" ] || continue
        note "$case"
        e2e_fresh_folders
        "$case"
    done
}

# Puts a stand-in xdg-open first on the application's PATH. Each call appends one line to
# $OPEN_LOG: the clock and the process's start time in clock ticks since boot, then, after tabs,
# the number of arguments and the arguments. The start time is when the application handed the
# entry over, even when a busy machine runs the stand-in itself later.
e2e_stand_in_opener() {
    cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s %s\t%s\t%s\n' "\$(date +%s.%N)" "\$(cut -d' ' -f22 /proc/\$\$/stat)" "\$#" "\$*" >>'$OPEN_LOG'
EOF
    chmod +x "$WORK/bin/xdg-open"
}

# The arguments of each call in $OPEN_LOG, one a line.
opened_arguments() {
    [ -f "$OPEN_LOG" ] || return 0
    cut -f2- "$OPEN_LOG"
}

# As opened_arguments, sorted: without a delay between entries the stand-ins run side by side
# and may log out of order.
opened_arguments_sorted() {
    opened_arguments | LC_ALL=C sort
}

opened_count() {
    if [ -f "$OPEN_LOG" ]; then wc -l <"$OPEN_LOG"; else echo 0; fi
}

# Starts the application in the background; NAME=value words go into its environment. APP_PID is
# the application's own process, as env replaces itself with it.
e2e_start_app() {
    env -i "${APP_ENV[@]}" "$@" "$ORVELLA" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# Prints the id of the visible window whose title is exactly $1, waiting up to $2 seconds for it;
# prints nothing when none appeared in time.
e2e_find_window() {
    local pattern
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
    timeout "$2" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true
}

# As e2e_find_window, waiting up to ${2:-15} seconds, and fails when the window did not appear.
e2e_wait_window() {
    local title=$1 id
    id=$(e2e_find_window "$title" "${2:-15}")
    [ -n "$id" ] || fail_showing_app "no window titled '$title' appeared"
    echo "$id"
}

# Prints the id of the window titled exactly $1 and, after a space, when it was seen shown, in clock
# ticks since boot (the unit of a process's start time), waiting up to $2 seconds (15 by default).
# Started before the window shows, it gives the moment of its showing, as it happens.
e2e_wait_shown() {
    e2e_x11_tool wait-shown "$1" "${2:-15}"
}

# Prints the id of a visible window of the application that is none of the ids after $1 (a
# timeout in seconds), waiting for it to appear.
e2e_wait_new_window() {
    local deadline=$((SECONDS + $1)) id
    shift
    while [ "$SECONDS" -lt "$deadline" ]; do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            case " $* " in
            *" $id "*) ;;
            *)
                echo "$id"
                return 0
                ;;
            esac
        done
        sleep 0.05
    done
    fail_showing_app "no new window appeared besides $*"
}

# Whether window $1 of the application is visible now.
e2e_window_shown() {
    [[ " $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | tr "\n" " ") " == *" $1 "* ]]
}

# Waits until no pop-up of the application holds the pointer or the keyboard. Qt's file-name
# completer lets go of them only a moment after its dialog is unmapped, and a click or key sent
# before that is lost; so does a menu whose item has been chosen.
e2e_wait_input_free() {
    e2e_x11_tool wait-input-free 10
}

# Closes window $1 by its close box, as a window manager would (Alt+F4 and the system menu's Close
# come the same way).
e2e_close_box() {
    e2e_x11_tool close "$1"
}

# Runs x11_tool with the arguments and passes on its output. When it fails, so does the test, with
# the tool's own reason: status 1 is a wait that ran out of time, any other a job it could not do
# (no display, a request the X server refused, wrong arguments).
e2e_x11_tool() {
    local reason status=0
    { reason=$("$X11_TOOL" "$@" 2>&1 >&3); } 3>&1 || status=$?
    case $status in
    0) ;;
    1) fail_showing_app "x11_tool $1 gave up: $reason" ;;
    *) fail_showing_app "x11_tool $1 failed with status $status: $reason" ;;
    esac
}

# Waits until window $1 is no longer visible and the input it may have grabbed is free again.
e2e_wait_window_closed() {
    local deadline=$((SECONDS + ${2:-15}))
    while e2e_window_shown "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || fail_showing_app "window $1 did not close"
        sleep 0.05
    done
    e2e_wait_input_free
}

# Waits up to $1 seconds (15 by default) for the application to end by itself and checks that it
# ended with status $2 (0 by default).
e2e_wait_app_exit() {
    local deadline=$((SECONDS + ${1:-15})) expected=${2:-0} status=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail_showing_app "the application did not end by itself"
        sleep 0.05
    done
    wait "$APP_PID" || status=$?
    e2e_wait_windows_dropped "$APP_PID"
    APP_PID=
    [ "$status" -eq "$expected" ] ||
        fail "the application ended with status $status instead of $expected: $(cat "$WORK/app.log")"
}

e2e_expect_running() {
    kill -0 "$APP_PID" 2>/dev/null || fail "the application has ended: $(cat "$WORK/app.log")"
}

# Waits until file $1 exists and has at least $2 lines.
e2e_wait_lines() {
    local file=$1 lines=$2 deadline=$((SECONDS + ${3:-15}))
    while [ ! -f "$file" ] || [ "$(wc -l <"$file")" -lt "$lines" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$file did not reach $lines lines"
        sleep 0.05
    done
}

# Waits until file $1 exists.
e2e_wait_file() {
    local deadline=$((SECONDS + ${2:-15}))
    while [ ! -e "$1" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$1 did not appear"
        sleep 0.05
    done
}

# Writes the arguments after $1 to file $1, one a line, each ended by CR LF.
write_crlf() {
    local file=$1
    shift
    printf '%s\r\n' "$@" >"$file"
}

# Fails unless file $1 holds exactly the lines after it, each ended by CR LF.
expect_crlf_file() {
    local file=$1
    shift
    write_crlf "$WORK/expected" "$@"
    cmp -s "$file" "$WORK/expected" || fail "$file is not as expected; it holds:
$(od -c "$file" 2>&1 | head -n 40)
instead of:
$(od -c "$WORK/expected" | head -n 40)"
}

# Fails unless file $1 holds the line $2 ended by CR LF.
expect_crlf_line() {
    LC_ALL=C grep -aqxF "$2"$'\r' "$1" || fail "$1 does not hold the line '$2' ended by CR LF; it holds:
$(cat -A "$1" | head -c 4000)"
}

# Fails unless the text $1 equals the text $2; $3 says what was compared.
expect_equal() {
    [ "$1" = "$2" ] || fail "$3 differ; got:
$1
expected:
$2"
}

# Gives window $1 the keyboard; without a window manager nothing else would.
e2e_focus() {
    xdotool windowfocus --sync "$1"
}

e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Width and height of window $1 in pixels, as "W H".
e2e_window_size() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }'
}

# The main button (and the Cancel button in its place during a run) spans the main window's width
# with its middle 42 pixels above the bottom edge; the Add button is the first of the row of
# buttons, its middle 48 pixels from the left and 100 above the bottom, at every window size.
# e2e_click_main_button clicks $2 times (once by default), a tenth of a second apart, and runs the
# xdotool commands after $2 in the same call, so that they follow at once however busy the machine.
# Each step that drives the main window first waits until the input is free: a menu lets go of it
# only after the chosen item's action has run, and so maybe after the outcome a test waited for.
e2e_click_main_button() {
    local size
    e2e_wait_input_free
    read -r -a size <<<"$(e2e_window_size "$1")"
    xdotool mousemove --window "$1" $((size[0] / 2)) $((size[1] - 42)) click --repeat "${2:-1}" --delay 100 1 \
        "${@:3}"
}

e2e_click_add_button() {
    local size
    e2e_wait_input_free
    read -r -a size <<<"$(e2e_window_size "$1")"
    e2e_click "$1" 48 $((size[1] - 100))
}

# Clicks item $2 (counted from 0) of the $3 items of pop-up menu window $1. A click, not a key:
# the menu opens under the mouse pointer, which can make an item current after a key has chosen.
e2e_click_menu_item() {
    local size
    read -r -a size <<<"$(e2e_window_size "$1")"
    e2e_click "$1" $((size[0] / 2)) $((size[1] * (2 * $2 + 1) / (2 * $3)))
}

# Types the keys after $1 in main window $1, the first of them opening a menu. The pointer is moved
# off the place where the menus drop first, so it cannot pick an item by itself.
e2e_menu() {
    local window=$1 size
    shift
    e2e_wait_input_free
    read -r -a size <<<"$(e2e_window_size "$window")"
    xdotool mousemove --window "$window" $((size[0] - 10)) $((size[1] / 2))
    e2e_focus "$window"
    xdotool key "$@"
}

# Opens the File menu of main window $1 from the keyboard and types the keys after $1 in it.
e2e_file_menu() {
    local window=$1
    shift
    e2e_menu "$window" alt+f "$@"
}

# Tools > Options in main window $1; prints the id of the Options dialog.
e2e_open_options() {
    e2e_menu "$1" alt+t o
    e2e_wait_window Options 10
}

# Clicks control $2 (autoRunBox, autoCloseBox, okButton or cancelButton) of Options dialog $1. Without a
# window manager the dialog's window is its client area, at 15 twips to the pixel.
e2e_click_option() {
    case $2 in
    autoRunBox) e2e_click "$1" 30 40 ;;
    autoCloseBox) e2e_click "$1" 30 80 ;;
    okButton) e2e_click "$1" 176 144 ;;
    cancelButton) e2e_click "$1" 264 144 ;;
    *) fail "the Options dialog has no control '$2'" ;;
    esac
}

# Waits for one of the application's message boxes (titled "Orvella") and answers it with Return.
e2e_answer_message_box() {
    local box
    box=$(e2e_wait_window Orvella 10)
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_window_closed "$box"
}

# Fails unless the list in main window $1 is empty: its main button then asks for entries in a
# message box instead of opening any. Needs the stand-in xdg-open.
e2e_expect_empty_list() {
    local opened
    opened=$(opened_count)
    e2e_click_main_button "$1"
    e2e_answer_message_box
    [ "$(opened_count)" -eq "$opened" ] || fail "entries were opened from a list that should be empty"
}

# Chooses item $2 (0 File(s), 2 URL) of the Add button's menu in main window $1, types $4 into the
# dialog titled $3 that it opens, and presses Return there.
e2e_add_typed() {
    local main=$1 menu dialog
    e2e_click_add_button "$main"
    menu=$(e2e_wait_new_window 10 "$main")
    e2e_click_menu_item "$menu" "$2" 3
    dialog=$(e2e_wait_window "$3" 10)
    e2e_focus "$dialog"
    xdotool type --delay 2 "$4"
    xdotool key Return
    e2e_wait_window_closed "$dialog"
}

# Add > File(s): the application's own (non-native) file dialog, with the full path $2 typed
# into its file name box.
e2e_add_file() { e2e_add_typed "$1" 0 Open "$2"; }

# Add > URL: the address $2 typed after the "https://" the dialog offers.
e2e_add_url() { e2e_add_typed "$1" 2 URL "$2"; }

# The file: URL the application hands to xdg-open for local path $1: every byte but the
# unreserved characters and those a path keeps as they are is percent-encoded.
file_url() {
    local path=$1 out='' byte i
    local LC_ALL=C
    for ((i = 0; i < ${#path}; i++)); do
        byte=${path:i:1}
        case $byte in
        [A-Za-z0-9._~/!\$\&\'\(\)\*+,\;=:@-]) out+=$byte ;;
        *) out+=$(printf '%%%02X' "'$byte") ;;
        esac
    done
    printf 'file://%s' "$out"
}

# Keeps a copy of file $1 in $WORK/before under the name $2, to compare with what is left later;
# a test that sets KEEP_ON_FAILURE keeps these copies beyond a failure too.
keep_copy() {
    cp -p "$1" "$WORK/before/$2"
}

# The helpers after the binary and x11_tool on the command line of the tests that read message boxes
# and break files: the clipboard reader and the library that fails a read (see CMakeLists.txt).
e2e_take_helpers() {
    CLIPBOARD_TEXT=${3:-}
    READ_FAULT_LIBRARY=${4:-}
    [ -x "$CLIPBOARD_TEXT" ] || fail "the clipboard_text helper is not at '$CLIPBOARD_TEXT'"
    [ -f "$READ_FAULT_LIBRARY" ] || fail "the read_fault library is not at '$READ_FAULT_LIBRARY'"
}

# Commands that e2e_start_launched puts before the binary (env, setpriv, prlimit: each replaces
# itself with the next, so APP_PID is still the application's own process), and its arguments.
APP_LAUNCHER=()
APP_ARGS=()

# As e2e_start_app, through APP_LAUNCHER and with APP_ARGS.
e2e_start_launched() {
    local binary=$ORVELLA
    {
        printf '#!/bin/bash\nexec'
        printf ' %q' "${APP_LAUNCHER[@]}" "$binary" "${APP_ARGS[@]}"
        printf '\n'
    } >"$WORK/launch-orvella"
    chmod 755 "$WORK/launch-orvella"
    ORVELLA=$WORK/launch-orvella
    e2e_start_app "$@"
    ORVELLA=$binary
}

# The owner (user:group) given to what the application must own when the tests run as root and the
# application as nobody, so that file permissions hold for it; empty when the tests run as a user
# for whom they hold already, who then runs the application too.
APP_OWNER=

AS_APP_USER=()

e2e_app_as_nobody_when_root() {
    [ "$(id -u)" -eq 0 ] || return 0
    APP_OWNER=$(id -u nobody):$(id -g nobody)
    AS_APP_USER=(setpriv --reuid="${APP_OWNER%:*}" --regid="${APP_OWNER#*:}" --clear-groups)
    chmod 755 "$WORK"
    "${AS_APP_USER[@]}" test -x "$WORK" || fail "nobody cannot enter $WORK: set TMPDIR to a folder anyone may enter"
    ORVELLA=$(e2e_reachable_by_app "$ORVELLA")
    # The runtime folder must be the user's own, or Qt complains in the log.
    mkdir -p "$WORK/app-runtime"
    chmod 700 "$WORK/app-runtime"
    chown "$APP_OWNER" "$WORK/app-runtime"
    APP_LAUNCHER+=(env "XDG_RUNTIME_DIR=$WORK/app-runtime" "${AS_APP_USER[@]}")
}

# Prints the path of file $1, or that of a copy in $WORK when the application's user cannot read it
# where it is (a build folder below a private home).
e2e_reachable_by_app() {
    if [ -z "$APP_OWNER" ] || "${AS_APP_USER[@]}" test -r "$1"; then
        printf '%s\n' "$1"
        return
    fi
    mkdir -p "$WORK/reachable"
    cp -p "$1" "$WORK/reachable/"
    printf '%s\n' "$WORK/reachable/$(basename "$1")"
}

# Gives the files and folders named to the application's user (see APP_OWNER).
e2e_give_to_app() {
    [ -z "$APP_OWNER" ] || chown -R "$APP_OWNER" "$@"
}

# Makes the text of the application's message boxes selectable with the mouse, which is what lets
# e2e_message_text copy it: a style sheet on the command line that changes nothing else.
e2e_selectable_messages() {
    printf '%s\n' 'QMessageBox { messagebox-text-interaction-flags: 1; }' >"$WORK/selectable-messages.qss"
    chmod 644 "$WORK/selectable-messages.qss"
    APP_ARGS+=(-stylesheet "$WORK/selectable-messages.qss")
}

# Prints the text of message box $1: a click on it and Ctrl+A, Ctrl+C copy it to the clipboard.
# The text of an earlier box may still be there, so it waits for another, as long as a busy
# application under the sanitizers may take to copy it.
e2e_message_text() {
    local box=$1 size former text deadline=$((SECONDS + 60))
    former=$("$CLIPBOARD_TEXT" 1 2>/dev/null || true)
    read -r -a size <<<"$(e2e_window_size "$box")"
    e2e_focus "$box"
    xdotool mousemove --window "$box" $((size[0] / 2)) 15 click 1 key ctrl+a ctrl+c
    until text=$("$CLIPBOARD_TEXT" 2>/dev/null) && [ -n "$text" ] && [ "$text" != "$former" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail_showing_app "the text of message box $box could not be copied"
        sleep 0.05
    done
    printf '%s\n' "$text"
}

# Fails unless message box $1 says each of the texts after it.
e2e_expect_message_says() {
    local box=$1 text part
    shift
    text=$(e2e_message_text "$box")
    for part in "$@"; do
        [[ $text == *"$part"* ]] || fail "the message box does not say '$part'; it says:
$text"
    done
}
