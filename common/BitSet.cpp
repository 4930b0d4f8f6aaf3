#include "common/BitSet.h"

namespace {

std::uint32_t maskOf(int index)
{
    return std::uint32_t{1} << (static_cast<unsigned>(index) % 32u);
}

} // namespace

BitSet::BitSet(int count)
{
    if (count > 0)
        Resize(count);
}

void BitSet::Resize(int count)
{
    if (count <= 0) {
        m_words.clear();
        m_lastIndex = -1;
        return;
    }
    m_lastIndex = count - 1;
    m_words.resize((static_cast<std::size_t>(count) + 31) / 32, 0);
    clearBeyondEnd();
}

void BitSet::SetAll()
{
    for (auto &w : m_words)
        w = 0xFFFFFFFFu;
    clearBeyondEnd();
}

void BitSet::ClearAll()
{
    for (auto &w : m_words)
        w = 0;
}

bool BitSet::SetBit(int index)
{
    if (index < 0 || index > m_lastIndex)
        return false;
    std::uint32_t &w = m_words[static_cast<std::size_t>(index) / 32];
    const bool was = (w & maskOf(index)) != 0;
    w |= maskOf(index);
    return was;
}

bool BitSet::ClearBit(int index)
{
    if (index < 0 || index > m_lastIndex)
        return false;
    std::uint32_t &w = m_words[static_cast<std::size_t>(index) / 32];
    const bool was = (w & maskOf(index)) != 0;
    w &= ~maskOf(index);
    return was;
}

bool BitSet::Set(int index, int value)
{
    return value == 1 ? SetBit(index) : ClearBit(index);
}

bool BitSet::Test(int index) const
{
    if (index < 0 || index > m_lastIndex)
        return false;
    return (m_words[static_cast<std::size_t>(index) / 32] & maskOf(index)) != 0;
}

std::uint32_t BitSet::GetWord(int wordIndex) const
{
    if (wordIndex < 0 || wordIndex >= GetWordCount())
        return 0;
    return m_words[static_cast<std::size_t>(wordIndex)];
}

void BitSet::clearBeyondEnd()
{
    const int used = (m_lastIndex + 1) % 32;
    if (!m_words.empty() && used != 0)
        m_words.back() &= (std::uint32_t{1} << used) - 1;
}
