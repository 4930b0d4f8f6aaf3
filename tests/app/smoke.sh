#!/usr/bin/env bash
# Starts the program on a virtual display and waits for its main window "無題 - Bexoran".
set -u
exe=$1
exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$0" &
    pid=$!
    found=0
    for _ in $(seq 1 200); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"無題 - Bexoran\""; then found=1; break; fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$found" = 1 ] || { echo "main window did not appear" >&2; exit 1; }
' "$exe"
