# Reference numbers of the least-squares and tobit sheets and of the Turnbull survival, computed
# by R on the records the runners use (written by make_runner_fixtures.py as CSV files).
# Run: Rscript runner_reference.R   (from this folder; needs the AER and survival packages)
suppressMessages(library(AER))
out <- file("runner_reference.txt", "w")
put <- function(case, key, values)
  writeLines(paste(case, key, paste(sprintf("%.17g", values), collapse = " ")), out)
stdz <- function(v) (v - mean(v)) / sqrt(mean((v - mean(v))^2))

ols <- function(case, constant, standardize_y) {
  d <- read.csv(paste0(case, ".csv"))
  if (standardize_y) d$y <- stdz(d$y)
  f <- if (constant) y ~ . else y ~ . - 1
  fit <- lm(f, data = d)
  s <- summary(fit)
  cf <- s$coefficients
  # The constant last, as the library orders its parameters.
  ord <- if (constant) c(2:nrow(cf), 1) else seq_len(nrow(cf))
  put(case, "coef", cf[ord, 1]); put(case, "t", cf[ord, 3]); put(case, "p", cf[ord, 4])
  put(case, "r2", s$r.squared); put(case, "adjr2", s$adj.r.squared)
  put(case, "loglik", as.numeric(logLik(fit))); put(case, "aic", AIC(fit))
  a <- anova(fit)
  k <- nrow(a) - 1
  ssr <- sum(a[1:k, 2]); dfr <- sum(a[1:k, 1])
  put(case, "anova", c(ssr, dfr, ssr / dfr, s$fstatistic[1],
                       pf(s$fstatistic[1], s$fstatistic[2], s$fstatistic[3], lower.tail = FALSE),
                       a[k + 1, 2], a[k + 1, 1], a[k + 1, 3],
                       sum((d$y - mean(d$y))^2), nrow(d) - 1))
  put(case, "sigma", s$sigma)
}
ols("ols99", TRUE, TRUE)
ols("ols100", FALSE, FALSE)

tob <- function(case) {
  d <- read.csv(paste0(case, ".csv"))
  start <- summary(lm(y ~ ., data = d))
  put(case, "lmsigma", start$sigma)
  put(case, "lmcoef", coef(start)[c(2:nrow(coef(start)), 1), 1])
  fit <- tobit(y ~ ., left = 0, data = d)
  s <- fit$scale; V <- vcov(fit); k <- length(coef(fit))
  se_s <- s * sqrt(V[k + 1, k + 1])
  est <- c(s, coef(fit)[c(2:k, 1)])
  se <- c(se_s, sqrt(diag(V))[c(2:k, 1)])
  put(case, "est", est); put(case, "t", est / se); put(case, "p", 2 * pnorm(-abs(est / se)))
  put(case, "loglik", fit$loglik[2]); put(case, "aic", -2 * fit$loglik[2] + 2 * (k + 1))
}
tob("tobit")

# Survival of the double-bounded answers at the remaining bids: intervals (l, u] of WTP.
surv <- function(case) {
  d <- read.csv(paste0(case, ".csv"))
  fit <- survfit(Surv(l, u, type = "interval2") ~ 1, data = d)
  b <- scan(paste0(case, ".bids"), quiet = TRUE)
  put(case, "survival", summary(fit, times = b, extend = TRUE)$surv)
}
surv("double")
surv("doublehalf")

# Free answer and payment card: the whole set's mean, standard error and median.
for (case in c("free25", "free19", "free9", "card")) {
  v <- scan(paste0(case, ".values"), quiet = TRUE)
  put(case, "whole", c(mean(v), sd(v) / sqrt(length(v)), median(v)))
}
close(out)
