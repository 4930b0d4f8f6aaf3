# Reference numbers of the report goldens: R's mean, sd, the n-divisor deviation, min, max, cor
# and chisq.test(correct = FALSE) on the vectors make_report_goldens.py wrote.
# Run in this folder: Rscript reference.R  (reads reference_vectors.txt, writes reference.txt)
lines <- readLines("reference_vectors.txt", encoding = "UTF-8")
out <- character(0)
put <- function(kind, key, value) {
    out <<- c(out, paste(kind, key, if (is.na(value)) "NA" else sprintf("%.17g", value), sep = "\t"))
}
nums <- function(text) if (text == "-") numeric(0) else as.numeric(strsplit(text, " ")[[1]])
for (line in lines) {
    f <- strsplit(line, "\t")[[1]]
    if (f[1] == "means") {
        x <- suppressWarnings(nums(f[3]))
        x <- x[!is.na(x)]
        n <- length(x)
        # The report's zeros for no value; sd of one value is undefined (NA).
        m <- if (n > 0) mean(x) else 0
        put("mean", f[2], m)
        put("sd", f[2], if (n > 1) sd(x) else if (n == 0) 0 else NA)
        put("sdn", f[2], if (n > 0) sqrt(mean((x - m)^2)) else 0)
        put("min", f[2], if (n > 0) min(x) else 0)
        put("max", f[2], if (n > 0) max(x) else 0)
    } else if (f[1] == "cor") {
        x <- nums(f[3])
        y <- nums(f[4])
        r <- if (length(x) > 1) suppressWarnings(cor(x, y)) else NA
        put("cor", f[2], if (is.na(r)) 0 else r)  # no pair or a constant attribute: 0
    } else if (f[1] == "chisq") {
        counts <- nums(f[4])
        table <- matrix(counts, ncol = as.integer(f[3]), byrow = TRUE)
        test <- suppressWarnings(chisq.test(table, correct = FALSE))
        put("chisq", f[2], unname(test$statistic))
        put("p", f[2], test$p.value)
    }
}
writeLines(out, "reference.txt", useBytes = TRUE)
