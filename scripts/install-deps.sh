#!/bin/sh
# Installs what a plain Debian 12 machine lacks to build, test and run Fernmoor.
# Does nothing when every package is already present; uses sudo when not root.
set -eu

packages="g++ make cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
libgtest-dev libgmock-dev libbenchmark-dev
fonts-liberation2 fonts-dejavu-core fontconfig
poppler-utils xdg-utils"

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
export DEBIAN_FRONTEND=noninteractive
$run apt-get update -q
# shellcheck disable=SC2086
$run apt-get install -y -q --no-install-recommends $missing
