#include "output/BookFile.h"

#include <cerrno>
#include <cstring>

#include "common/AppServices.h"
#include "common/PathText.h"
#include "output/CompoundFile.h"
#include "output/ExcelWorkbook.h"
#include "output/OwnBookFormat.h"
#include "output/Workbook.h"
#include "platform/core/FsPath.h"
#include "platform/core/SafeFileWriter.h"
#include "platform/core/WholeFile.h"

namespace {

const char WorkbookStream[] = "Workbook";

// Stream names of the compound file compare without case.
bool sameName(const std::string &a, const char *b)
{
    std::size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

std::string systemError(int error)
{
    return std::string(std::strerror(error));
}

} // namespace

BookFileResult BookFileResult::failure(BookFileStatus status, int operation, int cause,
                                       std::string detail)
{
    BookFileResult r;
    r.status = status;
    r.operation = operation;
    r.cause = cause;
    r.detail = std::move(detail);
    return r;
}

int bookFileTypeForPath(const std::string &path)
{
    return GetPathExtension(path) == "xls" ? ExcelBookFile : OwnBookFile;
}

BookFileResult readBookBytes(const std::string &bytes, Workbook &book, int &currentSheet)
{
    BookFileResult result;
    Workbook read;
    int shown = 1;
    if (isOwnBookFile(bytes)) {
        result = decodeOwnBook(bytes, read, shown);
    } else {
        CompoundFile file;
        std::string detail;
        CompoundFile::Status status = file.open(bytes, detail);
        if (status == CompoundFile::Status::NotCompound) {
            result = BookFileResult::failure(BookFileStatus::UnknownFormat, FileErrorDamaged,
                                             FileCauseNone, detail);
        } else if (status == CompoundFile::Status::Broken) {
            result = BookFileResult::failure(BookFileStatus::Broken, FileErrorDamaged,
                                             FileCauseNone, detail);
        } else {
            std::string storage;
            std::string_view stream;
            bool hasWorkbook = false, hasOlder = false, encrypted = false;
            for (const std::string &name : file.rootNames()) {
                hasWorkbook = hasWorkbook || sameName(name, WorkbookStream);
                hasOlder = hasOlder || sameName(name, "Book");
                encrypted = encrypted || sameName(name, "EncryptedPackage");
            }
            if (encrypted || (!hasWorkbook && hasOlder)) {
                result = BookFileResult::failure(
                    BookFileStatus::Unsupported, FileErrorDamaged, FileCauseNone,
                    encrypted ? "an encrypted workbook" : "an Excel 5/95 workbook (stream Book)");
            } else if (!file.streamView(WorkbookStream, storage, stream, detail)) {
                result = BookFileResult::failure(hasWorkbook ? BookFileStatus::Broken
                                                             : BookFileStatus::UnknownFormat,
                                                 FileErrorDamaged, FileCauseNone, detail);
            } else {
                result = decodeExcelWorkbook(stream, read, shown);
            }
        }
    }
    if (result.ok()) {
        book = std::move(read);
        currentSheet = shown;
    } else {
        book.clear();
        currentSheet = 1;
    }
    return result;
}

BookFileResult readBookFile(const std::string &path, Workbook &book, int &currentSheet)
{
    std::filesystem::path fsPath;
    if (!toFsPath(path, fsPath)) {
        book.clear();
        currentSheet = 1;
        return BookFileResult::failure(BookFileStatus::CannotOpen, FileErrorOpen, FileCauseBadPath,
                                       "the path cannot be converted to a file name");
    }
    std::string bytes;
    bool opened = false;
    if (const int error = readWholeFile(fsPath, bytes, opened)) {
        book.clear();
        currentSheet = 1;
        if (!opened)
            return BookFileResult::failure(BookFileStatus::CannotOpen, FileErrorOpen,
                                           FileErrorCauseFromErrno(error, path),
                                           systemError(error));
        return BookFileResult::failure(BookFileStatus::CannotRead, FileErrorRead,
                                       FileErrorCauseFromErrno(error, path), systemError(error));
    }
    return readBookBytes(bytes, book, currentSheet);
}

BookFileResult encodeBook(const Workbook &book, int type, int currentSheet, std::string &bytes)
{
    if (type != ExcelBookFile) {
        bytes = encodeOwnBook(book, currentSheet);
        return BookFileResult();
    }
    std::string stream;
    BookFileResult result = encodeExcelWorkbook(book, currentSheet, stream);
    if (result.ok())
        bytes = buildCompoundFile(WorkbookStream, stream);
    return result;
}

BookFileResult writeBookFile(const std::string &path, const Workbook &book, int type,
                             int currentSheet)
{
    std::string bytes;
    BookFileResult result = encodeBook(book, type, currentSheet, bytes);
    if (!result.ok())
        return result;
    SafeFileWriter::Result written = SafeFileWriter().write(path, bytes);
    if (written.ok)
        return BookFileResult();
    int operation = written.step == SafeFileWriter::Step::Resolve
                            || written.step == SafeFileWriter::Step::Create
                        ? FileErrorCreate
                        : FileErrorSave;
    return BookFileResult::failure(BookFileStatus::CannotWrite, operation,
                                   FileErrorCauseFromErrno(written.error, path),
                                   systemError(written.error));
}

std::string bookFileErrorMessage(const std::string &path, const BookFileResult &result)
{
    return BuildFileErrorMessage(path, result.operation, result.cause);
}
