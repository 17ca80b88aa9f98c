#!/usr/bin/env bash
# The real binary meets files it cannot use: settings and a default list of random bytes, a data
# folder it cannot create and a list file path that names a folder. Each time it shows its main
# window, with an empty list where nothing could be read, ends when it is closed, and leaves every
# file that was readable before with all it held.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

options_clear=('[Options]' 'chkOpenList=0' 'chkAutoClose=0')

# Neither file holds a key the application knows, so both options read as ticked: the list read
# from random bytes runs by itself, and the application closes after it.
random_files() {
    head -c 4096 /dev/urandom >"$DATA_DIR/settings.ini"
    head -c 4096 /dev/urandom >"$DATA_DIR/Untitled.orvl"
    keep_copy "$DATA_DIR/settings.ini" settings.ini
    keep_copy "$DATA_DIR/Untitled.orvl" Untitled.orvl
    local count
    count=$(list_entries "$DATA_DIR/Untitled.orvl" | wc -l)
    note "$count entries"

    e2e_start_app
    e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
    e2e_wait_app_exit 30
    [ "$(opened_count)" -eq "$count" ] || fail "$(opened_count) entries were opened instead of $count"
    expect_same_entries "$WORK/before/Untitled.orvl" "$DATA_DIR/Untitled.orvl"
    expect_ini_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"

    # What the application wrote reads back the same: the next start opens the same entries.
    opened_arguments_sorted >"$WORK/first-run"
    rm "$OPEN_LOG"
    e2e_start_app
    e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
    e2e_wait_app_exit 30
    opened_arguments_sorted | cmp -s - "$WORK/first-run" ||
        fail "the restart opened other entries: $(opened_arguments_sorted | diff - "$WORK/first-run" | head -c 2000)"
    expect_same_entries "$WORK/before/Untitled.orvl" "$DATA_DIR/Untitled.orvl"
    expect_ini_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
}

# Random bytes around the keys that clear both options: the keys still count, and File > Exit
# keeps every other line.
random_files_closed_by_user() {
    {
        head -c 4096 /dev/urandom
        printf '\r\n'
        printf '%s\r\n' "${options_clear[@]}"
        head -c 4096 /dev/urandom
    } >"$DATA_DIR/settings.ini"
    head -c 4096 /dev/urandom >"$DATA_DIR/Untitled.orvl"
    keep_copy "$DATA_DIR/settings.ini" settings.ini
    keep_copy "$DATA_DIR/Untitled.orvl" Untitled.orvl

    local main
    for _ in 1 2; do
        e2e_start_app
        main=$(e2e_wait_window 'Default - Tavrin Orvella')
        e2e_file_menu "$main" e
        e2e_wait_app_exit
        expect_same_entries "$WORK/before/Untitled.orvl" "$DATA_DIR/Untitled.orvl"
        expect_ini_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
    done
    [ "$(opened_count)" -eq 0 ] || fail "entries were opened: $(opened_arguments | head -c 2000)"
}

# A file stands where the data folder belongs: nothing can be read or written there, and the close
# tells that the default list could not be saved.
data_folder_is_a_file() {
    rmdir "$DATA_DIR"
    echo 'not a folder' >"$DATA_DIR"
    keep_copy "$DATA_DIR" Orvella
    e2e_start_app
    local main
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_expect_empty_list "$main"
    e2e_file_menu "$main" e
    e2e_answer_message_box
    e2e_wait_app_exit
    cmp -s "$DATA_DIR" "$WORK/before/Orvella" || fail "the file in place of the data folder changed"
}

# The list file in use names a folder: the title names it, the list is empty, and the close writes
# nothing into the folder.
list_file_is_a_folder() {
    local folder="$WORK/files/my lists" main
    mkdir "$folder"
    echo 'kept' >"$folder/inside.orvl"
    write_crlf "$DATA_DIR/settings.ini" "${options_clear[@]}" '[CurrentFile]' "File=$folder"
    keep_copy "$DATA_DIR/settings.ini" settings.ini
    local listing
    listing=$(ls -la --time-style=full-iso "$folder")
    e2e_start_app
    main=$(e2e_wait_window 'my lists - Tavrin Orvella')
    e2e_expect_empty_list "$main"
    e2e_file_menu "$main" e
    e2e_wait_app_exit
    expect_equal "$(ls -la --time-style=full-iso "$folder")" "$listing" "the folder's contents"
    expect_equal "$(cat "$folder/inside.orvl")" kept "the file in the folder"
    expect_ini_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
    [ ! -e "$DATA_DIR/Untitled.orvl" ] || fail "the default list was written although a list file was in use"
}

e2e_run_cases random_files random_files_closed_by_user data_folder_is_a_file list_file_is_a_folder
