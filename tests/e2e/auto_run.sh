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
app_start=$(cut -d' ' -f22 "/proc/$APP_PID/stat")
e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
e2e_wait_app_exit 30
# The application ends without waiting for the stand-ins it started.
e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"

expect_equal "$(opened_arguments)" "$(printf '1\t%s\n' "$(file_url "${entries[0]}")" \
    "$(file_url "${entries[1]}")" "${entries[2]}")" "the opened entries"

# The automatic run waits two and a half seconds after the start, measured from the start of the
# application's process to that of the first stand-in, both in clock ticks (10 ms apart) since
# boot. Qt fires a timer this long up to 5% early, so the first open may come 2.375 s after the
# wait began, which is after the process started: 2.35 s leaves room for the ticks' rounding. The
# upper bound leaves about two seconds beyond a late 2.625 s for a loaded two-core machine to start
# the application and hand the entry over, yet a wait of 5 s, at least 4.75 s, cannot pass it.
first=$(awk -v hz="$(getconf CLK_TCK)" -v start="$app_start" \
    'NR == 1 || $2 < first { first = $2 } END { printf "%.2f", (first - start) / hz }' "$OPEN_LOG")
note "seconds from the start to the first open: $first"
awk -v first="$first" 'BEGIN { exit !(first >= 2.35 && first < 4.6) }' ||
    fail "the first entry opened $first seconds after the start instead of about 2.5"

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
