# Upper-tail chi-square probabilities: Rscript chisquare.R > chisquare.txt
# Each line: statistic, degrees of freedom, P(X >= statistic).
cases <- list(c(0, 1), c(3.841458820694124, 1), c(0.5, 1), c(1e-8, 1), c(5.991, 2),
              c(20, 3), c(7.5, 10), c(150, 100), c(1e3, 10), c(1200, 900), c(2.5, 40),
              c(60, 5), c(1e-3, 30))
for (cs in cases) {
  cat(sprintf("%.17g %d %.17g\n", cs[1], as.integer(cs[2]),
              pchisq(cs[1], cs[2], lower.tail = FALSE)))
}
