// The stitches of one segment of a stitch picture, in sewing order.
#pragma once

#include "SWCI/CSewStitch.h"

#include "PARI/CCountedRef.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SWCI {

// Counted (16-bit, atomic), from a paged pool of its size; the last release
// deletes it and gives its stitch records back to their pool.
class CSewSegmentStitches {
public:
    using CStitchIterator = std::size_t;
    static constexpr std::size_t kReservedStitches = 30;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CSewSegmentStitches(std::int32_t segmentIdx, std::int32_t repeatCount, const std::string& name);
    ~CSewSegmentStitches();
    CSewSegmentStitches(const CSewSegmentStitches&) = delete;
    CSewSegmentStitches& operator=(const CSewSegmentStitches&) = delete;

    // A copy with stitch records of its own and a count of 0.
    CSewSegmentStitches* clone() const;

    void addRef();
    void release();
    std::uint16_t getReferenceCount() const;

    // A stitch without steps, balances and move flag is not stored.
    void addStitch(std::int32_t stepX, std::int32_t stepY, std::int16_t balanceX, std::int16_t balanceY,
                   std::uint8_t moveFlag, std::uint8_t inRangeFlag, std::uint8_t commandFlag, std::uint8_t marker);
    void getStitchIterator(CStitchIterator& iterator) const { iterator = 0; }
    // Null at the end.
    const CSewStitch* getNextStitch(CStitchIterator& iterator) const;

    const std::string& getName() const { return m_name; }
    std::int32_t getSegmentIndex() const { return m_segmentIndex; }
    std::int32_t getRepeatCount() const { return m_repeatCount; }
    std::uint16_t getStitchCount() const { return m_stitchCount; }
    // Every step Y times the factor, truncated toward zero.
    bool rescaleY(double factor);

private:
    std::uint16_t m_segmentIndex{0};
    std::uint16_t m_repeatCount{0};
    std::uint16_t m_stitchCount{0};
    std::uint16_t m_referenceCount{0};
    std::string m_name;
    std::vector<CSewStitch*> m_stitches;
};

using CSewSegmentStitchesRef = PARI::CCountedRef<CSewSegmentStitches>;

}  // namespace SWCI
