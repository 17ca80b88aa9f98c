#!/usr/bin/env bash
# Tools > Options, driven with clicks. A box ticked and confirmed with OK holds across a restart: the
# list runs by itself at the next start. Boxes ticked and dropped with Cancel store nothing, leave the
# list as it was, and are clear again: a run from the main button does not close the application.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

entries=(https://example.org/one https://example.org/two)
# Every key the application writes at its close, with the values it will write, so that a file left
# alone by the Options dialog stays the same byte for byte.
settings=('[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=0' '[CurrentFile]' 'File=Untitled')

note 'tick, OK, restart'
write_crlf "$DATA_DIR/settings.ini" "${settings[@]}"
write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"
e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
options=$(e2e_open_options "$main")
e2e_click_option "$options" autoRunBox
e2e_click_option "$options" okButton
e2e_wait_window_closed "$options"
e2e_file_menu "$main" e
e2e_wait_app_exit
expect_crlf_line "$DATA_DIR/settings.ini" 'chkOpenList=1'
expect_crlf_line "$DATA_DIR/settings.ini" 'chkAutoClose=0'
[ "$(opened_count)" -eq 0 ] || fail "entries were opened before the restart: $(opened_arguments)"

e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"
expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' "${entries[@]}" | LC_ALL=C sort)" \
    "the entries the automatic run opened"
# Auto-close is clear, so the window stays open until it is closed.
e2e_file_menu "$main" e
e2e_wait_app_exit

note 'tick, Cancel'
e2e_fresh_folders
write_crlf "$DATA_DIR/settings.ini" "${settings[@]}"
write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"
keep_copy "$DATA_DIR/settings.ini" settings.ini
e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_add_url "$main" example.org/added
entries+=(https://example.org/added)
options=$(e2e_open_options "$main")
e2e_click_option "$options" autoRunBox
e2e_click_option "$options" autoCloseBox
e2e_click_option "$options" cancelButton
e2e_wait_window_closed "$options"
cmp -s "$DATA_DIR/settings.ini" "$WORK/before/settings.ini" || fail "Cancel changed settings.ini: $(cat -A "$DATA_DIR/settings.ini")"

# Were auto-close still ticked, the end of this run would close the window and the second click
# would open nothing.
e2e_click_main_button "$main"
e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"
e2e_window_shown "$main" || fail "the run closed the application although Cancel cleared auto-close"
e2e_click_main_button "$main"
e2e_wait_lines "$OPEN_LOG" $((2 * ${#entries[@]}))
expect_equal "$(opened_arguments_sorted)" "$(printf '1\t%s\n' "${entries[@]}" "${entries[@]}" | LC_ALL=C sort)" \
    "the entries the two runs opened"
e2e_file_menu "$main" e
e2e_wait_app_exit
expect_crlf_file "$DATA_DIR/Untitled.orvl" "${entries[@]}"
cmp -s "$DATA_DIR/settings.ini" "$WORK/before/settings.ini" ||
    fail "settings.ini changed after Cancel: $(cat -A "$DATA_DIR/settings.ini")"
