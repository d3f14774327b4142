/*
 * Holds the patterns of a sewing combination as shared, counted references and works out bounds,
 * stitch counts and scale from them. The object itself comes from a block pool and deletes itself
 * with its last reference. `copyTo` shares the patterns between pictures, and `rescalePattern`
 * therefore clones a shared one before changing it.
 */
#include "SWCI/CSewCombinationStitches.h"

#include "MMU/CPagedPool.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>
#include <new>

namespace SWCI {

namespace {

constexpr const char* kCSewCombinationStitchesSource = "CSewCombinationStitches";

MMU::CPagedPool& combinationPool()
{
    // Looked up once, at the first allocation; later calls reuse the same pool.
    static MMU::CPagedPool& pool =
        MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CSewCombinationStitches)));
    return pool;
}

}  // namespace

void* CSewCombinationStitches::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = combinationPool();
    // A size other than the pool's block size, as a larger derived class would have, goes to the
    // global heap.
    if (!VXK_CHECK(size == pool.getBlockSize(), kCSewCombinationStitchesSource, 20)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CSewCombinationStitches::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = combinationPool();
    // Must make the same choice by size as `operator new`, or a heap block would end up in the
    // pool.
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

CSewCombinationStitches::CSewCombinationStitches() = default;

void CSewCombinationStitches::addRef()
{
    OSSI::increment16(m_referenceCount);
}

void CSewCombinationStitches::release()
{
    // Only the call that brings the count to 0 deletes; no member may be touched after that.
    if (OSSI::decrement16(m_referenceCount) == 0) {
        delete this;
    }
}

std::uint16_t CSewCombinationStitches::getReferenceCount() const
{
    // `std::atomic_ref` is given the plain type, hence the cast; the count is only read. It may be
    // outdated as soon as it is returned.
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_referenceCount)).load();
}

// The list holds the reference to the new pattern; the returned pointer is a plain one for filling
// it in.
CSewPatternStitches* CSewCombinationStitches::addPattern(std::int32_t patternIdx, std::int32_t repeatCount,
                                                         const PARI::IParameterSet& parameters, const std::string& name)
{
    if (m_patterns.empty()) {
        m_patterns.reserve(kReservedPatterns);
    }
    auto* pattern = new CSewPatternStitches(patternIdx, repeatCount, parameters, name);
    m_patterns.emplace_back(pattern);
    // Counted apart from the list, so each change of the list has to keep the two in step.
    ++m_patternCount;
    return pattern;
}

void CSewCombinationStitches::clear()
{
    m_patterns.clear();
    m_patternCount = 0;
}

// Start position and Y scale are left as they are.
void CSewCombinationStitches::reset()
{
    clear();
    m_parameters.clear();
    m_outOfRange = false;
    m_horizontalOffset = 0;
}

void CSewCombinationStitches::addParameter(const PARI::CParameterRef& parameter)
{
    if (parameter) {
        m_parameters.addParameter(parameter);
    }
}

// The iterator is the index of the next pattern. At the end the caller's reference is emptied too,
// so it does not keep the last pattern alive.
bool CSewCombinationStitches::getNextPattern(CPatternIterator& iterator, CSewPatternStitchesRef& pattern) const
{
    if (iterator >= m_patterns.size()) {
        pattern.reset();
        return false;
    }
    pattern = m_patterns[iterator++];
    return true;
}

void CSewCombinationStitches::getStartPosition(std::int32_t& x, std::int32_t& y) const
{
    x = m_startX;
    y = m_startY;
}

void CSewCombinationStitches::setStartPosition(std::int32_t x, std::int32_t y)
{
    m_startX = x;
    m_startY = y;
}

// Stitches are relative steps, so the position runs on across segments and patterns. From start
// (0, 0), the steps (5, -2) and (-8, 3) reach (5, -2) and (-3, 1), giving X -3 to 5 and Y -2 to 1.
// Without stitches the box is just the start point.
void CSewCombinationStitches::getBoundingBox(std::int32_t& minX, std::int32_t& minY, std::int32_t& maxX,
                                             std::int32_t& maxY) const
{
    minX = maxX = m_startX;
    minY = maxY = m_startY;
    std::int32_t x = m_startX;
    std::int32_t y = m_startY;
    for (const CSewPatternStitchesRef& pattern : m_patterns) {
        CSewPatternStitches::CSegmentIterator segments;
        pattern->getSegmentIterator(segments);
        CSewSegmentStitchesRef segment;
        while (pattern->getNextSegment(segments, segment)) {
            CSewSegmentStitches::CStitchIterator stitches;
            segment->getStitchIterator(stitches);
            while (const CSewStitch* stitch = segment->getNextStitch(stitches)) {
                x += stitch->stepX;
                y += stitch->stepY;
                if (x < minX) {
                    minX = x;
                } else if (x > maxX) {
                    maxX = x;
                }
                if (y < minY) {
                    minY = y;
                } else if (y > maxY) {
                    maxY = y;
                }
            }
        }
    }
}

// Segments are reached only by iterating, so the index is counted along. 0 also stands for an
// index out of range or a null segment.
std::uint16_t CSewCombinationStitches::getSegmentStitchCount(std::int32_t patternIdx, std::int32_t segmentIdx) const
{
    if (patternIdx < 0 || static_cast<std::size_t>(patternIdx) >= m_patterns.size() || segmentIdx < 0) {
        return 0;
    }
    CSewPatternStitches::CSegmentIterator segments;
    m_patterns[static_cast<std::size_t>(patternIdx)]->getSegmentIterator(segments);
    CSewSegmentStitchesRef segment;
    for (std::int32_t i = 0; m_patterns[static_cast<std::size_t>(patternIdx)]->getNextSegment(segments, segment); ++i) {
        if (i == segmentIdx) {
            return segment ? segment->getStitchCount() : std::uint16_t{0};
        }
    }
    return 0;
}

void CSewCombinationStitches::copyTo(CSewCombinationStitches& target) const
{
    // Without this test, `clear` would empty the very list that is to be copied.
    if (&target == this) {
        return;
    }
    target.clear();
    target.m_patternCount = m_patternCount;
    target.m_scaleY = m_scaleY;
    // Copies references, not patterns: both combinations now share the pattern objects.
    target.m_patterns = m_patterns;
    target.m_startX = m_startX;
    target.m_startY = m_startY;
}

bool CSewCombinationStitches::rescalePattern(std::int32_t patternIdx, double newScale)
{
    if (!m_modifiable || m_patterns.empty()) {
        return false;
    }
    double factor = 1.0;
    // The stitches already carry the old scale, so only the ratio is applied: from 2.0 to 3.0 the
    // factor is 1.5. An old scale of 0 or less gives no ratio; the factor then stays 1.0.
    if (m_scaleY > 0.0) {
        factor = newScale / m_scaleY;
        m_scaleY = newScale;
    }
    if (patternIdx < 0 || static_cast<std::size_t>(patternIdx) >= m_patterns.size()) {
        return false;
    }
    // A reference to the list's own slot, so that assigning the clone below replaces the pattern
    // in this combination only.
    CSewPatternStitchesRef& pattern = m_patterns[static_cast<std::size_t>(patternIdx)];
    // A pattern another picture shares (a copy already sent to the screens)
    // must not change under its reader: this picture takes a copy.
    if (pattern->getReferenceCount() > 1) {
        pattern = CSewPatternStitchesRef(pattern->clone());
    }
    return pattern->rescaleSegments(-1, factor);
}

}  // namespace SWCI
