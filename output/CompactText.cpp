#include "output/CompactText.h"

#include <stdexcept>

void CompactText::assignAny(std::string_view text)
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
