/*
 * Fetches the next stitch or move from the host, limits its needle position, reports its length,
 * sets the thread tension and hands it to the distributor. doTrigger and getNextCommand both take
 * this path through processTrigger. updateScenario instead fetches an absolute and a relative
 * layer for the present position and processes one of them, depending on the scenario. The
 * distributor's previous command links the calls: each fetch starts from it, and each accepted
 * command replaces it.
 */
#include "SWC/CSwcCommandGetterMixedSystem.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcCommandFields.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/ISwcCoordDistributor.h"
#include "SWC/ISwcMotionHost.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <string>

namespace SWC {

namespace {

constexpr double kRotatedTolerance = 0.01;

void warn(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, text);
}

}  // namespace

// Returns 1 without a fetch when the supply is stopped. In the two known scenarios the holder
// takes the fetched command, which may be null, and the current stitch is updated in either case.
std::int32_t CSwcCommandGetterMixedSystem::doTrigger(USPI::RcUspDualLayeredCommandPtr& holder)
{
    if (myHost->isSupplyStopped()) {
        return 1;
    }
    switch (myScenario) {
    case kAbsoluteScenario:
        holder = processTrigger();
        if (holder && myHost->isOrientationRotated(kRotatedTolerance)) {
            myHost->processRotatedStitch(holder);
        }
        break;
    case kRelativeScenario:
        holder = processTrigger();
        break;
    default:
        return myScenario - 1;
    }
    myDistributor->updateCurrentStitch(-1);
    return 0;
}

void CSwcCommandGetterMixedSystem::updateScenario(USPI::RcUspDualLayeredCommandPtr& holder, std::int32_t value)
{
    if (myScenario == kAbsoluteScenario) {
        updateScenarioForAbsCoordRegion(value);
    } else if (myScenario == kRelativeScenario) {
        updateScenarioForRelCoordRegion(holder, value);
    }
}

// A readable value at the pattern has priority: 0 switches the break off without a look at the
// segment. Otherwise it is due in the last segment with z at most 2, so with y = 3 and z = 2 it is
// due in segment 2 but not in segment 1. A value at the segment itself needs just the test of z.
bool CSwcCommandGetterMixedSystem::isBreakAtEndDue()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myHost->getCurrentElementIndices(pattern, segment, action);
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    double value = 0.0;
    if (CSwcThreadTensionInputs::getValue(myHost->getElementParameter(Param::SEW_BREAK_AT_END, pattern, -1, -1),
                                          value)) {
        if (value == 0.0) {
            return false;
        }
        myHost->getEndCounts(x, y, z);
        return segment == y - 1 && z <= 2;
    }
    if (CSwcThreadTensionInputs::getValue(myHost->getElementParameter(Param::SEW_BREAK_AT_END, pattern, segment, -1),
                                          value) &&
        value != 0.0) {
        myHost->getEndCounts(x, y, z);
        return z <= 2;
    }
    return false;
}

void CSwcCommandGetterMixedSystem::getNextCommand(USPI::RcUspDualLayeredCommandPtr& holder)
{
    holder = processTrigger();
}

std::int32_t CSwcCommandGetterMixedSystem::convertCommand(USPI::RcUspDualLayeredCommandPtr& /*holder*/)
{
    return 0;
}

USPI::RcUspDualLayeredCommandPtr CSwcCommandGetterMixedSystem::processTrigger()
{
    myHost->setTestPin1(true);
    std::int32_t pattern = -1;
    std::int32_t startSegment = -1;
    std::int32_t action = -1;
    // Read before the fetch, since fetching can move the position; reportStitchLength compares
    // this segment with the one afterwards.
    myHost->getCurrentElementIndices(pattern, startSegment, action);
    if (mySuspended || myHost->isSupplyStopped()) {
        return USPI::RcUspDualLayeredCommandPtr();
    }

    // The old command has its break handled, becomes the second command and is the base for the
    // fetch. The new one then becomes the first command.
    USPI::RcUspDualLayeredCommandPtr previous = myDistributor->getPreviousCommand();
    myHost->handleCommandBreak(previous, false);
    myDistributor->setSecondCommand(previous);
    USPI::RcUspDualLayeredCommandPtr next;
    myHost->getNextUspDualLayeredCommand(next, previous);
    myCommandActual = next;
    myDistributor->setFirstCommand(myCommandActual);

    if (myCommandActual) {
        // Comes before the distribution so that the distributor receives the limited X.
        clampToNeedleAxis();
        reportStitchLength(startSegment);
        applyThreadTension();
        const bool suppressBreak = !isBreakAtEndDue();
        // The feed must be taken here, because setPreviousCommand below replaces the command it
        // comes from. Without a previous command it is 0.
        USPI::RcUspDualLayeredCommandPtr before = myDistributor->getPreviousCommand();
        myHost->setLastStitchFeedY(before ? before->getFabricFeedY() : 0.0);
        const std::int32_t type = myCommandActual->getCommandType();
        if (type == CSwcCommandFields::kSewingStitch || type == CSwcCommandFields::kMove) {
            myDistributor->setPreviousCommand(myCommandActual);
            myHost->handleCommandBreak(myDistributor->getPreviousCommand(), suppressBreak);
            if (type == CSwcCommandFields::kSewingStitch) {
                myDistributor->processSewingCommand(myCommandActual);
            } else {
                myDistributor->processMoveCommand(myCommandActual);
            }
        } else {
            // A command of another type does not become the previous command and is not
            // distributed, but it is still returned.
            warn("!!!!  unknown USP-Command:  " + std::to_string(type));
            VXK_CHECK(false, "CSwcCommandGetterMixedSystem", 1);
        }
    } else {
        warn("SWC::CSwcCommandGetterMixedSystem::processTrigger()  myCommandActual.isNull()  " +
             myHost->getCombinationInfo());
        warn("!!!!  USP-Command isNull()  !!!!");
        myHost->notifyNoCommand(0);
    }
    myHost->setTestPin1(false);
    return myCommandActual;
}

// Angles within about 0.01 degrees of 0 or 360 count as not rotated and give feedY with its sign.
// With feeds 3 and 4 the length is 5 at 90 degrees and 4 at 0 degrees.
double CSwcCommandGetterMixedSystem::stitchLengthFor(double feedX, double feedY, double orientation)
{
    if (orientation < -0.001 || (orientation > 0.01 && orientation < 359.99)) {
        return std::sqrt(feedY * feedY + feedX * feedX);
    }
    return feedY;
}

// Limits X to the range of the absolute axis when there is an axis server. A failed needle bar
// check is reported to the host, but X is stored in the command all the same.
void CSwcCommandGetterMixedSystem::clampToNeedleAxis()
{
    double x = myCommandActual->getAbsoluteX();
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes != nullptr) {
        float min = 0.0F;
        float max = 0.0F;
        axes->getAbsoluteX()->getMinValue(min);
        axes->getAbsoluteX()->getMaxValue(max);
        if (x < static_cast<double>(min)) {
            x = static_cast<double>(min);
        }
        if (x > static_cast<double>(max)) {
            x = static_cast<double>(max);
        }
    }
    bool corrected = false;
    if (!myDistributor->checkNeedleBarRange(x, true, corrected)) {
        myHost->notifyRangeViolation(0);
    }
    myCommandActual->setAbsoluteX(x);
}

double CSwcCommandGetterMixedSystem::readOrientation()
{
    double pattern = 0.0;
    double combination = 0.0;
    CSwcThreadTensionInputs::getValue(myHost->getElementParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE), pattern);
    CSwcThreadTensionInputs::getValue(myHost->getElementParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE),
                                      combination);
    double orientation = pattern + combination;
    // Exactly 360 stays 360, which stitchLengthFor treats like 0. A sum of 725 gives ceil(365 /
    // 360) = 2 turns, leaving 5. Negative sums pass unchanged.
    if (orientation > 360.0) {
        // Whole turns at once: a huge angle costs no more than a small one.
        orientation -= 360.0 * std::ceil((orientation - 360.0) / 360.0);
    }
    return orientation;
}

void CSwcCommandGetterMixedSystem::reportStitchLength(std::int32_t startSegment)
{
    double length =
        stitchLengthFor(myCommandActual->getFabricFeedX(), myCommandActual->getFabricFeedY(), readOrientation());
    if (CSwcCommandFields::isLengthSuppressed(*myCommandActual)) {
        length = 0.0;
    }
    // The flag works once: it drops this report and clears itself, so the next stitch is reported
    // again.
    if (mySkipLengthReport) {
        mySkipLengthReport = false;
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myHost->getCurrentElementIndices(pattern, segment, action);
    // The fetch went back to a lower segment, for example from 3 to 0, so the feed is reported as
    // length 0.
    if (startSegment > segment) {
        length = 0.0;
    }
    myHost->reportStitchLength(static_cast<float>(length), pattern, segment);
}

void CSwcCommandGetterMixedSystem::applyThreadTension()
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes == nullptr || axes->getThreadTension() == nullptr) {
        return;
    }
    CSwcLogicalAxis& axis = *axes->getThreadTension();
    const float tension = myCommandActual->getThreadTension();
    // Zero is a valid tension. A negative value means the command brings none, and the axis moves
    // without a given target.
    if (tension >= 0.0F) {
        axis.doMove(tension);
    } else {
        axis.doMove();
    }
}

// Succeeds when both layers arrive. Without a combination, or with an action below 0, the host is
// not asked and the callers change nothing.
bool CSwcCommandGetterMixedSystem::fetchPair(USPI::RcUspDualLayeredCommandPtr& absoluteLayer,
                                             USPI::RcUspDualLayeredCommandPtr& relativeLayer, std::int32_t value,
                                             bool relativeRegion)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    myHost->getCurrentElementIndices(pattern, segment, action);
    if (!myHost->hasCombination() || action < 0) {
        return false;
    }
    const bool relative = myScenario == kRelativeScenario && !myHost->isMachineRunning();
    myHost->getNextSeparatedCommands(absoluteLayer, relativeLayer, relative, myDistributor->getPreviousCommand(), value,
                                     relativeRegion);
    return absoluteLayer && relativeLayer;
}

void CSwcCommandGetterMixedSystem::updateScenarioForAbsCoordRegion(std::int32_t value)
{
    USPI::RcUspDualLayeredCommandPtr absoluteLayer;
    USPI::RcUspDualLayeredCommandPtr relativeLayer;
    if (!fetchPair(absoluteLayer, relativeLayer, value, false)) {
        return;
    }
    myDistributor->setPreviousCommand(relativeLayer);
    myHost->handleCommandBreak(myDistributor->getPreviousCommand(), true);
    // Both positions are read before the relative layer is overwritten. It then carries the
    // absolute X plus the difference: with 2.0 and 3.5 it gets X 2.0 and difference 1.5. The range
    // check and the processing follow, so they see the new X.
    const double absoluteX = absoluteLayer->getAbsoluteX();
    const double relativeX = relativeLayer->getAbsoluteX();
    relativeLayer->setAbsoluteX(absoluteX);
    CSwcCommandFields::setDifference(*relativeLayer, relativeX - absoluteX);
    myDistributor->checkCommandRange(relativeLayer, true);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    " ^ ^ ^ ^ ^ ^ ^ ^ updateScenarioForAbsCoordRegion() ------------------------");
    }
    myDistributor->processCommand(relativeLayer);
}

// The relative layer becomes the previous command and goes back through the holder, while the
// absolute layer is range-checked and processed. If the pair is incomplete, the holder keeps its
// content.
void CSwcCommandGetterMixedSystem::updateScenarioForRelCoordRegion(USPI::RcUspDualLayeredCommandPtr& holder,
                                                                   std::int32_t value)
{
    USPI::RcUspDualLayeredCommandPtr absoluteLayer;
    USPI::RcUspDualLayeredCommandPtr relativeLayer;
    if (!fetchPair(absoluteLayer, relativeLayer, value, true)) {
        return;
    }
    myDistributor->setPreviousCommand(relativeLayer);
    myHost->handleCommandBreak(myDistributor->getPreviousCommand(), true);
    holder = relativeLayer;
    myDistributor->checkCommandRange(absoluteLayer, true);
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    " v v v v v v v v  updateScenarioForRelCoordRegion() ------------------------");
    }
    myDistributor->processCommand(absoluteLayer);
}

}  // namespace SWC
