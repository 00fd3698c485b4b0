#!/bin/sh
# Installs into a scratch folder and tries what has arrived there. Usage: install.sh CMAKE BUILD-FOLDER
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$1" --install "$2" --prefix "$prefix"
for program in kestrowe kestrowe-setup; do
    "$prefix/bin/$program" --help | grep -q "Usage: .*$program"
    "$prefix/bin/$program" --version | grep -q "^$program [0-9]"
done
entry=$prefix/share/applications/kestrowe.desktop
test -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")"
test -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg"
