#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The byte layout of the framework archive the data-set files were written with: little-endian
// int32, uint32 and double with no padding or tags, length-prefixed code-page-932 texts, dates as
// an int32 status plus the raw automation-date double, and empty-able numbers as an int32 set flag
// plus a double.
//
// An archive either stores into its own growing buffer or loads from bytes the caller keeps alive
// for the archive's lifetime. Loading never trusts the input: every read checks the bytes left, a
// count or length is checked against the bytes left before anything is sized by it, and the first
// failure makes the archive failed (sticky): that read and every later one return false and leave
// their outputs unchanged. failure() then names the field and the byte offset, for diagnostics
// (ASCII, not for the user).
class Archive
{
public:
    // An archive for storing, with an empty buffer.
    Archive();
    // An archive for loading `bytes`, which must outlive the archive. `baseOffset` is where the
    // bytes start in their file; failure() counts offsets from there.
    explicit Archive(std::string_view bytes, std::size_t baseOffset = 0);

    bool isStoring() const { return m_storing; }
    bool isLoading() const { return !m_storing; }

    // Storing. Doubles are written bit for bit (NaN payloads and -0 survive).
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeDouble(double value);
    // A code-page-932 text: one length byte below 255, else 0xFF and a uint16 below 0xFFFE, else
    // 0xFF 0xFFFF and a uint32 (0xFFFFFFFF and a uint64 beyond that), then the bytes.
    void writeText(std::string_view cp932);
    void writeDate(std::int32_t status, double oleDate);
    // The set flag is stored as given (1 present, 0 empty).
    void writeOptional(std::int32_t setFlag, double value);
    void writeBytes(std::string_view raw);
    // Makes room for `extra` more bytes in the buffer, so that a large archive grows once.
    void reserve(std::size_t extra) { m_buffer.reserve(m_buffer.size() + extra); }
    // The bytes stored so far.
    const std::string &storedBytes() const { return m_buffer; }
    std::string takeStoredBytes() { return std::move(m_buffer); }

    // Loading. `field` names what is read, for failure().
    [[nodiscard]] bool readInt32(std::int32_t &value, const char *field);
    [[nodiscard]] bool readUInt32(std::uint32_t &value, const char *field);
    [[nodiscard]] bool readDouble(double &value, const char *field);
    // Reads a text as the framework does: also the 64-bit length and the 0xFFFE marker of a UTF-16
    // text, whose code units are converted to code page 932 with '?' for what it cannot hold (a
    // lone surrogate included).
    [[nodiscard]] bool readText(std::string &cp932, const char *field);
    [[nodiscard]] bool readDate(std::int32_t &status, double &oleDate, const char *field);
    // The set flag comes back as stored; a caller treats any non-zero flag as set, as the
    // framework's BOOL does.
    [[nodiscard]] bool readOptional(std::int32_t &setFlag, double &value, const char *field);
    [[nodiscard]] bool readBytes(std::size_t count, std::string &raw, const char *field);
    // Reads an int32 count of items that take at least `minItemBytes` bytes each; fails, without
    // consuming, when it is negative, above `maxCount`, or more than the bytes left can hold.
    [[nodiscard]] bool readCount(std::int32_t &count, std::size_t minItemBytes, std::int32_t maxCount,
                                 const char *field);
    // Consumes `count` bytes and points `bytes` at them (inside the loaded bytes), for runs that
    // the caller decodes itself.
    [[nodiscard]] bool readSpan(std::size_t count, const unsigned char *&bytes, const char *field)
    {
        return take(count, field, bytes);
    }

    // Points `bytes` at the next `count` bytes without consuming them; false (and not failed)
    // when fewer are left or the archive has failed or is storing.
    bool peek(std::size_t count, const unsigned char *&bytes) const
    {
        if (m_failed || m_storing || count > remaining())
            return false;
        bytes = reinterpret_cast<const unsigned char *>(m_input.data()) + m_pos;
        return true;
    }
    // Little-endian int32 at `bytes`, for callers that decode what peek() shows.
    static std::int32_t int32At(const unsigned char *bytes)
    {
        std::uint32_t v;
        std::memcpy(&v, bytes, sizeof v);
        toLittleEndian(v);
        return static_cast<std::int32_t>(v);
    }
    static double doubleAt(const unsigned char *bytes)
    {
        std::uint64_t bits;
        std::memcpy(&bits, bytes, sizeof bits);
        toLittleEndian(bits);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // The layout of an optional number (writeOptional, readOptional), for runs of them.
    static constexpr std::size_t OptionalBytes = 12;
    static void encodeOptional(std::int32_t setFlag, double value, unsigned char *out)
    {
        std::uint32_t flag = static_cast<std::uint32_t>(setFlag);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        toLittleEndian(flag);
        toLittleEndian(bits);
        std::memcpy(out, &flag, sizeof flag);
        std::memcpy(out + sizeof flag, &bits, sizeof bits);
    }
    static void decodeOptional(const unsigned char *in, std::int32_t &setFlag, double &value)
    {
        std::uint32_t flag;
        std::uint64_t bits;
        std::memcpy(&flag, in, sizeof flag);
        std::memcpy(&bits, in + sizeof flag, sizeof bits);
        toLittleEndian(flag);
        toLittleEndian(bits);
        setFlag = static_cast<std::int32_t>(flag);
        std::memcpy(&value, &bits, sizeof value);
    }

    // Marks the archive failed at the current offset (for content checks by the caller).
    void fail(const char *field, const char *reason);
    bool failed() const { return m_failed; }
    const std::string &failure() const { return m_failure; }
    std::size_t offset() const { return m_pos; }
    std::size_t remaining() const { return m_input.size() - m_pos; }
    bool atEnd() const { return m_pos == m_input.size(); }

private:
    // Swaps a value between host order and little-endian order (nothing on little-endian hosts).
    static void toLittleEndian(std::uint32_t &v)
    {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        v = __builtin_bswap32(v);
#else
        (void)v;
#endif
    }
    static void toLittleEndian(std::uint64_t &v)
    {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        v = __builtin_bswap64(v);
#else
        (void)v;
#endif
    }

    bool take(std::size_t count, const char *field, const unsigned char *&bytes);
    bool readLength(std::uint64_t &length, bool &utf16, const char *field);

    bool m_storing;
    std::string m_buffer;
    std::string_view m_input;
    std::size_t m_baseOffset = 0;
    std::size_t m_pos = 0;
    bool m_failed = false;
    std::string m_failure;
};
