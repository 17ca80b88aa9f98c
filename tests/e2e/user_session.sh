#!/usr/bin/env bash
# A user builds a list with Add > File(s) (and Add > URL where the build has it), saves it with
# File > Save As, leaves with File > Exit and starts again: the title names the file and the list
# is back. Driven only with keys and clicks.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

# A first start, but with both options clear: an automatic run would race the user's clicks.
write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0'
first="$WORK/files/first notes.txt"
second="$WORK/files/second, with comma.txt"
echo one >"$first"
echo two >"$second"
mkdir -p "$WORK/lists"

e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_add_file "$main" "$first"
e2e_add_file "$main" "$second"
e2e_add_url "$main" 'example.org/find?q=two words&n=1,2'
entries=("$first" "$second" 'https://example.org/find?q=two words&n=1,2')

e2e_file_menu "$main" Down Down Return
save_dialog=$(e2e_wait_window 'Save As' 10)
e2e_focus "$save_dialog"
xdotool type --delay 2 "$WORK/lists/my list"
xdotool key Return
e2e_wait_window_closed "$save_dialog"
list="$WORK/lists/my list.orvl"
e2e_wait_file "$list"
e2e_wait_window 'my list.orvl - Tavrin Orvella' >/dev/null
expect_crlf_file "$list" "${entries[@]}"

e2e_file_menu "$main" e
e2e_wait_app_exit
expect_crlf_line "$DATA_DIR/settings.ini" "File=$list"
[ ! -e "$DATA_DIR/Untitled.orvl" ] || fail "the default list was written although a named list was in use"

e2e_start_app
main=$(e2e_wait_window 'my list.orvl - Tavrin Orvella')
# File > Save writes the list the application loaded to the file in use, without a dialog.
rm "$list"
e2e_file_menu "$main" s
e2e_wait_file "$list"
expect_crlf_file "$list" "${entries[@]}"
e2e_file_menu "$main" e
e2e_wait_app_exit

[ "$(opened_count)" -eq 0 ] || fail "entries were opened: $(opened_arguments)"
