#!/usr/bin/env bash
# Drives the real program end to end on a virtual display: it starts with a data set on the
# command line, goes to the results screen, runs the basic data report and a frequency
# distribution (with its graph) through the menus and their dialogs, saves the workbook as .xls
# and .bxo, saves the data set with Save As, exports its data as CSV, opens another data set
# through File > Open, runs one more analysis and quits through the close question. Then the
# files are checked against their golden files (tests/data/app/make_e2e_fixtures.py).
#
# usage: e2e.sh <bexoran> <bxr_book_dump> <source folder> [screenshot folder]
set -euo pipefail
exe=$1
dump=$2
src=$3
shots=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config/Orvik"
# The data-set check would stop the analyses at the fixture's deliberate gaps.
cat > "$work/config/Orvik/BXR.ini" <<INI
[Application]
DataCheck=0
DispGraph=1
FilePath="$work"
InOutPath="$work"
INI
cp "$src/tests/data/app/e2e.bxr" "$src/tests/data/dataset/card.bxr" "$work/"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8
xvfb-run -a -s "-screen 0 1280x800x24" bash "$src/tests/app/e2e_drive.sh" "$exe" "$work" "$shots"

fail=0
check() { if ! "$@"; then echo "FAILED: $*" >&2; fail=1; fi; }
check cmp "$work/saved.bxr" "$src/tests/data/app/e2e.bxr"
check cmp "$work/export.csv" "$src/tests/data/app/e2e_data.csv"
"$dump" "$work/out.bxo" > "$work/out.bxo.dump"
check diff "$work/out.bxo.dump" "$src/tests/data/app/e2e_book.golden"
check /usr/bin/python3 "$src/tests/app/e2e_xls.py" "$work/out.xls"
exit $fail
