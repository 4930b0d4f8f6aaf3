# Reference fits for the maximum-likelihood computation libraries.
# Run from this folder: Rscript make_fixtures.R
# Every data set is synthetic (fixed seeds). Each fixture file holds the data rows (columns 2
# onwards of the data matrix, column 1 being the running row number) or names the fixture whose
# rows it shares ("datafrom"), the initial values and
# options passed to the library, and R's estimates, standard errors, p values and log-likelihood
# in the library's result order.
suppressPackageStartupMessages({ library(survival); library(AER) })

num <- function(x) trimws(formatC(x, digits = 17, format = "g"))
line <- function(con, key, values) writeLines(paste(c(key, num(values)), collapse = " "), con)

write_fixture <- function(file, data, initial, options, est, se, loglik, extra = list()) {
  con <- file(file, "w")
  if (is.character(data)) {
    writeLines(paste("datafrom", data), con)
  } else {
    writeLines(sprintf("data %d %d", nrow(data), ncol(data)), con)
    for (i in seq_len(nrow(data))) writeLines(paste(num(data[i, ]), collapse = " "), con)
  }
  line(con, "initial", initial)
  line(con, "options", options)
  line(con, "estimate", est)
  line(con, "se", se)
  line(con, "p", 2 * pnorm(-abs(est / se)))
  line(con, "loglik", loglik)
  for (k in names(extra)) line(con, k, extra[[k]])
  close(con)
}

glm_ctl <- glm.control(epsilon = 1e-15, maxit = 100)
# glm's covariance uses the weights of its last iteration, taken one step before the final
# coefficients; a second run started at the converged coefficients makes that step vanish.
glm2 <- function(formula) {
  fit <- glm(formula, family = binomial, control = glm_ctl)
  glm(formula, family = binomial, control = glm_ctl, start = coef(fit))
}
sv_ctl <- survreg.control(rel.tolerance = 1e-14, maxiter = 500)
rho <- 1e-7; dinv <- 1e-11

# Binary logit summaries: hit rate at 0.5, likelihood ratio index and its adjusted form.
binary_extra <- function(fit, y01, P) {
  ll <- as.numeric(logLik(fit)); n1 <- sum(y01); n <- length(y01)
  ll0 <- n1 * log(n1 / n) + (n - n1) * log((n - n1) / n)
  list(hitrate = mean((fitted(fit) >= 0.5) == (y01 == 1)),
       lrindex = 1 - ll / ll0, lradjusted = 1 - (ll - P) / ll0, aic = -2 * ll + 2 * P)
}

## 1. Two-choice logit model: response 1 accept / 2 refuse / 0 unusable, three terms, constant.
set.seed(101)
n <- 400
x <- cbind(rnorm(n), runif(n, -1, 2), rbinom(n, 1, 0.4))
eta <- 0.4 + 0.9 * x[, 1] - 0.7 * x[, 2] + 0.5 * x[, 3]
y <- ifelse(runif(n) < plogis(eta), 1, 2)
y[c(5, 77, 300)] <- 0
keep <- y != 0
fit <- glm2(I(y[keep] == 1) ~ x[keep, ])
b <- coef(fit); V <- vcov(fit); ord <- c(2, 3, 4, 1)
write_fixture("logit_model.txt", cbind(y, x), c(0, 2, 1, 1, 1),
              c(4, 1, 500, 0, 1, rho, dinv, 0, 2), b[ord], sqrt(diag(V))[ord],
              as.numeric(logLik(fit)), binary_extra(fit, as.numeric(y[keep] == 1), 4))

## 2. Single-bounded logistic WTP model: column 3 the bid, fitted with a calculation scale.
set.seed(202)
n <- 500
bids <- c(500, 1000, 2000, 4000, 8000)
bid <- sample(bids, n, replace = TRUE)
wtp <- rlogis(n, 2500, 1200)
y <- ifelse(wtp > bid, 1, 2)
fit <- glm2(I(y == 1) ~ bid)
b <- coef(fit); V <- vcov(fit); ord <- c(2, 1)
write_fixture("logistic_single.txt", cbind(y, bid), c(0, 2, -0.001),
              c(2, 1000, 500, 0, 1, rho, dinv, 0, 1), b[ord], sqrt(diag(V))[ord],
              as.numeric(logLik(fit)), binary_extra(fit, as.numeric(y == 1), 2))

## 3. Binary logistic regression without a constant term.
set.seed(303)
n <- 300
x <- cbind(rnorm(n), rnorm(n))
y <- ifelse(runif(n) < plogis(1.2 * x[, 1] - 0.6 * x[, 2]), 1, 2)
fit <- glm2(I(y == 1) ~ x - 1)
write_fixture("logistic_noconstant.txt", cbind(y, x), c(0, 0, 1, 1),
              c(2, 1, 500, 0, 0, rho, dinv, 0, 1), coef(fit), sqrt(diag(vcov(fit))),
              as.numeric(logLik(fit)), binary_extra(fit, as.numeric(y == 1), 2))

## 4. Double-bounded logistic model with two attributes (interval rows).
# WTP ~ logistic(mu + z'gamma, s); P(yes at x) = plogis(c + b x + z'beta) with c = mu/s,
# b = -1/s, beta = gamma/s. Standard errors through the Jacobian of that map on vcov.
set.seed(404)
n <- 600
z <- cbind(rnorm(n), rbinom(n, 1, 0.5))
wtp <- rlogis(n, 3000 + 600 * z[, 1] - 400 * z[, 2], 900)
first <- sample(c(1000, 2000, 3000, 4000), n, replace = TRUE)
up <- first * 2; down <- first / 2
yes1 <- wtp > first
second <- ifelse(yes1, up, down)
yes2 <- wtp > second
code <- ifelse(yes1 & yes2, 1, ifelse(!yes1 & !yes2, 2, 3))
c3 <- ifelse(code == 3, pmin(first, second), second)
c4 <- ifelse(code == 3, pmax(first, second), 0)
l <- ifelse(code == 1, second, ifelse(code == 3, c3, NA))
u <- ifelse(code == 2, second, ifelse(code == 3, c4, NA))
fit <- survreg(Surv(l, u, type = "interval2") ~ z, dist = "logistic", control = sv_ctl)
mu <- coef(fit)[1]; g <- coef(fit)[2:3]; s <- fit$scale
est <- c(-1 / s, g / s, mu / s)
# Jacobian of (b, beta1, beta2, c) with respect to (mu, gamma1, gamma2, log s).
J <- matrix(0, 4, 4)
J[1, 4] <- 1 / s
J[2, 2] <- 1 / s; J[2, 4] <- -g[1] / s
J[3, 3] <- 1 / s; J[3, 4] <- -g[2] / s
J[4, 1] <- 1 / s; J[4, 4] <- -mu / s
VV <- J %*% vcov(fit) %*% t(J)
write_fixture("logistic_double.txt", cbind(code, c3, c4, z), c(-0.001, 2, 1, 1),
              c(4, 100, 500, 0, 1, rho, dinv, 1, 1), est, sqrt(diag(VV)), fit$loglik[2],
              list(aic = -2 * fit$loglik[2] + 8))

# The same rows without a constant term: b = -1/s, beta = gamma/s.
fit <- survreg(Surv(l, u, type = "interval2") ~ z - 1, dist = "logistic", control = sv_ctl)
g <- coef(fit); s <- fit$scale
J <- matrix(0, 3, 3)
J[1, 3] <- 1 / s
J[2, 1] <- 1 / s; J[2, 3] <- -g[1] / s
J[3, 2] <- 1 / s; J[3, 3] <- -g[2] / s
write_fixture("logistic_double_noconstant.txt", "logistic_double.txt", c(-0.001, 0, 1, 1),
              c(3, 100, 500, 0, 0, rho, dinv, 1, 1), c(-1 / s, g / s),
              sqrt(diag(J %*% vcov(fit) %*% t(J))), fit$loglik[2])

## 5. Tobit regression, censored at 0 from below, with a calculation scale.
set.seed(505)
n <- 400
x <- cbind(rnorm(n, 3, 1), runif(n, 0, 10))
ystar <- -4 + 2.5 * x[, 1] - 0.8 * x[, 2] + rnorm(n, 0, 3)
y <- pmax(ystar, 0)
fit <- tobit(y ~ x, left = 0, control = sv_ctl)
s <- fit$scale; V <- vcov(fit)
se_s <- s * sqrt(V[4, 4])
est <- c(s, coef(fit)[2:3], coef(fit)[1])
se <- c(se_s, sqrt(diag(V))[c(2, 3, 1)])
write_fixture("tobit.txt", cbind(y, x), c(2, 1, 1, 1),
              c(4, 10, 500, 1, 1, rho, dinv), est, se, fit$loglik[2],
              list(aic = -2 * fit$loglik[2] + 8))
# The same fit with sigma entered squared: sigma = theta^2, theta returned.
theta <- sqrt(s)
write_fixture("tobit_squared.txt", "tobit.txt", c(1.5, 1, 1, 1),
              c(4, 10, 500, 0, 1, rho, dinv), c(theta, est[-1]),
              c(se_s / (2 * theta), se[-1]), fit$loglik[2])

## 6. Weibull models: S(x) = exp(-exp((ln x - m) / s)), survreg's weibull with intercept m and
## scale s; the standard error of s is s times that of log s.
# Both Weibull libraries are checked against the same fixture.
weibull_fixture <- function(file, data, l, u, z, initial, options, squared = FALSE,
                            constant = TRUE) {
  f <- if (is.null(z)) Surv(l, u, type = "interval2") ~ 1 else
    if (constant) Surv(l, u, type = "interval2") ~ z else Surv(l, u, type = "interval2") ~ z - 1
  fit <- survreg(f, dist = "weibull", control = sv_ctl)
  k <- length(coef(fit)); s <- fit$scale; V <- vcov(fit)
  se_s <- s * sqrt(V[k + 1, k + 1])
  # survreg puts the intercept first; the libraries put the constant last.
  idx <- if (constant) c(if (k > 1) 2:k, 1) else 1:k
  est <- c(s, coef(fit)[idx]); se <- c(se_s, sqrt(diag(V))[idx])
  if (squared) { est[1] <- sqrt(s); se[1] <- se_s / (2 * sqrt(s)) }
  write_fixture(file, data, initial, options, est, se, fit$loglik[2],
                list(aic = -2 * fit$loglik[2] + 2 * (k + 1)))
}

# Single-bounded WTP estimation: column 2 the bid, 4 accepted, 5 refused.
set.seed(606)
n <- 500
bid <- sample(c(500, 1000, 2000, 4000, 8000), n, replace = TRUE)
wtp <- exp(log(2500) + 0.8 * log(-log(runif(n))))
acc <- wtp > bid
d <- cbind(bid, 0, as.numeric(acc), as.numeric(!acc), 0)
l <- ifelse(acc, bid, NA); u <- ifelse(acc, NA, bid)
weibull_fixture("weibull_single.txt", d, l, u, NULL, c(2, 8), c(2, 1, 500, 1, 1, rho, dinv))

# Double-bounded regression on two attributes: columns 2, 3 the bids, 4 to 6 the flags.
set.seed(707)
n <- 600
z <- cbind(rnorm(n), rbinom(n, 1, 0.5))
wtp <- exp(log(3000) + 0.3 * z[, 1] - 0.2 * z[, 2] + 0.6 * log(-log(runif(n))))
first <- sample(c(1000, 2000, 3000, 4000), n, replace = TRUE)
yes1 <- wtp > first
second <- ifelse(yes1, first * 2, first / 2)
yes2 <- wtp > second
yy <- yes1 & yes2; nn <- !yes1 & !yes2; mixed <- !(yy | nn)
c2 <- ifelse(mixed, pmin(first, second), second)
c3 <- ifelse(mixed, pmax(first, second), 0)
d <- cbind(c2, c3, as.numeric(yy), as.numeric(nn), as.numeric(mixed), z)
l <- ifelse(yy, second, ifelse(mixed, c2, NA)); u <- ifelse(nn, second, ifelse(mixed, c3, NA))
weibull_fixture("weibull_double.txt", d, l, u, z, c(1, 7, 0.5, 0.5), c(4, 1, 500, 1, 1, rho, dinv))
# Regression without a constant term.
weibull_fixture("weibull_noconstant.txt", "weibull_double.txt", l, u, z, c(1, 0, 1, 1),
                c(3, 1, 500, 1, 0, rho, dinv), constant = FALSE)
weibull_fixture("weibull_double_squared.txt", "weibull_double.txt", l, u, z, c(0.8, 7, 0.5, 0.5),
                c(4, 1, 500, 0, 1, rho, dinv), squared = TRUE)
