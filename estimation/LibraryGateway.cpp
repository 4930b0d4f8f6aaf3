#include "estimation/LibraryGateway.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "estimation/LibraryMessages.h"
#include "estimation/LibraryMutex.h"
#include "estimation/LibraryTitles.h"
#include "platform/core/Cp932.h"
#include "platform/core/FsPath.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <dlfcn.h>

namespace {

using ChiSquareFunction = void (*)(const double *, const int *, double *, int *);
using LeastSquaresFunction = void (*)(const double *, const double *, double *);
using TwoSampleTestFunction
    = void (*)(const char *, const int *, const double *, const double *, double *);
using NormalFunction = void (*)(const double *, double *);
using FitFunction = void (*)(const char *, int, const char *, int, const double *, const double *,
                             const double *, double *);
using ModelMeanFunction = void (*)(const double *, double *);

std::optional<std::string> g_folderOverride;

std::string inFolder(std::string folder, const std::string &fileName)
{
    AddBackslash(folder);
    return folder + fileName;
}

// One opened library, closed when the object goes.
class OpenedLibrary
{
public:
    OpenedLibrary() = default;
    ~OpenedLibrary()
    {
        if (m_handle)
            ::dlclose(m_handle);
    }
    OpenedLibrary(const OpenedLibrary &) = delete;
    OpenedLibrary &operator=(const OpenedLibrary &) = delete;

    // Opens <folder>/<title>.so; false after the load message.
    bool open(const std::string &fileName)
    {
        const std::string folder = LibraryFolder();
        std::filesystem::path path;
        // Only an absolute path: a bare name would let the loader search for the file.
        if (!folder.empty() && folder[0] == '/' && toFsPath(inFolder(folder, fileName), path))
            m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            ShowLibraryLoadError(fileName);
        return m_handle != nullptr;
    }

    // The export's address; null after the missing-function message.
    void *find(const std::string &fileName, const std::string &exportName)
    {
        void *symbol = ::dlsym(m_handle, exportName.c_str());
        if (!symbol)
            ShowLibraryFunctionMissing(fileName, exportName);
        return symbol;
    }

private:
    void *m_handle = nullptr;
};

// Open, find, lock, call, release, close. Returns whether the call was made. Without the lock
// the call counts as made once the export was found.
enum class Locking { Locked, Unlocked };
template <typename Function, typename Call>
bool callLibrary(const char *title, Call &&call, Locking locking = Locking::Locked)
{
    const std::string exportName = title;
    const std::string fileName = exportName + ".so";
    OpenedLibrary library;
    if (!library.open(fileName))
        return false;
    void *symbol = library.find(fileName, exportName);
    if (!symbol)
        return false;
    if (locking == Locking::Unlocked) {
        std::forward<Call>(call)(reinterpret_cast<Function>(symbol));
        return true;
    }
    LibraryMutexHandle lock;
    if (!LockLibraryMutex(lock, fileName)) {
        ReleaseLibraryMutex(lock);
        return false;
    }
    std::forward<Call>(call)(reinterpret_cast<Function>(symbol));
    ReleaseLibraryMutex(lock);
    return true;
}

// The full path of a progress file as the libraries take it: the file system's bytes (UTF-8). A
// path that has no UTF-8 form is not passed (empty), so the library writes no progress file.
std::string progressFilePathForLibrary(const std::string &progressFileName)
{
    std::string path;
    if (!cp932ToUtf8(BuildProgressFilePath(GetProgressFileFolder(), progressFileName), path))
        path.clear();
    return path;
}

bool callFitLibrary(const char *title, const std::string &progressFileName,
                    const std::string &nameBuffer, const double *dataMatrix,
                    const double *initialValues, const double *options, double *results)
{
    const std::string path = progressFilePathForLibrary(progressFileName);
    return callLibrary<FitFunction>(title, [&](auto function) {
        function(path.c_str(), static_cast<int>(path.size()), nameBuffer.data(),
                 static_cast<int>(nameBuffer.size()), dataMatrix, initialValues, options, results);
    });
}

} // namespace

bool CallChiSquareLibrary(double statistic, int degreesOfFreedom, double &probability)
{
    int status = -1;
    const bool made = callLibrary<ChiSquareFunction>(LibraryTitleChiSquare, [&](auto function) {
        function(&statistic, &degreesOfFreedom, &probability, &status);
    });
    return made && status == 0;
}

bool CallChiSquareLibraryUnlocked(double statistic, int degreesOfFreedom, double &probability,
                                  int &status)
{
    return callLibrary<ChiSquareFunction>(
        LibraryTitleChiSquare,
        [&](auto function) { function(&statistic, &degreesOfFreedom, &probability, &status); },
        Locking::Unlocked);
}

bool CallLeastSquaresLibrary(const double *dataMatrix, const double *options, double *results)
{
    return callLibrary<LeastSquaresFunction>(
        LibraryTitleLeastSquares, [&](auto function) { function(dataMatrix, options, results); });
}

bool CallTwoSampleTestLibrary(const std::string &progressFileName, const double *firstSample,
                              const double *secondSample, double *results)
{
    const std::string path = progressFilePathForLibrary(progressFileName);
    const int length = static_cast<int>(path.size());
    return callLibrary<TwoSampleTestFunction>(LibraryTitleTwoSampleTest, [&](auto function) {
        function(path.c_str(), &length, firstSample, secondSample, results);
    });
}

bool CallLogitLibrary(const std::string &progressFileName, const std::string &nameBuffer,
                      const double *dataMatrix, const double *initialValues, const double *options,
                      double *results)
{
    return callFitLibrary(LibraryTitleLogit, progressFileName, nameBuffer, dataMatrix,
                          initialValues, options, results);
}

bool CallTobitLibrary(const std::string &progressFileName, const std::string &nameBuffer,
                      const double *dataMatrix, const double *initialValues, const double *options,
                      double *results)
{
    return callFitLibrary(LibraryTitleTobit, progressFileName, nameBuffer, dataMatrix,
                          initialValues, options, results);
}

bool CallWeibullLibrary(int variant, const std::string &progressFileName,
                        const std::string &nameBuffer, const double *dataMatrix,
                        const double *initialValues, const double *options, double *results)
{
    return callFitLibrary(variant != 0 ? LibraryTitleWeibull1 : LibraryTitleWeibull2,
                          progressFileName, nameBuffer, dataMatrix, initialValues, options,
                          results);
}

bool CallLogisticWtpLibrary(const double *request, double *results)
{
    return callLibrary<ModelMeanFunction>(LibraryTitleLogisticWtp,
                                          [&](auto function) { function(request, results); });
}

bool CallWeibullWtpLibrary(const double *request, double *results)
{
    return callLibrary<ModelMeanFunction>(LibraryTitleWeibullWtp,
                                          [&](auto function) { function(request, results); });
}

bool CallNormalLibrary(double value, double &probability)
{
    return callLibrary<NormalFunction>(LibraryTitleNormal,
                                       [&](auto function) { function(&value, &probability); });
}

bool CallNormalLibraryUnlocked(double value, double &probability)
{
    return callLibrary<NormalFunction>(
        LibraryTitleNormal, [&](auto function) { function(&value, &probability); },
        Locking::Unlocked);
}

std::string BuildProgressFilePath(std::string folder, const std::string &fileName)
{
    return inFolder(std::move(folder), fileName);
}

std::string LibraryFolder()
{
    return g_folderOverride ? *g_folderOverride : GetProgramFolder();
}

ScopedLibraryFolder::ScopedLibraryFolder(std::string folder)
    : m_previous(g_folderOverride.value_or(std::string()))
    , m_hadPrevious(g_folderOverride.has_value())
{
    g_folderOverride = std::move(folder);
}

ScopedLibraryFolder::~ScopedLibraryFolder()
{
    if (m_hadPrevious)
        g_folderOverride = m_previous;
    else
        g_folderOverride.reset();
}
