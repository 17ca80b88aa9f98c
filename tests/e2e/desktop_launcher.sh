#!/usr/bin/env bash
# The real xdg-open, in its generic mode (no desktop environment), with an association of this
# test's own: text files, folders and https addresses go to a desktop entry whose command records
# its argument. Names with spaces, commas, '#', '%' and letters beyond ASCII, a folder and an https
# address with a query must reach that command intact, one argument each, in the list's order.
# Nothing is installed outside the test's temporary folders.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
command -v xdg-open >/dev/null || fail "xdg-open is missing: run scripts/setup"

record_log=$WORK/recorded.log
# Each line: the start time of the xdg-open process that called it (its parent), in clock ticks
# since boot, then the number of arguments and the first one. Each xdg-open takes a while to find
# the application, so the calls may arrive out of order; their start times keep the order in
# which the application made them.
cat >"$WORK/bin/orvella-e2e-recorder" <<SCRIPT
#!/bin/sh
printf '%s\t%s\t%s\n' "\$(cut -d' ' -f22 /proc/\$PPID/stat)" "\$#" "\$1" >>'$record_log'
SCRIPT
# Should a lookup fail, xdg-open falls back to these; they say so in the log instead of opening
# something on the machine.
for fallback in unhandled-browser run-mailcap mimeopen; do
    cat >"$WORK/bin/$fallback" <<SCRIPT
#!/bin/sh
printf '0\t0\t%s reached: %s\n' '$fallback' "\$*" >>'$record_log'
exit 1
SCRIPT
done
chmod +x "$WORK/bin/"*

mkdir -p "$WORK/data/applications"
cat >"$WORK/data/applications/orvella-e2e-recorder.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Orvella test recorder
Exec=orvella-e2e-recorder %u
ENTRY
cat >"$WORK/config/mimeapps.list" <<LIST
[Default Applications]
text/plain=orvella-e2e-recorder.desktop
inode/directory=orvella-e2e-recorder.desktop
x-scheme-handler/https=orvella-e2e-recorder.desktop
LIST

files=$WORK/files
entries=(
    "$files/notes, with commas and spaces.txt"
    "$files/#1 of 100%41 sure.txt"
    "$files/café über.txt"
    "$files/a folder, #2 ü"
    'https://example.org/search?q=caf%C3%A9%20au%20lait&tags=a,b&page=2'
)
# Text in the files, so that a lookup by content finds text/plain too.
for entry in "${entries[@]:0:3}"; do
    echo hello >"$entry"
done
mkdir "${entries[3]}"

delay=1
write_crlf "$DATA_DIR/settings.ini" '[Options]' 'chkOpenList=0' 'chkAutoClose=1' \
    '[Delay]' "updownDelay=$delay"
write_crlf "$DATA_DIR/Untitled.orvl" "${entries[@]}"

e2e_start_app BROWSER=unhandled-browser
main=$(e2e_wait_window 'Default - Tavrin Orvella')
e2e_click_main_button "$main"
# Each xdg-open runs a few dozen processes, which a busy machine makes slow to start.
e2e_wait_app_exit 60
e2e_wait_lines "$record_log" "${#entries[@]}" 60

expect_equal "$(sort -n -s -k1,1 "$record_log" | cut -f2-)" "$(printf '1\t%s\n' "${entries[@]}")" \
    "the arguments the desktop entry's command received"
