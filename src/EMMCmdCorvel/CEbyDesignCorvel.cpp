/*
 * Plans the drive speed for a queue of coming stitches so that the XY move of each fits into its
 * share of the drive's turn. computeMoveParameters() gives an item its speed bound, move time and
 * release angle. For each finished stitch processBuffer() drops the front item, appends a new one
 * and has updateQueueSpeeds() limit the speeds starting from the measured one, before
 * deceleration, thread tension and speed peaks are handled. getStitchTime() is a separate estimate
 * from the stitch-length table. describe() streams the limits and helper objects for persistence.
 */
#include "EMMCmdCorvel/CEbyDesignCorvel.h"

#include "EMMCmd/CAdjustThreadTension.h"
#include "EMMCmd/CCalculateThreadTension.h"
#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CDriveSpeedUtility.h"
#include "EMMCmd/CEstimateDriveSpeed.h"
#include "EMMCmd/ICalculateThreadTension.h"
#include "EMMCmdCorvel/CEfSignalUtilityCorvel.h"
#include "EMMCmdCorvel/CSpeedStitchLengthCorvel.h"
#include "EXYI/XYPositionQueries.h"
#include "OSSI/Assert.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace EMMCmdCorvel {

namespace {

using EMMCmd::CDesignParameters;
using EMMCmd::CDriveSpeedItem;

constexpr double kFullTurn = 360.0;
constexpr double kMsPerMinute = 60000.0;
constexpr double kUnitsPerMmEbyDesignCorvel = 10.0;
constexpr double kUsPerMsEbyDesignCorvel = 1000.0;
constexpr std::int32_t kFallbackMaxSpeed = 1000;

bool isInfoEnabled()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo);
}

void traceInfo(const std::string& text)
{
    TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo, TCSI::kDefault, text);
}

// The result is above 0 even when no limit is set; getStitchTime() divides by it.
std::int32_t getMaxSpeed()
{
    const std::int32_t vmax = CDesignParameters::getSpeedLimitMax();
    return vmax > 0 ? vmax : kFallbackMaxSpeed;
}

}  // namespace

CEbyDesignCorvel::CEbyDesignCorvel(OMThread* thread) : m_speedStitchLength(std::make_unique<CSpeedStitchLengthCorvel>())
{
    auto adjustment = std::make_unique<EMMStrategiesNG::CAdjustThreadTension>(thread);
    // The typed pointer is taken before ownership moves to the base; describe() later streams the
    // adjustment through it, so it must not be deleted here.
    m_adjustThreadTension = adjustment.get();
    VXK_CHECK(m_adjustThreadTension != nullptr, "CEbyDesignCorvel", 58);
    setAdjustThreadTension(std::move(adjustment));
    setSignalUtility(std::make_unique<CEfSignalUtilityCorvel>());
}

// The base deletes the adjustment, the calculation and the utilities.
CEbyDesignCorvel::~CEbyDesignCorvel() = default;

void CEbyDesignCorvel::describe(SERI::ISerContext& context)
{
    // The quoted names belong to the stored data, so they have to stay when a member is renamed.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSpeedUpperLimit", m_maxSpeedUpperLimit));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("MaxSpeedLowerLimit", m_maxSpeedLowerLimit));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("RampSwitchPosX", m_rampSwitchPosX));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("MaxSpeedUpperLimitDraftMode", m_maxSpeedUpperLimitDraftMode));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("MaxSpeedLowerLimitDraftMode", m_maxSpeedLowerLimitDraftMode));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::int32_t>("RampSwitchPosXDraftMode", m_rampSwitchPosXDraftMode));
    SERI::CComplexAttribute signal("EFSignalUtility", getSignalUtility());
    context.streamComplexAttribute(signal);
    SERI::CComplexAttribute driveSpeed("DriveSpeedUtility", getDriveSpeedUtility());
    context.streamComplexAttribute(driveSpeed);
    if (m_adjustThreadTension != nullptr) {
        SERI::CComplexAttribute adjustment("AdjustThreadTension", *m_adjustThreadTension);
        context.streamComplexAttribute(adjustment);
    } else {
        // A missing adjustment is streamed as a null object, so the attribute occurs in both
        // cases.
        EMMStrategiesNG::CAdjustThreadTension* none = nullptr;
        SERI::CComplexAttribute adjustment("AdjustThreadTension", none, nullptr);
        context.streamComplexAttribute(adjustment);
    }
    // Reading replaces the calculation by the one made from the stored class
    // name: the attribute holds it while the stream runs, the base again after.
    EMMCmd::ICalculateThreadTension* calculation = takeCalculateThreadTension().release();
    SERI::CComplexAttribute calculationAttribute("CalculateThreadTension", calculation, this);
    context.streamComplexAttribute(calculationAttribute);
    // From release() up to this line no smart pointer owns the calculation, so an early return in
    // between would leak it.
    setCalculateThreadTension(std::unique_ptr<EMMCmd::ICalculateThreadTension>(calculation));
}

// Makes the thread-tension calculation named in the stored data; describe() passes this object as
// the factory.
SERI::IComplexType* CEbyDesignCorvel::create(const char* className)
{
    const std::string name = className != nullptr ? className : "";
    if (name == EMMStrategiesNG::CCalculateThreadTension::kClassName) {
        return new EMMStrategiesNG::CCalculateThreadTension();
    }
    // Stored data name the class: an unknown one is left out, not a broken contract.
    TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kError, TCSI::kDefault,
                std::string("CEbyDesignCorvel: unknown class ") + name + " in " + kClassName);
    return nullptr;
}

void CEbyDesignCorvel::initialize(SYMI::CTokenRef token)
{
    // A second reference keeps the token held until the base has returned, even though the base
    // receives its own by move.
    SYMI::CTokenRef held(token);
    CEbyDesign::initialize(std::move(token));
    held.reset();
}

double CEbyDesignCorvel::getStitchingTimeFactor()
{
    return CDesignParameters::isDraftModeEnabled() ? kDraftTimeFactor : kNormalTimeFactor;
}

// Estimates the duration of one drive turn in milliseconds from the longer of the two components,
// Y on a tie. With a move time of 50 and a window of 180 degrees the turn takes 360 / 180 * 50 =
// 100 ms, which is 600 turns per minute. If the maximum is 1000, that stands; a move time of 20
// would need 1500 turns, so the result is 60000 / 1000 = 60 ms.
double CEbyDesignCorvel::getStitchTime(std::int32_t dx, std::int32_t dy)
{
    // Component lengths must fit into 16 bits, the width of the table's argument.
    const auto ax = static_cast<std::uint16_t>(std::abs(dx));
    const auto ay = static_cast<std::uint16_t>(std::abs(dy));
    const std::int32_t t = ay >= ax ? m_speedStitchLength->getTimeY(ay) : m_speedStitchLength->getTimeX(ax);
    const double window = getSignalUtility().getWindowLength();
    const std::int32_t vmax = getMaxSpeed();
    // The revolution time for which the move fits into the window.
    const double revolution = window > 0.0 ? kFullTurn / window * t : 0.0;
    // The first test also guards the division against a window or move time of 0.
    if (revolution > 0.0 && kMsPerMinute / revolution <= vmax) {
        return revolution;
    }
    return kMsPerMinute / vmax;
}

// Loads the stored configuration into this object; false when there is no persistence manager or
// the load fails.
bool CEbyDesignCorvel::registerGenerationConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    return persistence != nullptr && persistence->loadObject(this);
}

bool CEbyDesignCorvel::resolveGenerationRelations()
{
    return PLAI::IPersistenceMGR::getInstance() != nullptr;
}

// Gives the speed a newly added item will follow: that of the last queued item, or the minimum for
// an empty queue.
std::int32_t CEbyDesignCorvel::getCurrentDriveSpeed()
{
    const EMMCmd::CDriveSpeedQueue& items = getQueue();
    return items.empty() ? CDesignParameters::getSpeedLimitMin() : items.back()->getSpeed();
}

// Works out both axes separately, then takes bound and timing from the one that allows less speed.
// The item's speed is that bound, held back by what the drive can reach from the last queued
// speed.
void CEbyDesignCorvel::computeMoveParameters(CDriveSpeedItem& item)
{
    const EMMCmd::CEfSignalUtility& signal = getSignalUtility();
    item.setUseExtMoveCmd(false);
    // Offsets are in tenths of a millimetre: 25 becomes 2.5 mm. The sign is kept for the direction
    // correction, while the moving times take the magnitude.
    const double x = item.getOffsetX() / kUnitsPerMmEbyDesignCorvel;
    const double y = item.getOffsetY() / kUnitsPerMmEbyDesignCorvel;
    const double usage = item.getThreadUsage();
    const double part = signal.getDirectionCorrection(x, y) + usage;
    const double releaseAngle = item.getReleaseAngle();
    const double tzX = EXYI::getPartialMovingTimeX(part, std::fabs(x)) / kUsPerMsEbyDesignCorvel;
    const double tzY = EXYI::getPartialMovingTimeY(part, std::fabs(y)) / kUsPerMsEbyDesignCorvel;
    const std::int32_t vcur = getCurrentDriveSpeed();
    const double releaseX = signal.getReleaseAngleFor(vcur, tzX, releaseAngle);
    const double releaseY = signal.getReleaseAngleFor(vcur, tzY, releaseAngle);
    // Rounds up to whole milliseconds, with at least one to spare: 12400 microseconds gives 13,
    // and so does 12000.
    const std::int32_t msX = EXYI::getMovingTimeX(std::fabs(x)) / 1000 + 1;
    const std::int32_t msY = EXYI::getMovingTimeY(std::fabs(y)) / 1000 + 1;
    const std::int32_t speedX = signal.getSpeedForMove(releaseX, msX);
    const std::int32_t speedY = signal.getSpeedForMove(releaseY, msY);
    const std::int32_t vmin = CDesignParameters::getSpeedLimitMin();
    const std::int32_t vcap =
        CDesignParameters::isDraftModeEnabled() ? m_maxSpeedUpperLimitDraftMode : m_maxSpeedUpperLimit;

    std::int32_t bound = vmin;
    // Just real stitches depend on the move: with a cap of 1000, speedX 800 and speedY 650 the
    // bound is 650. Loops and tacks have a fixed bound, other kinds run at the minimum.
    switch (item.getKind()) {
    case CDriveSpeedItem::kLooping:
    case CDriveSpeedItem::kTacking:
        bound = kLoopingSpeedBound;
        break;
    case CDriveSpeedItem::kStitch:
        bound = std::min({vcap, speedX, speedY});
        break;
    default:
        break;
    }
    // The slower axis decides the move's timing.
    if (speedY < speedX) {
        item.setMoveTime(tzY);
        item.setMoveDuration(msY);
        item.setRelease(releaseY);
    } else {
        item.setMoveTime(tzX);
        item.setMoveDuration(msX);
        item.setRelease(releaseX);
    }
    item.setSpeedBound(bound);
    // The minimum is applied last and wins over a lower bound. With a bound of 650, a next speed
    // of 500 and a minimum of 300 the item gets 500.
    item.setSpeed(std::max(std::min(bound, getDriveSpeedUtility().getNextSpeed(vcur)), vmin));

    if (isInfoEnabled()) {
        traceInfo("offsetX: " + std::to_string(item.getOffsetX()) + " offsetY: " + std::to_string(item.getOffsetY()));
        traceInfo("dThreadUsage: " + std::to_string(usage));
        traceInfo("tzX: " + std::to_string(tzX) + " tzY: " + std::to_string(tzY));
        traceInfo("releaseX: " + std::to_string(releaseX) + " releaseY: " + std::to_string(releaseY));
        traceInfo("tmToMoveInMsX: " + std::to_string(msX) + " tmToMoveInMsY: " + std::to_string(msY));
        traceInfo("speedX: " + std::to_string(speedX) + " speedY: " + std::to_string(speedY));
        traceInfo("Speed: " + std::to_string(item.getSpeed()));
    }
}

// Limits the queued speeds to what the drive can reach from its measured speed, front to back. A
// speed is lowered or kept, never raised, so a repeated call cannot lift an item above its planned
// speed.
void CEbyDesignCorvel::updateQueueSpeeds(EMMCmd::CDriveSpeedQueue& queue)
{
    if (queue.empty()) {
        return;
    }
    std::int32_t actual = getDriveSpeedEstimate().getMeasuredSpeed();
    if (isInfoEnabled()) {
        std::string line = "Actual Speed: " + std::to_string(actual);
        // The note is added when the drive ran faster than the front item of the previous call had
        // planned.
        if (m_firstItemSpeed != 0 && m_firstItemSpeed < actual) {
            line += " from Item: " + std::to_string(m_firstItemSpeed) +
                    " max from Item: " + std::to_string(m_firstItemBound);
        }
        traceInfo(line);
    }
    // Kept for the trace line of the next call and read before the loop lowers the speeds.
    m_firstItemSpeed = queue.front()->getSpeed();
    m_firstItemBound = queue.front()->getSpeedBound();
    const EMMCmd::CDriveSpeedUtility& driveSpeed = getDriveSpeedUtility();
    const EMMCmd::CEfSignalUtility& signal = getSignalUtility();
    const std::int32_t vmin = CDesignParameters::getSpeedLimitMin();
    for (const auto& item : queue) {
        const std::int32_t speed = std::min(item->getSpeed(), driveSpeed.getNextSpeed(actual));
        item->setSpeed(speed);
        // The release angle depends on the speed, so it has to be worked out again from the stored
        // move time after each change.
        item->setRelease(signal.getReleaseAngleFor(speed, item->getMoveTime(), item->getReleaseAngle()));
        if (isInfoEnabled()) {
            traceInfo("SpeedItemId: " + std::to_string(item->getId()) + " Speed: " + std::to_string(speed) +
                      " tmToMoveInMs: " + std::to_string(item->getMoveTime()) +
                      " newRelease: " + std::to_string(item->getRelease()));
        }
        actual = std::max(driveSpeed.getNextSpeed(speed), vmin);
    }
}

// Advances the queue by one stitch. The new item is added before the speeds are updated, so that
// it takes part in the limits, and deceleration is limited after that because it works on the
// updated speeds.
void CEbyDesignCorvel::processBuffer()
{
    EMMCmd::CDriveSpeedQueue& items = queue();
    // A negative stitch count becomes 0, which makes the next test return instead of comparing
    // with a huge unsigned number.
    const auto count = static_cast<std::uint32_t>(std::max(getStitchCount(), 0));
    if (items.empty() || getNextStitch() >= count) {
        return;
    }
    // This generation recomputes the queue only here: the stitch done leaves first.
    items.pop_front();
    items.push_back(createNextItem());
    const std::int32_t addedKind = items.back()->getKind();
    updateQueueSpeeds(items);
    getDriveSpeedUtility().limitDeceleration(items);
    if (addedKind == CDriveSpeedItem::kEndOfDesign) {
        appendRestartJump();
        // The restart jump changed the queue after the first pass, so the deceleration is limited
        // once more.
        getDriveSpeedUtility().limitDeceleration(items);
    } else if (count != 0 && getNextStitch() + 1 < count) {
        // The index stops at the last stitch: with 10 stitches 8 advances to 9, and 9 stays.
        setNextStitch(getNextStitch() + 1);
    }
    processQueueTension();
    // The size is made signed before the subtraction: 10 items pass 6, and 3 items pass -1 instead
    // of a wrapped value.
    EMMCmd::CDriveSpeedUtility::clipSpeedPeak(items, static_cast<std::int32_t>(items.size()) - 4);
}

}  // namespace EMMCmdCorvel
