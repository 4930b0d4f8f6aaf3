/*
 * Keeps a 24-bit image in the memory layout of a bitmap file, so that saving is little more than
 * joining headers and bits. Create() must succeed before the other operations have an effect; it
 * fixes the size and row length that CopyFrom(), FileBytes() and Draw() then rely on. An empty bit
 * buffer is the one sign of "no image" that they test.
 */
#include "output/DIBSection.h"

#include "platform/core/DrawingContext.h"
#include "platform/core/PrintSurface.h"
#include "platform/core/SafeFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Writes the low byte first whatever the byte order of the machine, as the bitmap format requires.
void put16(std::uint8_t *p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void put32(std::uint8_t *p, std::uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

} // namespace

bool CDIBSection::Create(int width, int height)
{
    // Comes before the checks, so that a refused size leaves the object empty rather than with its
    // old image.
    Release();
    // The width limit keeps 3 * width + 3 in rowSize() within an int.
    if (width <= 0 || height <= 0 || width > (std::numeric_limits<int>::max() - 3) / 3)
        return false;
    // Computed in 64 bits, since the product can pass the range of an int. A 5 x 2 image has rows
    // of 18 / 4 * 4 = 16 bytes and 32 bytes in all.
    const std::int64_t imageSize = static_cast<std::int64_t>(rowSize(width)) * height;
    // The file's size field is 32 bits and the header's image size too.
    if (imageSize > std::numeric_limits<std::int32_t>::max() - FileHeaderSize - InfoHeaderSize)
        return false;
    m_bits.assign(static_cast<std::size_t>(imageSize), 0);
    m_width = width;
    m_height = height;

    m_header.fill(0);
    std::uint8_t *h = m_header.data();
    put32(h, InfoHeaderSize);
    put32(h + 4, static_cast<std::uint32_t>(width));
    put32(h + 8, static_cast<std::uint32_t>(height)); // positive: rows bottom-up
    put16(h + 12, 1);                                 // planes
    put16(h + 14, 24);                                // bits per pixel
    put32(h + 16, 0);                                 // uncompressed RGB
    put32(h + 20, static_cast<std::uint32_t>(imageSize));
    // Resolutions and colour counts stay 0.
    return true;
}

bool CDIBSection::CopyFrom(const DrawingContext &source, int width, int height)
{
    if (IsEmpty())
        return false;
    const Size have = source.bitmapSize();
    if (have.cx <= 0 || have.cy <= 0)
        return false;
    // A context that keeps no pixels (a printer, a recorder) has nothing to copy.
    if (source.getPixel(0, 0) == CLR_INVALID)
        return false;
    // Clips to the request, the image and the source together; pixels of the image outside that
    // area keep their values.
    const int w = std::min({width, m_width, have.cx});
    const int h = std::min({height, m_height, have.cy});
    const int stride = GetRowSize();
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up: in an image 10 high, source row 0 goes to stored row 9.
        std::uint8_t *row = m_bits.data() + static_cast<std::size_t>(m_height - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const COLORREF c = source.getPixel(x, y);
            row[3 * x] = static_cast<std::uint8_t>(GetBValue(c));
            row[3 * x + 1] = static_cast<std::uint8_t>(GetGValue(c));
            row[3 * x + 2] = static_cast<std::uint8_t>(GetRValue(c));
        }
    }
    return true;
}

std::string CDIBSection::FileBytes() const
{
    if (IsEmpty())
        return {};
    const std::size_t offBits = FileHeaderSize + InfoHeaderSize;
    // The zero fill also supplies the reserved bytes 6 to 9 of the file header, which are not
    // written below.
    std::string file(offBits + m_bits.size(), '\0');
    auto *p = reinterpret_cast<std::uint8_t *>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    // For the 5 x 2 image this is 54 + 32 = 86.
    put32(p + 2, static_cast<std::uint32_t>(file.size()));
    put32(p + 10, static_cast<std::uint32_t>(offBits));
    std::copy(m_header.begin(), m_header.end(), p + FileHeaderSize);
    std::copy(m_bits.begin(), m_bits.end(), p + offBits);
    return file;
}

bool CDIBSection::SaveBmp(const std::string &path) const
{
    return SaveBmp(path, SafeFileWriter());
}

bool CDIBSection::SaveBmp(const std::string &path, const SafeFileWriter &writer) const
{
    // Without this check an empty image would be handed to the writer as a file of no bytes.
    if (IsEmpty())
        return false;
    return writer.write(path, FileBytes()).ok;
}

void CDIBSection::Draw(PrintSurface &surface, int x, int y, int width, int height) const
{
    if (IsEmpty())
        return;
    // The view points into m_bits and copies nothing, so the image must stay unchanged while the
    // surface uses it.
    const ImageView image{m_width, m_height, m_bits.data(), GetRowSize(), true};
    surface.stretchImage({x, y, x + width, y + height}, image);
}

// The bits are what IsEmpty() looks at; header and sizes are reset with them so that the getters
// agree. Calling it on an empty object changes nothing.
void CDIBSection::Release()
{
    m_header.fill(0);
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_width = 0;
    m_height = 0;
}
