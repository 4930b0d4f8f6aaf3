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
# Log-likelihood of survfit's estimate on the same intervals, for comparison with the engine's.
S <- function(x) ifelse(is.na(x), NA, summary(fit, times = x, extend = TRUE)$surv)
sv <- setNames(summary(fit, times = sort(unique(c(d$l, d$u))), extend = TRUE)$surv,
               sort(unique(c(d$l, d$u))))
at <- function(x) sv[as.character(x)]
term <- ifelse(is.na(d$u), at(d$l), ifelse(is.na(d$l), 1 - at(d$u), at(d$l) - at(d$u)))
cat(sprintf("survfit_loglik %.6f\n", sum(log(term))))
