#include "dataset/BXRCalc.h"
#include "fuzz/DataSetFuzz.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void replay(const char *folder, bool (*fuzzOne)(CBXRCalc &, std::string_view))
{
    IsolatedProfile profile;
    CBXRCalc calc;
    const std::filesystem::path root = std::filesystem::path(BXR_FUZZ_CORPUS_DIR) / folder;
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(fuzzOne(calc, bytes));
        ++files;
    }
    EXPECT_GT(files, 0) << root;
}

} // namespace

TEST(FuzzCorpus, CurrentEditionInputsKeepTheReaderRules)
{
    replay("current", fuzzCurrentEdition);
}

TEST(FuzzCorpus, EarlierEditionInputsKeepTheReaderRules)
{
    replay("old", fuzzOldEdition);
}
