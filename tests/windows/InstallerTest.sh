#!/bin/bash
# The Windows installer under Wine, used as a user would; each part starts
# in a fresh prefix.
# 1. Refused for all users; installed silently for this one: the program
#    folder holds exactly the ZIP's files, the Start menu shortcut, the .tbl
#    file type and the entry under installed programs are there, registered
#    for this user. The installed
#    px520.exe reads, writes and verifies a pager (the ZIP check's driver);
#    a .tbl file opened through its file type, and the shortcut, start it.
#    Uninstalled, nothing of ours is left but the user's settings.
# 2. A newer version installed over it leaves one installation, the newer,
#    with the settings kept; the older one is then refused, with its
#    message; uninstalled through the entry's command, nothing is left.
# usage: InstallerTest.sh PACKAGE.msi NEWER.msi FOLDER PX520_SIM SCREENSHOT_DIR PREFIX
# (run inside xvfb-run; FOLDER: the unpacked ZIP; PREFIX: a folder made
# anew for each part)
package=$(realpath "$1")
newer=$(realpath "$2")
folder=$(realpath "$3")
sim=$(realpath "$4")
shots=$(realpath "$5")
prefix=$(realpath -m "$6")
here=$(dirname "$(realpath "$0")")
. "$(dirname "$0")/../cli/lib.sh"
. "$(dirname "$0")/wine-lib.sh"
. "$(dirname "$0")/window-lib.sh"
cd "$work" || exit 1
: >"$work/out"
: >"$work/err"

# PREFIX is removed for each part: never a folder that is not a prefix.
if [ -n "$(ls -A "$prefix" 2>/dev/null)" ] && [ ! -e "$prefix/dosdevices" ]; then
    fail "$prefix holds files and is no Wine prefix"
    finish
fi

# No Mono or Gecko, which would ask to be installed; no menu entries or file
# types of the host's desktop made from the installed shortcut.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME=$work/xdg XDG_CONFIG_HOME=$work/xdg
unset WINEPATH
finish_up() {
    rm -f "${com_link:-}"
    wineserver -k >/dev/null 2>&1
    cleanup
}
trap finish_up EXIT

property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
version=$(property "$package" ProductVersion)
newer_version=$(property "$newer" ProductVersion)
upgrade_code=$(property "$package" UpgradeCode)
[ -n "$version" ] && [ -n "$newer_version" ] || { fail "the packages name no version"; finish; }
[ "$(property "$newer" UpgradeCode)" = "$upgrade_code" ] ||
    { fail "the newer package has another UpgradeCode"; finish; }

fresh_prefix() {
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Its own diagnostics (object dumps when it ends) go to a log.
    wineserver -p 2>>"$work/wineserver.log"
    wine wineboot --init >/dev/null 2>&1
    local_app_data=$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')
    app_data=$(wine cmd /c echo %APPDATA% | tr -d '\r')
    installed="$local_app_data\\Programs\\PX520"
    installed_unix=$(unix_path "$installed")
    shortcut="$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\PX520.lnk"
}

unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r' | sed 's#/$##'; }

# reg_value KEY [NAME]: the data of the value (the key's default without
# NAME); fails when there is none.
reg_value() {
    local out
    if [ $# -eq 1 ]; then
        out=$(wine reg query "$1" /ve 2>/dev/null) || return 1
    else
        out=$(wine reg query "$1" /v "$2" 2>/dev/null) || return 1
    fi
    tr -d '\r' <<<"$out" | awk -F'    ' 'NF >= 4 && $3 ~ /^REG_/ { print $4; exit }'
}
expect_value() {
    local got
    got=$(reg_value "${@:2}") || { fail "no value ${*:2}"; return; }
    [ "$got" = "$1" ] || fail "${*:2} is '$got', not '$1'"
}
expect_no_key() { ! wine reg query "$1" >/dev/null 2>&1 || fail "$1 is still there"; }

# entries: "version<TAB>publisher<TAB>uninstall command" for each entry
# named PX520 under installed programs, whichever hive and view holds it.
entries() {
    local key=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall
    for root in "HKLM\\$key" "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall" \
        "HKCU\\$key"; do
        wine reg query "$root" /s 2>/dev/null
    done | tr -d '\r' | awk -F'    ' '
        function flush() { if (name == "PX520") printf "%s\t%s\t%s\n", version, publisher, command }
        /^HKEY_/ { flush(); name = version = publisher = command = ""; next }
        $2 == "DisplayName" { name = $4 }
        $2 == "DisplayVersion" { version = $4 }
        $2 == "Publisher" { publisher = $4 }
        $2 == "UninstallString" { command = $4 }
        END { flush() }'
}

# installed_as VERSION: one installation of VERSION, for this user only,
# with every file of FOLDER, the shortcut and the file type.
installed_as() {
    local list
    list=$(entries)
    [ "$(wc -l <<<"$list")" -eq 1 ] && [ -n "$list" ] ||
        fail "not one entry under installed programs: '$list'"
    [ "$(cut -f1 <<<"$list" | head -n 1)" = "$1" ] || fail "the entry's version is not $1: '$list'"
    [ "$(cut -f2 <<<"$list" | head -n 1)" = "The PX520 maintainers" ] || fail "the entry's publisher: '$list'"
    diff -r "$folder" "$installed_unix" >"$work/diff" 2>&1 ||
        fail "the installed folder differs from the ZIP's: $(head -n 5 "$work/diff")"

    # Registered for this user, not the machine, with its icon.
    local icon
    icon=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        awk -F'    ' '$2 == "ProductIcon" { print $4 }')
    if [ "$(grep -c . <<<"$icon")" -ne 1 ]; then
        fail "not one product registered for this user: '$icon'"
    elif ! file "$(unix_path "$icon")" | grep -q 'MS Windows icon'; then
        fail "the entry's icon $icon is no icon"
    fi
    [ -z "$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        grep 'ProductName    REG_SZ    PX520$')" ] || fail "the product is registered for the machine"

    local lnk
    lnk=$(unix_path "$shortcut")
    [ -f "$lnk" ] || fail "no Start menu shortcut $shortcut"
    strings "$lnk" | grep -qxF "$installed\\px520.exe" || fail "the shortcut does not start $installed\\px520.exe"
    strings -el "$lnk" | grep -q 'px520\.ico$' || fail "the shortcut has no icon of ours"

    # The file type as Explorer finds it.
    expect_value PX520.TableFile 'HKCR\.tbl'
    expect_value "\"$installed\\px520.exe\" \"%1\"" 'HKCR\PX520.TableFile\shell\open\command'
    expect_value "$installed\\px520.exe,0" 'HKCR\PX520.TableFile\DefaultIcon'
}

# nothing_left RECENT: no file, shortcut, file type, entry or key of ours
# is left, and the user's settings are: RECENT is still the newest recent
# file.
nothing_left() {
    [ ! -e "$(unix_path "$local_app_data\\Programs")" ] ||
        fail "the Programs folder is left: $(find "$(unix_path "$local_app_data\\Programs")" | head -n 5)"
    [ ! -e "$(unix_path "$shortcut")" ] || fail "the shortcut is left"
    local ours
    ours=$(find "$WINEPREFIX/drive_c" -iname '*px520*' | head -n 5)
    [ -z "$ours" ] || fail "files of ours are left: $ours"
    expect_no_key 'HKCR\.tbl'
    expect_no_key 'HKCR\PX520.TableFile'
    expect_no_key 'HKCU\Software\Classes\.tbl'
    expect_no_key 'HKCU\Software\Classes\PX520.TableFile'
    expect_no_key 'HKCU\Software\px520\Installer'
    [ -z "$(entries)" ] || fail "an entry under installed programs is left: $(entries)"
    [ "$(recent_file)" = "$1" ] || fail "the recent files are '$(recent_file)', not '$1'"
}

# recent_file: the newest of the recent files px520 keeps (a list, whose
# paths Qt writes with slashes).
recent_file() { reg_value 'HKCU\Software\px520\px520' recentFiles | sed 's/\\0.*//' | tr / '\\'; }

exit_window() {
    press "$window" ctrl+e
    gone "$window" || fail "File > Exit left the window open"
}

jobs_folder='C:\jobs\Shop jobs'
table="$jobs_folder\\fire brigade.tbl"

### 1. Install, use, uninstall.
fresh_prefix
# Not for every user: that would lead everyone's shortcut into one profile.
run wine msiexec /i "$package" ALLUSERS=1 /qn
[ "$rc" -ne 0 ] || fail "msiexec /i ALLUSERS=1 succeeded"
[ -z "$(entries)" ] || fail "a refused per-machine install left an entry: $(entries)"
run wine msiexec /i "$package" /qn
expect_rc 0 "msiexec /i"
installed_as "$version"

bash "$here/WindowTransfersTest.sh" "$installed_unix/px520.exe" "$installed_unix/px520-cli.exe" "$sim" \
    "$shots/px520-wine-installed.png" >"$work/driver.out" 2>&1 ||
    fail "the installed px520.exe did not read, write and verify: $(cat "$work/driver.out")"

# A table file in a folder with a space, as a double click opens it.
mkdir -p "$(unix_path 'C:\jobs')/Shop jobs"
cp "$here/../cli/fixtures/default.tbl" "$(unix_path "$jobs_folder")/fire brigade.tbl"
start_sim --firmware 1.86
link_com 9 "$work/board"
trap finish_up EXIT
run wine start "$table"
expect_rc 0 "start FILE.tbl"
# The file opened (after the start-up search) becomes the newest recent file.
if window=$(wait_for_window "PX520 V$version"); then
    for _ in $(seq 300); do
        [ "$(recent_file)" = "$table" ] && break
        sleep 0.1
    done
    [ "$(recent_file)" = "$table" ] || fail "px520 did not open $table (recent: '$(recent_file)')"
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$shots/px520-wine-opened.png"
    exit_window
else
    fail "no px520 window after opening $table"
fi
settings=$(recent_file)

run wine start "$shortcut"
expect_rc 0 "start PX520.lnk"
if window=$(wait_for_window "PX520 V$version"); then
    wait_for_search || fail "the start-up search did not end"
    exit_window
else
    fail "no px520 window from the shortcut"
fi
stop_sim

run wine msiexec /x "$package" /qn
expect_rc 0 "msiexec /x"
nothing_left "$settings"

### 2. Upgrade and downgrade.
fresh_prefix
run wine msiexec /i "$package" /qn
expect_rc 0 "msiexec /i $version"
settings="$table"
run wine reg add 'HKCU\Software\px520\px520' /v recentFiles /t REG_MULTI_SZ /d "$settings" /f
run wine msiexec /i "$newer" /qn
expect_rc 0 "msiexec /i $newer_version over $version"
installed_as "$newer_version"
[ "$(recent_file)" = "$settings" ] || fail "the recent files after the upgrade: '$(recent_file)'"

# The older one, as a double click starts it: refused with a message box
# (whose text Wine's trace shows), and silently as a script installs it.
WINEDEBUG=trace+msgbox wine msiexec /i "$package" >"$work/downgrade.out" 2>"$work/downgrade.err" &
downgrade=$!
message=
for _ in $(seq 300); do
    message=$(grep -a -o 'MSGBOX_OnInit L".*"' "$work/downgrade.err" | head -n 1)
    [ -n "$message" ] && break
    sleep 0.1
done
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name . 2>/dev/null | tail -n 1)
    [ -n "$box" ] && break
    sleep 0.1
done
[[ $message == *'A newer version of PX520 is already installed.'* ]] ||
    fail "installing $version over $newer_version showed no refusal: '$message'"
if [ -n "$box" ]; then
    xwd -silent -id "$box" | xwdtopnm 2>/dev/null | pnmtopng >"$shots/msi-downgrade.png"
    press "$box" Return
else
    fail "no message box on installing $version over $newer_version"
    kill "$downgrade" 2>/dev/null
fi
wait "$downgrade"
rc=$?
[ "$rc" -ne 0 ] || fail "msiexec /i $version over $newer_version succeeded"
run wine msiexec /i "$package" /qn
[ "$rc" -ne 0 ] || fail "msiexec /i $version /qn over $newer_version succeeded"
installed_as "$newer_version"

uninstall=$(entries | cut -f3)
# shellcheck disable=SC2086 # the command's words, as Windows splits them
run wine $uninstall /qn
expect_rc 0 "$uninstall"
nothing_left "$settings"

finish
