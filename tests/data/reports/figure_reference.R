# Reference numbers of the goodness-of-fit, comparison and likelihood-ratio goldens, on the
# vectors make_figure_goldens.py wrote: chisq.test(x = O, p = P / F); t.test (pooled and Welch),
# var.test and the z test by its formula; wilcox.test(exact = FALSE, correct = FALSE) on tie-free
# data (its W is U); pchisq(LR, df, lower.tail = FALSE); the two-sided normal tail 2 pnorm(-|z|).
# Run in this folder: Rscript figure_reference.R  (reads figure_vectors.txt, writes
# figure_reference.txt)
lines <- readLines("figure_vectors.txt", encoding = "UTF-8")
out <- character(0)
put <- function(kind, key, value) {
    out <<- c(out, paste(kind, key, sprintf("%.17g", value), sep = "\t"))
}
nums <- function(text) if (text == "-") numeric(0) else as.numeric(strsplit(text, " ")[[1]])
for (line in lines) {
    f <- strsplit(line, "\t")[[1]]
    if (f[1] == "chisq") {
        o <- nums(f[3])
        p <- nums(f[4])
        test <- suppressWarnings(chisq.test(x = o, p = p / sum(p)))
        put("chisq", f[2], unname(test$statistic))
        put("chisqp", f[2], test$p.value)
    } else if (f[1] == "twosample") {
        x <- nums(f[3])
        y <- nums(f[4])
        z <- (mean(x) - mean(y)) / sqrt(var(x) / length(x) + var(y) / length(y))
        put("z", f[2], z)
        put("zp", f[2], 2 * pnorm(-abs(z)))
        pooled <- t.test(x, y, var.equal = TRUE)
        put("t", f[2], unname(pooled$statistic))
        put("tdf", f[2], unname(pooled$parameter))
        put("tp", f[2], pooled$p.value)
        welch <- t.test(x, y)
        put("welch", f[2], unname(welch$statistic))
        put("welchdf", f[2], unname(welch$parameter))
        put("welchp", f[2], welch$p.value)
        ratio <- var.test(x, y)
        put("f", f[2], unname(ratio$statistic))
        put("fdf1", f[2], unname(ratio$parameter[1]))
        put("fdf2", f[2], unname(ratio$parameter[2]))
        put("fp", f[2], ratio$p.value)
    } else if (f[1] == "wilcox") {
        test <- wilcox.test(nums(f[3]), nums(f[4]), exact = FALSE, correct = FALSE)
        put("w", f[2], unname(test$statistic))
        put("wp", f[2], test$p.value)
    } else if (f[1] == "lr") {
        put("chisqp", f[2], pchisq(as.numeric(f[3]), as.integer(f[4]), lower.tail = FALSE))
    } else if (f[1] == "normal") {
        put("normalp", f[2], 2 * pnorm(-abs(as.numeric(f[3]))))
    }
}
writeLines(out, "figure_reference.txt", useBytes = TRUE)
