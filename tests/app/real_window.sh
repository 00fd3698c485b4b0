#!/bin/sh
# Starts the built program on an X display, logs in with the keyboard, and leaves through the menu.
# Usage: xvfb-run real_window.sh KESTROWE KESTROWE-SETUP
set -eu
program=$1
setup=$2

scratch=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=xcb

password=$("$setup" create "$scratch/data" | sed -n 's/^ *Password: *//p')
cd "$scratch/data"
"$program" &
pid=$!
deadline=$(($(date +%s) + 240))

# Waits for a window that has not been worked in yet, and gives it the focus as a window manager would.
# The second argument says whether that is the main window, which stands behind all the others.
seen=
turn_to() {
    echo "Waiting for $1"
    until window=$(xdotool search --onlyvisible --class kestrowe 2>/dev/null | tail -n 1) &&
        [ -n "$window" ] && is_new "$window" && [ "$(is_main "$window")" = "${2:-no}" ]; do
        kill -0 "$pid"
        [ "$(date +%s)" -lt "$deadline" ]
        sleep 0.1
    done
    seen="$seen $window "
    xdotool windowfocus --sync "$window"
}

is_new() {
    case $seen in *" $1 "*) return 1 ;; esac
}

is_main() {
    case $(xdotool getwindowgeometry "$1" 2>/dev/null) in
    *875x505*) echo yes ;;
    *) echo no ;;
    esac
}

turn_to "the splash screen"
xdotool key space
turn_to "the login"
xdotool key Return
turn_to "the password prompt"
xdotool type "$password"
xdotool key Return
turn_to "the question about the day's tasks"
xdotool key n
turn_to "the main window" yes
xdotool key alt f x
turn_to "the question about leaving"
xdotool key y

wait "$pid"
pid=
test -d ksw_closed_files # which the main screen makes
