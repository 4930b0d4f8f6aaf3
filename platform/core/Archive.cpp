#include "platform/core/Archive.h"

#include "platform/core/Cp932.h"

#include <cstring>
#include <limits>

namespace {

template <typename T>
void appendLittleEndian(std::string &out, T value)
{
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    out.append(reinterpret_cast<const char *>(bytes), sizeof(T));
}

template <typename T>
T fromLittleEndian(const unsigned char *bytes)
{
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<T>(value | static_cast<T>(bytes[i]) << (8 * i));
    return value;
}

} // namespace

Archive::Archive() : m_storing(true) {}

Archive::Archive(std::string_view bytes, std::size_t baseOffset)
    : m_storing(false), m_input(bytes), m_baseOffset(baseOffset)
{
}

void Archive::writeInt32(std::int32_t value)
{
    appendLittleEndian(m_buffer, static_cast<std::uint32_t>(value));
}

void Archive::writeUInt32(std::uint32_t value)
{
    appendLittleEndian(m_buffer, value);
}

void Archive::writeDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian(m_buffer, bits);
}

void Archive::writeText(std::string_view cp932)
{
    const std::uint64_t length = cp932.size();
    if (length < 0xFF) {
        m_buffer += static_cast<char>(length);
    } else if (length < 0xFFFE) {
        m_buffer += '\xFF';
        appendLittleEndian(m_buffer, static_cast<std::uint16_t>(length));
    } else {
        m_buffer += '\xFF';
        appendLittleEndian(m_buffer, std::uint16_t{0xFFFF});
        if (length < 0xFFFFFFFFu) {
            appendLittleEndian(m_buffer, static_cast<std::uint32_t>(length));
        } else {
            appendLittleEndian(m_buffer, std::uint32_t{0xFFFFFFFFu});
            appendLittleEndian(m_buffer, length);
        }
    }
    m_buffer.append(cp932);
}

void Archive::writeDate(std::int32_t status, double oleDate)
{
    writeInt32(status);
    writeDouble(oleDate);
}

void Archive::writeOptional(std::int32_t setFlag, double value)
{
    // One append per number: the values of a full data set are most of its bytes.
    unsigned char bytes[OptionalBytes];
    encodeOptional(setFlag, value, bytes);
    m_buffer.append(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

void Archive::writeBytes(std::string_view raw)
{
    m_buffer.append(raw);
}

void Archive::fail(const char *field, const char *reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_failure = "offset " + std::to_string(m_baseOffset + m_pos) + ": " + field + ": " + reason;
}

bool Archive::take(std::size_t count, const char *field, const unsigned char *&bytes)
{
    if (m_failed)
        return false;
    if (m_storing) {
        fail(field, "archive is storing");
        return false;
    }
    if (count > remaining()) {
        fail(field, "file ends early");
        return false;
    }
    bytes = reinterpret_cast<const unsigned char *>(m_input.data()) + m_pos;
    m_pos += count;
    return true;
}

bool Archive::readInt32(std::int32_t &value, const char *field)
{
    const unsigned char *bytes;
    if (!take(4, field, bytes))
        return false;
    value = static_cast<std::int32_t>(fromLittleEndian<std::uint32_t>(bytes));
    return true;
}

bool Archive::readUInt32(std::uint32_t &value, const char *field)
{
    const unsigned char *bytes;
    if (!take(4, field, bytes))
        return false;
    value = fromLittleEndian<std::uint32_t>(bytes);
    return true;
}

bool Archive::readDouble(double &value, const char *field)
{
    const unsigned char *bytes;
    if (!take(8, field, bytes))
        return false;
    const std::uint64_t bits = fromLittleEndian<std::uint64_t>(bytes);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool Archive::readLength(std::uint64_t &length, bool &utf16, const char *field)
{
    const unsigned char *bytes;
    utf16 = false;
    if (!take(1, field, bytes))
        return false;
    if (bytes[0] < 0xFF) {
        length = bytes[0];
        return true;
    }
    if (!take(2, field, bytes))
        return false;
    std::uint16_t word = fromLittleEndian<std::uint16_t>(bytes);
    if (word == 0xFFFE) {
        // The marker is recognised once; the length prefix then starts again.
        utf16 = true;
        if (!take(1, field, bytes))
            return false;
        if (bytes[0] < 0xFF) {
            length = bytes[0];
            return true;
        }
        if (!take(2, field, bytes))
            return false;
        word = fromLittleEndian<std::uint16_t>(bytes);
    }
    if (word < 0xFFFF) {
        length = word;
        return true;
    }
    if (!take(4, field, bytes))
        return false;
    const std::uint32_t dword = fromLittleEndian<std::uint32_t>(bytes);
    if (dword < 0xFFFFFFFFu) {
        length = dword;
        return true;
    }
    if (!take(8, field, bytes))
        return false;
    length = fromLittleEndian<std::uint64_t>(bytes);
    return true;
}

bool Archive::readText(std::string &cp932, const char *field)
{
    std::uint64_t length;
    bool utf16;
    if (!readLength(length, utf16, field))
        return false;
    const std::uint64_t unitBytes = utf16 ? 2 : 1;
    if (length > remaining() / unitBytes) {
        fail(field, "text longer than the bytes left");
        return false;
    }
    const unsigned char *bytes;
    if (!take(static_cast<std::size_t>(length * unitBytes), field, bytes))
        return false;
    if (!utf16) {
        cp932.assign(reinterpret_cast<const char *>(bytes), static_cast<std::size_t>(length));
        return true;
    }
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = fromLittleEndian<char16_t>(bytes + 2 * i);
    cp932 = utf16ToCp932Replacing(units);
    return true;
}

bool Archive::readDate(std::int32_t &status, double &oleDate, const char *field)
{
    std::int32_t s;
    double d;
    if (!readInt32(s, field) || !readDouble(d, field))
        return false;
    status = s;
    oleDate = d;
    return true;
}

bool Archive::readOptional(std::int32_t &setFlag, double &value, const char *field)
{
    const unsigned char *bytes;
    if (!take(OptionalBytes, field, bytes))
        return false;
    decodeOptional(bytes, setFlag, value);
    return true;
}

bool Archive::readBytes(std::size_t count, std::string &raw, const char *field)
{
    const unsigned char *bytes;
    if (!take(count, field, bytes))
        return false;
    raw.assign(reinterpret_cast<const char *>(bytes), count);
    return true;
}

bool Archive::readCount(std::int32_t &count, std::size_t minItemBytes, std::int32_t maxCount,
                        const char *field)
{
    const std::size_t start = m_pos;
    std::int32_t n;
    if (!readInt32(n, field))
        return false;
    const char *reason = nullptr;
    if (n < 0)
        reason = "negative count";
    else if (n > maxCount)
        reason = "count above its limit";
    else if (minItemBytes > 0 && static_cast<std::size_t>(n) > remaining() / minItemBytes)
        reason = "count more than the bytes left can hold";
    if (reason) {
        m_pos = start;
        fail(field, reason);
        return false;
    }
    count = n;
    return true;
}
