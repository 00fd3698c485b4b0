#!/bin/sh
# Runs scripts/install-packages, copied beside a list of packages of its own, as a user who is not root, with a
# dpkg-query that knows which of them are installed and an apt-get that only records how it was called.
# Usage: install_packages.sh SOURCE_FOLDER
set -eu
source_folder=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -p "$scratch/checkout/scripts" "$scratch/checkout/packaging" "$scratch/bin" "$scratch/with_sudo" "$scratch/log"
chmod 777 "$scratch/log"
cp "$source_folder/scripts/install-packages" "$scratch/checkout/scripts/"
cat >"$scratch/checkout/packaging/debian-packages.txt" <<'LIST'
# Sets for the test.
[first]
alpha
beta

[second]
# A comment within a set
gamma

[third]
alpha
delta
LIST

for tool in dirname sed grep awk id cat env sort; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
cat >"$scratch/bin/dpkg-query" <<'TOOL'
#!/bin/sh
for package; do :; done
case " $INSTALLED " in
*" $package "*) echo installed ;;
*) echo "dpkg-query: no packages found matching $package" >&2 && exit 1 ;;
esac
TOOL
cat >"$scratch/bin/apt-get" <<'TOOL'
#!/bin/sh
echo "called apt-get $*" >>"$LOG"
TOOL
cat >"$scratch/with_sudo/sudo" <<'TOOL'
#!/bin/sh
echo "called sudo" >>"$LOG"
exec "$@"
TOOL
chmod 755 "$scratch/bin/dpkg-query" "$scratch/bin/apt-get" "$scratch/with_sudo/sudo"

# As a user who is not root, whoever runs the test.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
    else
        "$@"
    fi
}

cd "$scratch"
failures=0
# check NAME SETS INSTALLED PATH_EXTRA STATUS WORDS... : the run ends with STATUS, and its output and its calls
# of sudo and apt-get hold every one of WORDS, each a line or a part of one; a WORD that begins with ! must not
# be there.
check() {
    name=$1 sets=$2 installed=$3 extra=$4 expected=$5 before=$failures
    shift 5
    : >"$scratch/log/calls"
    chmod 666 "$scratch/log/calls"
    status=0
    # shellcheck disable=SC2086
    as_user env -i PATH="$extra$scratch/bin" INSTALLED="$installed" LOG="$scratch/log/calls" \
        "$scratch/checkout/scripts/install-packages" $sets >"$scratch/log/said" 2>&1 || status=$?
    cat "$scratch/log/said" "$scratch/log/calls" >"$scratch/log/all"
    if [ "$status" -ne "$expected" ]; then
        echo "$name: ended with $status, not $expected"
        failures=$((failures + 1))
    fi
    for word; do
        case $word in
        !*) ! grep -qF -- "${word#!}" "$scratch/log/all" || { echo "$name: says '${word#!}'"; failures=$((failures + 1)); } ;;
        *) grep -qF -- "$word" "$scratch/log/all" || { echo "$name: does not say '$word'"; failures=$((failures + 1)); } ;;
        esac
    done
    [ "$failures" -eq "$before" ] || { echo "-- what $name said and called:"; cat "$scratch/log/all"; }
}

check "No sudo, two sets" "first second" "beta" "" 3 \
    "These packages are missing: alpha gamma" "apt-get update && apt-get install alpha gamma" "install sudo" \
    "As root" "!beta" "!delta" "!called"
check "No sudo, a package in two sets" "first third" "" "" 3 "These packages are missing: alpha beta delta" \
    "!alpha beta delta alpha"
check "Nothing missing, nothing called" "first" "alpha beta" "" 0 "!missing" "!called"
check "With sudo" "second third" "delta" "$scratch/with_sudo:" 0 "called sudo" "called apt-get update" \
    "called apt-get install --yes --no-install-recommends gamma alpha" "!missing"
check "A set that the list lacks" "first fourth" "" "" 2 "no set 'fourth'" "first second third" "!called"
check "No set" "" "" "" 2 "Usage: scripts/install-packages SET..." "!called"

[ "$failures" -eq 0 ]
