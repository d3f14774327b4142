/*
 * Keeps parameter ids as single bits in an array of 32-bit words, so that union, difference and
 * intersection work a word at a time. Changes and lookups test the id's range before computing its
 * word and bit. A walk keeps its position in the caller's iterator: `findNext` stops at an id and
 * `takeCurrent` steps past it, so the two must alternate.
 */
#include "PARI/CParamIdKeySet.h"

#include "PARI/IParameterSet.h"
#include "TCSI/Assert.h"

namespace PARI {

namespace {

constexpr const char* kCParamIdKeySetSource = "CParamIdKeySet";

// Id 70 is bit 6 of word 2. Neither helper checks the id, so a negative one would give a word far
// outside the array.
constexpr std::uint32_t bitOf(std::int32_t id)
{
    return std::uint32_t{1} << (static_cast<std::uint32_t>(id) % 32U);
}

constexpr std::size_t wordOf(std::int32_t id)
{
    return static_cast<std::size_t>(id) / 32U;
}

}  // namespace

CParamIdKeySet::CParamIdKeySet(const std::vector<std::int32_t>& ids)
{
    for (std::int32_t id : ids) {
        insert(id);
    }
}

CParamIdKeySet::CParamIdKeySet(const IParameterSet& parameters)
{
    IParameterSet::CIterator it = parameters.begin();
    // `nextId` both gives the id and moves the iterator on.
    while (parameters.isValid(it)) {
        insert(parameters.nextId(it));
    }
}

void CParamIdKeySet::insert(std::int32_t id)
{
    if (!VXK_CHECK(isInRange(id), kCParamIdKeySetSource, 41)) {
        return;
    }
    m_words[wordOf(id)] |= bitOf(id);
}

void CParamIdKeySet::erase(std::int32_t id)
{
    // An id out of range cannot be in the set, so erasing it does nothing and raises no assertion.
    if (isInRange(id)) {
        m_words[wordOf(id)] &= ~bitOf(id);
    }
}

bool CParamIdKeySet::contains(std::int32_t id) const
{
    // The range test must come first, as it guards the array access.
    return isInRange(id) && (m_words[wordOf(id)] & bitOf(id)) != 0;
}

void CParamIdKeySet::clear()
{
    m_words.fill(0);
}

bool CParamIdKeySet::isEmpty() const
{
    for (std::uint32_t word : m_words) {
        if (word != 0) {
            return false;
        }
    }
    return true;
}

CParamIdKeySet& CParamIdKeySet::operator|=(const CParamIdKeySet& other)
{
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        m_words[i] |= other.m_words[i];
    }
    return *this;
}

CParamIdKeySet& CParamIdKeySet::operator-=(const CParamIdKeySet& other)
{
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        m_words[i] &= ~other.m_words[i];
    }
    return *this;
}

CParamIdKeySet& CParamIdKeySet::operator&=(const CParamIdKeySet& other)
{
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        m_words[i] &= other.m_words[i];
    }
    return *this;
}

CParamIdKeySet CParamIdKeySet::operator|(const CParamIdKeySet& other) const
{
    CParamIdKeySet result(*this);
    return result |= other;
}

CParamIdKeySet CParamIdKeySet::operator-(const CParamIdKeySet& other) const
{
    CParamIdKeySet result(*this);
    return result -= other;
}

CParamIdKeySet CParamIdKeySet::operator&(const CParamIdKeySet& other) const
{
    CParamIdKeySet result(*this);
    return result &= other;
}

void CParamIdKeySet::toVector(std::vector<std::int32_t>& ids) const
{
    CIterator it;
    begin(it);
    while (findNext(it)) {
        ids.push_back(takeCurrent(it));
    }
}

void CParamIdKeySet::begin(CIterator& it) const
{
    it = CIterator{};
}

bool CParamIdKeySet::findNext(CIterator& it) const
{
    while (it.word < kWordCount) {
        // Once bit 31 is taken, the position is 32. Shifting by 32 is undefined, so nothing is
        // left in that case and the walk goes on to the next word.
        const std::uint32_t word = m_words[static_cast<std::size_t>(it.word)];
        // The bits at and after the position.
        const std::uint32_t left = it.bit < 32 ? word & (~std::uint32_t{0} << it.bit) : 0;
        if (left != 0) {
            std::uint16_t bit = it.bit;
            // Whole bytes without a bit are skipped first.
            while (((left >> (bit & ~std::uint16_t{7})) & 0xFFU) == 0) {
                // Jumps to the start of the next byte: from position 3 with only bit 13 left, it
                // goes to 8, and the loop below steps on to 13. Both loops end because `left` is
                // not zero.
                bit = static_cast<std::uint16_t>((bit & ~std::uint16_t{7}) + 8);
            }
            while ((left & (std::uint32_t{1} << bit)) == 0) {
                ++bit;
            }
            // The position stays on the found bit, so another `findNext` without `takeCurrent`
            // finds the same id again.
            it.bit = bit;
            it.current = it.word * 32 + bit;
            return true;
        }
        ++it.word;
        it.bit = 0;
    }
    it.current = -1;
    return false;
}

std::int32_t CParamIdKeySet::takeCurrent(CIterator& it) const
{
    const std::int32_t current = it.current;
    // After the end of the walk `current` is -1, and the position is not moved.
    if (current >= 0) {
        it.bit = static_cast<std::uint16_t>(it.bit + 1);
    }
    return current;
}

}  // namespace PARI
