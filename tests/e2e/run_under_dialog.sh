#!/usr/bin/env bash
# The automatic run, with a delay of 0, starts while Tools > Options is open: the dialog holds only
# a run that was in progress when it opened, so this one opens every entry while the dialog stays
# open. With auto-close ticked, the end of that run closes the application, dialog and all.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

entries=(https://example.org/1 https://example.org/2 https://example.org/3 https://example.org/4
    https://example.org/5)

# Clock ticks since boot, the unit of the start times in $OPEN_LOG.
ticks_since_boot() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", $1 * hz }' /proc/uptime
}

# Starts the application with auto-run ticked, auto-close as $1 says and a delay of 0, and opens
# Tools > Options right after the main window shows, 2.5 s before the automatic run. Sets MAIN and
# OPTIONS to the windows' ids once the first entry opened after the dialog showed; a start whose
# run came first, as a loaded machine may make it, is stopped and tried again.
start_with_options_open() {
    local attempt shown first
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=1' "chkAutoClose=$1" \
        '[Delay]' 'updownDelay=0' '[CurrentFile]' 'File=Untitled'
    write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"
    for attempt in 1 2 3; do
        rm -f "$OPEN_LOG"
        e2e_start_app
        MAIN=$(e2e_wait_window 'Default - Tavrin Orvella')
        OPTIONS=$(e2e_open_options "$MAIN")
        shown=$(ticks_since_boot)
        e2e_wait_lines "$OPEN_LOG" 1
        first=$(awk 'NR == 1 || $2 < first { first = $2 } END { print first }' "$OPEN_LOG")
        [ "$first" -lt "$shown" ] || return 0
        note "attempt $attempt: the automatic run began before the Options dialog showed; starting again"
        kill "$APP_PID"
        wait "$APP_PID" || true
        APP_PID=
    done
    fail "the automatic run began before the Options dialog showed in every attempt"
}

run_ends_under_the_dialog() {
    start_with_options_open 0
    e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"
    e2e_window_shown "$OPTIONS" || fail_showing_app "the Options dialog closed during the run"
    expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' "${entries[@]}" | LC_ALL=C sort)" \
        "the entries the run under the dialog opened"
    e2e_click_option "$OPTIONS" cancelButton
    e2e_wait_window_closed "$OPTIONS"
    e2e_expect_running
    e2e_file_menu "$MAIN" e
    e2e_wait_app_exit
    [ "$(opened_count)" -eq "${#entries[@]}" ] || fail "entries opened again: $(opened_arguments)"
}

auto_close_under_the_dialog() {
    start_with_options_open 1
    e2e_wait_app_exit
    e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"
    expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' "${entries[@]}" | LC_ALL=C sort)" \
        "the entries the run under the dialog opened"
    expect_crlf_line "$DATA_DIR/settings.ini" 'chkAutoClose=1'
    expect_crlf_file "$DATA_DIR/Untitled.orvl" "${entries[@]}"
}

e2e_run_cases run_ends_under_the_dialog auto_close_under_the_dialog
