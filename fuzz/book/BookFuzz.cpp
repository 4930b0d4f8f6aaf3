#include "fuzz/book/BookFuzz.h"

#include <string>

#include "output/BookFile.h"
#include "output/CellText.h"
#include "output/Workbook.h"

namespace {

bool isEmptyBook(const Workbook &book, int shown)
{
    return shown == 1 && book.sheets.size() == 1 && book.sheets[0].title == "Sheet1"
           && book.sheets[0].rowCount() == 0 && book.formats().size() == 1;
}

// Every number shows in its cell's format (the text itself is free; this walks the formatter
// over whatever number formats a file brings).
void showNumbers(const Workbook &book)
{
    for (const Sheet &sheet : book.sheets) {
        for (const Sheet::Row &row : sheet.rows()) {
            for (const Cell &c : row.cells) {
                if (c.kind == CellKind::Number)
                    (void)formatCellNumber(c.number, book.format(c.format).numberFormat);
            }
        }
    }
}

bool readsBack(const std::string &bytes, Workbook &book, int &shown)
{
    return readBookBytes(bytes, book, shown).ok() && shown >= 1
           && shown <= static_cast<int>(book.sheets.size());
}

} // namespace

bool fuzzBookReaders(std::string_view input)
{
    Workbook book;
    int shown = 0;
    const BookFileResult read = readBookBytes(std::string(input), book, shown);
    if (!read.ok()) {
        const bool known = read.status == BookFileStatus::UnknownFormat
                           || read.status == BookFileStatus::Unsupported
                           || read.status == BookFileStatus::Broken;
        return known && isEmptyBook(book, shown);
    }
    if (shown < 1 || shown > static_cast<int>(book.sheets.size()))
        return false;
    showNumbers(book);

    std::string own, ownAgain;
    Workbook fromOwn;
    int fromOwnShown = 0;
    if (!encodeBook(book, OwnBookFile, shown, own).ok() || !readsBack(own, fromOwn, fromOwnShown)
        || !encodeBook(fromOwn, OwnBookFile, fromOwnShown, ownAgain).ok() || ownAgain != own)
        return false;

    std::string xls;
    const BookFileResult written = encodeBook(book, ExcelBookFile, shown, xls);
    if (!written.ok())
        return written.status == BookFileStatus::TooLarge;
    Workbook first, second;
    int firstShown = 0, secondShown = 0;
    std::string xlsAgain, xlsThird;
    return readsBack(xls, first, firstShown)
           && encodeBook(first, ExcelBookFile, firstShown, xlsAgain).ok()
           && readsBack(xlsAgain, second, secondShown)
           && encodeBook(second, ExcelBookFile, secondShown, xlsThird).ok() && xlsThird == xlsAgain;
}
