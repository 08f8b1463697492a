#!/bin/bash
# px520.exe under Wine on an X screen, driven through its window as a user
# would with the keyboard: the start-up search finds px520-sim behind COM9,
# F3 reads the pager, the arrow keys choose Write Mode, F4 writes it and F2
# verifies it. The emulator's memory afterwards must be what px520-cli.exe
# writes from the same pager, and a screenshot of the window is kept.
# usage: WindowTransfersTest.sh PX520_EXE PX520_CLI_EXE PX520_SIM SCREENSHOT_PNG
# (run inside xvfb-run)
exe=$1
cli=$2
sim=$3
shot=$4
. "$(dirname "$0")/../cli/lib.sh"
. "$(dirname "$0")/wine-lib.sh"
. "$(dirname "$0")/window-lib.sh"
cd "$work" || exit 1
: >"$work/out"
: >"$work/err"

# A pager last written by an older release: the Write gives it this one's tag.
board=(--firmware 1.86 --model "PX520 V3.0")

version=$(wine "$exe" --version | tr -d '\r' | awk '$1 == "PX520" {print $2}')
[ -n "$version" ] || { fail "px520.exe --version names no version"; finish; }

start_sim "${board[@]}" --save window.tbl
link_com 9 "$work/board"
wine "$exe" --port COM9 >window.out 2>&1 &
window_pid=$!
trap 'kill "$window_pid" 2>/dev/null; rm -f "$com_link"; cleanup' EXIT
window=$(wait_for_window "PX520 V$version") || { fail "no main window"; cat window.out >&2; finish; }
wait_for_search || fail "the start-up search did not end"
# The focus starts in the port box; Tab reaches the Modify Mode button and
# the arrow moves to Write Mode, choosing it. Read works in either mode.
press "$window" Tab Tab Down
# The search has taken the board's port: the transfers go to COM9.
press "$window" F3
expect_box "Read Success !"
press "$window" F4
expect_box "Write Sucess !"
press "$window" F2
expect_box "Verify Sucess !" "$shot"
kill "$window_pid"
wait "$window_pid" 2>/dev/null
stop_sim

# A user whose Windows speaks German gets the window in German.
start_sim "${board[@]}"
link_com 9 "$work/board"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$exe" --port COM9 >german.out 2>&1 &
window_pid=$!
window=$(wait_for_window "PX520 V$version") || { fail "no German main window"; finish; }
wait_for_search || fail "the start-up search did not end in German"
press "$window" F3
expect_box "Lesen erfolgreich!" "${shot%.png}-de.png"
kill "$window_pid"
wait "$window_pid" 2>/dev/null
stop_sim

# The same pager read and written by px520-cli.exe.
start_sim "${board[@]}" --save cli.tbl
link_com 9 "$work/board"
run wine "$cli" read read.tbl --port COM9
expect_rc 0 "px520-cli.exe read"
run wine "$cli" write read.tbl --port COM9
expect_rc 0 "px520-cli.exe write"
stop_sim

expect_same window.tbl cli.tbl
[ "$(dd if=window.tbl bs=1 skip=240 count=14 2>/dev/null | tr -d '\0')" = "PX520 V$version" ] ||
    fail "the pager does not hold the version tag of this release"

finish
