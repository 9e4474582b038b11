#!/bin/bash
# Runs a test where Qt sends its accessibility events: a private X server,
# a session bus and the accessibility bus on it, as a desktop with a screen
# reader has. Usage: with-accessibility-bus.sh BUS_LAUNCHER TEST [ARGS...]
set -u
launcher=$1
shift
dir=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
if [ ! -s "$dir/display" ]; then
    echo "the X server did not start" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
DISPLAY=:$(head -n 1 "$dir/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '
        "$0" --launch-immediately >/dev/null 2>&1 &
        bus=$!
        "$@"
        status=$?
        kill "$bus" 2>/dev/null
        exit $status' "$launcher" "$@"
status=$?
kill "$server" 2>/dev/null
rm -rf "$dir"
exit $status
