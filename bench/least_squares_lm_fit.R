# Times R's lm.fit on the benchmark's data: Rscript least_squares_lm_fit.R <data file> <runs>
# The file holds n, p, then y (n doubles) and the n x p design column by column, native doubles.
# Prints the mean wall time of one lm.fit in milliseconds, then that of summary(lm(...)); each
# is timed over the whole loop of runs after one warm-up call, as system.time's resolution is
# too coarse for a single call.
args <- commandArgs(trailingOnly = TRUE)
con <- file(args[1], "rb")
dims <- readBin(con, "double", 2)
n <- dims[1]; p <- dims[2]
y <- readBin(con, "double", n)
X <- matrix(readBin(con, "double", n * p), n, p)
close(con)
runs <- as.integer(args[2])
time_ms <- function(f) {
  f()
  system.time(for (i in seq_len(runs)) f())[["elapsed"]] * 1000 / runs
}
fitTime <- time_ms(function() lm.fit(X, y))
df <- data.frame(y = y, X[, -p])
fullTime <- time_ms(function() summary(lm(y ~ ., data = df)))
cat(sprintf("%.6f %.6f\n", fitTime, fullTime))
