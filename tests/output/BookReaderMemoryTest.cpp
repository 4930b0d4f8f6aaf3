// What reading a book costs in memory, counted by the global allocation functions of this test.

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "output/BookFile.h"
#include "output/Workbook.h"

namespace {

std::atomic<std::size_t> allocated{0};

void *counted(std::size_t size) noexcept
{
    allocated += size;
    return std::malloc(size ? size : 1);
}

void *countedOrThrow(std::size_t size)
{
    if (void *p = counted(size))
        return p;
    throw std::bad_alloc();
}

} // namespace

// Every plain form, so that whatever allocates here is freed by its match.
void *operator new(std::size_t size)
{
    return countedOrThrow(size);
}
void *operator new[](std::size_t size)
{
    return countedOrThrow(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return counted(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return counted(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

namespace {

std::string fixture(const std::string &name)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/output/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A hundred sheets, each with one number in row 65536: the rows above hold nothing and cost
// nothing, in either format.
TEST(BookReaderMemory, EmptyRowsAboveACellCostNothing)
{
    for (const char *file : {"far_rows.bxo", "far_rows.xls"}) {
        SCOPED_TRACE(file);
        const std::string bytes = fixture(file);
        ASSERT_FALSE(bytes.empty());
        Workbook book;
        int shown = 0;
        const std::size_t before = allocated;
        BookFileResult r = readBookBytes(bytes, book, shown);
        const std::size_t spent = allocated - before;
        ASSERT_TRUE(r.ok()) << r.detail;
        ASSERT_EQ(book.sheets.size(), 100u);
        const Sheet &last = book.sheets.back();
        EXPECT_EQ(last.title, "S100");
        ASSERT_NE(last.cell(65536, 1), nullptr);
        EXPECT_EQ(last.cell(65536, 1)->number, 99.5);
        EXPECT_EQ(last.rowCount(), 65536);
        EXPECT_LT(spent, 2u << 20) << spent << " bytes allocated";
    }
}

} // namespace
