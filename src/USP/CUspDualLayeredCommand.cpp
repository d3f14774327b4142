/*
 * Implements a reference-counted stitch command whose memory comes from a shared block pool. A
 * command is built either from single values, with the feeds and the type checked, or from another
 * command through its interface, with the values taken as they are. Both factory functions turn a
 * failed allocation into an empty pointer, so callers must test the result. From then on addRef
 * and release govern the lifetime, and the release that brings the count to zero deletes the
 * object and gives its block back.
 */
#include "USP/CUspDualLayeredCommand.h"

#include "BTI/ITypedWriter.h"
#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <limits>
#include <new>

namespace USP {

namespace {

constexpr const char* kCUspDualLayeredCommandSource = "CUspDualLayeredCommand";

// The pool is looked up on the first call and the reference kept, so later allocations skip the
// search by block size.
MMU::CPagedPool& commandPool()
{
    static MMU::CPagedPool& pool =
        MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CUspDualLayeredCommand)));
    return pool;
}

// The limit is inclusive and applies to both signs. A feed beyond it is replaced by 0, not clamped
// to the limit, and a NaN also ends as 0 because its comparison is false.
double checkedFeed(double value, const char* member)
{
    if (std::fabs(value) <= CUspDualLayeredCommand::kMaxFabricFeed) {
        return value;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kWarning)) {
        TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault)
            ->writeText("CUspDualLayeredCommand::CUspDualLayeredCommand(...)   ")
            .writeText(member)
            .writeText(" = ")
            .writeDouble(value);
    }
    return 0.0;
}

}  // namespace

std::atomic<std::int32_t> CUspDualLayeredCommand::s_liveCount{0};

// A size other than the pool's block size, as a larger derived class would have, is served from
// the global heap.
void* CUspDualLayeredCommand::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = commandPool();
    if (!VXK_CHECK(size == pool.getBlockSize(), kCUspDualLayeredCommandSource, 40)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CUspDualLayeredCommand::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = commandPool();
    // Mirrors the size test in operator new, so a block goes back to the allocator it came from.
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

// The Y feed comes before the X feed; both are doubles, so swapped arguments would compile
// unnoticed.
USPI::RcUspDualLayeredCommandPtr CUspDualLayeredCommand::create(std::int32_t type, double needlePositionX,
                                                                double relativeNeedleX, double fabricFeedY,
                                                                double fabricFeedX, double orientationAngle,
                                                                bool concatenationStitch)
{
    try {
        return USPI::RcUspDualLayeredCommandPtr(new CUspDualLayeredCommand(
            type, needlePositionX, relativeNeedleX, fabricFeedY, fabricFeedX, orientationAngle, concatenationStitch));
    } catch (const std::bad_alloc&) {
        return USPI::RcUspDualLayeredCommandPtr();
    }
}

CUspDualLayeredCommand::CUspDualLayeredCommand(std::int32_t type, double needlePositionX, double relativeNeedleX,
                                               double fabricFeedY, double fabricFeedX, double orientationAngle,
                                               bool concatenationStitch)
    : myNeedlePositionX(needlePositionX),
      myOrientationAngle(orientationAngle),
      myFabricFeedX(fabricFeedX),
      myFabricFeedY(fabricFeedY),
      myConcatenationStitch(concatenationStitch),
      myCommandType(type),
      myRelativeNeedleX(relativeNeedleX)
{
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
    // An excessive feed does not reject the command: it is still created, with no movement on that
    // axis.
    myFabricFeedX = checkedFeed(myFabricFeedX, "myFabricFeedX");
    myFabricFeedY = checkedFeed(myFabricFeedY, "myFabricFeedY");
    if (myCommandType <= 0) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault)
                ->writeText("CUspDualLayeredCommand::CUspDualLayeredCommand(...)   invalid CommandType = ")
                .writeLong(myCommandType);
        }
        ::assertionFailed(kCUspDualLayeredCommandSource, 97);
    }
    myAdjustedNeedlePositionX = myNeedlePositionX;
}

// Reads only through the interface, so any implementation can be copied. The source's reference
// count is not taken over.
CUspDualLayeredCommand::CUspDualLayeredCommand(const USPI::IUspDualLayeredCommand& source)
    : myNeedlePositionX(source.getAbsoluteX()),
      myOrientationAngle(source.getAngle()),
      myBreakAtEndMode(source.getBreakAtEnd()),
      myFabricFeedX(source.getFabricFeedX()),
      myFabricFeedY(source.getFabricFeedY()),
      myFadeBeforeBreak(source.getIsFading()),
      myConcatenationStitch(source.getIsConcatenationStitch()),
      myPaired(source.isPaired()),
      myNullStitch(source.getIsNullStitch()),
      myAdjustedNeedlePositionX(source.getAdjustedNeedlePositionX()),
      myEndValue(source.getEndValue()),
      myThreadTension(source.getThreadTension()),
      myCommandType(source.getCommandType()),
      myRelativeNeedleX(source.getAbsoluteXStroke())
{
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

CUspDualLayeredCommand::~CUspDualLayeredCommand()
{
    VXK_CHECK(myReferenceCount == 0, kCUspDualLayeredCommandSource, 130);
    s_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

void CUspDualLayeredCommand::addRef()
{
    if (!VXK_CHECK(myReferenceCount != std::numeric_limits<std::uint16_t>::max(), kCUspDualLayeredCommandSource, 148)) {
        return;
    }
    ++myReferenceCount;
}

USPI::RcUspDualLayeredCommandPtr CUspDualLayeredCommand::clone() const
{
    try {
        // The cast selects the constructor taking the interface; without it the class's own copy
        // constructor would match better.
        return USPI::RcUspDualLayeredCommandPtr(
            new CUspDualLayeredCommand(static_cast<const USPI::IUspDualLayeredCommand&>(*this)));
    } catch (const std::bad_alloc&) {
        return USPI::RcUspDualLayeredCommandPtr();
    }
}

void CUspDualLayeredCommand::release()
{
    // Decrementing an unsigned count of 0 would wrap to a large value, so the call ends here.
    if (!VXK_CHECK(myReferenceCount != 0, kCUspDualLayeredCommandSource, 170)) {
        return;
    }
    if (--myReferenceCount == 0) {
        // No member may be touched after this.
        delete this;
    }
}

}  // namespace USP
