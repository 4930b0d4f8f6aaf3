/*
 * Feeds the regular files of a corpus folder to a fuzz function, one by one, and expects true for
 * each. The file's name is put in the trace, so a failure can be tied to its input. Subfolders are
 * skipped, and a folder without files fails the test instead of passing unnoticed.
 */
#include "fuzz/templates/TemplateFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void replay(const char *folder, bool (*fuzzOne)(std::string_view))
{
    const std::filesystem::path root = std::filesystem::path(BXR_TEMPLATE_FUZZ_CORPUS_DIR) / folder;
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        EXPECT_TRUE(fuzzOne(bytes));
        ++files;
    }
    EXPECT_GT(files, 0) << root;
}

} // namespace

TEST(TemplateFuzzCorpus, AttributeTemplateInputsKeepTheReaderRules)
{
    replay("atr", fuzzAttributeTemplates);
}

TEST(TemplateFuzzCorpus, PopulationTemplateInputsKeepTheReaderRules)
{
    replay("pop", fuzzPopulationTemplates);
}
