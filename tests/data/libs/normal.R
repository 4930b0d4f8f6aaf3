# Two-sided normal tail probabilities: Rscript normal.R > normal.txt
# Each line: x, 2 * pnorm(-abs(x)).
for (x in c(0, 1e-10, 0.5, -1, 1.6448536269514722, 1.959963984540054, -2.5758293035489,
            3, -5, 8.5, 12, 20, -37.5)) {
  cat(sprintf("%.17g %.17g\n", x, 2 * pnorm(-abs(x))))
}
