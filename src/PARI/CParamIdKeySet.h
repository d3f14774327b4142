// A fixed bit set of parameter ids 0 to 895.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace PARI {

class IParameterSet;

// One bit per id: bit id % 32 of word id / 32. Ids are inserted by code, so
// one outside 0..895 is a programming error: it asserts and is left out
// (`contains` simply answers false for it).
class CParamIdKeySet {
public:
    static constexpr std::int32_t kWordCount = 28;
    static constexpr std::int32_t kIdCount = kWordCount * 32;
    static_assert(kIdCount == 896);

    // Where a walk over the set stands; see `findNext`.
    struct CIterator {
        std::uint16_t bit{0};
        std::int32_t current{-1};
        std::int32_t word{0};
    };

    CParamIdKeySet() = default;
    explicit CParamIdKeySet(const std::vector<std::int32_t>& ids);
    explicit CParamIdKeySet(const IParameterSet& parameters);

    void insert(std::int32_t id);
    void erase(std::int32_t id);
    bool contains(std::int32_t id) const;
    void clear();
    bool isEmpty() const;

    CParamIdKeySet& operator|=(const CParamIdKeySet& other);
    CParamIdKeySet& operator-=(const CParamIdKeySet& other);
    CParamIdKeySet& operator&=(const CParamIdKeySet& other);
    CParamIdKeySet operator|(const CParamIdKeySet& other) const;
    CParamIdKeySet operator-(const CParamIdKeySet& other) const;
    CParamIdKeySet operator&(const CParamIdKeySet& other) const;
    bool operator==(const CParamIdKeySet& other) const = default;

    // Appends the ids in ascending order.
    void toVector(std::vector<std::int32_t>& ids) const;

    // A walk: `begin(it); while (findNext(it)) { id = takeCurrent(it); ... }`.
    void begin(CIterator& it) const;
    // Moves to the next id at or after the iterator's position, skipping
    // words and bytes without bits; false (current -1) after the last word.
    bool findNext(CIterator& it) const;
    // The current id; the position moves one past it.
    std::int32_t takeCurrent(CIterator& it) const;

private:
    static bool isInRange(std::int32_t id) { return id >= 0 && id < kIdCount; }

    std::array<std::uint32_t, kWordCount> m_words{};
};

}  // namespace PARI
