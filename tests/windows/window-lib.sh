# Helpers for the tests that drive Windows programs' windows under Wine on
# an X screen with xdotool, as a user would with the keyboard (no window
# manager runs). Uses fail from ../cli/lib.sh.

# wait_for_window NAME: the id of the newest visible X window of that exact
# name, once there is one (up to 60 s: Wine starts a cold prefix slowly).
wait_for_window() {
    local ids
    for _ in $(seq 600); do
        ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
        [ -n "$ids" ] && { tail -n 1 <<<"$ids"; return 0; }
        sleep 0.1
    done
    return 1
}

# gone WINDOW: true once the window is closed (up to 60 s).
gone() {
    for _ in $(seq 600); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# wait_for_search: the start-up search for the board runs behind the
# splash, a window named PX520; over once the splash has come and gone (or
# was never caught in 30 s).
wait_for_search() {
    local seen=
    for i in $(seq 1200); do
        if xdotool search --onlyvisible --name '^PX520$' >/dev/null 2>&1; then
            seen=1
        elif [ -n "$seen" ] || [ "$i" -gt 600 ]; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# press WINDOW KEY...: the keys go to WINDOW, which takes the focus first
# (no window manager gives it).
press() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
}

# picture WINDOW BOX PNG: the window with the message box over it. Each is
# taken on its own: Wine gives the box a visual that a picture of the whole
# X screen shows black.
picture() {
    local X Y WIDTH HEIGHT SCREEN WINDOW window_x window_y
    eval "$(xdotool getwindowgeometry --shell "$1")"
    window_x=$X
    window_y=$Y
    eval "$(xdotool getwindowgeometry --shell "$2")"
    xwd -silent -id "$2" | xwdtopnm 2>/dev/null >"$work/box.pnm" &&
        xwd -silent -id "$1" | xwdtopnm 2>/dev/null |
        pnmpaste "$work/box.pnm" $((X - window_x)) $((Y - window_y)) | pnmtopng >"$3"
}

# expect_box TEXT [PNG]: the next message box says TEXT, and Enter closes
# it; with PNG, a picture of the main window $window with the box is kept.
# On Windows Ctrl+C copies a message box's caption and text; Wine hands the
# clipboard to X.
expect_box() {
    local box copied=
    box=$(wait_for_window PX520) || { fail "no message box saying: $1"; return; }
    press "$box" ctrl+c
    for _ in $(seq 50); do
        copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | sed -n 4p)
        [ "$copied" = "$1" ] && break
        sleep 0.1
    done
    [ "$copied" = "$1" ] || fail "the message box says '$copied', not '$1'"
    if [ -n "${2:-}" ]; then
        picture "$window" "$box" "$2" || fail "no picture of the window"
    fi
    press "$box" Return
    gone "$box" || fail "the message box saying '$1' stayed open"
}
