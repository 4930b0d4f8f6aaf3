#pragma once

#include <string>

class Workbook;

// Workbook files of the spreadsheet control: its own format (any extension, ".bxo" and ".vts" by
// convention) and the Excel 97 workbook (BIFF8 in a compound file).
enum BookFileType : int { ExcelBookFile = 4, OwnBookFile = 5 };

enum class BookFileStatus {
    Ok,
    CannotOpen,    // the file cannot be opened or created
    CannotRead,    // reading failed part way
    CannotWrite,   // writing, syncing or renaming failed
    UnknownFormat, // neither the own format nor an Excel 97 workbook
    Unsupported,   // a recognised format this control cannot read (older Excel, encrypted, newer
                   // version)
    Broken,        // the content contradicts itself (bad count, offset, chain, record)
    TooLarge       // more rows, columns or sheets than the file format can hold
};

// The outcome of a read or write. operation and cause are the codes of the file-error texts
// (operation 0 open, 1 read, 2 create, 3 save, 4 damaged; cause as the framework's file exception:
// 2 not found, 3 bad path, 5 access denied, 13 disk full, 0 none). detail is ASCII for diagnostics
// and tests: the field and byte offset of a refused file, or the system's error.
struct BookFileResult
{
    BookFileStatus status = BookFileStatus::Ok;
    int operation = -1;
    int cause = 0;
    std::string detail;

    bool ok() const { return status == BookFileStatus::Ok; }
    static BookFileResult failure(BookFileStatus status, int operation, int cause,
                                  std::string detail);
};

// The file type the output workbook is saved in: ExcelBookFile when the extension of the path
// (code page 932) is exactly "xls" in lower case, OwnBookFile for every other extension.
int bookFileTypeForPath(const std::string &path);

// Reads a file of either format into book, recognised by its content, never by its name. On
// failure book is left as one empty sheet and the result says why. currentSheet receives the
// sheet the file marks as shown (1-based; 1 when the file marks none).
BookFileResult readBookFile(const std::string &path, Workbook &book, int &currentSheet);

// Writes book in the given type through a temporary file in the target's folder that is synced and
// renamed over the target, so the target keeps its old content when anything fails. Any type other
// than ExcelBookFile writes the own format.
BookFileResult writeBookFile(const std::string &path, const Workbook &book, int type,
                             int currentSheet);

// The user's text for a failed read or write: the path, the operation's text and the cause's text
// of the file-error messages.
std::string bookFileErrorMessage(const std::string &path, const BookFileResult &result);

// The same on bytes in memory (for tests and fuzzing): the path is used for nothing but messages.
BookFileResult readBookBytes(const std::string &bytes, Workbook &book, int &currentSheet);
BookFileResult encodeBook(const Workbook &book, int type, int currentSheet, std::string &bytes);
