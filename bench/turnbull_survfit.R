# Times survival::survfit on the intervals the Turnbull benchmark wrote, and prints its
# survival at the given bids for comparison with the engine's 1 - F.
# Usage: Rscript turnbull_survfit.R <intervals.csv> <bid> ...
suppressPackageStartupMessages(library(survival))
args <- commandArgs(trailingOnly = TRUE)
d <- read.csv(args[1])
bids <- as.numeric(args[-1])
reps <- 5
times <- numeric(reps)
for (i in seq_len(reps)) {
    times[i] <- system.time(fit <- survfit(Surv(l, u, type = "interval2") ~ 1, data = d))[["elapsed"]]
}
cat(sprintf("survfit_seconds %.6f\n", median(times)))
s <- summary(fit, times = bids, extend = TRUE)$surv
cat("survfit_survival", sprintf("%.10f", s), "\n")
