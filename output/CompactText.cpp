#include "output/CompactText.h"

#include <stdexcept>

void CompactText::assignAny(std::string_view text)
{
    const std::size_t n = text.size();
    if (n > MaxSize)
        throw std::length_error("a cell text beyond 4 GiB");
    if (n <= InlineCapacity) {
        if (onHeap()) {
            // The text may lie in the block: copy it out before freeing the block.
            char *block = heapPointer();
            setInPlace(text);
            delete[] block;
        } else {
            // assign() keeps every other short text in place itself: this one is a part of this
            // very text.
            std::memmove(m_bytes, text.data(), n);
            markInPlace(n);
        }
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
