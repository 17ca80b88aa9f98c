#!/usr/bin/env bash
# The data folder on a full file system: the close cannot write the default list, says so in a
# message box, and leaves the default list and settings.ini as they were, byte for byte. Once there
# is room again, the next start finds both as they were: its options clear, its list whole.
# As root (as CI runs), a small tmpfs is mounted on the data folder and filled. Otherwise the
# application runs under a file size limit of nothing, which fails its writes as a full disk does.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

MOUNTED=

# The mount goes before lib.sh's clean-up removes the folders, and the application before it.
unmount_then_clean_up() {
    local status=$?
    set +e
    e2e_stop_app
    if [ -n "$MOUNTED" ]; then
        umount "$DATA_DIR" 2>/dev/null || umount -l "$DATA_DIR" || true
    fi
    (exit "$status")
    e2e_cleanup
}
trap unmount_then_clean_up EXIT

# Line ends and a comment the application would not write: any write it made would show.
printf '%s\n' '; kept by hand' '[Options]' 'chkOpenList=0' 'chkAutoClose=0' '[CurrentFile]' 'File=Untitled' \
    >"$WORK/files/settings.ini"
printf '%s\n' 'https://example.org/one' "$WORK/files/two.txt" 'https://example.org/three' >"$WORK/files/Untitled.orvl"

if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=256k,mode=0755 orvella-full-disk "$DATA_DIR" 2>/dev/null; then
    MOUNTED=1
    note "the data folder is a tmpfs of 256 KB, filled"
else
    note "not root, or no mount allowed: the application runs under a file size limit of nothing"
    cat >"$WORK/limited-orvella" <<EOF
#!/bin/sh
# A write past the limit then fails with "File too large" instead of ending the process.
ulimit -f 0
exec '$ORVELLA' "\$@"
EOF
    chmod +x "$WORK/limited-orvella"
fi
cp "$WORK/files/settings.ini" "$WORK/files/Untitled.orvl" "$DATA_DIR/"
keep_copy "$DATA_DIR/settings.ini" settings.ini
keep_copy "$DATA_DIR/Untitled.orvl" Untitled.orvl
if [ -n "$MOUNTED" ]; then
    cat /dev/zero >"$DATA_DIR/filler" 2>/dev/null || true
    # Not a byte more fits.
    ! printf x 2>/dev/null >>"$DATA_DIR/filler" || fail "the tmpfs still has room after it was filled"
fi

# Fails unless the data folder holds the files it held before, as they were, and nothing more.
expect_data_folder_unchanged() {
    local file
    for file in settings.ini Untitled.orvl; do
        cmp -s "$DATA_DIR/$file" "$WORK/before/$file" || fail "$file changed; it holds:
$(od -c "$DATA_DIR/$file" | head -n 20)"
    done
    expect_equal "$(find "$DATA_DIR" -mindepth 1 -maxdepth 1 ! -name filler -printf '%f\n' | LC_ALL=C sort)" \
        "$(printf '%s\n' Untitled.orvl settings.ini)" "the files in the data folder"
}

real_orvella=$ORVELLA
[ -n "$MOUNTED" ] || ORVELLA=$WORK/limited-orvella
e2e_start_app
ORVELLA=$real_orvella
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_file_menu "$main" e
# The list is the one loaded, so there is nothing to lose by closing: the message only tells, and
# the application ends once it is answered.
e2e_answer_message_box
e2e_wait_app_exit
expect_data_folder_unchanged
[ "$(opened_count)" -eq 0 ] || fail "entries were opened: $(opened_arguments)"

note "with room again"
rm -f "$DATA_DIR/filler"
e2e_start_app
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_file_menu "$main" e
e2e_wait_app_exit
[ "$(opened_count)" -eq 0 ] || fail "the list ran by itself: $(opened_arguments)"
expect_crlf_file "$DATA_DIR/Untitled.orvl" 'https://example.org/one' "$WORK/files/two.txt" 'https://example.org/three'
