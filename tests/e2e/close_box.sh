#!/usr/bin/env bash
# The window's close box (Alt+F4 and the system menu's Close come the same way) is the user closing
# it: with changes to a named list it asks whether to save them, and Cancel keeps the window; with
# the default list it asks nothing and writes the list.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

LIST=
MAIN=
# Starts with both options clear and the named list $LIST, which holds one entry, in use, and adds
# a second entry with Add > URL; $MAIN is the main window.
start_with_a_changed_named_list() {
    LIST=$WORK/files/mine.orvl
    write_crlf "$LIST" 'https://example.org/saved'
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[CurrentFile]' "File=$LIST"
    e2e_start_app
    MAIN=$(e2e_wait_window 'mine.orvl - Tavrin Orvella')
    e2e_add_url "$MAIN" 'example.org/added'
}

# Answers the question about unsaved changes with key $1 (Return saves, Escape cancels).
answer_the_changes_question() {
    local box
    box=$(e2e_wait_window Orvella 10)
    e2e_focus "$box"
    xdotool key "$1"
    e2e_wait_window_closed "$box"
}

changes_saved_at_the_close_box() {
    start_with_a_changed_named_list
    e2e_close_box "$MAIN"
    answer_the_changes_question Return
    e2e_wait_app_exit
    expect_crlf_file "$LIST" 'https://example.org/saved' 'https://example.org/added'
}

cancel_keeps_the_window_and_the_changes() {
    start_with_a_changed_named_list
    e2e_close_box "$MAIN"
    answer_the_changes_question Escape
    e2e_expect_running
    e2e_window_shown "$MAIN" || fail "the window closed although the question was cancelled"
    expect_crlf_file "$LIST" 'https://example.org/saved'
    # Asked again, the changes are still there to save.
    e2e_close_box "$MAIN"
    answer_the_changes_question Return
    e2e_wait_app_exit
    expect_crlf_file "$LIST" 'https://example.org/saved' 'https://example.org/added'
}

default_list_written_without_a_question() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0'
    e2e_start_app
    local main
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" 'example.org/added'
    e2e_close_box "$main"
    e2e_wait_app_exit
    expect_crlf_file "$DATA_DIR/Untitled.orvl" 'https://example.org/added'
}

e2e_run_cases changes_saved_at_the_close_box cancel_keeps_the_window_and_the_changes \
    default_list_written_without_a_question
