#!/usr/bin/env bash
# Writes that cannot be done leave the former files as they were. A list of 32,767 Windows-1252
# entries in a 62.8 MB file is read whole, but would take 125 MB as UTF-8: the close refuses to
# save it, says so, and the file keeps every entry across a restart. Under a file size limit, a
# changed default list that cannot be saved at File > Exit asks whether to stay or close anyway.
# On a full disk, Options > OK with a changed box says that settings.ini could not be changed, and
# the file stays as it was; a read-only settings.ini that already holds what a close stores gives
# no message at all. As root, the application runs as nobody, for whom file permissions hold.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_take_helpers "$@"
e2e_stand_in_opener
e2e_app_as_nobody_when_root
e2e_selectable_messages

LIST=$DATA_DIR/Untitled.orvl
MOUNTED=

# The mount goes before lib.sh's clean-up removes the folders, and the application before it.
unmount_then_clean_up() {
    local status=$?
    set +e
    if [ -n "$MOUNTED" ]; then
        if [ -n "$APP_PID" ]; then
            kill -KILL "$APP_PID" 2>/dev/null
            wait "$APP_PID" 2>/dev/null
            APP_PID=
        fi
        umount "$DATA_DIR" 2>/dev/null || umount -l "$DATA_DIR"
    fi
    (exit "$status")
    e2e_cleanup
}
trap unmount_then_clean_up EXIT

# Settings that start nothing by themselves and hold what a close stores, so that nothing but the
# list needs writing at the close. The folders are the application's.
prepare_folders() {
    write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=0' \
        '[CurrentFile]' 'File=Untitled'
    touch "$OPEN_LOG"
    e2e_give_to_app "$WORK/data" "$WORK/home" "$WORK/config" "$OPEN_LOG"
}

# Fails unless file $1 is as the copy kept under the name $2 (see keep_copy).
expect_kept() {
    cmp -s "$1" "$WORK/before/$2" || fail "$1 was written over; it holds $(wc -c <"$1") bytes"
}

# The waits of this file allow for a loaded machine reading, and refusing to save, 62.8 MB under the
# sanitizers.

# Waits for a message box, checks that it says each text given, and answers it with Return.
answer_message_saying() {
    local box
    box=$(e2e_wait_window Orvella 120)
    e2e_expect_message_says "$box" "$@"
    e2e_focus "$box"
    xdotool key Return
    e2e_wait_window_closed "$box"
}

# Prints the id of the application's first window, which must be the main window: a start-up message
# would come first.
main_window_first() {
    local window
    window=$(e2e_wait_new_window 120)
    expect_equal "$(xdotool getwindowname "$window")" 'Default - Tavrin Orvella' "the title of the first window"
    echo "$window"
}

# Lines of 1,916 bytes, 1,903 of them é in Windows-1252 (one byte, two in UTF-8).
list_too_large_as_utf8() {
    local tail main pass
    tail=$(head -c 1903 /dev/zero | tr '\0' '\351')
    LC_ALL=C awk -v tail="$tail" 'BEGIN { for (i = 0; i < 32767; i++) printf "/files/%05d/%s\r\n", i, tail }' >"$LIST"
    expect_equal "$(wc -c <"$LIST")" 62847106 "the size of the list file (under 64 MiB, 67,108,864 bytes)"
    prepare_folders
    keep_copy "$LIST" Untitled.orvl
    for pass in first second; do
        note "$pass start"
        e2e_start_launched
        main=$(main_window_first)
        e2e_file_menu "$main" e
        answer_message_saying "The list could not be saved to \"$LIST\"" 'more than the 64 MB a list file can hold'
        e2e_wait_app_exit 120
        expect_kept "$LIST" Untitled.orvl
    done
}

# A file size limit of 1,024 bytes, below the size of the list; an entry added. Stay keeps the
# window, and Close Anyway (Tab moves there from Stay, the default button) ends the application.
file_size_limit_at_exit() {
    local launcher=("${APP_LAUNCHER[@]}") main box
    awk 'BEGIN { for (i = 0; i < 100; i++) printf "https://example.org/entries/%05d\r\n", i }' >"$LIST"
    prepare_folders
    keep_copy "$LIST" Untitled.orvl
    APP_LAUNCHER=(prlimit --fsize=1024 "${launcher[@]}")
    e2e_start_launched
    APP_LAUNCHER=("${launcher[@]}")
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" example.org/added
    e2e_file_menu "$main" e
    box=$(e2e_wait_window Orvella 10)
    e2e_expect_message_says "$box" "The list could not be saved to \"$LIST\"" 'File too large' \
        'If you close now, the changes to the list are lost.'
    e2e_focus "$box"
    xdotool key Escape
    e2e_wait_window_closed "$box"
    e2e_expect_running
    e2e_window_shown "$main" || fail "the main window closed although Stay was chosen"
    expect_kept "$LIST" Untitled.orvl

    e2e_file_menu "$main" e
    box=$(e2e_wait_window Orvella 10)
    e2e_focus "$box"
    xdotool key Tab space
    e2e_wait_app_exit
    expect_kept "$LIST" Untitled.orvl
}

# As root, a tmpfs of 256 KB on the data folder, filled; where none can be mounted, a file size
# limit of nothing.
options_ok_on_a_full_disk() {
    local launcher=("${APP_LAUNCHER[@]}") main options
    if [ "$(id -u)" -eq 0 ] &&
        mount -t tmpfs -o "size=256k,mode=0755,uid=${APP_OWNER%:*},gid=${APP_OWNER#*:}" orvella-full-disk \
            "$DATA_DIR" 2>/dev/null; then
        MOUNTED=1
    else
        note "not root, or no mount allowed: the application runs under a file size limit of nothing"
        APP_LAUNCHER=(prlimit --fsize=0 "${launcher[@]}")
    fi
    prepare_folders
    write_crlf "$LIST" https://example.org/one https://example.org/two
    keep_copy "$DATA_DIR/settings.ini" settings.ini
    keep_copy "$LIST" Untitled.orvl
    if [ -n "$MOUNTED" ]; then
        cat /dev/zero >"$DATA_DIR/filler" 2>/dev/null || true
        ! printf x 2>/dev/null >>"$DATA_DIR/filler" || fail "the tmpfs still has room after it was filled"
    fi
    e2e_start_launched
    APP_LAUNCHER=("${launcher[@]}")
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    options=$(e2e_open_options "$main")
    e2e_click_option "$options" autoRunBox
    e2e_click_option "$options" okButton
    answer_message_saying 'The options could not be stored' "\"$DATA_DIR/settings.ini\""
    expect_kept "$DATA_DIR/settings.ini" settings.ini
    e2e_file_menu "$main" e
    answer_message_saying "The list could not be saved to \"$LIST\""
    e2e_wait_app_exit
    expect_kept "$DATA_DIR/settings.ini" settings.ini
    expect_kept "$LIST" Untitled.orvl
    if [ -n "$MOUNTED" ]; then
        umount "$DATA_DIR"
        MOUNTED=
    fi
}

# settings.ini of root, mode 0444 (a test run by another user makes its own file read-only), with
# LF line ends and a comment the application would not write: any write would show.
read_only_settings_holding_the_values() {
    local main
    prepare_folders
    printf '%s\n' '; kept by hand' '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[Delay]' 'updownDelay=0' \
        '[CurrentFile]' 'File=Untitled' >"$DATA_DIR/settings.ini"
    [ -z "$APP_OWNER" ] || chown 0:0 "$DATA_DIR/settings.ini"
    chmod 444 "$DATA_DIR/settings.ini"
    keep_copy "$DATA_DIR/settings.ini" settings.ini
    stat -c '%i %u %a' "$DATA_DIR/settings.ini" >"$WORK/before/settings.ini.stat"
    e2e_start_launched
    main=$(e2e_wait_window 'Default - Tavrin Orvella')
    e2e_add_url "$main" example.org/added
    # A message would hold the close open.
    e2e_file_menu "$main" e
    e2e_wait_app_exit
    expect_kept "$DATA_DIR/settings.ini" settings.ini
    expect_equal "$(stat -c '%i %u %a' "$DATA_DIR/settings.ini")" "$(cat "$WORK/before/settings.ini.stat")" \
        "the inode, owner and mode of settings.ini"
    expect_crlf_file "$LIST" https://example.org/added
}

e2e_run_cases list_too_large_as_utf8 file_size_limit_at_exit options_ok_on_a_full_disk \
    read_only_settings_holding_the_values
