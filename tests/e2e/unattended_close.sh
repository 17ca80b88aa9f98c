#!/usr/bin/env bash
# Closes with nobody there never wait, and closes with someone there ask. SIGTERM during a message
# at the start ends the process without writing anything; SIGTERM with a data folder the application
# cannot write ends it too, with the failure on standard error and status 1, the files as they were.
# The automatic close after a run asks about a changed named list as File > Exit does, and waits
# for the answer. As root, the application runs as nobody, for whom file permissions hold.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_take_helpers "$@"
e2e_stand_in_opener
e2e_app_as_nobody_when_root
e2e_selectable_messages

# A test run by a user other than root takes the write permission from its own files; lib.sh's
# clean-up could not remove them otherwise.
give_write_permission_back_then_clean_up() {
    local status=$?
    set +e
    chmod -R u+w "$WORK" 2>/dev/null || true
    (exit "$status")
    e2e_cleanup
}
trap give_write_permission_back_then_clean_up EXIT

LIST=$DATA_DIR/Untitled.orvl

# Writes settings that do not run the list by themselves and hold what a close stores: the list
# file in use is $1 (the default list when not given), auto-close is $2 (clear when not given).
# Gives the folders to the application and keeps a copy of every file in the data folder.
prepare_folders() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' "chkAutoClose=${2:-0}" '[Delay]' \
        'updownDelay=0' '[CurrentFile]' "File=${1:-Untitled}"
    touch "$OPEN_LOG"
    e2e_give_to_app "$WORK/data" "$WORK/home" "$WORK/config" "$WORK/files" "$OPEN_LOG"
    cp -p "$DATA_DIR"/* "$WORK/before/"
}

# Fails unless the data folder holds the files kept by prepare_folders, as they were, and no more.
expect_data_folder_unchanged() {
    local file
    expect_equal "$(ls -A "$DATA_DIR")" "$(ls -A "$WORK/before")" "the files in the data folder"
    for file in "$WORK/before"/*; do
        cmp -s "$file" "$DATA_DIR/${file##*/}" || fail "${file##*/} changed; it holds:
$(head -c 300 "$DATA_DIR/${file##*/}" | od -c | head -n 8)"
    done
}

# 33,000 entries, more than a list holds, give a message while the application starts.
sigterm_during_a_start_up_message() {
    local box started ended
    awk 'BEGIN { for (i = 0; i < 33000; i++) printf "https://example.org/entries/%05d\r\n", i }' >"$LIST"
    prepare_folders
    e2e_start_launched
    box=$(e2e_wait_window Orvella 30)
    e2e_expect_message_says "$box" "\"$LIST\"" 'holds more than 32767 entries'
    started=$(date +%s.%N)
    kill -TERM "$APP_PID"
    # A close that waits for the message to be answered never ends; 15 s tell that apart from a
    # slow end on a loaded machine.
    e2e_wait_app_exit 15
    ended=$(date +%s.%N)
    note "seconds from SIGTERM to the end: $(awk -v s="$started" -v e="$ended" 'BEGIN { printf "%.2f", e - s }')"
    expect_data_folder_unchanged
}

# The data folder and its files belong to root (a test run by another user makes them read-only).
sigterm_with_an_unwritable_data_folder() {
    local main
    write_crlf "$LIST" 'https://example.org/one'
    prepare_folders
    if [ -n "$APP_OWNER" ]; then
        chown -R 0:0 "$WORK/data"
    else
        chmod -R a-w "$WORK/data"
    fi
    e2e_start_launched
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" example.org/added
    kill -TERM "$APP_PID"
    e2e_wait_app_exit 15 1
    grep -qF "orvella: The list could not be saved to \"$LIST\"" "$WORK/app.log" ||
        fail "standard error does not tell the failed save: $(cat "$WORK/app.log")"
    expect_data_folder_unchanged
    chmod -R u+w "$WORK/data"
}

# Auto-close ticked, a delay of 0, and an entry added to the named list in use: the run's end asks
# whether to save, and the application waits for the answer; Save then writes the list and ends.
auto_close_asks_about_a_changed_named_list() {
    local list=$WORK/files/mine.orvl main box deadline
    write_crlf "$list" 'https://example.org/saved'
    prepare_folders "$list" 1
    e2e_start_launched
    main=$(e2e_wait_window 'mine.orvl - Tavrin Orvella')
    e2e_add_url "$main" example.org/added
    e2e_click_main_button "$main"
    box=$(e2e_wait_window Orvella 15)
    e2e_expect_message_says "$box" "The list \"$list\" has changes that are not saved."
    e2e_wait_lines "$OPEN_LOG" 2
    expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' https://example.org/added https://example.org/saved)" \
        "the entries the run opened"
    # The old automatic close ended the process 0.3 s after the run; 3 s show that it now waits.
    deadline=$((SECONDS + 3))
    while [ "$SECONDS" -lt "$deadline" ]; do
        e2e_expect_running
        e2e_window_shown "$box" || fail_showing_app "the question closed without an answer"
        sleep 0.2
    done
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_app_exit
    expect_crlf_file "$list" https://example.org/saved https://example.org/added
}

e2e_run_cases sigterm_during_a_start_up_message sigterm_with_an_unwritable_data_folder \
    auto_close_asks_about_a_changed_named_list
