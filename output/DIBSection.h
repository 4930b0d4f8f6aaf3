#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class DrawingContext;
class PrintSurface;
class SafeFileWriter;

// A 24-bit device-independent bitmap: the 40-byte BITMAPINFOHEADER and the pixel bits, rows
// bottom-up, three bytes a pixel (blue, green, red), each row padded with zeros to a multiple of
// 4 bytes. A graph is copied into one before it is saved as a bitmap file or stretched onto a
// printer page. Empty (no header, no bits, width and height 0) until Create succeeds.
class CDIBSection
{
public:
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;

    CDIBSection() = default;
    CDIBSection(const CDIBSection &) = delete;
    CDIBSection &operator=(const CDIBSection &) = delete;
    virtual ~CDIBSection() { Release(); }

    // Releases any image, then makes an empty (black) width x height image. False, leaving the
    // object empty, for a size that is not positive or whose bits would pass 2^31 bytes.
    bool Create(int width, int height);
    // Copies the top-left min(width, image width) x min(height, image height) pixels of the
    // source bitmap into the image's top-left corner. False when no image exists, the source has
    // no bitmap, or it keeps no pixels to read.
    bool CopyFrom(const DrawingContext &source, int width, int height);
    // Writes the image as a bitmap file: 14-byte file header ("BM", file size, offset 54), the
    // 40-byte header, then the bits, through the safe file writer, so an existing file keeps its
    // old bytes unless the new ones are complete. False when no image exists or the write fails.
    // `path` is code page 932.
    bool SaveBmp(const std::string &path) const;
    bool SaveBmp(const std::string &path, const SafeFileWriter &writer) const;
    // Stretches the whole image onto the rectangle (x, y, width, height) of the page; nothing
    // when no image exists.
    void Draw(PrintSurface &surface, int x, int y, int width, int height) const;
    // Deletes the image; the object is empty again.
    void Release();

    bool IsEmpty() const { return m_bits.empty(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Bytes of one row, padding included.
    int GetRowSize() const { return rowSize(m_width); }
    const std::array<std::uint8_t, InfoHeaderSize> &GetInfoHeader() const { return m_header; }
    const std::vector<std::uint8_t> &GetBits() const { return m_bits; }
    // The whole file SaveBmp writes; empty when no image exists.
    std::string FileBytes() const;

    static int rowSize(int width) { return (3 * width + 3) / 4 * 4; }

private:
    std::array<std::uint8_t, InfoHeaderSize> m_header{};
    std::vector<std::uint8_t> m_bits;
    int m_width = 0;
    int m_height = 0;
};
