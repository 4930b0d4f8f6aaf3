#pragma once

#include <cstdint>
#include <vector>

// A fixed-size set of bits kept in 32-bit words: bit i lives in word i / 32 at position i % 32.
// An index outside 0 .. last index does nothing and reads as false. Bits beyond the last index
// are always kept clear, so growing the set never exposes bits a SetAll left behind.
class BitSet
{
public:
    explicit BitSet(int count = 0);

    // count > 0: count bits, new bits clear, existing bits kept; count <= 0: empty.
    void Resize(int count);
    void SetAll();
    void ClearAll();
    // The bit's state before the change; false (and no change) for an index outside the set.
    bool SetBit(int index);
    bool ClearBit(int index);
    // SetBit when value is 1, otherwise ClearBit.
    bool Set(int index, int value);
    bool Test(int index) const;

    // Number of bits - 1; -1 when empty.
    int GetLastIndex() const { return m_lastIndex; }
    int GetWordCount() const { return static_cast<int>(m_words.size()); }
    // The word, or 0 outside the array.
    std::uint32_t GetWord(int wordIndex) const;

private:
    void clearBeyondEnd();

    int m_lastIndex = -1;
    std::vector<std::uint32_t> m_words;
};
