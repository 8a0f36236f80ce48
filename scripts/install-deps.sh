#!/bin/sh
# Installs what a plain Debian 12 machine lacks for Fernmoor, with apt-get
# (through sudo when not root). Does nothing when every package is present.
#
#   scripts/install-deps.sh run       to build and run the program and the tool
#   scripts/install-deps.sh test      that, and what the tests and benchmarks need
#   scripts/install-deps.sh package   that of run, and what `make package` needs
#
# When another apt or dpkg job holds the package manager's lock, it waits for
# that job to finish (up to FERNMOOR_LOCK_WAIT seconds, 900 by default).
set -eu

run_packages="g++ make cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev libxcb1-dev
fonts-liberation2 fonts-dejavu-core fontconfig xdg-utils"
test_packages="libgtest-dev libgmock-dev
poppler-utils desktop-file-utils appstream
xvfb xauth dbus at-spi2-core python3 python3-pyatspi qt6-gtk-platformtheme"
package_packages="dpkg-dev file"
# make fuzz: clang with libFuzzer and the sanitizer runtimes.
fuzz_packages="clang libclang-rt-14-dev"

case "${1:-test}" in
run) packages="$run_packages" ;;
test) packages="$run_packages $test_packages" ;;
package) packages="$run_packages $package_packages" ;;
fuzz) packages="$run_packages $test_packages $fuzz_packages" ;;
*)
    echo "usage: $0 [run|test|package|fuzz]" >&2
    exit 2
    ;;
esac

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1; then
    run="sudo"
else
    echo "These packages are missing and installing them needs root:$missing" >&2
    echo "Run 'make' as root, or install sudo." >&2
    exit 1
fi

wait_limit="${FERNMOOR_LOCK_WAIT:-900}"
locks="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
/var/cache/apt/archives/lock"

# apt and dpkg hold their locks as POSIX record locks, which /proc/locks lists
# as MAJOR:MINOR:INODE of the locked file; this needs neither root nor fuser.
lock_held() {
    for lock in $locks; do
        [ -e "$lock" ] || continue
        dev=$(stat -c %d "$lock" 2>/dev/null) || continue
        inode=$(stat -c %i "$lock")
        id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) \
            $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$inode")
        if grep -q " $id " /proc/locks 2>/dev/null; then
            return 0
        fi
    done
    return 1
}

wait_for_lock() {
    waited=0
    while lock_held; do
        if [ "$waited" -eq 0 ]; then
            echo "Another package job holds the package manager's lock; waiting for it..."
        fi
        if [ "$waited" -ge "$wait_limit" ]; then
            echo "The package manager is still locked after ${wait_limit} s; try again later." >&2
            exit 1
        fi
        sleep 3
        waited=$((waited + 3))
    done
}

# A job can take the lock between the wait and apt-get's start: apt-get then
# waits for it itself, and a failed update is tried again.
apt_get() {
    $run env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$wait_limit" "$@"
}

attempt=1
while :; do
    wait_for_lock
    if apt_get update -q; then
        break
    fi
    if [ "$attempt" -ge 3 ]; then
        echo "apt-get update failed three times." >&2
        exit 1
    fi
    attempt=$((attempt + 1))
    sleep 5
done
wait_for_lock
# shellcheck disable=SC2086
apt_get install -y -q --no-install-recommends $missing
