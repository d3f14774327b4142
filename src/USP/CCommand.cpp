/*
 * Creates, copies, merges and releases the reference-counted needle steps. Memory comes from a
 * pool for blocks of the command's size, and dropping the last reference runs the destructor and
 * returns the block. Values given at creation are stored unrounded, while copying, merging and the
 * setters for position and feeds bring them onto the command grid. The needle position is clamped
 * against the limits held by the same command, so those limits have to be in place before a
 * position is set.
 */
#include "USP/CCommand.h"

#include "USP/GridRounding.h"

#include "PARI/CRwParamSet.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace USP {

namespace {

constexpr const char* kCCommandSource = "CCommand";

struct STypeName {
    std::int32_t type;
    const char* name;
};

// Searched from the front by getTypeName. A kind added to the enum needs a row here, or it is
// reported as eInvalidCommandType.
constexpr STypeName kTypeNames[] = {
    {CCommand::eCombinationOrigin, "eCombinationOrigin"},
    {CCommand::ePatternOrigin, "ePatternOrigin"},
    {CCommand::eSegmentOrigin, "eSegmentOrigin"},
    {CCommand::eSew, "eSew"},
    {CCommand::eMove, "eMove"},
    {CCommand::eStartSkip, "eStartSkip"},
    {CCommand::eStopSkip, "eStopSkip"},
    {CCommand::eStopSkipMove, "eStopSkipMove"},
    {CCommand::eSewOrigin, "eSewOrigin"},
    {CCommand::eSewDualLayered, "eSewDualLayered"},
    {CCommand::eMoveDualLayered, "eMoveDualLayered"},
    {CCommand::eAlsoInvalidCommandType, "eAlsoInvalidCommandType"},
};

MMU::CPagedPool& commandPool()
{
    // The pool is looked up on the first call only; later calls use the stored reference.
    static MMU::CPagedPool& pool = MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(sizeof(CCommand)));
    return pool;
}

// A feed beyond the limit is a fault of the pattern data: the step is sewn
// without that feed rather than running the fabric off the machine.
double checkedFeed(double value, const char* name)
{
    // The limit itself is allowed: 1000.0 stays, -1000.5 becomes 0.0. NaN fails this comparison
    // too and so also ends as 0.0.
    if (std::fabs(value) <= CCommand::kMaxFeed) {
        return value;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kWarning)) {
        TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault)
            ->writeText("CCommand::create() ")
            .writeText(name)
            .writeText(" out of range: ")
            .writeDouble(value)
            .writeText(" set to 0.0");
    }
    return 0.0;
}

}  // namespace

std::atomic<std::int32_t> CCommand::s_liveCount{0};

void* CCommand::operator new(std::size_t size)
{
    MMU::CPagedPool& pool = commandPool();
    // A request of another size cannot be served from fixed blocks and goes to the global heap.
    if (!VXK_CHECK(size == pool.getBlockSize(), kCCommandSource, 40)) {
        return ::operator new(size);
    }
    return pool.allocate();
}

void CCommand::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool& pool = commandPool();
    // Has to mirror the size test in operator new, so that each block returns to where it came
    // from. The virtual destructor ensures that the size passed is that of the actual object.
    if (size != pool.getBlockSize()) {
        ::operator delete(block);
        return;
    }
    pool.free(block);
}

CCommand::CCommand()
{
    // Relaxed order is enough because the counter guards no other data.
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

CCommand::~CCommand()
{
    VXK_CHECK(myReferenceCount == 0, kCCommandSource, 132);
    s_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

RcCommandPtr CCommand::create(std::int32_t type, double absoluteX, double absoluteXStroke, double ffy,
                              double minAbsoluteX, double maxAbsoluteX, double ffx)
{
    CCommand* command = nullptr;
    try {
        command = new CCommand();
    } catch (const std::bad_alloc&) {
        return RcCommandPtr();
    }
    command->myType = type;
    // Written to the members directly, so neither the grid nor the clamp applies: a position
    // outside the limits is kept until a setter, a merge or a clone handles it.
    command->myAbsoluteX = absoluteX;
    command->myAbsoluteXStroke = absoluteXStroke;
    command->myFFY = checkedFeed(ffy, "FFY");
    command->myMinAbsoluteX = minAbsoluteX;
    command->myMaxAbsoluteX = maxAbsoluteX;
    command->myFFX = checkedFeed(ffx, "FFX");
    // Only zero and negative kinds are reported. A positive number missing from the name table,
    // such as 12, passes silently.
    if (type <= 0) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::USP, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault)
                ->writeText("CCommand::create() invalid CommandType = ")
                .writeText(getTypeName(type));
        }
        ::assertionFailed(kCCommandSource, 74);
    }
    return RcCommandPtr(command);
}

RcCommandPtr CCommand::clone(const CCommand* source)
{
    if (source == nullptr) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault, "CCommand::clone()  this isNull  !!!");
        ::assertionFailed(kCCommandSource, 189);
        return RcCommandPtr();
    }
    // Declared outside the try block so that the handler can delete it in both cases: null if the
    // command itself could not be allocated, or a half-built command if copying the parameter set
    // failed.
    CCommand* copy = nullptr;
    try {
        copy = new CCommand();
        if (source->myParameterSet != nullptr) {
            // The copy gets a set of its own, so adding a parameter to it leaves the source's set
            // alone.
            copy->myParameterSet = std::make_unique<PARI::CRwParamSet>(*source->myParameterSet);
        }
    } catch (const std::bad_alloc&) {
        delete copy;
        return RcCommandPtr();
    }
    // The copy constructor is deleted, so members are carried over by hand; a new member must be
    // added here or the copy keeps its default.
    copy->myType = source->myType;
    // The limits must be copied before the position, because the clamp reads them from the copy.
    // With the initial limits of 0.0 and 0.0 every position would become 0.0.
    copy->myMinAbsoluteX = source->myMinAbsoluteX;
    copy->myMaxAbsoluteX = source->myMaxAbsoluteX;
    copy->myAbsoluteX = copy->clampAbsoluteX(roundToGrid(source->myAbsoluteX, kCommandGrid));
    copy->myAbsoluteXStroke = source->myAbsoluteXStroke;
    copy->myAngle = source->myAngle;
    copy->myEndAngle = source->myAngle;
    copy->myBalanceX = source->myBalanceX;
    copy->myBalanceY = source->myBalanceY;
    copy->myBreakAtEnd = source->myBreakAtEnd;
    copy->myActionIndex = source->myActionIndex;
    copy->myDistortionX = source->myDistortionX;
    copy->myDistortionY = source->myDistortionY;
    copy->myFFX = roundToGrid(source->myFFX, kCommandGrid);
    copy->myFFY = roundToGrid(source->myFFY, kCommandGrid);
    copy->myIsFading = source->myIsFading;
    copy->myIsPatternStart = source->myIsPatternStart;
    copy->myIsConcatenationStitch = source->myIsConcatenationStitch;
    copy->myIsConnectingStitch = source->myIsConnectingStitch;
    copy->myIsHiddenSegment = source->myIsHiddenSegment;
    copy->myHasMoreSplitParts = source->myHasMoreSplitParts;
    copy->myIsSecuringStitch = source->myIsSecuringStitch;
    copy->myIsNullStitch = source->myIsNullStitch;
    copy->myThreadTension = source->myThreadTension;
    return RcCommandPtr(copy);
}

PARI::CParameterRef CCommand::getParameter(std::int32_t id) const
{
    if (myParameterSet == nullptr) {
        return PARI::CParameterRef();
    }
    return myParameterSet->getParameter(id);
}

bool CCommand::hasParameter(std::int32_t id) const
{
    return myParameterSet != nullptr && myParameterSet->contains(id);
}

// Afterwards this command stands for both steps. Relative amounts are added and absolute ones
// taken from the later step: feeds of 1.2 and 0.8 give 2.0, while positions 2.0 and then -1.5 give
// -1.5. The position limits, thread tension and flags not named here stay those of this command.
void CCommand::incrementValues(const CCommand& other)
{
    myAbsoluteXStroke += other.myAbsoluteXStroke;
    // Rounding after each addition keeps binary fractions from building up over many merges.
    myFFX = roundToGrid(myFFX + other.myFFX, kCommandGrid);
    myFFY = roundToGrid(myFFY + other.myFFY, kCommandGrid);
    // The setter clamps against this command's limits, not those of the other.
    setMyAbsoluteX(other.myAbsoluteX);
    myAngle = other.myAngle;
    myEndAngle = other.myAngle;
    myBalanceX = other.myBalanceX;
    myBalanceY = other.myBalanceY;
    myDistortionX = other.myDistortionX;
    myDistortionY = other.myDistortionY;
    // The first non-zero value wins; a later step cannot overwrite it.
    if (myBreakAtEnd == 0) {
        myBreakAtEnd = other.myBreakAtEnd;
    }
    myType = other.myType;
    myActionIndex = other.myActionIndex;
    myIsFading = myIsFading || other.myIsFading;
    myIsPatternStart = myIsPatternStart || other.myIsPatternStart;
    myIsStitchInStitch = myIsStitchInStitch || other.myIsStitchInStitch;
    myIsNullStitch = myIsNullStitch || other.myIsNullStitch;
    // The sets are not merged: a command that already has one keeps it unchanged, and the other's
    // parameters are not taken over.
    if (myParameterSet == nullptr && other.myParameterSet != nullptr) {
        myParameterSet = std::make_unique<PARI::CRwParamSet>(*other.myParameterSet);
    }
}

bool CCommand::setParameter(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return false;
    }
    if (myParameterSet == nullptr) {
        // The set is made on first use, so a command without parameters carries only a null
        // pointer.
        myParameterSet = std::make_unique<PARI::CRwParamSet>();
    }
    myParameterSet->insertParameter(parameter);
    return true;
}

void CCommand::getTypeName(std::string& text) const
{
    text = getTypeName(myType);
}

const char* CCommand::getTypeName(std::int32_t type)
{
    for (const STypeName& entry : kTypeNames) {
        if (entry.type == type) {
            return entry.name;
        }
    }
    return "eInvalidCommandType";
}

void CCommand::setMyAbsoluteX(double value)
{
    // Rounds first, then clamps, so a limit that lies off the grid is stored exactly. With limits
    // of -4.5 and 4.5, 4.7 becomes 4.5. Changing the limits later does not move a stored position.
    myAbsoluteX = clampAbsoluteX(roundToGrid(value, kCommandGrid));
}

void CCommand::setMyFFX(double value)
{
    myFFX = roundToGrid(value, kCommandGrid);
}

void CCommand::setMyFFY(double value)
{
    myFFY = roundToGrid(value, kCommandGrid);
}

// Overwrites the end angle too, so a different end angle has to be set after this call.
void CCommand::setMyAngle(double value)
{
    myAngle = value;
    myEndAngle = value;
}

void CCommand::takeReference()
{
    // At the maximum the count stays put, since wrapping to zero would make a command in use look
    // unreferenced.
    if (!VXK_CHECK(myReferenceCount != std::numeric_limits<std::uint32_t>::max(), kCCommandSource, 171)) {
        return;
    }
    ++myReferenceCount;
}

void CCommand::dropReference(CCommand* command)
{
    // Null is tested first because the second test reads the command. A count of zero must not be
    // decremented, as it would wrap to the largest value.
    if (!VXK_CHECK(command != nullptr, kCCommandSource, 598) ||
        !VXK_CHECK(command->myReferenceCount != 0, kCCommandSource, 599)) {
        return;
    }
    if (--command->myReferenceCount == 0) {
        delete command;
    }
}

// With limits the wrong way round the lower limit wins: for a minimum of 5, a maximum of 2 and a
// value of 3, the inner step gives 2 and the outer one 5.
double CCommand::clampAbsoluteX(double value) const
{
    // `std::clamp` would be undefined for limits given the wrong way round.
    return std::max(myMinAbsoluteX, std::min(value, myMaxAbsoluteX));
}

}  // namespace USP
