# Times R's fit of one benchmark model: Rscript ml_fits_r.R <model> <data file> <runs>
# The file holds n, the column count (27), then columns 1 to 27 of the data matrix, n native
# doubles each. Prints the median wall time of one fit in milliseconds and its log-likelihood.
suppressPackageStartupMessages({ library(survival); library(AER) })
args <- commandArgs(trailingOnly = TRUE)
con <- file(args[2], "rb")
dims <- readBin(con, "double", 2)
n <- dims[1]
M <- matrix(readBin(con, "double", n * dims[2]), n, dims[2])
close(con)
runs <- as.integer(args[3])
col <- function(c) M[, c]           # data-matrix column c (1-based, as the libraries count)
cols <- function(from) M[, from:(from + 19)]
fit <- switch(args[1],
  logit = function() glm(col(2) == 1 ~ cols(3), family = binomial),
  logistic = function() {
    code <- col(2); l <- ifelse(code == 2, NA, col(3)); u <- ifelse(code == 1, NA,
      ifelse(code == 2, col(3), col(4)))
    survreg(Surv(l, u, type = "interval2") ~ cols(5), dist = "logistic")
  },
  tobit = function() tobit(col(2) ~ cols(3)),
  weibull = function() {
    l <- ifelse(col(5) == 1, NA, col(2)); u <- ifelse(col(4) == 1, NA,
      ifelse(col(5) == 1, col(2), col(3)))
    survreg(Surv(l, u, type = "interval2") ~ cols(7), dist = "weibull")
  })
times <- numeric(runs)
for (i in seq_len(runs)) times[i] <- system.time(f <- fit())[["elapsed"]] * 1000
cat(sprintf("%.6f %.10f\n", median(times), as.numeric(logLik(f))))
