# Times R on the reports benchmark's data: Rscript tests_result_report_r.R <folder> <runs>
# <folder>/x.txt and y.txt: the two samples of the comparisons; observed.txt and expected.txt:
# the goodness-of-fit counts and population frequencies of the 20 classes. Prints the mean wall
# time (ms) of t.test (pooled and Welch, with var.test), wilcox.test(exact = FALSE,
# correct = FALSE) and chisq.test over `runs` calls after one warm-up call, the reading of the
# text files included once in "read".
args <- commandArgs(trailingOnly = TRUE)
folder <- args[1]; runs <- as.integer(args[2])
time_ms <- function(f) {
  f()
  system.time(for (i in seq_len(runs)) f())[["elapsed"]] * 1000 / runs
}
read <- system.time({
  x <- scan(file.path(folder, "x.txt"), quiet = TRUE)
  y <- scan(file.path(folder, "y.txt"), quiet = TRUE)
  o <- scan(file.path(folder, "observed.txt"), quiet = TRUE)
  p <- scan(file.path(folder, "expected.txt"), quiet = TRUE)
})[["elapsed"]] * 1000
cat(sprintf("read %.1f\n", read))
cat(sprintf("t.test x2 + var.test %.3f\n", time_ms(function() {
  t.test(x, y, var.equal = TRUE); t.test(x, y); var.test(x, y)
})))
cat(sprintf("wilcox.test %.3f\n",
            time_ms(function() wilcox.test(x, y, exact = FALSE, correct = FALSE))))
cat(sprintf("chisq.test %.3f\n",
            time_ms(function() suppressWarnings(chisq.test(x = o, p = p / sum(p))))))
