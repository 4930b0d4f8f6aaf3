# Times R on the data of the reports benchmark: the four statistics of every column (sapply),
# ten equal-width classes per column (table(cut(...))) and chisq.test of two columns cut into 70.
# Usage: Rscript reports_r.R <data.csv>
args <- commandArgs(trailingOnly = TRUE)
d <- read.csv(args[1])
median_time <- function(expr, reps = 5) {
    times <- numeric(reps)
    for (i in seq_len(reps)) times[i] <- system.time(eval.parent(substitute(expr)))[["elapsed"]]
    median(times)
}
t1 <- median_time(s <- sapply(d, function(x) c(mean(x), sd(x), sqrt(mean((x - mean(x))^2)), min(x), max(x))))
t2 <- median_time(f <- lapply(d, function(x) table(cut(x, 10, include.lowest = TRUE))))
t3 <- median_time(ct <- suppressWarnings(chisq.test(table(cut(d$a1, 70), cut(d$a2, 70)), correct = FALSE)))
cat(sprintf("r_sapply_seconds %.4f\nr_table_cut_seconds %.4f\nr_chisq_70x70_seconds %.4f\n", t1, t2, t3))
cat(sprintf("r_mean_a3 %.10f r_sd_a3 %.10f r_chisq %.6f df %d p %.6g\n", s[1, 3], s[2, 3],
            unname(ct$statistic), unname(ct$parameter), ct$p.value))
