#!/bin/sh
# Remakes the goldens of the goodness-of-fit, population-figure, time-series and comparison
# sheets: the fixture and R's vectors, R's reference numbers, the golden sheets.
set -e
cd "$(dirname "$0")"
/usr/bin/python3 make_figure_goldens.py fixtures
Rscript figure_reference.R
/usr/bin/python3 make_figure_goldens.py goldens
