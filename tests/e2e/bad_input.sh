#!/usr/bin/env bash
# The real binary meets files it cannot use: settings and a default list of random bytes, a data
# folder it cannot create and a list file path that names a folder. Each time it shows its main
# window, with an empty list where nothing could be read, ends when it is closed, and loses nothing
# it could read: plain lines among the random bytes still work and are still there after the close.
# The random bytes follow from a seed, printed first; E2E_SEED=N repeats a run. A failed case's
# files are kept in a folder whose path is printed.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
e2e_stand_in_opener
KEEP_ON_FAILURE=1

seed=${E2E_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 2147483646 + 1))}
if ! [[ $seed =~ ^[0-9]{1,10}$ ]] || [ "$seed" -lt 1 ] || [ "$seed" -gt 2147483646 ]; then
    fail "E2E_SEED must be a whole number from 1 to 2147483646, not '$seed'"
fi
note "seed $seed (E2E_SEED=$seed repeats this run)"

# Writes $1 bytes of stream $2 of the seed's random bytes. Park and Miller's minimal standard
# generator: its products stay below 2^53, so any awk computes them exactly and the bytes depend on
# the seed alone. The first few values, which follow the seed closely, are skipped.
random_bytes() {
    printf '%b' "$(awk -v count="$1" -v state="$(((seed + $2 * 104729) % 2147483646 + 1))" 'BEGIN {
        for (i = 0; i < 8; i++)
            state = state * 16807 % 2147483647
        for (i = 0; i < count; i++) {
            state = state * 16807 % 2147483647
            printf "\\0%03o", int(state * 256 / 2147483647)
        }
    }')"
}

options_clear=('[Options]' 'chkOpenList=0' 'chkAutoClose=0')
known_entries=('https://example.org/known?id=1&tags=a,b' "$WORK/files/known entry.txt" 'https://example.org/other')

# Writes a default list of random bytes with the known entries among them, each on a line of its
# own, ended by CR LF, LF and CR in turn. A known entry comes first: a list that began with a
# byte-order mark for UTF-16 by chance would rightly read as UTF-16.
random_list() {
    {
        printf '%s\r\n' "${known_entries[0]}"
        random_bytes 2048 "$1"
        printf '\n%s\n' "${known_entries[1]}"
        random_bytes 2048 $(($1 + 1))
        printf '\r%s\r' "${known_entries[2]}"
        random_bytes 2048 $(($1 + 2))
    } >"$DATA_DIR/Untitled.orvl"
    keep_copy "$DATA_DIR/Untitled.orvl" Untitled.orvl
}

# Writes settings.ini of random bytes with the lines after $1 (a stream number) among them,
# behind a plain first line for the same reason as the list's.
random_settings() {
    local stream=$1
    shift
    {
        printf '; random bytes, seed %s\r\n' "$seed"
        random_bytes 2048 "$stream"
        printf '\r\n'
        printf '%s\r\n' '[Other program]' 'name = a value' "$@"
        random_bytes 2048 $((stream + 1))
    } >"$DATA_DIR/settings.ini"
    keep_copy "$DATA_DIR/settings.ini" settings.ini
}

# The non-empty lines of file $1 made of printable ASCII alone, one a line: CR and LF bytes end
# lines, and nothing is decoded. Other lines may rightly change, as the application writes UTF-8.
ascii_lines() {
    LC_ALL=C tr '\r' '\n' <"$1" | LC_ALL=C grep -a -x '[ -~][ -~]*' || true
}

# Fails unless file $2 still holds every printable ASCII line that file $1 held, in the same order.
expect_ascii_lines_kept() {
    local lost
    lost=$(diff <(ascii_lines "$1") <(ascii_lines "$2") | LC_ALL=C grep -a '^<' || true)
    [ -z "$lost" ] || fail "$2 lost lines that $1 held:
$(printf '%s' "$lost" | head -c 2000)"
}

# Fails unless every known entry was opened.
expect_known_entries_opened() {
    local entry argument
    for entry in "${known_entries[@]}"; do
        case $entry in
        /*) argument=$(file_url "$entry") ;;
        *) argument=$entry ;;
        esac
        LC_ALL=C grep -aqxF "$(printf '1\t%s' "$argument")" < <(opened_arguments) ||
            fail "the known entry '$entry' was not opened; the opened entries: $(opened_arguments | head -c 2000)"
    done
}

# Fails unless the default list holds every known entry, on a line ended by CR LF.
expect_known_entries_written() {
    local entry
    for entry in "${known_entries[@]}"; do
        expect_crlf_line "$DATA_DIR/Untitled.orvl" "$entry"
    done
}

# Keeps the files the close wrote, and fails unless they are the same bytes as those kept before:
# what the application wrote reads back as it was.
expect_same_as_written() {
    local file
    for file in settings.ini Untitled.orvl; do
        if [ -e "$WORK/written/$file" ]; then
            cmp -s "$DATA_DIR/$file" "$WORK/written/$file" ||
                fail "$file changed when the application read and wrote it again"
        fi
    done
    mkdir -p "$WORK/written"
    cp "$DATA_DIR/settings.ini" "$DATA_DIR/Untitled.orvl" "$WORK/written/"
}

# Neither file holds a key the application knows, so both options read as ticked: the list runs
# by itself and the application closes after it. Every entry it wrote back was opened, and a
# restart opens the same entries again.
random_files() {
    random_settings 1
    random_list 3
    rm -rf "$WORK/written"
    local run opened
    for run in first restart; do
        rm -f "$OPEN_LOG"
        e2e_start_app
        e2e_wait_window 'Default - Tavrin Orvella' >/dev/null
        # Every entry costs a process or two, which a busy machine makes slow to start.
        e2e_wait_app_exit 120
        # The application ends without waiting for the stand-ins it started.
        opened=$(LC_ALL=C tr -cd '\n' <"$DATA_DIR/Untitled.orvl" | wc -c)
        e2e_wait_lines "$OPEN_LOG" "$opened" 60
        [ "$(opened_count)" -eq "$opened" ] ||
            fail "the $run run opened $(opened_count) entries, and the close wrote $opened"
        expect_known_entries_opened
        expect_known_entries_written
        expect_ascii_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
        expect_same_as_written
        if [ "$run" = first ]; then
            note "$opened entries"
            opened_arguments_sorted >"$WORK/first-run"
        elif ! opened_arguments_sorted | cmp -s - "$WORK/first-run"; then
            fail "the restart opened other entries:
$(opened_arguments_sorted | diff -a - "$WORK/first-run" | head -c 2000)"
        fi
    done
}

# Random bytes around the keys that clear both options: the keys still count, and File > Exit
# keeps every entry and line it could read, twice over.
random_files_closed_by_user() {
    random_settings 11 "${options_clear[@]}"
    random_list 13
    rm -rf "$WORK/written"
    local main
    for _ in 1 2; do
        e2e_start_app
        main=$(e2e_wait_window 'Default - Tavrin Orvella')
        e2e_file_menu "$main" e
        e2e_wait_app_exit
        expect_known_entries_written
        expect_ascii_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
        expect_same_as_written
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
    expect_ascii_lines_kept "$WORK/before/settings.ini" "$DATA_DIR/settings.ini"
    [ ! -e "$DATA_DIR/Untitled.orvl" ] || fail "the default list was written although a list file was in use"
}

e2e_run_cases random_files random_files_closed_by_user data_folder_is_a_file list_file_is_a_folder
