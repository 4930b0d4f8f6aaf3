# Cases of the logistic, Weibull and logit-model runners, with R's reference numbers.
# Run from this folder: Rscript make_cases.R && python3 make_goldens.py
#
# Every data set is synthetic (fixed seeds). For each case <name>:
#   <name>.case  the data set (answer format, bids, unit, attributes, records) and the settings of
#                the run, read by the tests and by make_goldens.py;
#   <name>.ref   R's numbers of the same fit: estimates, t and p values in the sheet's order,
#                log-likelihood, AIC, the binary fits' hit rate and likelihood-ratio indices, and
#                for WTP estimation the mean, median and truncated mean of the fitted curve
#                (closed forms, and integrate over the curve).
# Responses: 1 accepted, 2 refused, 3 don't know (never usable); NA is an empty value.
# Attribute indexes in the settings count the answer format's attributes first: single-bounded
# 0 bid, 1 response; double-bounded 0 first bid, 1 first response, 2 second bid, 3 second
# response; the data set's own attributes follow.
suppressPackageStartupMessages(library(survival))

num <- function(x) trimws(formatC(x, digits = 17, format = "g"))
dat <- function(x) ifelse(is.na(x), "NA", trimws(sprintf("%.15g", x)))

glm_ctl <- glm.control(epsilon = 1e-15, maxit = 100)
# glm's covariance uses the weights of its last iteration, one step before the final
# coefficients; a second run started at the converged coefficients makes that step vanish.
glm2 <- function(formula, data) {
  fit <- glm(formula, family = binomial, data = data, control = glm_ctl)
  glm(formula, family = binomial, data = data, control = glm_ctl, start = coef(fit))
}
sv_ctl <- survreg.control(rel.tolerance = 1e-14, maxiter = 500)
itol <- 1e-13

# Divisor-n standardising, as the runners standardise.
zstd <- function(x) (x - mean(x)) / sqrt(mean((x - mean(x))^2))

write_case <- function(name, model, flag, format, unit, bids, attributes, settings, records) {
  con <- file(paste0(name, ".case"), "w")
  writeLines(c(paste("model", model), paste("flag", flag), paste("format", format),
               paste("unit", if (nchar(unit)) unit else "-")), con)
  writeLines(paste(c("bids", dat(bids$first)), collapse = " "), con)
  if (format == 3) {
    writeLines(paste(c("accepted", dat(bids$accepted)), collapse = " "), con)
    writeLines(paste(c("refused", dat(bids$refused)), collapse = " "), con)
  }
  for (a in attributes) writeLines(paste("attribute", a[1], if (nchar(a[2])) a[2] else "-"), con)
  for (k in names(settings))
    writeLines(paste(c("set", k, as.character(settings[[k]])), collapse = " "), con)
  writeLines(sprintf("records %d %d", nrow(records), ncol(records)), con)
  for (i in seq_len(nrow(records))) writeLines(paste(dat(records[i, ]), collapse = " "), con)
  close(con)
}

write_ref <- function(name, values) {
  con <- file(paste0(name, ".ref"), "w")
  for (k in names(values)) writeLines(paste(c(k, num(values[[k]])), collapse = " "), con)
  close(con)
}

# Estimates in the sheet's order with t = estimate / se and the normal p value.
coefs <- function(est, se) list(estimate = est, t = est / se, p = 2 * pnorm(-abs(est / se)))

binary_summary <- function(fit, y01, P) {
  ll <- as.numeric(logLik(fit)); n1 <- sum(y01); n <- length(y01)
  ll0 <- n1 * log(n1 / n) + (n - n1) * log((n - n1) / n)
  list(loglik = ll, aic = -2 * ll + 2 * P,
       hitrate = mean((fitted(fit) >= 0.5) == (y01 == 1)),
       lrindex = 1 - ll / ll0, lradjusted = 1 - (ll - P) / ll0)
}

# Mean, median and truncated mean of the logistic curve P(x) = plogis(c + b x), or of
# plogis(c + b ln x) in the log form (log-logistic: mean alpha (pi / beta) / sin(pi / beta)).
logistic_means <- function(b, c, lower, upper, log_form) {
  if (log_form) {
    beta <- -b; alpha <- exp(c / beta)
    mean <- if (beta > 1) alpha * (pi / beta) / sin(pi / beta) else Inf
    median <- exp(-c / b)
    curve <- function(x) ifelse(x > 0, plogis(c + b * log(x)), 1)
  } else {
    mean <- log1p(exp(c)) / -b
    median <- -c / b
    curve <- function(x) plogis(c + b * x)
  }
  truncated <- integrate(curve, lower, upper, rel.tol = itol, subdivisions = 1000)$value
  list(mean = mean, median = median, truncated = truncated)
}

# Mean, median and truncated mean of the Weibull curve exp(-exp((ln x - m) / s)).
weibull_means <- function(s, m, lower, upper) {
  curve <- function(x) ifelse(x > 0, exp(-exp((log(x) - m) / s)), 1)
  list(mean = exp(m) * gamma(1 + s), median = exp(m) * log(2)^s,
       truncated = integrate(curve, lower, upper, rel.tol = itol, subdivisions = 1000)$value)
}

# Double-bounded answers: second bid after the first answer, both answers, interval bounds.
double_answers <- function(wtp, first, accepted, refused) {
  i <- match(first, attr(accepted, "first"))
  yes1 <- wtp > first
  second <- ifelse(yes1, accepted[i], refused[i])
  yes2 <- wtp > second
  list(second = second, r1 = ifelse(yes1, 1, 2), r2 = ifelse(yes2, 1, 2))
}
bid_table <- function(first, accepted, refused) {
  if (!is.null(accepted)) attr(accepted, "first") <- first
  list(first = first, accepted = accepted, refused = refused)
}
# Interval bounds of the double-bounded model: yes-yes above the second bid, no-no below it,
# mixed between the two bids.
bounds <- function(b1, b2, r1, r2) {
  yy <- r1 == 1 & r2 == 1; nn <- r1 == 2 & r2 == 2; mixed <- !(yy | nn)
  list(l = ifelse(yy, b2, ifelse(mixed, pmin(b1, b2), NA)),
       u = ifelse(nn, b2, ifelse(mixed, pmax(b1, b2), NA)))
}

# survreg(dist = "logistic") on WTP (or ln WTP) as the logistic curve's parameters: b = -1/s,
# beta = gamma / s, c = mu / s, in the order b, beta, c; standard errors through the Jacobian of
# that map on vcov (the last parameter of survreg is log s).
logistic_from_survreg <- function(fit, constant = TRUE) {
  co <- coef(fit); s <- fit$scale; k <- length(co)
  mu <- if (constant) co[1] else 0
  g <- if (constant) co[-1] else co
  est <- c(-1 / s, g / s, if (constant) mu / s)
  J <- matrix(0, k + 1, k + 1)
  J[1, k + 1] <- 1 / s
  gi <- if (constant) 2:k else 1:k
  for (j in seq_along(g)) { J[1 + j, gi[j]] <- 1 / s; J[1 + j, k + 1] <- -g[j] / s }
  if (constant) { J[k + 1, 1] <- 1 / s; J[k + 1, k + 1] <- -mu / s }
  se <- sqrt(diag(J %*% vcov(fit) %*% t(J)))
  c(coefs(est, se), list(loglik = fit$loglik[2], aic = -2 * fit$loglik[2] + 2 * (k + 1)))
}

# survreg(dist = "weibull") as (sigma, attributes, constant); with `squared` sigma = theta^2 and
# theta is reported, with the standard error of theta.
weibull_from_survreg <- function(fit, constant = TRUE, squared = FALSE) {
  co <- coef(fit); k <- length(co); s <- fit$scale; V <- vcov(fit)
  se_s <- s * sqrt(V[k + 1, k + 1])
  idx <- if (constant) c(if (k > 1) 2:k, 1) else 1:k
  est <- c(s, co[idx]); se <- c(se_s, sqrt(diag(V))[idx])
  if (squared) { est[1] <- sqrt(s); se[1] <- se_s / (2 * sqrt(s)) }
  c(coefs(est, se), list(loglik = fit$loglik[2], aic = -2 * fit$loglik[2] + 2 * (k + 1)))
}

logistic_settings <- function(...) {
  s <- list(constinit = 2, bidinit = -0.001, scale = 1, iterations = 500, lower = 0,
            upper = -1, intervals = 25000, single = 0, log = 0, constant = 1)
  o <- list(...); s[names(o)] <- o; s
}
weibull_settings <- function(...) {
  s <- list(technique = 1, constinit = 8, sigma = 2, iterations = 500, lower = 0, upper = -1,
            intervals = 25000, squared = 0, constant = 1)
  o <- list(...); s[names(o)] <- o; s
}

## Logistic WTP estimation, single-bounded, 100 usable records of 102, default settings.
set.seed(1101)
bids <- bid_table(c(500, 1000, 2000, 4000, 8000), NULL, NULL)
n <- 100
bid <- sample(bids$first, n, TRUE)
y <- ifelse(rlogis(n, 2500, 1200) > bid, 1, 2)
fit <- glm2(y == 1 ~ bid, data.frame(y, bid))
b <- coef(fit)[2]; c0 <- coef(fit)[1]
write_case("logistic_wtp_single_n100", "logistic", 1, 2, "円", bids, list(),
           logistic_settings(upper = 8000),
           rbind(cbind(bid, y), c(2000, 3), c(4000, NA)))
write_ref("logistic_wtp_single_n100",
          c(coefs(coef(fit)[c(2, 1)], sqrt(diag(vcov(fit)))[c(2, 1)]),
            binary_summary(fit, as.numeric(y == 1), 2)[c("loglik", "aic")],
            logistic_means(b, c0, 0, 8000, FALSE)))

## Single-bounded, logarithm of the bid, upper cut 3000 below the last bid, 101 records.
set.seed(1102)
bids <- bid_table(c(300, 600, 1200, 2400, 4800), NULL, NULL)
n <- 101
bid <- sample(bids$first, n, TRUE)
y <- ifelse(exp(rlogis(n, log(1500), 0.45)) > bid, 1, 2)
fit <- glm2(y == 1 ~ log(bid), data.frame(y, bid))
write_case("logistic_wtp_single_log_n101", "logistic", 1, 2, "", bids, list(),
           logistic_settings(log = 1, upper = 3000, bidinit = -1), cbind(bid, y))
write_ref("logistic_wtp_single_log_n101",
          c(coefs(coef(fit)[c(2, 1)], sqrt(diag(vcov(fit)))[c(2, 1)]),
            binary_summary(fit, as.numeric(y == 1), 2)[c("loglik", "aic")],
            logistic_means(coef(fit)[2], coef(fit)[1], 0, 3000, TRUE)))

## Double-bounded data fitted as single-bounded: both answers stacked, 80 records, 160 rows.
set.seed(1103)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, 8000),
                  c(500, 1000, 1500, 2000))
n <- 80
b1 <- sample(bids$first, n, TRUE)
a <- double_answers(rlogis(n, 2800, 1000), b1, bids$accepted, bids$refused)
stack <- data.frame(y = c(a$r1, a$r2), bid = c(b1, a$second))
fit <- glm2(y == 1 ~ bid, stack)
write_case("logistic_wtp_double_as_single", "logistic", 1, 3, "円", bids, list(),
           logistic_settings(single = 1, upper = 8000), cbind(b1, a$r1, a$second, a$r2))
write_ref("logistic_wtp_double_as_single",
          c(coefs(coef(fit)[c(2, 1)], sqrt(diag(vcov(fit)))[c(2, 1)]),
            binary_summary(fit, as.numeric(stack$y == 1), 2)[c("loglik", "aic")],
            logistic_means(coef(fit)[2], coef(fit)[1], 0, 8000, FALSE)))

## Double-bounded model, bid scale 100; the highest first bid has no second bid after
## acceptance (-1), so its accepting records are left out.
set.seed(1104)
bids <- bid_table(c(1000, 2000, 4000, 8000), c(2000, 4000, 8000, -1), c(500, 1000, 2000, 4000))
n <- 150
b1 <- sample(bids$first, n, TRUE)
a <- double_answers(rlogis(n, 3000, 1100), b1, bids$accepted, bids$refused)
a$r2[a$second < 0] <- 1
used <- a$second >= 0
bd <- bounds(b1, a$second, a$r1, a$r2)
fit <- survreg(Surv(bd$l, bd$u, type = "interval2") ~ 1, dist = "logistic", control = sv_ctl,
               subset = used)
r <- logistic_from_survreg(fit)
write_case("logistic_wtp_double", "logistic", 1, 3, "円", bids, list(),
           logistic_settings(scale = 100, upper = 8000), cbind(b1, a$r1, a$second, a$r2))
write_ref("logistic_wtp_double",
          c(r, logistic_means(r$estimate[1], r$estimate[2], 0, 8000, FALSE)))

## Double-bounded model on the logarithm of the bids, cuts 100 and 10000.
set.seed(1105)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, 8000),
                  c(500, 1000, 1500, 2000))
n <- 160
b1 <- sample(bids$first, n, TRUE)
a <- double_answers(exp(rlogis(n, log(2600), 0.4)), b1, bids$accepted, bids$refused)
bd <- bounds(b1, a$second, a$r1, a$r2)
fit <- survreg(Surv(log(bd$l), log(bd$u), type = "interval2") ~ 1, dist = "logistic",
               control = sv_ctl)
r <- logistic_from_survreg(fit)
write_case("logistic_wtp_double_log_cut", "logistic", 1, 3, "円", bids, list(),
           logistic_settings(log = 1, lower = 100, upper = 10000, bidinit = -1),
           cbind(b1, a$r1, a$second, a$r2))
write_ref("logistic_wtp_double_log_cut",
          c(r, logistic_means(r$estimate[1], r$estimate[2], 100, 10000, TRUE)))

## Logistic regression, single-bounded: the bid, age and (standardised) income; 90 of 92.
set.seed(1201)
bids <- bid_table(c(500, 1000, 2000, 4000), NULL, NULL)
n <- 90
bid <- sample(bids$first, n, TRUE)
age <- sample(20:70, n, TRUE)
income <- round(runif(n, 200, 900), 1)
wtp <- rlogis(n, 1200 + 20 * age + 1.5 * income, 700)
y <- ifelse(wtp > bid, 1, 2)
d <- data.frame(y, bid, age, inc = zstd(income))
fit <- glm2(y == 1 ~ bid + age + inc, d)
write_case("logistic_reg_single", "logistic", 0, 2, "円", bids,
           list(c("年齢", "歳"), c("所得", "万円")),
           logistic_settings(upper = -1, lower = -1, intervals = -1, explanatory = c(0, 2, 3),
                             standardize = c(0, 0, 1), inits = c(-0.001, 0.01, 0.1)),
           rbind(cbind(bid, y, age, income), c(1000, 1, NA, 500), c(2000, 3, 40, 400.5)))
write_ref("logistic_reg_single",
          c(coefs(coef(fit)[c(2, 3, 4, 1)], sqrt(diag(vcov(fit)))[c(2, 3, 4, 1)]),
            binary_summary(fit, as.numeric(y == 1), 4)))

## Logistic regression of double-bounded data fitted as single-bounded: the bid ("提示額",
## first bid in the first row, second bid in the second), standardised age and income.
set.seed(1202)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, 8000),
                  c(500, 1000, 1500, 2000))
n <- 120
b1 <- sample(bids$first, n, TRUE)
age <- sample(20:70, n, TRUE)
income <- round(runif(n, 200, 900))
a <- double_answers(rlogis(n, 1500 + 25 * age + income, 900), b1, bids$accepted, bids$refused)
stack <- data.frame(y = c(a$r1, a$r2), bid = c(b1, a$second), age = rep(zstd(age), 2),
                    inc = rep(income, 2))
fit <- glm2(y == 1 ~ bid + age + inc, stack)
write_case("logistic_reg_double_as_single", "logistic", 0, 3, "円", bids,
           list(c("年齢", "歳"), c("所得", "万円")),
           logistic_settings(upper = -1, lower = -1, intervals = -1, single = 1,
                             explanatory = c(0, 4, 5), standardize = c(0, 1, 0),
                             inits = c(-0.001, 0.1, 0.001)),
           cbind(b1, a$r1, a$second, a$r2, age, income))
write_ref("logistic_reg_double_as_single",
          c(coefs(coef(fit)[c(2, 3, 4, 1)], sqrt(diag(vcov(fit)))[c(2, 3, 4, 1)]),
            binary_summary(fit, as.numeric(stack$y == 1), 4)))

## Logistic regression, double-bounded model, both attributes standardised, bid scale 100.
set.seed(1203)
n <- 200
b1 <- sample(bids$first, n, TRUE)
age <- sample(20:70, n, TRUE)
income <- round(runif(n, 200, 900), 1)
a <- double_answers(rlogis(n, 1500 + 25 * age + income, 900), b1, bids$accepted, bids$refused)
bd <- bounds(b1, a$second, a$r1, a$r2)
za <- zstd(age); zi <- zstd(income)
fit <- survreg(Surv(bd$l, bd$u, type = "interval2") ~ za + zi, dist = "logistic",
               control = sv_ctl)
write_case("logistic_reg_double", "logistic", 0, 3, "円", bids,
           list(c("年齢", "歳"), c("所得", "万円")),
           logistic_settings(upper = -1, lower = -1, intervals = -1, scale = 100,
                             explanatory = c(4, 5), standardize = c(1, 1), inits = c(0.1, 0.1)),
           cbind(b1, a$r1, a$second, a$r2, age, income))
write_ref("logistic_reg_double", logistic_from_survreg(fit))

# Weibull WTP: S(x) = exp(-exp((ln x - m) / s)), so ln WTP = m + s ln(-ln U).
rweib <- function(n, m, s) exp(m + s * log(-log(runif(n))))

## Weibull WTP, single-bounded, technique 1 with the default settings; 200 of 201 records.
set.seed(1301)
bids <- bid_table(c(500, 1000, 2000, 4000, 8000), NULL, NULL)
n <- 200
bid <- sample(bids$first, n, TRUE)
y <- ifelse(rweib(n, log(3000), 0.9) > bid, 1, 2)
fit <- survreg(Surv(ifelse(y == 1, bid, NA), ifelse(y == 2, bid, NA), type = "interval2") ~ 1,
               dist = "weibull", control = sv_ctl)
r <- weibull_from_survreg(fit)
write_case("weibull_wtp_single_t1", "weibull", 1, 2, "円", bids, list(),
           weibull_settings(upper = 8000), rbind(cbind(bid, y), c(1000, 3)))
write_ref("weibull_wtp_single_t1", c(r, weibull_means(fit$scale, coef(fit)[1], 0, 8000)))

## Weibull WTP, double-bounded, technique 0, sigma as entered; a missing second bid (-1).
set.seed(1302)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, -1), c(500, 1000, 1500, 2000))
n <- 180
b1 <- sample(bids$first, n, TRUE)
a <- double_answers(rweib(n, log(3500), 0.7), b1, bids$accepted, bids$refused)
a$r2[a$second < 0] <- 2
used <- a$second >= 0
bd <- bounds(b1, a$second, a$r1, a$r2)
fit <- survreg(Surv(bd$l, bd$u, type = "interval2") ~ 1, dist = "weibull", control = sv_ctl,
               subset = used)
write_case("weibull_wtp_double_t0", "weibull", 1, 3, "円", bids, list(),
           weibull_settings(technique = 0, sigma = 1, upper = 6000),
           cbind(b1, a$r1, a$second, a$r2))
write_ref("weibull_wtp_double_t0",
          c(weibull_from_survreg(fit), weibull_means(fit$scale, coef(fit)[1], 0, 6000)))

## Weibull WTP, double-bounded, technique 0 with sigma entered squared; bids in thousands with
## decimals; cuts 0.5 and 15.
set.seed(1303)
bids <- bid_table(c(1.25, 2.5, 5, 10), c(2.5, 5, 10, 20), c(0.625, 1.25, 2.5, 5))
n <- 160
b1 <- sample(bids$first, n, TRUE)
a <- double_answers(rweib(n, log(4), 0.8), b1, bids$accepted, bids$refused)
bd <- bounds(b1, a$second, a$r1, a$r2)
fit <- survreg(Surv(bd$l, bd$u, type = "interval2") ~ 1, dist = "weibull", control = sv_ctl)
write_case("weibull_wtp_double_t0_squared", "weibull", 1, 3, "千円", bids, list(),
           weibull_settings(technique = 0, squared = 1, sigma = 0.9, constinit = 1.5,
                            lower = 0.5, upper = 15),
           cbind(b1, a$r1, a$second, a$r2))
write_ref("weibull_wtp_double_t0_squared",
          c(weibull_from_survreg(fit, squared = TRUE),
            weibull_means(fit$scale, coef(fit)[1], 0.5, 15)))

## Weibull regression, double-bounded, 99 records (2 unusable): income in "円" and
## standardised age.
set.seed(1401)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, 8000),
                  c(500, 1000, 1500, 2000))
n <- 97
b1 <- sample(bids$first, n, TRUE)
income <- round(runif(n, 200, 900)) * 1000
age <- sample(20:70, n, TRUE)
a <- double_answers(rweib(n, 7 + 0.000001 * income + 0.01 * age, 0.6), b1, bids$accepted,
                    bids$refused)
bd <- bounds(b1, a$second, a$r1, a$r2)
za <- zstd(age)
fit <- survreg(Surv(bd$l, bd$u, type = "interval2") ~ income + za, dist = "weibull",
               control = sv_ctl)
write_case("weibull_reg_double_99", "weibull", 0, 3, "円", bids,
           list(c("所得", "円"), c("年齢", "")),
           weibull_settings(sigma = 1, constinit = 7, explanatory = c(4, 5),
                            standardize = c(0, 1), inits = c(0, 0)),
           rbind(cbind(b1, a$r1, a$second, a$r2, income, age),
                 c(1000, 1, 2000, NA, 500000, 30), c(2000, 2, 1000, 2, NA, 40)))
write_ref("weibull_reg_double_99", weibull_from_survreg(fit))

## Weibull regression without a constant, single-bounded, technique 0, 100 records (2
## unusable).
set.seed(1402)
bids <- bid_table(c(500, 1000, 2000, 4000, 8000), NULL, NULL)
n <- 98
bid <- sample(bids$first, n, TRUE)
income <- round(runif(n, 5, 10), 2)
members <- sample(1:5, n, TRUE)
y <- ifelse(rweib(n, 0.9 * income - 0.2 * members, 0.8) > bid, 1, 2)
fit <- survreg(Surv(ifelse(y == 1, bid, NA), ifelse(y == 2, bid, NA), type = "interval2") ~
               income + members - 1, dist = "weibull", control = sv_ctl)
write_case("weibull_reg_single_100_noconst", "weibull", 0, 2, "円", bids,
           list(c("所得", "円"), c("世帯人数", "")),
           weibull_settings(technique = 0, sigma = 1, constant = 0, explanatory = c(2, 3),
                            standardize = c(0, 0), inits = c(0.8, 0)),
           rbind(cbind(bid, y, income, members), c(1000, 3, 7.5, 2), c(2000, 1, 6, NA)))
write_ref("weibull_reg_single_100_noconst", weibull_from_survreg(fit, constant = FALSE))

## Logit model, single-bounded, 100 usable records of 102: term A the bid and (standardised)
## age, term B income, one common pair (car and train time), with a constant.
set.seed(1501)
bids <- bid_table(c(500, 1000, 2000, 4000), NULL, NULL)
n <- 100
bid <- sample(bids$first, n, TRUE)
age <- sample(20:70, n, TRUE)
income <- round(runif(n, 200, 900))
car <- round(runif(n, 10, 60))
train <- round(runif(n, 10, 60))
eta <- 1.2 - 0.0007 * bid + 0.3 * zstd(age) - 0.002 * income + 0.03 * (car - train)
y <- ifelse(runif(n) < plogis(eta), 1, 2)
d <- data.frame(y, bid, za = zstd(age), income, pair = car - train)
fit <- glm2(y == 1 ~ bid + za + income + pair, d)
write_case("logit_single_100", "logit", 1, 2, "円", bids,
           list(c("年齢", "歳"), c("所得", "万円"), c("車時間", "分"), c("電車時間", "分")),
           list(termA = c(0, 2), termAFlags = c(0, 1), termB = 3, termBFlags = 0,
                pairs = "4:5", pairFlags = 0, constant = 1, constinit = 2, iterations = 500,
                attrinit = c("0=-0.001", "2=0.1", "3=0.001"), pairinit = "4:5=0.01"),
           rbind(cbind(bid, y, age, income, car, train), c(1000, 3, 30, 500, 20, 20),
                 c(2000, 1, NA, 400, 30, 40)))
write_ref("logit_single_100",
          c(coefs(coef(fit)[c(2:5, 1)], sqrt(diag(vcov(fit)))[c(2:5, 1)]),
            binary_summary(fit, as.numeric(y == 1), 5)))

## Logit model, double-bounded, 99 usable records of 100: term A the bid and age, no term B,
## the standardised pair (bid, other spending); no constant. The second row of a record takes
## the second bid wherever the bid stands, standardised on its own in the pair.
set.seed(1502)
bids <- bid_table(c(1000, 2000, 3000, 4000), c(2000, 4000, 6000, 8000),
                  c(500, 1000, 1500, 2000))
n <- 99
b1 <- sample(bids$first, n, TRUE)
age <- sample(20:70, n, TRUE)
other <- round(runif(n, 0, 50)) * 100
a <- double_answers(rlogis(n, 1800 + 20 * age - 0.2 * other, 800), b1, bids$accepted,
                    bids$refused)
zo <- zstd(other)
stack <- data.frame(y = c(a$r1, a$r2), bid = c(b1, a$second), age = rep(age, 2),
                    pair = c(zstd(b1) - zo, zstd(a$second) - zo))
fit <- glm2(y == 1 ~ bid + age + pair - 1, stack)
write_case("logit_double_99", "logit", 1, 3, "円", bids,
           list(c("年齢", "歳"), c("他の支出", "円")),
           list(termA = c(0, 4), termAFlags = c(0, 0), termB = "-", termBFlags = "-",
                pairs = "0:5", pairFlags = 1, constant = 0, constinit = 2, iterations = 500,
                attrinit = c("0=-0.001", "4=0.01"), pairinit = "0:5=-0.5"),
           rbind(cbind(b1, a$r1, a$second, a$r2, age, other), c(2000, 1, 4000, 2, 45, NA)))
write_ref("logit_double_99",
          c(coefs(coef(fit), sqrt(diag(vcov(fit)))),
            list(loglik = as.numeric(logLik(fit)), aic = -2 * as.numeric(logLik(fit)) + 6)))
