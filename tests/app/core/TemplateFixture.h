#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The template-file fixtures: the supplied set beside the program's sources (res/templates) and
// the reader fixtures of tests/data/app/templates, each with the layout its script wrote.
namespace TemplateFixture {

inline std::string path(const std::string &name)
{
    if (name == "AtrTemp.dat" || name == "PopTemp.dat")
        return std::string(BXR_SOURCE_DIR) + "/res/templates/" + name;
    return std::string(BXR_TEST_DATA_DIR) + "/app/templates/" + name;
}

inline std::string bytes(const std::string &name)
{
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One read unit: the bytes a reader takes at once. Counts carry their value and the smallest
// size of what they count.
struct Unit
{
    std::size_t offset = 0;
    std::size_t size = 0;
    std::string field;
    bool isCount = false;
    long long count = 0;
    std::size_t elementBytes = 0;
};

inline std::vector<Unit> layout(const std::string &name)
{
    std::ifstream in(path(name) + ".layout");
    std::vector<Unit> units;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Unit u;
        fields >> u.offset >> u.size >> u.field;
        for (char &c : u.field) {
            if (c == '_')
                c = ' ';
        }
        if (fields >> u.count >> u.elementBytes)
            u.isCount = true;
        units.push_back(u);
    }
    return units;
}

inline const Unit &unitNamed(const std::vector<Unit> &units, const std::string &field, int nth = 0)
{
    for (const Unit &u : units) {
        if (u.field == field && nth-- == 0)
            return u;
    }
    ADD_FAILURE() << "no unit " << field;
    return units.front();
}

} // namespace TemplateFixture
