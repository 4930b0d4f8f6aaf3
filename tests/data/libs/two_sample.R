# Two-sample test fixtures: Rscript two_sample.R > two_sample.txt
# Per case: "case <name>", "first <values>", "second <values>", then "<result cell> <value>"
# lines in the library's layout, from t.test (pooled and Welch), var.test and the z test
# (mean difference over sqrt(var1/n1 + var2/n2), two-sided by pnorm).
emit <- function(name, x, y) {
  cat("case", name, "\n")
  cat("first", sprintf("%.17g", x), "\n")
  cat("second", sprintf("%.17g", y), "\n")
  z <- (mean(x) - mean(y)) / sqrt(var(x) / length(x) + var(y) / length(y))
  pooled <- t.test(x, y, var.equal = TRUE)
  welch <- t.test(x, y)
  vt <- var.test(x, y)
  cells <- c(mean(x), mean(y), var(x), var(y), 0, z, 2 * pnorm(-abs(z)),
             pooled$statistic, pooled$parameter, pooled$p.value,
             welch$statistic, welch$parameter, welch$p.value,
             vt$statistic, vt$parameter[1], vt$parameter[2], vt$p.value)
  for (i in seq_along(cells)) cat(sprintf("%d %.17g\n", i, cells[i]))
  cat("end\n")
}
set.seed(77)
emit("unequal_variances", rnorm(30, 10, 2), rnorm(45, 11, 4))
emit("small", c(3.1, 2.7, 4.4, 3.9, 3.3), c(5.2, 4.8, 6.1))
emit("two_each", c(1, 2), c(1.5, 4))
emit("same_sample", c(5, 6, 7, 9), c(5, 6, 7, 9))
emit("large_shift", rnorm(200, 100, 1), rnorm(150, 90, 1))
