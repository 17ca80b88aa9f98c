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

e2e_wait_shown 'Default - Tavrin Orvella' 30 >"$WORK/shown" &
watcher=$!
e2e_start_app
app_start=$(cut -d' ' -f22 "/proc/$APP_PID/stat")
wait "$watcher"
read -r _ shown <"$WORK/shown"
e2e_wait_app_exit 30
# The application ends without waiting for the stand-ins it started.
e2e_wait_lines "$OPEN_LOG" "${#entries[@]}"

expect_equal "$(opened_arguments)" "$(printf '1\t%s\n' "$(file_url "${entries[0]}")" \
    "$(file_url "${entries[1]}")" "${entries[2]}")" "the opened entries"

# The automatic run waits two and a half seconds, which Qt may cut or stretch by 5%. The times are
# in clock ticks (10 ms apart) since boot: the start of the application's process, the showing of
# its main window and the start of the first stand-in. The wait begins after the process started,
# so the first open comes at least 2.375 s after it: 2.35 s leaves room for the ticks' rounding. The
# wait begins before the window shows, so the open comes at most 2.625 s after the showing, plus
# what a busy machine adds to a timer, while a wait of 5 s, at least 4.75 s, would come over 4 s
# after it unless the window took 0.75 s to show. The start of the process bounds nothing from
# above: a busy machine may take seconds to start the application.
read -r since_start since_shown < <(awk -v hz="$(getconf CLK_TCK)" -v start="$app_start" -v shown="$shown" \
    'NR == 1 || $2 < first { first = $2 } END { printf "%.2f %.2f\n", (first - start) / hz, (first - shown) / hz }' \
    "$OPEN_LOG")
note "seconds to the first open: $since_start from the start, $since_shown from the window's showing"
awk -v start="$since_start" -v shown="$since_shown" 'BEGIN { exit !(start >= 2.35 && shown < 4) }' ||
    fail "the first entry opened $since_start s after the start and $since_shown s after the window showed: \
not a wait of 2.5 s"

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
