#!/usr/bin/env bash
# Default lists of 50 MB, as one huge line and as many long lines: the window shows, stays
# responsive enough for File > Exit, and the close writes back every entry.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

# Takes a command that writes a list file of about 50 MB, not ended by CR LF, to its standard output.
big_list() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0'
    "$@" >"$DATA_DIR/Untitled.orvl"
    keep_copy "$DATA_DIR/Untitled.orvl" Untitled.orvl
    e2e_start_app
    local main
    main=$(e2e_wait_window 'Default - Tavrin Orvella' 30)
    e2e_file_menu "$main" e
    e2e_wait_app_exit 30
    [ "$(tail -c 2 "$DATA_DIR/Untitled.orvl" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "the close did not write the list"
    expect_same_entries "$WORK/before/Untitled.orvl" "$DATA_DIR/Untitled.orvl"
    [ "$(opened_count)" -eq 0 ] || fail "entries were opened"
}

one_huge_line() {
    head -c 50000000 /dev/zero | tr '\0' x
}

many_long_lines() {
    awk 'BEGIN { tail = sprintf("%1990s", ""); gsub(/ /, "y", tail)
                 for (i = 0; i < 25000; i++) printf "/files/%05d/%s\n", i, tail }'
}

huge_line() {
    big_list one_huge_line
}

long_lines() {
    big_list many_long_lines
}

e2e_run_cases huge_line long_lines
