#!/usr/bin/env bash
# Runs a command on a real X display with a window manager, as a user's
# desktop would be: under xvfb-run this starts openbox, runs the command and
# stops openbox again. Used by run.sh for the tests labelled "display".
#
#   xvfb-run -a -s "-screen 0 1600x1000x24" with_display.sh COMMAND ...
set -uo pipefail
if [ -z "${DISPLAY:-}" ]; then
    echo "with_display.sh: no DISPLAY (run it under xvfb-run)" >&2
    exit 2
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager takes the screen before the first window opens.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
