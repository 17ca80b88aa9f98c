#!/usr/bin/env bash
# One Orvella per data folder. A second start on the folder in use shows a message that says so and
# no main window, writes nothing, and ends with status 0 once the message is answered; the first
# goes on, and an entry added there is kept at its close. The lock left by an Orvella killed with
# SIGKILL does not keep the next one from starting.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_take_helpers "$@"
e2e_selectable_messages

# While the second application runs, APP_PID is its own and FIRST_PID that of the first.
FIRST_PID=

# lib.sh's clean-up ends only APP_PID; a first application still there is killed before it.
end_the_first_then_clean_up() {
    local status=$?
    set +e
    if [ -n "$FIRST_PID" ]; then
        kill -KILL "$FIRST_PID" 2>/dev/null || true
        wait "$FIRST_PID" 2>/dev/null || true
    fi
    (exit "$status")
    e2e_cleanup
}
trap end_the_first_then_clean_up EXIT

write_settings() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=0' \
        '[CurrentFile]' 'File=Untitled'
}

# Fails unless the data folder holds the files in $WORK/before, as they are there, and no more.
expect_data_folder_as_kept() {
    local file
    expect_equal "$(ls -A "$DATA_DIR")" "$(ls -A "$WORK/before")" "the files in the data folder"
    for file in "$WORK/before"/*; do
        cmp -s "$file" "$DATA_DIR/${file##*/}" || fail "${file##*/} changed"
    done
}

second_start_shows_only_a_message() {
    local main window
    write_settings
    e2e_start_launched
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" example.org/added
    cp -p "$DATA_DIR"/* "$WORK/before/"
    FIRST_PID=$APP_PID

    e2e_start_launched
    window=$(e2e_wait_new_window 30)
    expect_equal "$(xdotool getwindowname "$window")" Orvella "the title of the second application's first window"
    e2e_expect_message_says "$window" "Orvella is already running with the data folder \"$DATA_DIR"
    e2e_focus "$window"
    xdotool key Return
    e2e_wait_app_exit
    expect_equal "$(xdotool search --onlyvisible --name 'Tavrin Orvella$' 2>/dev/null || true)" "$main" \
        "the main windows shown"
    expect_data_folder_as_kept

    APP_PID=$FIRST_PID
    FIRST_PID=
    e2e_expect_running
    e2e_file_menu "$main" e
    e2e_wait_app_exit
    expect_crlf_file "$DATA_DIR/Untitled.orvl" https://example.org/added
}

lock_of_a_killed_application_is_taken_over() {
    local window
    write_settings
    write_crlf "$DATA_DIR/Untitled.orvl" https://example.org/kept
    e2e_start_launched
    e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
    kill -KILL "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
    # Without a lock left behind, this case would test nothing.
    [ -e "$DATA_DIR/orvella.lock" ] || fail "the killed application left no lock in the data folder"

    e2e_start_launched
    window=$(e2e_wait_new_window 30)
    expect_equal "$(xdotool getwindowname "$window")" 'Default - Tavrin Orvella' \
        "the title of the window shown after the restart"
    e2e_file_menu "$window" e
    e2e_wait_app_exit
    expect_crlf_file "$DATA_DIR/Untitled.orvl" https://example.org/kept
    [ ! -e "$DATA_DIR/orvella.lock" ] || fail "the lock was left in the data folder after File > Exit"
}

e2e_run_cases second_start_shows_only_a_message lock_of_a_killed_application_is_taken_over
