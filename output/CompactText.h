#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// A text of 16 bytes for the cells of a workbook, where most texts are short: up to 15 bytes are
// kept in place, longer ones in one heap block of exactly their length. A sheet of a million cells
// then takes half the memory a std::string would, which is what loading a large workbook spends
// its time on (first touch of fresh pages). Bytes are kept as given (code page 932 in a cell), NULs
// included; c_str() is always terminated.
class CompactText
{
public:
    static constexpr std::size_t InlineCapacity = 15;
    // The largest text kept: the length is stored in 32 bits.
    static constexpr std::size_t MaxSize = 0xFFFFFFFFu;

    CompactText() noexcept { setEmpty(); }
    CompactText(std::string_view text) { construct(text); }
    CompactText(const std::string &text) { construct(text); }
    CompactText(const char *text) { construct(std::string_view(text)); }
    CompactText(const CompactText &other)
    {
        if (other.onHeap())
            construct(other.view());
        else
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    }
    CompactText(CompactText &&other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.setEmpty();
    }
    ~CompactText() { release(); }

    CompactText &operator=(const CompactText &other)
    {
        if (this == &other)
            return *this;
        if (other.onHeap()) {
            assign(other.view());
        } else {
            // A text in place is copied whole, without looking at its length.
            release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        }
        return *this;
    }
    CompactText &operator=(CompactText &&other) noexcept
    {
        if (this != &other) {
            release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.setEmpty();
        }
        return *this;
    }
    CompactText &operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    CompactText &operator=(const std::string &text) { return *this = std::string_view(text); }
    CompactText &operator=(const char *text) { return *this = std::string_view(text); }

    // Replaces the text; throws std::length_error beyond MaxSize (the old text is then kept).
    void assign(std::string_view text)
    {
        // The common case inline: a short text from elsewhere into a text in place.
        if (text.size() <= InlineCapacity && !onHeap() && outsideBytes(text)) {
            setInPlace(text);
            return;
        }
        assignAny(text);
    }
    void clear() noexcept
    {
        release();
        setEmpty();
    }

    bool empty() const noexcept { return size() == 0; }
    std::size_t size() const noexcept
    {
        if (!onHeap())
            return InlineCapacity - static_cast<unsigned char>(m_bytes[TagByte]);
        std::uint32_t n;
        std::memcpy(&n, m_bytes + SizeOffset, sizeof n);
        return n;
    }
    std::size_t length() const noexcept { return size(); }
    const char *data() const noexcept { return onHeap() ? heapPointer() : m_bytes; }
    const char *c_str() const noexcept { return data(); }
    const char *begin() const noexcept { return data(); }
    const char *end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }

    std::string_view view() const noexcept { return std::string_view(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    operator std::string_view() const noexcept { return view(); }
    explicit operator std::string() const { return str(); }

    friend bool operator==(const CompactText &a, const CompactText &b) noexcept
    {
        return a.view() == b.view();
    }
    friend bool operator==(const CompactText &a, std::string_view b) noexcept
    {
        return a.view() == b;
    }
    friend bool operator==(std::string_view a, const CompactText &b) noexcept
    {
        return a == b.view();
    }
    friend bool operator==(const CompactText &a, const std::string &b) noexcept
    {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const std::string &a, const CompactText &b) noexcept
    {
        return std::string_view(a) == b.view();
    }
    friend bool operator==(const CompactText &a, const char *b) noexcept
    {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const char *a, const CompactText &b) noexcept
    {
        return std::string_view(a) == b.view();
    }
    template <class T> friend bool operator!=(const CompactText &a, const T &b) noexcept
    {
        return !(a == b);
    }
    template <class T, class = std::enable_if_t<!std::is_same_v<T, CompactText>>>
    friend bool operator!=(const T &a, const CompactText &b) noexcept
    {
        return !(b == a);
    }
    friend bool operator<(const CompactText &a, const CompactText &b) noexcept
    {
        return a.view() < b.view();
    }
    friend std::ostream &operator<<(std::ostream &out, const CompactText &text)
    {
        return out << text.view();
    }

private:
    // Bytes 0-7 hold the heap pointer and 8-11 the length of a heap text; byte 15 tells which:
    // InlineCapacity minus the length for a text in place (so a full 15-byte text ends in the
    // NUL it needs), HeapTag for a heap text.
    static constexpr std::size_t SizeOffset = 8;
    static constexpr std::size_t TagByte = 15;
    static constexpr unsigned char HeapTag = 0xFF;

    bool onHeap() const noexcept { return static_cast<unsigned char>(m_bytes[TagByte]) == HeapTag; }
    char *heapPointer() const noexcept
    {
        char *p;
        std::memcpy(&p, m_bytes, sizeof p);
        return p;
    }
    // Marks the first n <= InlineCapacity bytes of m_bytes as the text, in place.
    void markInPlace(std::size_t n) noexcept
    {
        m_bytes[n] = '\0';
        m_bytes[TagByte] = static_cast<char>(InlineCapacity - n);
    }
    void setEmpty() noexcept { markInPlace(0); }
    void release() noexcept
    {
        if (onHeap())
            delete[] heapPointer();
    }
    // Copies n <= 16 bytes with fixed-size moves (two overlapping ones), which the compiler keeps
    // inline: most cell texts are this short, and a call per text costs more than the copy.
    static void copyShort(char *to, const char *from, std::size_t n) noexcept
    {
        if (n >= 8) {
            std::uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                to[i] = from[i];
        }
    }
    bool outsideBytes(std::string_view text) const noexcept
    {
        const std::less<const char *> before;
        return !before(text.data(), m_bytes + sizeof m_bytes)
               || !before(m_bytes, text.data() + text.size());
    }
    // Keeps a text of at most InlineCapacity bytes, lying outside m_bytes, in place; whatever
    // m_bytes held (a heap pointer included) is overwritten, not released.
    void setInPlace(std::string_view text) noexcept
    {
        copyShort(m_bytes, text.data(), text.size());
        markInPlace(text.size());
    }
    // assign() for the other cases: a heap text on either side, or a part of this very text.
    void assignAny(std::string_view text);
    void construct(std::string_view text)
    {
        setEmpty();
        assign(text);
    }

    alignas(8) char m_bytes[16];
};

static_assert(sizeof(CompactText) == 16, "a cell text is 16 bytes");
