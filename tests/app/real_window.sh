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

# Waits for the window of that role, which Qt takes from its name. Without a window manager nobody else
# would give it the focus.
turn_to() {
    echo "Waiting for $1"
    window=$(timeout 120 xdotool search --sync --onlyvisible --limit 1 --role "^$1Window\$")
    xdotool windowfocus --sync "$window"
}

turn_to v_openscrn
xdotool key space
turn_to v_getpass
xdotool key Return
turn_to passwordQ
xdotool type "$password"
xdotool key Return
turn_to v_yes_no_2
xdotool key n
turn_to main_window
xdotool key alt+f x
turn_to v_yes_no_2
xdotool key y

wait "$pid"
pid=
test -d ksw_closed_files # which the main screen makes
