#!/bin/sh
# Runs a command on an X server of its own (xvfb-run, 1280x800), inside a
# D-Bus session of its own when --dbus is given:
#   VirtualScreen.sh [--dbus] COMMAND [ARGUMENTS...]
# Exits 77, which the test runner counts as skipped, only when a tool it
# needs is not installed (`scripts/install-deps.sh test` installs them all).
# A server that does not start, as when another job takes the same free
# display at the same moment, is tried again.
set -u
session=""
tools="xvfb-run Xvfb xauth"
if [ "${1:-}" = "--dbus" ]; then
    shift
    session="dbus-run-session --"
    tools="$tools dbus-run-session"
fi

missing=""
for tool in $tools; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "Skipped: not installed:$missing"
    exit 77
fi

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
attempt=1
while :; do
    # shellcheck disable=SC2086
    xvfb-run -a -s "-screen 0 1280x800x24" $session "$@" 2>"$errors"
    status=$?
    cat "$errors" >&2
    if ! grep -q "Xvfb failed to start" "$errors" || [ "$attempt" -ge 3 ]; then
        exit "$status"
    fi
    echo "The X server did not start; trying again."
    attempt=$((attempt + 1))
    sleep 1
done
