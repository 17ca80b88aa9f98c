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

# Starts the application with auto-run ticked, auto-close as $1 says and a delay of 0, and opens
# Tools > Options as soon as the main window shows, 2.5 s before the automatic run. Sets OPTIONS to
# the dialog's id once the first entry opened after the dialog showed, both times taken in clock
# ticks since boot; a start whose run came first, as a loaded machine may make it, is stopped and
# tried again.
start_with_options_open() {
    local attempt shown first watcher
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=1' "chkAutoClose=$1" \
        '[Delay]' 'updownDelay=0' '[CurrentFile]' 'File=Untitled'
    write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"
    for attempt in 1 2 3; do
        rm -f "$OPEN_LOG"
        e2e_wait_shown Options 20 >"$WORK/options-shown" &
        watcher=$!
        e2e_start_app
        # One xdotool call waits for the main window and types the keys: on a busy machine each
        # further process would take tenths of a second of the 2.5. The pointer goes where no menu
        # drops.
        timeout 20 xdotool search --sync --onlyvisible --name '^Default - Tavrin Orvella$' \
            windowfocus --sync %1 mousemove 0 0 key alt+t o ||
            fail_showing_app "Tools > Options could not be typed in the main window"
        type_options_again_until_shown
        wait "$watcher"
        read -r OPTIONS shown <"$WORK/options-shown"
        e2e_wait_lines "$OPEN_LOG" 1
        first=$(awk 'NR == 1 || $2 < first { first = $2 } END { print first }' "$OPEN_LOG")
        # Whole ticks: only a later tick shows that the run began after the dialog showed.
        [ "$first" -le "$shown" ] || return 0
        note "attempt $attempt: the automatic run began before the Options dialog showed; starting again"
        e2e_stop_app
    done
    fail "the automatic run began before the Options dialog showed in every attempt"
}

# Keys typed into a window that has only just shown may come before it takes them: while the
# Options dialog has not shown, Alt+T opens the Tools menu again when no pop-up is open, and O
# chooses Options when one is. A key that finds nothing to do changes nothing.
type_options_again_until_shown() {
    local deadline=$((SECONDS + 20))
    while [ ! -s "$WORK/options-shown" ] && kill -0 "$APP_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        if [ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l)" -ge 2 ]; then
            xdotool key o
        else
            xdotool key alt+t
        fi
        sleep 0.1
    done
}

run_ends_under_the_dialog() {
    start_with_options_open 0
    local main
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"
    e2e_window_shown "$OPTIONS" || fail_showing_app "the Options dialog closed during the run"
    expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' "${entries[@]}" | LC_ALL=C sort)" \
        "the entries the run under the dialog opened"
    e2e_click_option "$OPTIONS" cancelButton
    e2e_wait_window_closed "$OPTIONS"
    e2e_expect_running
    e2e_file_menu "$main" e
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
