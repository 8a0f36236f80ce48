#!/bin/sh
# Reads the program's accessibility tree as a screen reader does (see
# ScreenReaderTree.py), in an X server and a D-Bus session of its own.
#   ScreenReaderTree.sh PROGRAM [--dump]
# Exits 77, which the test runner counts as skipped, only when a tool it
# needs is not installed (`scripts/install-deps.sh test` installs them all).
set -u
here=$(dirname "$0")

missing=""
for tool in xvfb-run Xvfb xauth dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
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

# The reader's checks end with 0 (all read as expected) or 3 (some did not).
# Anything else is xvfb-run's failure to start a server, as when another
# job takes the same free display at the same moment: tried again.
attempt=1
while :; do
    xvfb-run -a -s "-screen 0 1280x800x24" \
        dbus-run-session -- /usr/bin/python3 "$here/ScreenReaderTree.py" "$@"
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || [ "$attempt" -ge 3 ]; then
        exit "$status"
    fi
    echo "The X server or the session did not start (exit $status); trying again."
    attempt=$((attempt + 1))
    sleep 1
done
