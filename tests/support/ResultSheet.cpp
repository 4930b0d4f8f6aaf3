#include "tests/support/ResultSheet.h"

#include "output/BXROutput.h"
#include "output/BookDump.h"
#include "output/WorkbookControl.h"

std::string resultSheetText(const CBXROutput &output)
{
    WorkbookControl book;
    int maxRow = 0;
    for (int i = 0; i < output.GetObjectCount(); ++i)
        output.GetAt(i)->Put(book, 0, maxRow);
    return dumpBook(book.book());
}
