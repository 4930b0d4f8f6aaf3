// The 24-bit bitmap of a graph: its header, the copy of a graph's pixels, the bitmap file read
// back by an independent reader (Python struct), and a failed save that keeps the old file.

#include "output/DIBSection.h"

#include "platform/core/Cp932.h"
#include "platform/core/SafeFileWriter.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// path: code page 932, as the program names files.
std::string readFile(const std::string &path)
{
    // A file that cannot be opened yields an empty string, so a missing file shows up in the
    // caller's comparison and not here.
    std::ifstream in(cp932ToUtf8Lossy(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads four bytes, lowest first, and needs at + 3 to lie inside b. Each char goes through
// unsigned char before widening; otherwise a byte of 0x80 or more would extend its sign over the
// higher bytes. The bytes 80 07 00 00 give 0x780 = 1920.
std::uint32_t le32(const std::string &b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]))
           | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8
           | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16
           | static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// A pattern with a different colour in every pixel's neighbourhood.
COLORREF pattern(int x, int y)
{
    // The mask keeps each channel in one byte. Pixel (1, 2) gives 9, 10, 3 and pixel (2, 1) gives
    // 15, 5, 3, so swapped axes or swapped channels show up as wrong colours.
    return RGB((x * 7 + y) & 0xFF, (y * 5) & 0xFF, (x ^ y) & 0xFF);
}

void paint(PixelBitmapContext &dc)
{
    const Size s = dc.bitmapSize();
    for (int y = 0; y < s.cy; ++y)
        for (int x = 0; x < s.cx; ++x)
            dc.setPixel(x, y, pattern(x, y));
}

// Runs the independent reader; returns its header line and fills the PPM pixels.
std::string readBack(const std::string &bmp, const std::string &ppm, std::string &pixels,
                     int &width, int &height)
{
    // The reader gets the bitmap and the PPM to write, and its standard output goes to a text file
    // beside the PPM. The bitmap's name is converted because the shell needs the name under which
    // the file was really created. The quotes hold a name with blanks together.
    const std::string command = std::string(BXR_PYTHON) + " " + BXR_READ_BMP + " '"
                                + cp932ToUtf8Lossy(bmp) + "' '" + ppm + "' > '" + ppm + ".txt'";
    // EXPECT and not ASSERT, because ASSERT can only return from a void function. After a failed
    // run the caller still gets a header, which then differs from the expected one.
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    std::string header = readFile(ppm + ".txt");
    if (!header.empty() && header.back() == '\n')
        header.pop_back();
    std::istringstream in(readFile(ppm));
    std::string magic;
    int maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Exactly one whitespace byte ends the PPM header. It is taken with get() because skipping
    // whitespace would also swallow leading pixel bytes that happen to equal a blank or newline.
    in.get();
    pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return header;
}

} // namespace

TEST(DIBSection, CreateFillsTheHeaderAndReleaseEmptiesIt)
{
    struct Case
    {
        int width;
        int height;
        int rowSize;
    };
    // Rows are padded to a multiple of 4 bytes: 3 pixels are 9 bytes and take 12, 5 pixels are 15
    // and take 16, while 4 pixels are 12 and need no padding.
    const Case cases[] = {{640, 480, 1920}, {3, 2, 12}, {1, 1, 4}, {5, 7, 16}, {4, 1, 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        CDIBSection dib;
        ASSERT_TRUE(dib.Create(c.width, c.height));
        EXPECT_EQ(dib.GetRowSize(), c.rowSize);
        EXPECT_EQ(dib.GetBits().size(), static_cast<std::size_t>(c.rowSize * c.height));
        const auto &h = dib.GetInfoHeader();
        const std::string header(h.begin(), h.end());
        EXPECT_EQ(le32(header, 0), 40u);
        EXPECT_EQ(le32(header, 4), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(le32(header, 8), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(le32(header, 12), 1u | 24u << 16); // planes 1, 24 bits
        EXPECT_EQ(le32(header, 16), 0u);
        EXPECT_EQ(le32(header, 20), static_cast<std::uint32_t>(c.rowSize * c.height));
        // The last four 32-bit fields of the 40-byte header stay 0.
        for (std::size_t at = 24; at < 40; at += 4)
            EXPECT_EQ(le32(header, at), 0u);
        dib.Release();
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_EQ(dib.GetWidth(), 0);
        EXPECT_EQ(dib.GetHeight(), 0);
        EXPECT_EQ(dib.FileBytes(), "");
    }
    CDIBSection dib;
    // A refused size must leave the object without an image, which the IsEmpty check after the
    // three calls confirms. The last one would need rows of 210000 bytes, 14.7 billion bytes in
    // all.
    EXPECT_FALSE(dib.Create(0, 10));
    EXPECT_FALSE(dib.Create(10, -1));
    EXPECT_FALSE(dib.Create(70000, 70000)); // more than 2 GiB of bits
    EXPECT_TRUE(dib.IsEmpty());
}

TEST(DIBSection, CopyFromTakesTheTopLeftBlock)
{
    PixelBitmapContext source(10, 6);
    paint(source);
    CDIBSection dib;
    // The source is larger than the image, so the copy is limited by the image: asking for 10 x 6
    // fills just the 4 x 3 pixels that exist.
    EXPECT_FALSE(dib.CopyFrom(source, 10, 6)); // no image yet
    ASSERT_TRUE(dib.Create(4, 3));
    ASSERT_TRUE(dib.CopyFrom(source, 10, 6));
    const auto &bits = dib.GetBits();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The top row is stored last. For pixel (1, 0) this is 2 * 12 + 3 = 27, with the bytes
            // in the order blue, green, red.
            const std::size_t at = static_cast<std::size_t>(2 - y) * 12 + 3 * x; // bottom-up
            EXPECT_EQ(bits[at], GetBValue(pattern(x, y)));
            EXPECT_EQ(bits[at + 1], GetGValue(pattern(x, y)));
            EXPECT_EQ(bits[at + 2], GetRValue(pattern(x, y)));
        }
    }
    // A smaller copy leaves the rest black.
    ASSERT_TRUE(dib.Create(4, 3));
    // The two bytes expected to be 0 held colours after the first copy. They belong to pixels (2,
    // 0) and (0, 1), whose red values in the pattern are 14 and 1, so both a leftover and a copy
    // that runs too far would be noticed.
    ASSERT_TRUE(dib.CopyFrom(source, 2, 1));
    EXPECT_EQ(dib.GetBits()[2 * 12 + 3 * 1 + 2], GetRValue(pattern(1, 0)));
    EXPECT_EQ(dib.GetBits()[2 * 12 + 3 * 2 + 2], 0);
    EXPECT_EQ(dib.GetBits()[1 * 12 + 2], 0);

    // A context that keeps no pixels cannot be copied.
    RecordingDrawingContext recorder(4, 3);
    EXPECT_FALSE(dib.CopyFrom(recorder, 4, 3));
}

TEST(DIBSection, SavedGraphReadsBackThroughAnIndependentReader)
{
    TempFolder dir;
    struct Case
    {
        int width;
        int height;
        const char *header;
    };
    // The header line lists the file's fields in order: signature, file size, offset of the bits,
    // then the info header from its size 40 to the size of the bits. The file size is 54 plus the
    // bits: 54 + 1920 * 480 = 921654, and 54 + 16 * 3 = 102.
    const Case cases[] = {
        {640, 480, "BM 921654 54 40 640 480 1 24 0 921600"},
        {5, 3, "BM 102 54 40 5 3 1 24 0 48"}, // rows of 15 bytes padded to 16
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        PixelBitmapContext graph(c.width, c.height);
        paint(graph);
        CDIBSection dib;
        ASSERT_TRUE(dib.Create(c.width, c.height));
        ASSERT_TRUE(dib.CopyFrom(graph, c.width, c.height));
        // Both cases save under the same name, so the second save has to replace a much larger
        // file. The size check after the loop would find any tail left of the first. The name is
        // not ASCII, which also exercises the code page conversion.
        const std::string path = dir.file("グラフ.bmp");
        ASSERT_TRUE(dib.SaveBmp(path));
        const std::string file = readFile(path);
        EXPECT_EQ(file.substr(0, 2), "BM");
        EXPECT_EQ(le32(file, 10), 54u);

        std::string pixels;
        int width = 0;
        int height = 0;
        EXPECT_EQ(readBack(path, dir.file("back.ppm"), pixels, width, height), c.header);
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(3 * width * height));
        // Differences are counted and checked once, so a broken image gives one failure and not
        // one for each of 307200 pixels.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The PPM has its top row first, no padding and the order red, green, blue, so the
                // offset differs from the one used for the bitmap's own bits.
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
                const COLORREF read = RGB(static_cast<unsigned char>(pixels[at]),
                                          static_cast<unsigned char>(pixels[at + 1]),
                                          static_cast<unsigned char>(pixels[at + 2]));
                wrong += read != graph.getPixel(x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(readFile(dir.file("グラフ.bmp")).size(), 102u);
}

TEST(DIBSection, AFailedSaveKeepsTheExistingFile)
{
    TempFolder dir;
    const std::string path = dir.file("graph.bmp");
    const std::string old = "the old file's bytes";
    std::ofstream(path, std::ios::binary) << old;
    CDIBSection dib;
    EXPECT_FALSE(dib.SaveBmp(path)); // no image
    ASSERT_TRUE(dib.Create(640, 480));

    // Each pass makes one step of the save report a full disk, while the other steps return 0 and
    // go on. Whatever the step, the old bytes must survive, which also means that a failing rename
    // may not have touched the target.
    for (SafeFileWriter::Step failing :
         {SafeFileWriter::Step::Create, SafeFileWriter::Step::Write, SafeFileWriter::Step::Sync,
          SafeFileWriter::Step::Close, SafeFileWriter::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        const SafeFileWriter writer(
            [failing](SafeFileWriter::Step s) { return s == failing ? ENOSPC : 0; });
        EXPECT_FALSE(dib.SaveBmp(path, writer));
        EXPECT_EQ(readFile(path), old);
        // No temporary file is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
    // A folder that does not exist makes the save fail without an injected error. The save after
    // it shows that the earlier failures left the image usable and that an existing file is
    // replaced.
    EXPECT_FALSE(dib.SaveBmp(dir.file("missing/graph.bmp")));
    EXPECT_TRUE(dib.SaveBmp(path));
    EXPECT_EQ(readFile(path).size(), 921654u);
}
