#!/usr/bin/env bash
# Default lists of 50 MB, as one huge line and as many long lines: the window shows, stays
# responsive enough for File > Exit, and the close writes back every entry.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

# Takes the line end of the list file and a command that writes about 50 MB of plain lines without
# leading blanks, each ended by its argument. The close writes back the same lines, each ended by
# CR LF.
big_list() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0'
    "$2" "$1" >"$DATA_DIR/Untitled.orvl"
    e2e_start_app
    local main
    # Reading and writing 50 MB take a busy machine many times as long as a quiet one.
    main=$(e2e_wait_window 'Default - Tavrin Orvella' 120)
    e2e_file_menu "$main" e
    e2e_wait_app_exit 120
    cmp -s "$DATA_DIR/Untitled.orvl" <("$2" '\r\n') || fail "the close did not write back the same entries"
    [ "$(opened_count)" -eq 0 ] || fail "entries were opened"
}

one_huge_line() {
    head -c 50000000 /dev/zero | tr '\0' x
    printf '%b' "$1"
}

many_long_lines() {
    awk -v end="$1" 'BEGIN { tail = sprintf("%1990s", ""); gsub(/ /, "y", tail)
                             for (i = 0; i < 25000; i++) printf "/files/%05d/%s%s", i, tail, end }'
}

# Without a line end, as the last line of a list may be.
huge_line() {
    big_list '' one_huge_line
}

long_lines() {
    big_list '\n' many_long_lines
}

e2e_run_cases huge_line long_lines
