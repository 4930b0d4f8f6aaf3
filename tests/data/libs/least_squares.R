# Least-squares fixtures: Rscript least_squares.R (writes ols_*.txt beside it).
# Each file: header lines (n, parameters C, constant flag, calculation scale, condition number
# of the parameter columns as given and scaled to unit length), "rows" then n lines "y x_1 .. x_C" (the constant's column of 1 last),
# then "cells" and lines "<result cell> <value>" in the library's result layout, all from lm,
# summary.lm, anova, logLik and AIC.
write_case <- function(file, y, X, constant, scale) {
  n <- nrow(X); C <- ncol(X) + constant
  df <- data.frame(y = y, X)
  terms <- paste(colnames(X), collapse = " + ")
  fit <- lm(as.formula(paste("y ~", if (constant) "" else "0 +", terms)), data = df)
  s <- summary(fit); a <- anova(fit)
  M <- if (constant) cbind(X, 1) else X
  co <- s$coefficients
  ord <- if (constant) c(2:C, 1) else 1:C
  nt <- nrow(a) - 1
  regSS <- sum(a[1:nt, "Sum Sq"]); regDf <- sum(a[1:nt, "Df"])
  rss <- a[nt + 1, "Sum Sq"]; rdf <- a[nt + 1, "Df"]
  tss <- if (constant) sum((y - mean(y))^2) else sum(y^2)
  f <- s$fstatistic
  cells <- c()
  cells[as.character(if (constant) 2 else 4)] <- s$r.squared
  cells["3"] <- s$adj.r.squared
  cells["5"] <- regSS; cells["6"] <- regDf; cells["7"] <- regSS / regDf
  cells["8"] <- f[["value"]]
  cells["9"] <- pf(f[["value"]], f[["numdf"]], f[["dendf"]], lower.tail = FALSE)
  cells["10"] <- rss; cells["11"] <- rdf; cells["12"] <- rss / rdf
  cells["13"] <- tss; cells["14"] <- if (constant) n - 1 else n
  cells["15"] <- s$sigma
  cells["16"] <- as.numeric(logLik(fit)); cells["17"] <- AIC(fit)
  for (k in 1:C) {
    cells[as.character(17 + k)] <- co[ord[k], 1]
    cells[as.character(17 + C + k)] <- co[ord[k], 3]
    cells[as.character(17 + 2 * C + k)] <- co[ord[k], 4]
  }
  con <- file(file, "w")
  unit <- sweep(M, 2, sqrt(colSums(M^2)), "/")
  cat(sprintf("n %d\nparameters %d\nconstant %d\nscale %.17g\nkappa %.17g\nkappa_unit %.17g\nrows\n",
              n, C, constant, scale, kappa(M, exact = TRUE), kappa(unit, exact = TRUE)), file = con)
  for (r in 1:n) cat(paste(sprintf("%.17g", c(y[r], M[r, ])), collapse = " "), "\n", file = con)
  cat("cells\n", file = con)
  for (nm in names(cells)) cat(sprintf("%s %.17g\n", nm, cells[[nm]]), file = con)
  close(con)
}

set.seed(20240611)
n <- 60
X <- cbind(x1 = rnorm(n), x2 = runif(n, 0, 10), x3 = rnorm(n, 5, 2), x4 = rbinom(n, 1, 0.4))
y <- 3 + 2 * X[, 1] - 0.4 * X[, 2] + 0.05 * X[, 3] + 1.5 * X[, 4] + rnorm(n)
write_case("ols_wellcond.txt", y, X, 1, 1)

n <- 40
X <- cbind(x1 = runif(n, 1, 3), x2 = rnorm(n), x3 = rexp(n))
y <- 1.2 * X[, 1] + 0.3 * X[, 2] - 0.7 * X[, 3] + rnorm(n, 0, 0.5)
write_case("ols_noconst.txt", y, X, 0, 1)

# Columns of very different magnitude, explained variable in the millions, scale 1000.
n <- 50
X <- cbind(x1 = rnorm(n, 0, 1e-4), x2 = rnorm(n, 1e5, 2e4), x3 = rnorm(n))
y <- 2e6 + 3e9 * X[, 1] + 4 * X[, 2] + 1e5 * X[, 3] + rnorm(n, 0, 5e4)
write_case("ols_badscale.txt", y, X, 1, 1000)

# x3 lies close to x1 + x2: condition number near 1e5.
n <- 80
x1 <- rnorm(n); x2 <- rnorm(n)
X <- cbind(x1 = x1, x2 = x2, x3 = x1 + x2 + rnorm(n, 0, 2e-5 * 3))
y <- 1 + X[, 1] - 2 * X[, 2] + 0.5 * X[, 3] + rnorm(n, 0, 0.1)
write_case("ols_collinear.txt", y, X, 1, 1)
