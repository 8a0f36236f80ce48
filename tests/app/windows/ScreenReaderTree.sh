#!/bin/sh
# Reads the program's accessibility tree as a screen reader does (see
# ScreenReaderTree.py), in an X server and a D-Bus session of its own.
#   ScreenReaderTree.sh PROGRAM [--dump]
# Exits 77, which the test runner counts as skipped, only when a tool it
# needs is not installed (`scripts/install-deps.sh test` installs them all).
set -u
here=$(dirname "$0")

missing=""
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing /usr/libexec/at-spi-bus-launcher"
if [ ! -x /usr/bin/python3 ]; then
    missing="$missing /usr/bin/python3"
elif ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    missing="$missing python3-pyatspi"
fi
if [ -n "$missing" ]; then
    echo "Skipped: not installed:$missing"
    exit 77
fi

exec sh "$here/VirtualScreen.sh" --dbus /usr/bin/python3 "$here/ScreenReaderTree.py" "$@"
