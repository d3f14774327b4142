/*
 * Holds the segments of one pattern by counted reference and answers walks, the pattern type and
 * the measured size from them. Copying is cheap because clone() shares the segments;
 * rescaleSegments() pays for that later by replacing a segment that has other holders with its own
 * copy before changing it. The object counts its own holders and deletes itself on the last
 * release(), so it must be made with new and held through a counted reference. Construction and
 * deletion both go through one paged pool.
 */
#include "SWCI/CSewPatternStitches.h"

#include "MMU/CPagedPool.h"
#include "OSSI/IOSServiceMGR.h"
#include "PARI/CParameter.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace SWCI {

namespace {

constexpr const char* kCSewPatternStitchesSource = "CSewPatternStitches";
// The key id of the pattern type.
constexpr std::int32_t kSewPatternType = 59;

MMU::CPagedPool& patternPool()
{
    // The reference is bound on the first call only, so the pool is looked up once; C++ makes that
    // first initialisation thread-safe.
    static MMU::CPagedPool& pool =
        MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CSewPatternStitches)));
    return pool;
}

}  // namespace

void* CSewPatternStitches::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = patternPool();
    // A request of another size, as a derived class would make, cannot use the pool's fixed blocks
    // and goes to the global heap. operator delete repeats the same size comparison, so the two
    // must change together or a block would return to the wrong place.
    if (!VXK_CHECK(size == pool.getBlockSize(), kCSewPatternStitchesSource, 20)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CSewPatternStitches::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = patternPool();
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

// Index and repeat count are narrowed to 16 bits, so callers must keep them within 0 to 65535;
// 65536 would be stored as 0.
CSewPatternStitches::CSewPatternStitches(std::int32_t patternIdx, std::int32_t repeatCount,
                                         const PARI::IParameterSet& parameters, const std::string& name)
    : m_parameters(parameters),
      m_patternIndex(static_cast<std::uint16_t>(patternIdx)),
      m_repeatCount(static_cast<std::uint16_t>(repeatCount)),
      m_name(name)
{
}

CSewPatternStitches* CSewPatternStitches::clone() const
{
    auto* copy = new CSewPatternStitches(m_patternIndex, m_repeatCount, m_parameters, m_name);
    // Copying the vector adds a holder to each segment, and that raised count is what
    // rescaleSegments() tests before it writes.
    copy->m_segments = m_segments;
    copy->m_segmentCount = m_segmentCount;
    return copy;
}

void CSewPatternStitches::addRef()
{
    OSSI::increment16(m_referenceCount);
}

void CSewPatternStitches::release()
{
    // The decision uses the value the decrement itself returns, not a second read, so when two
    // holders let go together only one sees 0 and deletes.
    if (OSSI::decrement16(m_referenceCount) == 0) {
        delete this;
    }
}

std::uint16_t CSewPatternStitches::getReferenceCount() const
{
    // The cast is needed because atomic_ref wants a non-const object; nothing is written. Another
    // thread may change the count right after the load.
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_referenceCount)).load();
}

CSewSegmentStitches* CSewPatternStitches::addSegment(std::int32_t segmentIdx, std::int32_t repeatCount,
                                                     const std::string& name)
{
    // Space is reserved with the first segment, so a pattern without segments allocates no table.
    if (m_segments.empty()) {
        m_segments.reserve(kReservedSegments);
    }
    auto* segment = new CSewSegmentStitches(segmentIdx, repeatCount, name);
    m_segments.emplace_back(segment);
    ++m_segmentCount;
    // The pointer carries no count of its own and lives as long as some holder keeps the segment.
    // Fill the segment before rescaling: once rescaleSegments() has swapped in a copy, this
    // pointer still means the old one.
    return segment;
}

bool CSewPatternStitches::getNextSegment(CSegmentIterator& iterator, CSewSegmentStitchesRef& segment) const
{
    if (iterator >= m_segments.size()) {
        segment.reset();
        return false;
    }
    // The iterator is a plain index, so a segment appended during a walk does not invalidate it
    // and is reached in its turn.
    segment = m_segments[iterator++];
    return true;
}

std::int32_t CSewPatternStitches::getPatternType() const
{
    const PARI::CParameterRef type(m_parameters.find(kSewPatternType));
    // The test comes before getValue(), so only a parameter with a value is read; otherwise the
    // type is 4.
    if (!PARI::isParameterValueSet(type)) {
        return kDefaultPatternType;
    }
    return type->getValue()->getLong();
}

// Adds up the relative steps to positions and keeps their smallest and largest values. Steps
// (500,0), (1000,200), (-3000,200) in one segment walked once give X positions 500, 1500, 1500 and
// Y positions 0, 200, 400, so width 1000 and length 400; counting the last sideways step would
// give width 3000.
void CSewPatternStitches::getExtent(std::int32_t& width, std::int32_t& length) const
{
    bool started = false;
    std::int32_t sumX = 0;
    std::int32_t sumY = 0;
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    // Guards the subtraction: size() - 1 would wrap round on an empty vector. Without segments
    // both results are 0.
    const std::size_t lastSegment = m_segments.empty() ? 0 : m_segments.size() - 1;
    for (std::size_t s = 0; s < m_segments.size(); ++s) {
        const CSewSegmentStitches& segment = *m_segments[s];
        const std::uint16_t stitchCount = segment.getStitchCount();
        // The sums run on from one repeat to the next; a segment with repeat count 0 adds nothing.
        for (std::int32_t walk = 0; walk < segment.getRepeatCount(); ++walk) {
            CSewSegmentStitches::CStitchIterator it;
            segment.getStitchIterator(it);
            std::uint16_t index = 0;
            while (const CSewStitch* stitch = segment.getNextStitch(it)) {
                ++index;
                if (!started) {
                    started = true;
                    // The first stitch seeds sums and limits alike, so its own step only sets the
                    // origin and does not enlarge the box.
                    sumX = minX = maxX = stitch->stepX;
                    sumY = minY = maxY = stitch->stepY;
                    continue;
                }
                // The last stitch of the pattern closes back across the seam:
                // only its feed counts.
                const bool closing = index == stitchCount && s == lastSegment;
                sumX += closing ? 0 : stitch->stepX;
                sumY += stitch->stepY;
                minX = std::min(minX, sumX);
                maxX = std::max(maxX, sumX);
                minY = std::min(minY, sumY);
                maxY = std::max(maxY, sumY);
            }
        }
    }
    width = maxX - minX;
    length = maxY - minY;
}

bool CSewPatternStitches::rescaleSegments(std::int32_t lastSegment, double factor)
{
    if (m_segments.empty()) {
        return false;
    }
    bool result = true;
    for (std::size_t s = 0; s < m_segments.size(); ++s) {
        // A negative limit never stops the loop, and one past the end covers all segments. With 1
        // the segments 0 and 1 are rescaled.
        if (lastSegment >= 0 && s > static_cast<std::size_t>(lastSegment)) {
            break;
        }
        // A segment another holder shares (a pattern copied before, a reader
        // on another thread) keeps its stitches: this pattern takes a copy.
        if (m_segments[s]->getReferenceCount() > 1) {
            m_segments[s] = CSewSegmentStitchesRef(m_segments[s]->clone());
        }
        // rescaleY() stands on the left of && so that it still runs after an earlier segment has
        // answered false.
        result = m_segments[s]->rescaleY(factor) && result;
    }
    return result;
}

}  // namespace SWCI
