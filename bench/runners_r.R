# Times R on the runners benchmark's data: Rscript runners_r.R <folder> <runs>
# <folder>/ols.csv: y and x1..x24; tobit.csv: y (censored at 0) and x1..x24; intervals.csv: l, u
# of the double-bounded answers. Prints "lm <ms>", "tobit <ms>", "survfit <ms>": the mean wall
# time of summary(lm), of AER::tobit with its summary, and of survfit over `runs` calls after one
# warm-up call.
suppressMessages(library(AER))
args <- commandArgs(trailingOnly = TRUE)
folder <- args[1]; runs <- as.integer(args[2])
time_ms <- function(f) {
  f()
  system.time(for (i in seq_len(runs)) f())[["elapsed"]] * 1000 / runs
}
ols <- read.csv(file.path(folder, "ols.csv"))
tob <- read.csv(file.path(folder, "tobit.csv"))
iv <- read.csv(file.path(folder, "intervals.csv"))
cat(sprintf("lm %.3f\n", time_ms(function() summary(lm(y ~ ., data = ols)))))
cat(sprintf("tobit %.3f\n", time_ms(function() summary(tobit(y ~ ., left = 0, data = tob)))))
cat(sprintf("survfit %.3f\n",
            time_ms(function() survfit(Surv(l, u, type = "interval2") ~ 1, data = iv))))
