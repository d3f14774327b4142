// The stitch picture of a combination: its patterns, their segments and stitches as integer steps.
#pragma once

#include "SWCI/CSewPatternStitches.h"

#include "PARI/CCountedRef.h"
#include "PARI/CReadParamSet.h"
#include "SERI/IComplexType.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SWCI {

// Counted (16-bit, atomic), from a paged pool of its size. Patterns are held
// by counted references: `copyTo` shares them. The processor fills a picture
// before it is shared; afterwards it is read, copied, cleared or rescaled.
// It describes no attributes: it travels inside the process by reference.
class CSewCombinationStitches : public SERI::IComplexType {
public:
    using CPatternIterator = std::size_t;
    static constexpr std::size_t kReservedPatterns = 8;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CSewCombinationStitches();
    ~CSewCombinationStitches() override = default;
    CSewCombinationStitches(const CSewCombinationStitches&) = delete;
    CSewCombinationStitches& operator=(const CSewCombinationStitches&) = delete;

    const char* getClassName() const override { return "CSewCombinationStitches"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    void addRef();
    void release();
    std::uint16_t getReferenceCount() const;

    // Appends a new pattern and answers it (held by the combination).
    CSewPatternStitches* addPattern(std::int32_t patternIdx, std::int32_t repeatCount,
                                    const PARI::IParameterSet& parameters, const std::string& name);
    void clear();
    // Back to an empty picture: no patterns, no parameters, the out-of-range
    // flag and the horizontal offset cleared; the title stays.
    void reset();
    void getPatternIterator(CPatternIterator& iterator) const { iterator = 0; }
    // The next pattern into `pattern` (the one held before is released); false at the end.
    bool getNextPattern(CPatternIterator& iterator, CSewPatternStitchesRef& pattern) const;

    // The title ("getName" is the serialisable object's name, its class name).
    const std::string& getTitle() const { return m_name; }
    void setTitle(const std::string& title) { m_name = title; }
    void getStartPosition(std::int32_t& x, std::int32_t& y) const;
    void setStartPosition(std::int32_t x, std::int32_t y);
    void setModifiable(bool modifiable) { m_modifiable = modifiable; }
    bool isModifiable() const { return m_modifiable; }
    double getScaleY() const { return m_scaleY; }
    void setScaleY(double scale) { m_scaleY = scale; }
    std::int32_t getPatternCount() const { return m_patternCount; }
    const PARI::CReadParamSet& getParameterSet() const { return m_parameters; }
    // Shares the parameter with the picture's set; null is ignored.
    void addParameter(const PARI::CParameterRef& parameter);
    // Set when a feed of the picture lies beyond the machine's feed limits.
    void setOutOfRange(bool flag) { m_outOfRange = flag; }
    bool isOutOfRange() const { return m_outOfRange; }
    // The sideways shift (1/1000 mm) that brings the picture's first stitch
    // into the needle swing.
    void setHorizontalOffset(std::int32_t offset) { m_horizontalOffset = offset; }
    std::int32_t getHorizontalOffset() const { return m_horizontalOffset; }

    // The box of every stitch position from the start position, each
    // segment walked once.
    void getBoundingBox(std::int32_t& minX, std::int32_t& minY, std::int32_t& maxX, std::int32_t& maxY) const;
    // 0 when the pattern or the segment does not exist.
    std::uint16_t getSegmentStitchCount(std::int32_t patternIdx, std::int32_t segmentIdx) const;
    // The target drops its patterns and shares this one's, with the pattern
    // count, the scale Y and the start position; its name, set and flag stay.
    void copyTo(CSewCombinationStitches& target) const;
    // Rescales the pattern at `patternIdx` along Y to `newScale`, relative to
    // the scale stored (none while that is 0.0). A pattern another holder
    // shares is copied first, so a picture already handed out never changes.
    bool rescalePattern(std::int32_t patternIdx, double newScale);

private:
    bool m_modifiable{true};
    double m_scaleY{1.0};
    PARI::CReadParamSet m_parameters;
    std::int32_t m_patternCount{0};
    std::vector<CSewPatternStitchesRef> m_patterns;
    std::string m_name{"(undefined)"};
    std::int32_t m_startX{0};
    std::int32_t m_startY{0};
    bool m_outOfRange{false};
    std::int32_t m_horizontalOffset{0};
    std::uint16_t m_referenceCount{0};
};

using CSewCombinationStitchesRef = PARI::CCountedRef<CSewCombinationStitches>;

}  // namespace SWCI
