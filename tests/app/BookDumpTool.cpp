// Prints dumpBook of a workbook file (code page 932 bytes), for the end-to-end run's check.
#include "output/BookDump.h"
#include "output/BookFile.h"
#include "output/Workbook.h"
#include "platform/core/Cp932.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::string path;
    if (argc != 2 || !utf8ToCp932(argv[1], path)) {
        std::cerr << "usage: bxr_book_dump <workbook file>\n";
        return 2;
    }
    Workbook book;
    int current = 1;
    const BookFileResult result = readBookFile(path, book, current);
    if (!result.ok()) {
        std::cerr << "cannot read the workbook: " << result.detail << "\n";
        return 1;
    }
    std::cout << dumpBook(book);
    return 0;
}
