#include "fuzz/book/BookFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Every input the workbook-file fuzzer kept, and every one that once broke a reader, keeps the
// readers' rules.
TEST(BookFuzzCorpus, InputsKeepTheReaderRules)
{
    const std::filesystem::path root(BXR_BOOK_FUZZ_CORPUS_DIR);
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        EXPECT_TRUE(fuzzBookReaders(bytes));
        ++files;
    }
    EXPECT_GT(files, 0) << root;
}

} // namespace
