/*
 * Stores one segment's stitches in order as records it owns through raw pointers. addStitch()
 * fills it, getNextStitch() reads it by index, and rescaleY() changes the records in place, so a
 * segment with several holders has to be cloned first, as CSewPatternStitches::rescaleSegments()
 * does. The last release() deletes the segment and its records with it.
 */
#include "SWCI/CSewSegmentStitches.h"

#include "MMU/CPagedPool.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>
#include <new>

namespace SWCI {

namespace {

constexpr const char* kCSewSegmentStitchesSource = "CSewSegmentStitches";

MMU::CPagedPool& segmentPool()
{
    static MMU::CPagedPool& pool =
        MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CSewSegmentStitches)));
    return pool;
}

}  // namespace

void* CSewSegmentStitches::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = segmentPool();
    if (!VXK_CHECK(size == pool.getBlockSize(), kCSewSegmentStitchesSource, 20)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CSewSegmentStitches::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = segmentPool();
    // Must mirror the test in operator new, so that each block goes back to the allocator it came
    // from.
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

CSewSegmentStitches::CSewSegmentStitches(std::int32_t segmentIdx, std::int32_t repeatCount, const std::string& name)
    : m_segmentIndex(static_cast<std::uint16_t>(segmentIdx)),
      m_repeatCount(static_cast<std::uint16_t>(repeatCount)),
      m_name(name)
{
    m_stitches.reserve(kReservedStitches);
}

CSewSegmentStitches::~CSewSegmentStitches()
{
    // Each delete runs CSewStitch's own operator delete, which hands the record back to the stitch
    // pool.
    for (CSewStitch* stitch : m_stitches) {
        delete stitch;
    }
}

CSewSegmentStitches* CSewSegmentStitches::clone() const
{
    auto* copy = new CSewSegmentStitches(m_segmentIndex, m_repeatCount, m_name);
    copy->m_stitches.reserve(m_stitches.size());
    for (const CSewStitch* stitch : m_stitches) {
        // The records themselves are copied, not the pointers: shared records would be rescaled
        // for both segments and deleted twice.
        copy->m_stitches.push_back(new CSewStitch(*stitch));
    }
    copy->m_stitchCount = m_stitchCount;
    return copy;
}

void CSewSegmentStitches::addRef()
{
    OSSI::increment16(m_referenceCount);
}

void CSewSegmentStitches::release()
{
    if (OSSI::decrement16(m_referenceCount) == 0) {
        delete this;
    }
}

std::uint16_t CSewSegmentStitches::getReferenceCount() const
{
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_referenceCount)).load();
}

void CSewSegmentStitches::addStitch(std::int32_t stepX, std::int32_t stepY, std::int16_t balanceX,
                                    std::int16_t balanceY, std::uint8_t moveFlag, std::uint8_t inRangeFlag,
                                    std::uint8_t commandFlag, std::uint8_t marker)
{
    // Command flag, range flag and marker are not looked at, so a stitch carrying only those is
    // dropped and not counted. A set move flag keeps a stitch even with zero steps.
    if (stepX == 0 && stepY == 0 && balanceX == 0 && balanceY == 0 && moveFlag == 0) {
        return;
    }
    auto* stitch = new CSewStitch;
    stitch->commandFlag = commandFlag;
    stitch->moveFlag = moveFlag;
    stitch->inRangeFlag = inRangeFlag;
    stitch->marker = marker;
    stitch->balanceX = balanceX;
    stitch->stepX = stepX;
    stitch->balanceY = balanceY;
    stitch->stepY = stepY;
    m_stitches.push_back(stitch);
    ++m_stitchCount;
}

const CSewStitch* CSewSegmentStitches::getNextStitch(CStitchIterator& iterator) const
{
    if (iterator >= m_stitches.size()) {
        return nullptr;
    }
    // The record stays owned by the segment; callers must not delete it or use it after their hold
    // on the segment ends.
    return m_stitches[iterator++];
}

bool CSewSegmentStitches::rescaleY(double factor)
{
    for (CSewStitch* stitch : m_stitches) {
        // Each step is cut on its own, so losses add up: three steps of 5 at factor 0.5 become 2
        // each, 6 in total instead of 7, and a later factor of 2.0 gives 4, not 5. The product
        // must fit in 32 bits.
        stitch->stepY = static_cast<std::int32_t>(static_cast<double>(stitch->stepY) * factor);
    }
    return true;
}

}  // namespace SWCI
