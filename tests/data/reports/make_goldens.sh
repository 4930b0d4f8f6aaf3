#!/bin/sh
# Remakes the report goldens: the counted vectors, R's reference numbers, the golden sheets.
set -e
cd "$(dirname "$0")"
python3 make_report_goldens.py vectors
Rscript reference.R
python3 make_report_goldens.py goldens
