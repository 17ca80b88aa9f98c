#!/usr/bin/env bash
# A run started with the main button and a delay of two seconds, cancelled with the Cancel button
# during the wait after the first entry: nothing more opens, the application stays open although
# auto-close is ticked, and its main button starts a new run, which closing the window ends.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

delay=2
entries=(https://example.org/a https://example.org/b https://example.org/c)
write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=1' \
    '[Delay]' "updownDelay=$delay"
write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"

e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
# The first click starts the run, which opens the first entry and puts Cancel where the main button
# was before the application reads the next event; the second click, a tenth of a second later,
# presses Cancel. Both are queued at once, so the Cancel lands in the wait however slow the machine.
e2e_click_main_button "$main" 2
e2e_wait_lines "$OPEN_LOG" 1
# Nothing may happen here, so this wait is bounded by time: half the delay beyond the moment the
# second entry would have opened.
sleep "$((delay * 3 / 2))"
expect_equal "$(opened_arguments)" "$(printf '1\t%s' "${entries[0]}")" "the opened entries"
e2e_expect_running
e2e_wait_window 'Default - Tavrin Orvella' >/dev/null

# The main button is back and starts a new run; File > Exit, typed in the same xdotool call as that
# click and so queued right behind it, closes the window during the wait after the first entry,
# which ends the run. The pointer stays on the button, away from where the menu drops.
e2e_click_main_button "$main" 1 windowfocus --sync "$main" key alt+f e
e2e_wait_app_exit
e2e_wait_lines "$OPEN_LOG" 2
expect_equal "$(opened_arguments)" "$(printf '1\t%s\n' "${entries[0]}" "${entries[0]}")" "the opened entries"
expect_crlf_line "$DATA_DIR/settings.ini" "updownDelay=$delay"
expect_crlf_file "$DATA_DIR/Untitled.orvl" "${entries[@]}"
