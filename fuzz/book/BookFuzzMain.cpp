// Entry point of the workbook-file fuzz target: one input from the file named by the first
// argument, or from standard input. Aborts on a broken rule so that the fuzzer records the input
// as a crash. (AFL++'s GCC assembler mode, the one that works with this compiler, has no
// persistent mode.)

#include "fuzz/book/BookFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    std::string bytes;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    if (!fuzzBookReaders(bytes)) {
        std::fputs("a workbook file broke a reader rule\n", stderr);
        std::abort();
    }
    return 0;
}
