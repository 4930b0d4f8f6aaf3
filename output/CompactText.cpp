#include "output/CompactText.h"

#include <functional>
#include <stdexcept>

namespace {

// Copies n <= 16 bytes with fixed-size moves (two overlapping ones), which the compiler keeps
// inline: most cell texts are this short, and a call per text costs more than the copy.
void copyShort(char *to, const char *from, std::size_t n)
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

} // namespace

void CompactText::assign(std::string_view text)
{
    const std::size_t n = text.size();
    if (n > MaxSize)
        throw std::length_error("a cell text beyond 4 GiB");
    if (n <= InlineCapacity) {
        const std::less<const char *> before;
        if (onHeap()) {
            // The text may lie in the block: copy it out before freeing the block.
            char *block = heapPointer();
            copyShort(m_bytes, text.data(), n);
            delete[] block;
        } else if (!before(text.data(), m_bytes + sizeof m_bytes)
                   || !before(m_bytes, text.data() + n)) {
            copyShort(m_bytes, text.data(), n);
        } else {
            std::memmove(m_bytes, text.data(), n); // a part of this very text
        }
        m_bytes[n] = '\0';
        m_bytes[TagByte] = static_cast<char>(InlineCapacity - n);
        return;
    }
    char *block = new char[n + 1];
    std::memcpy(block, text.data(), n);
    block[n] = '\0';
    release();
    std::memcpy(m_bytes, &block, sizeof block);
    const std::uint32_t size = static_cast<std::uint32_t>(n);
    std::memcpy(m_bytes + SizeOffset, &size, sizeof size);
    m_bytes[TagByte] = static_cast<char>(HeapTag);
}
