// The stitches of one pattern of a stitch picture: its segments and a copy of its parameters.
#pragma once

#include "SWCI/CSewSegmentStitches.h"

#include "PARI/CCountedRef.h"
#include "PARI/CReadParamSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SWCI {

// Counted (16-bit, atomic), from a paged pool of its size. Segments are held
// by counted references, so a copy of the pattern may share them.
class CSewPatternStitches {
public:
    using CSegmentIterator = std::size_t;
    static constexpr std::size_t kReservedSegments = 8;
    // The type a pattern without `SEW_PATTERN_TYPE` counts as.
    static constexpr std::int32_t kDefaultPatternType = 4;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CSewPatternStitches(std::int32_t patternIdx, std::int32_t repeatCount, const PARI::IParameterSet& parameters,
                        const std::string& name);
    ~CSewPatternStitches() = default;
    CSewPatternStitches(const CSewPatternStitches&) = delete;
    CSewPatternStitches& operator=(const CSewPatternStitches&) = delete;

    // A copy that shares the segments, with a count of 0.
    CSewPatternStitches* clone() const;

    void addRef();
    void release();
    std::uint16_t getReferenceCount() const;

    // Appends a new segment and answers it (held by the pattern).
    CSewSegmentStitches* addSegment(std::int32_t segmentIdx, std::int32_t repeatCount, const std::string& name);
    void getSegmentIterator(CSegmentIterator& iterator) const { iterator = 0; }
    // The next segment into `segment` (the one held before is released); false at the end.
    bool getNextSegment(CSegmentIterator& iterator, CSewSegmentStitchesRef& segment) const;

    const std::string& getName() const { return m_name; }
    std::int32_t getPatternIndex() const { return m_patternIndex; }
    std::int32_t getRepeatCount() const { return m_repeatCount; }
    std::int32_t getSegmentCount() const { return m_segmentCount; }
    const PARI::CReadParamSet& getParameterSet() const { return m_parameters; }
    std::int32_t getPatternType() const;
    // Width and length in micrometres of the walk over the segments with
    // their repeat counts, measured from the first stitch.
    void getExtent(std::int32_t& width, std::int32_t& length) const;
    // Segments 0 to `lastSegment` (-1: all) rescaled along Y; a segment
    // another holder shares is copied first. False without segments.
    bool rescaleSegments(std::int32_t lastSegment, double factor);

private:
    PARI::CReadParamSet m_parameters;
    std::uint16_t m_patternIndex{0};
    std::uint16_t m_repeatCount{1};
    std::int32_t m_segmentCount{0};
    std::vector<CSewSegmentStitchesRef> m_segments;
    std::string m_name;
    std::uint16_t m_referenceCount{0};
};

using CSewPatternStitchesRef = PARI::CCountedRef<CSewPatternStitches>;

}  // namespace SWCI
