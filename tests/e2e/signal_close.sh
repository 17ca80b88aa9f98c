#!/usr/bin/env bash
# kill, the SIGTERM of a logout, Ctrl+C in the terminal and SIGHUP close the application as File >
# Exit does, without a question: the default list and the delay are stored and the process ends
# with status 0, even when a dialog or a question is open at that moment; what it could not keep
# goes to standard error, and the status is 1 then.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# Starts with both options clear and the delay at 4, so what closing stores can be seen.
start_app() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=4' "$@"
    e2e_start_app
}

expect_settings_stored() {
    expect_crlf_line "$DATA_DIR/settings.ini" 'updownDelay=4'
    expect_crlf_line "$DATA_DIR/settings.ini" "File=$1"
}

# An entry added with Add > URL, then kill: the default list holds it.
sigterm_keeps_the_added_entry() {
    start_app
    local main
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" 'example.com/page'
    kill -TERM "$APP_PID"
    e2e_wait_app_exit
    expect_crlf_file "$DATA_DIR/Untitled.orvl" 'https://example.com/page'
    expect_settings_stored Untitled
}

# Ctrl+C while the URL dialog is open: the dialog is cancelled, so what was typed there is not
# added, and the list as it was is stored.
sigint_with_the_url_dialog_open() {
    write_crlf "$DATA_DIR/Untitled.orvl" 'https://example.org/kept'
    start_app
    local main menu dialog
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_click_add_button "$main"
    menu=$(e2e_wait_new_window 10 "$main")
    e2e_click_menu_item "$menu" 2 3
    dialog=$(e2e_wait_window URL 10)
    e2e_focus "$dialog"
    xdotool type --delay 2 'example.org/typed'
    kill -INT "$APP_PID"
    e2e_wait_app_exit
    expect_crlf_file "$DATA_DIR/Untitled.orvl" 'https://example.org/kept'
    expect_settings_stored Untitled
}

# SIGHUP while File > Exit asks about a changed named list: the question goes unanswered and the
# application still ends; the named list is written only by Save, so its file is as it was, and
# the lost changes are told on standard error and by the exit status.
sighup_over_the_changes_question() {
    local list=$WORK/files/mine.orvl main
    write_crlf "$list" 'https://example.org/saved'
    start_app '[CurrentFile]' "File=$list"
    main=$(e2e_wait_window 'mine.orvl - Tavrin Orvella')
    e2e_add_url "$main" 'example.org/unsaved'
    e2e_file_menu "$main" e
    e2e_wait_window Orvella 10 >/dev/null
    e2e_expect_running
    kill -HUP "$APP_PID"
    e2e_wait_app_exit 15 1
    grep -qF "$list" "$WORK/app.log" || fail "the lost changes were not told: $(cat "$WORK/app.log")"
    expect_crlf_file "$list" 'https://example.org/saved'
    expect_settings_stored "$list"
    [ ! -e "$DATA_DIR/Untitled.orvl" ] || fail "the default list was written although a named list was in use"
}

e2e_run_cases sigterm_keeps_the_added_entry sigint_with_the_url_dialog_open sighup_over_the_changes_question
