#pragma once

#include <string>

// The only way into the computation libraries. Each wrapper opens "<title>.so" by its absolute
// path in the library folder (the program folder; never through a search path), finds the
// export named like the title, takes the library's lock (LockLibraryMutex), calls the export,
// releases the lock and closes the library. A call counts as made when the file opened, the
// export was found and the lock was taken; on false the user has been told why (one of the
// three boxes of LibraryMessages.h) except where said. Whether the computation succeeded is read
// by the caller from the results (status cells). The arrays belong to the caller; texts are code
// page 932. Nothing here throws.

// Upper-tail chi-square probability. True only when the call was made and the library's status
// was 0; a non-zero status gives false without a message and leaves probability as it was.
[[nodiscard]] bool CallChiSquareLibrary(double statistic, int degreesOfFreedom,
                                        double &probability);

// Least squares: dataMatrix of 560028 cells (LibraryDataMatrix.h), options of 6, results of 201.
[[nodiscard]] bool CallLeastSquaresLibrary(const double *dataMatrix, const double *options,
                                           double *results);

// The two-sample test's progress file: the library's title with ".txt".
inline constexpr const char TwoSampleTestProgressFileName[] = "BxrTwoSampleTest.txt";

// Two-sample mean test: progressFileName is the file name in the progress-file folder; the
// samples are arrays of 40002 cells (MakeTwoSampleArray), results of at least 18 cells.
[[nodiscard]] bool CallTwoSampleTestLibrary(const std::string &progressFileName,
                                            const double *firstSample, const double *secondSample,
                                            double *results);

// Maximum-likelihood fits: progressFileName is the file name in the progress-file folder
// ("logit.txt", "logistic.txt", "tobit.txt", "weibull.txt"); nameBuffer the 1200 bytes of
// MakeLibraryNameBuffer (output/LibraryNameBlock.h), names in the order of the fit's parameters;
// dataMatrix of 560028 cells (LibraryDataMatrix.h), initialValues and options of 41 cells,
// results of 201 cells, whose cell 0 receives the fit's status (0 success, 10, 20 to 25).
[[nodiscard]] bool CallLogitLibrary(const std::string &progressFileName,
                                    const std::string &nameBuffer, const double *dataMatrix,
                                    const double *initialValues, const double *options,
                                    double *results);
[[nodiscard]] bool CallTobitLibrary(const std::string &progressFileName,
                                    const std::string &nameBuffer, const double *dataMatrix,
                                    const double *initialValues, const double *options,
                                    double *results);
// The first Weibull library (the defining formula) when variant is non-zero, the second (the
// linearised form) when it is 0; arguments as CallLogitLibrary.
[[nodiscard]] bool CallWeibullLibrary(int variant, const std::string &progressFileName,
                                      const std::string &nameBuffer, const double *dataMatrix,
                                      const double *initialValues, const double *options,
                                      double *results);

// Means of fitted models: request of 6 cells; results of 4 cells (logistic) or 6 (Weibull),
// cell 0 the status (0, 1, 2, 9, 10, 100, 101, 102).
[[nodiscard]] bool CallLogisticWtpLibrary(const double *request, double *results);
[[nodiscard]] bool CallWeibullWtpLibrary(const double *request, double *results);

// Normal distribution: probability receives the library's two-sided tail probability of value.
[[nodiscard]] bool CallNormalLibrary(double value, double &probability);

// The chi-square and normal libraries called without the lock, for the comparisons of two
// fits and of two Turnbull means, which do not serialise their call with other processes. The
// library is opened and its export found as above, with the same two messages on failure; true
// when the export was called. `status` receives the chi-square library's status as it left it
// (the caller sets it first); `probability` is left as it was on a failure.
[[nodiscard]] bool CallChiSquareLibraryUnlocked(double statistic, int degreesOfFreedom,
                                                double &probability, int &status);
[[nodiscard]] bool CallNormalLibraryUnlocked(double value, double &probability);

// folder + '/' (unless the folder is empty or already ends in '/') + fileName.
std::string BuildProgressFilePath(std::string folder, const std::string &fileName);

// The folder the wrappers open libraries from: the program folder unless a
// ScopedLibraryFolder replaced it. Code page 932, no trailing '/'.
std::string LibraryFolder();

// Replaces the library folder while the object lives (tests: a folder without the libraries,
// or with a file lacking its export). The folder must be absolute.
class ScopedLibraryFolder
{
public:
    explicit ScopedLibraryFolder(std::string folder);
    ~ScopedLibraryFolder();
    ScopedLibraryFolder(const ScopedLibraryFolder &) = delete;
    ScopedLibraryFolder &operator=(const ScopedLibraryFolder &) = delete;

private:
    std::string m_previous;
    bool m_hadPrevious;
};
