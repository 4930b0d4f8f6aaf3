# Times R's fit of one dichotomous-choice benchmark model on the records of
# bench_dichotomous_runners: Rscript dichotomous_runners_r.R <model> <csv> <runs>
# The file holds one record per line: first bid, first response, second bid, second response
# (1 accepted, 2 refused), then x1 to x60 (NA empty). Prints the median wall time of one fit in
# milliseconds and its log-likelihood.
suppressPackageStartupMessages(library(survival))
args <- commandArgs(trailingOnly = TRUE)
d <- read.csv(args[2], header = FALSE)
runs <- as.integer(args[3])
b1 <- d[, 1]; r1 <- d[, 2]; b2 <- d[, 3]; r2 <- d[, 4]
X <- as.matrix(d[, 5:64])
yy <- r1 == 1 & r2 == 1; nn <- r1 == 2 & r2 == 2; mixed <- !(yy | nn)
l <- ifelse(yy, b2, ifelse(mixed, pmin(b1, b2), NA))
u <- ifelse(nn, b2, ifelse(mixed, pmax(b1, b2), NA))
fit <- switch(args[1],
  logistic = function() survreg(Surv(l, u, type = "interval2") ~ X[, 1:23], dist = "logistic"),
  weibull = function() survreg(Surv(l, u, type = "interval2") ~ X[, 1:21], dist = "weibull"),
  logit = function() {
    used <- !is.na(X[, 60])
    terms <- X[used, c(24:34, 60, 36:47)]
    y <- c(r1[used], r2[used]) == 1
    glm(y ~ c(b1[used], b2[used]) + rbind(terms, terms), family = binomial)
  })
times <- numeric(runs)
for (i in seq_len(runs)) times[i] <- system.time(f <- fit())[["elapsed"]] * 1000
cat(sprintf("%.6f %.6f\n", median(times), as.numeric(logLik(f))))
