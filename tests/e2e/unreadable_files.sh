#!/usr/bin/env bash
# Files that exist but cannot be read. A default list without read permission, or one whose read
# fails part way, is named in a message at the start and is not written over, whether the
# application ends with File > Exit, SIGTERM or SIGINT; changed, File > Exit asks first, and a
# signal writes nothing, says so on standard error and ends with status 1. A settings.ini that
# cannot be read is named at the start, nothing runs by itself, and the file stays as it was.
# As root, the application runs as nobody, for whom file permissions hold.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_take_helpers "$@"
e2e_stand_in_opener
e2e_app_as_nobody_when_root
e2e_selectable_messages

LIST=$DATA_DIR/Untitled.orvl
# NAME=value words for the application's environment that make its read of the list fail.
FAULT_ENV=()

# Settings that start nothing by themselves and already hold what a close stores, so that only the
# list could be written. The data folder and the stand-in's log are the application's.
prepare_data_folder() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=0' \
        '[CurrentFile]' 'File=Untitled'
    touch "$OPEN_LOG"
    e2e_give_to_app "$WORK/data" "$WORK/home" "$WORK/config" "$OPEN_LOG"
}

MAIN=
# The application, just started, must name the default list in a message saying each text given;
# answers it. MAIN is the main window that shows then.
answer_the_list_message() {
    local box
    box=$(e2e_wait_window Orvella 30)
    e2e_expect_message_says "$box" "\"$LIST\"" "$@"
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_window_closed "$box"
    MAIN=$(e2e_wait_window 'Default - Tavrin Orvella')
}

# Keeps a copy of file $1 under the name $2 (see keep_copy), then gives it mode $3 and notes its
# owner and mode.
keep_then_chmod() {
    keep_copy "$1" "$2"
    chmod "$3" "$1"
    stat -c '%u %a' "$1" >"$WORK/before/$2.owner-and-mode"
}

# Fails unless file $1 has the bytes, owner and mode kept by keep_then_chmod under the name $2.
expect_kept() {
    local mode
    mode=$(stat -c %a "$1")
    expect_equal "$(stat -c '%u %a' "$1")" "$(cat "$WORK/before/$2.owner-and-mode")" "the owner and mode of $1"
    # A test run by a user other than root reads it only with the permission given back for a moment.
    [ -r "$1" ] || chmod u+r "$1"
    cmp -s "$1" "$WORK/before/$2" || fail "$1 was written over; it holds $(wc -c <"$1") bytes:
$(head -c 300 "$1" | od -c | head -n 8)"
    chmod "$mode" "$1"
}

expect_list_unchanged() {
    expect_kept "$LIST" Untitled.orvl
}

# Starts the application three times and ends it with File > Exit, SIGTERM and SIGINT in turn: the
# list, unchanged, is not written. The texts given are those the message at the start must say.
list_kept_through_every_close() {
    local close
    for close in exit TERM INT; do
        note "closed by $close"
        e2e_start_launched "${FAULT_ENV[@]}"
        answer_the_list_message "$@"
        if [ "$close" = exit ]; then
            e2e_file_menu "$MAIN" e
        else
            kill -"$close" "$APP_PID"
        fi
        e2e_wait_app_exit
        expect_list_unchanged
    done
    [ "$(opened_count)" -eq 0 ] || fail "entries were opened: $(opened_arguments)"
}

unreadable_default_list() {
    write_crlf "$LIST" 'https://example.org/one' 'https://example.org/two'
    prepare_data_folder
    keep_then_chmod "$LIST" Untitled.orvl 200
    list_kept_through_every_close 'cannot be read' 'Permission denied'
}

# 20,000 entries, of which the 4th read of the file gets an input/output error.
default_list_cut_by_a_read_error() {
    awk 'BEGIN { for (i = 0; i < 20000; i++) printf "https://example.org/entries/%05d\r\n", i }' >"$LIST"
    prepare_data_folder
    keep_then_chmod "$LIST" Untitled.orvl 644
    # The sanitizers' runtime wants to be loaded first, which a preloaded library comes before.
    FAULT_ENV=(LD_PRELOAD="$(e2e_reachable_by_app "$READ_FAULT_LIBRARY")" READ_FAULT_SUFFIX=/Untitled.orvl
        READ_FAULT_AT=4 ASAN_OPTIONS=verify_asan_link_order=0)
    list_kept_through_every_close 'could not be read whole' 'Input/output error'
    FAULT_ENV=()
}

# An entry added to the unreadable list: File > Exit asks, and Stay keeps the window; SIGTERM then
# writes nothing and tells the lost change on standard error.
changed_unreadable_list() {
    local box
    write_crlf "$LIST" 'https://example.org/one'
    prepare_data_folder
    keep_then_chmod "$LIST" Untitled.orvl 200
    e2e_start_launched
    answer_the_list_message 'cannot be read'
    e2e_add_url "$MAIN" example.org/added
    e2e_file_menu "$MAIN" e
    box=$(e2e_wait_window Orvella 10)
    e2e_expect_message_says "$box" "\"$LIST\"" 'If you close without saving, the changes to the list are lost.'
    e2e_focus "$box"
    xdotool key Escape
    e2e_wait_window_closed "$box"
    e2e_expect_running
    e2e_window_shown "$MAIN" || fail "the main window closed although Stay was chosen"
    expect_list_unchanged
    kill -TERM "$APP_PID"
    e2e_wait_app_exit 15 1
    grep -qF "orvella: The changes to the list were not saved: the list file \"$LIST\"" "$WORK/app.log" ||
        fail "standard error does not tell the lost change: $(cat "$WORK/app.log")"
    expect_list_unchanged
}

# settings.ini of another user (root, mode 0600), holding both options clear; a test run by a user
# other than root has no such file and takes the read permission from its own (mode 0200).
unreadable_settings() {
    local box main deadline
    write_crlf "$LIST" 'https://example.org/one' 'https://example.org/two'
    prepare_data_folder
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0'
    if [ -n "$APP_OWNER" ]; then
        chown 0:0 "$DATA_DIR/settings.ini"
        keep_then_chmod "$DATA_DIR/settings.ini" settings.ini 600
    else
        keep_then_chmod "$DATA_DIR/settings.ini" settings.ini 200
    fi
    e2e_start_launched
    box=$(e2e_wait_window Orvella 30)
    e2e_expect_message_says "$box" "\"$DATA_DIR/settings.ini\"" 'cannot be read' 'Permission denied'
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_window_closed "$box"
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    # The automatic run would start 2.5 s after the start; 10 s leave a loaded machine room for it.
    deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        e2e_expect_running
        [ "$(opened_count)" -eq 0 ] || fail "the list ran by itself: $(opened_arguments)"
        sleep 0.2
    done
    e2e_file_menu "$main" e
    e2e_wait_app_exit
    expect_kept "$DATA_DIR/settings.ini" settings.ini
}

e2e_run_cases unreadable_default_list default_list_cut_by_a_read_error changed_unreadable_list unreadable_settings
