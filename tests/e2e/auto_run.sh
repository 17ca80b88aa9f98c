#!/usr/bin/env bash
# Start-up with auto-run and auto-close ticked and a delay of one second: the default list is opened
# in order, one entry a second, the application closes by itself and keeps its settings and list.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener

mkdir -p "$WORK/files/a folder"
echo text >"$WORK/files/my notes.txt"
entries=("$WORK/files/my notes.txt" "$WORK/files/a folder" "https://example.org/page?id=7&lang=en")
write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=1' 'chkAutoClose=1' \
    '[Delay]' 'updownDelay=1' '[CurrentFile]' 'File=Untitled'
# Written with LF, so the CR LF found after the close shows that the application wrote the list.
printf '%s\n' "${entries[@]}" >"$DATA_DIR/Untitled.orvl"

e2e_start_app
e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
e2e_wait_app_exit 30

expect_equal "$(opened_arguments)" "$(printf '1\t%s\n' "$(file_url "${entries[0]}")" \
    "$(file_url "${entries[1]}")" "${entries[2]}")" "the opened entries"

# One second between two entries, measured between the start times of the stand-in's processes.
gaps=$(awk -v hz="$(getconf CLK_TCK)" 'NR > 1 { printf "%.2f\n", ($2 - previous) / hz } { previous = $2 }' \
    "$OPEN_LOG")
note "seconds between the opens: ${gaps//$'\n'/ }"
for gap in $gaps; do
    awk -v gap="$gap" 'BEGIN { exit !(gap >= 0.9 && gap <= 4) }' ||
        fail "$gap seconds between two opens instead of about one"
done

for line in '[Options]' 'chkOpenList=1' 'chkAutoClose=1' '[Delay]' 'updownDelay=1' '[CurrentFile]' \
    'File=Untitled'; do
    expect_crlf_line "$DATA_DIR/settings.ini" "$line"
done
expect_crlf_file "$DATA_DIR/Untitled.orvl" "${entries[@]}"
