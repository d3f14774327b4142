/*
 * Connects the sewing motion's queries and notices to two partners: the controller given at
 * construction and the processor looked up through CSWCHelper. Calls about commands, positions and
 * element parameters go to the processor and are guarded by a null check; calls about machine
 * state, configuration and stitch updates go to the controller, which is used without one. The
 * processor is looked up again for every call rather than cached, so a processor that appears or
 * goes away is noticed at the next call. The few values worked out here are the orientation test,
 * the presser foot pressure and the needle swing step.
 */
#include "SWC/CSwcMotionHost.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/ISewingController.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "USPI/IUniversalSewingProcessor.h"

#include <cmath>
#include <cstdlib>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;

// Used when neither pressure parameter yields a value.
constexpr float kDefaultPresserFootPressure = 0.5F;
// Used when there is no axis server or the axis reports no step range to divide by.
constexpr float kDefaultNeedleSwingStep = 0.1F;

}  // namespace

CSwcMotionHost::CSwcMotionHost(ISewingController* controller) : myController(controller)
{
    // Checked once here because later calls use myController without testing it.
    VXK_CHECK(controller != nullptr, "CSwcMotionHost", 1);
}

// Every processor call in this class goes through this lookup, so callers must test the result for
// null first.
USPI::IUniversalSewingProcessor* CSwcMotionHost::processor() const
{
    return CSWCHelper::getProcessor();
}

bool CSwcMotionHost::hasProcessor()
{
    return processor() != nullptr;
}

// The exact opposite of hasProcessor: the supply counts as stopped as soon as no processor is
// found.
bool CSwcMotionHost::isSupplyStopped()
{
    return processor() == nullptr;
}

void CSwcMotionHost::getNextUspDualLayeredCommand(USPI::RcUspDualLayeredCommandPtr& command,
                                                  const USPI::RcUspDualLayeredCommandPtr& previous)
{
    // Cleared first so that the caller gets an empty command, not a stale one, when there is no
    // processor. For the same reason command and previous must be different objects; otherwise
    // previous would be emptied before it is passed on.
    command.reset();
    if (processor() != nullptr) {
        command = processor()->getNextUspDualLayeredCommand(previous);
    }
}

void CSwcMotionHost::getCurrentElementIndices(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action)
{
    // -1 marks an index as unknown. Without a processor all three stay -1.
    pattern = -1;
    segment = -1;
    action = -1;
    if (processor() != nullptr) {
        processor()->getActualPosition(pattern, segment, action);
    }
}

void CSwcMotionHost::getEndCounts(std::int32_t& x, std::int32_t& y, std::int32_t& z)
{
    // Unlike the element indices, the counts are not preset: without a processor x, y and z keep
    // what the caller put in them.
    if (processor() != nullptr) {
        processor()->getActualPositionValidated(x, y, z);
    }
}

void CSwcMotionHost::reportStitchLength(float length, std::int32_t pattern, std::int32_t segment)
{
    if (processor() != nullptr) {
        processor()->setCommandSourceValues(length, pattern, segment);
    }
}

void CSwcMotionHost::processRotatedStitch(USPI::RcUspDualLayeredCommandPtr& /*command*/)
{
}

void CSwcMotionHost::getNextSeparatedCommands(USPI::RcUspDualLayeredCommandPtr& /*absoluteLayer*/,
                                              USPI::RcUspDualLayeredCommandPtr& /*relativeLayer*/, bool /*relative*/,
                                              const USPI::RcUspDualLayeredCommandPtr& /*previous*/,
                                              std::int32_t /*value*/, bool /*relativeRegion*/)
{
}

std::int32_t CSwcMotionHost::convertLayer(USPI::RcUspDualLayeredCommandPtr& /*command*/)
{
    return 0;
}

void CSwcMotionHost::alternateLayer(USPI::RcUspDualLayeredCommandPtr& /*command*/)
{
}

bool CSwcMotionHost::hasCombination()
{
    // The null test comes first, so a missing processor reads as no combination.
    return processor() != nullptr && !processor()->isCombinationEmpty();
}

PARI::CParameterRef CSwcMotionHost::getElementParameter(std::int32_t paramId, std::int32_t pattern,
                                                        std::int32_t segment, std::int32_t action)
{
    if (processor() == nullptr) {
        // An empty reference tells the caller that there is no parameter; it has to be tested
        // before use.
        return PARI::CParameterRef();
    }
    return processor()->getElementOf(pattern, segment, action, paramId);
}

bool CSwcMotionHost::setElementParameter(const PARI::CParameterRef& parameter, bool notifyObservers,
                                         bool notifyElements, bool forced, std::int32_t layer)
{
    // Refuses an empty parameter as well as a missing processor, so false can mean that nothing
    // was attempted.
    if (processor() == nullptr || !parameter) {
        return false;
    }
    return processor()->setControlLinkValue(parameter, nullptr, notifyObservers, notifyElements, forced, layer);
}

PARI::CParameterRef CSwcMotionHost::getStoreParameter(std::int32_t paramId)
{
    // Reads from PARI directly and not through the processor, so this works without one, unlike
    // getElementParameter.
    return PARI::getParameter(paramId);
}

bool CSwcMotionHost::isNeedleBarClutchChangePending()
{
    return false;
}

bool CSwcMotionHost::isFreeFeed()
{
    return false;
}

bool CSwcMotionHost::isProcessorReady()
{
    // Both sides must agree: a processor exists and the controller reports its command source
    // ready. The controller is not asked when the processor is missing.
    return processor() != nullptr && myController->isCommandSourceReady();
}

void CSwcMotionHost::insertSecuringStitches(const USPI::RcUspDualLayeredCommandPtr& /*first*/,
                                            const USPI::RcUspDualLayeredCommandPtr& /*second*/,
                                            const PARI::CParameterRef& /*securing*/)
{
}

void CSwcMotionHost::reloadCommand(const USPI::RcUspDualLayeredCommandPtr& command)
{
    // An empty command is dropped silently, so callers need not test it.
    if (processor() != nullptr && command) {
        processor()->insertCommand(command);
    }
}

void CSwcMotionHost::handOverPendingCommand(const USPI::RcUspDualLayeredCommandPtr& /*previous*/,
                                            const USPI::RcUspDualLayeredCommandPtr& /*current*/, std::int32_t /*value*/)
{
}

void CSwcMotionHost::releaseDedicatedTieUpStitches(std::int32_t count, const USPI::RcUspDualLayeredCommandPtr& previous)
{
    // Needs the previous command as the point to start from; without it the request is dropped.
    if (processor() != nullptr && previous) {
        processor()->startTieUpStitches(count, previous);
    }
}

void CSwcMotionHost::acknowledgeState(std::int32_t /*value*/)
{
}

std::int32_t CSwcMotionHost::queryState()
{
    return 0;
}

bool CSwcMotionHost::queryFlag()
{
    return processor() != nullptr && processor()->isProcessorFlagSet();
}

std::int32_t CSwcMotionHost::queryValue()
{
    return 0;
}

bool CSwcMotionHost::getStartCoordinates(double& /*x*/, double& /*y*/)
{
    return false;
}

void CSwcMotionHost::prepareStart()
{
}

void CSwcMotionHost::restartSegment(std::int32_t /*segment*/, bool /*flag*/)
{
}

void CSwcMotionHost::setBackSteppingHistorySize(std::uint16_t size)
{
    if (processor() != nullptr) {
        processor()->setCommandSourceContext(size);
    }
}

void CSwcMotionHost::takeOverParameterSet()
{
}

const CSwcConfiguration* CSwcMotionHost::getConfiguration()
{
    return myController->getConfiguration();
}

void CSwcMotionHost::setTestPin1(bool /*value*/)
{
}

void CSwcMotionHost::setTestPin2(bool /*value*/)
{
}

void CSwcMotionHost::notifyEnterAbsoluteCoordsActive()
{
    myController->enterAbsoluteCoordsActive();
}

void CSwcMotionHost::setTieUpStitchesObservation(bool observe)
{
    myController->enableTieUpStitches(observe);
}

void CSwcMotionHost::handleCommandBreak(const USPI::RcUspDualLayeredCommandPtr& command, bool suppress)
{
    // An empty command is not a break to handle, and the controller is not told of it.
    if (command) {
        myController->handleBreakCommand(command, suppress);
    }
}

// Adds the pattern and combination angles, folds the sum and tests whether it lies further than
// the tolerance from both 0 and 360 degrees.
bool CSwcMotionHost::isOrientationRotated(double tolerance)
{
    // Both angles start at 0.0, so a parameter that yields no value counts as unrotated.
    double pattern = 0.0;
    double combination = 0.0;
    Inputs::getValue(getElementParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, -1, -1, -1), pattern);
    Inputs::getValue(getElementParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE, -1, -1, -1), combination);
    double orientation = pattern + combination;
    if (orientation > 360.0) {
        // Takes off as many full turns as needed to reach 360 or less. 200 + 190 = 390 loses
        // ceil(30 / 360) = 1 turn and becomes 30; 720 loses ceil(360 / 360) = 1 turn and becomes
        // 360, not 0.
        orientation -= 360.0 * std::ceil((orientation - 360.0) / 360.0);
    }
    // The upper bound is needed because a full turn stays at 360. With a tolerance of 1, 30 is
    // rotated, while 0.5, 359.5 and 360 are not.
    return orientation > tolerance && orientation < 360.0 - tolerance;
}

void CSwcMotionHost::notifyRangeViolation(std::int32_t /*value*/)
{
}

void CSwcMotionHost::notifyNoCommand(std::int32_t /*value*/)
{
}

void CSwcMotionHost::setLastStitchFeedY(double feedY)
{
    myLastStitchFeedY = feedY;
}

bool CSwcMotionHost::isMachineRunning()
{
    return myController->isMachineRunning();
}

bool CSwcMotionHost::isStitchUpdateAllowed()
{
    return true;
}

void CSwcMotionHost::setControllerParameter(const PARI::CParameterRef& parameter)
{
    // An empty reference is not queued. The change goes through the controller's queue rather than
    // being applied here.
    if (parameter) {
        myController->queueParameterChanged(parameter);
    }
}

// Tries the sources in order of precedence: the user layer of the dedicated pressure, the general
// pressure, then the default. A user value of 1.5 wins over a general value of 2.0.
float CSwcMotionHost::getPresserFootPressureValue()
{
    const PARI::CParameterRef dedicated = getElementParameter(Param::SEW_DEDICATED_PRESSER_FOOT_PRESSURE, -1, -1, -1);
    double value = 0.0;
    // Asks for the user layer alone, so a dedicated parameter that holds no user value does not
    // hide the general pressure.
    if (Inputs::getLayerValue(dedicated, PARI::kLayerUser, value)) {
        return static_cast<float>(value);
    }
    if (Inputs::getValue(getElementParameter(Param::SEW_PRESSER_FOOT_PRESSURE, -1, -1, -1), value)) {
        return static_cast<float>(value);
    }
    return kDefaultPresserFootPressure;
}

// Gives the width of one motor step of the absolute X axis, in the unit of its limits: the span of
// the limits divided by the span of the steps.
float CSwcMotionHost::getNeedleSwingStep()
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes == nullptr) {
        return kDefaultNeedleSwingStep;
    }
    // All four start at zero, so an axis that fills in no step counts ends up with the default
    // below.
    float lower = 0.0F;
    float upper = 0.0F;
    std::int32_t minSteps = 0;
    std::int32_t maxSteps = 0;
    axes->getAbsoluteX()->getMinValue(lower);
    axes->getAbsoluteX()->getMaxValue(upper);
    axes->getAbsoluteX()->getMinSteps(minSteps);
    axes->getAbsoluteX()->getMaxSteps(maxSteps);
    // The absolute value makes the result independent of which end has the larger step count.
    const std::int32_t steps = std::abs(maxSteps - minSteps);
    // Equal step counts would divide by zero, hence the default. As an example, limits of -4 and 4
    // with steps from -80 to 80 give 8 / 160 = 0.05.
    return steps == 0 ? kDefaultNeedleSwingStep : std::fabs(upper - lower) / static_cast<float>(steps);
}

void CSwcMotionHost::notifyTieUpStitches(bool value)
{
    myController->insertTieUpStitches(value);
}

void CSwcMotionHost::updateCurrentStitch(std::int32_t stitch, bool immediately)
{
    myController->updateCurrentStitch(stitch, immediately);
}

void CSwcMotionHost::setNeedleBarRangeCorrected(bool value)
{
    myController->setNeedlePositionCorrected(value);
}

bool CSwcMotionHost::isNeedleBarRangeCorrected()
{
    return myController->isNeedlePositionCorrected();
}

void CSwcMotionHost::forceNotification()
{
    myController->forceNotification();
}

bool CSwcMotionHost::isNeedleBarClutchInvolved()
{
    const CSwcConfiguration* configuration = myController->getConfiguration();
    // Without a configuration the clutch counts as not involved.
    return configuration != nullptr && configuration->getSetNeedleBarClutchInvolvedAlways();
}

void CSwcMotionHost::applyNeedleBarClutch(bool /*value*/)
{
}

void CSwcMotionHost::requestNeedleBarClutchUpdate(std::int32_t /*value*/)
{
}

bool CSwcMotionHost::isStepStitchRecognized()
{
    return myController->isStepStitchRatioReached();
}

void CSwcMotionHost::forwardAxisValue(const PARI::CParameterRef& /*parameter*/)
{
}

void CSwcMotionHost::setDirection(const PARI::CParameterRef& /*parameter*/)
{
}

std::string CSwcMotionHost::getCombinationInfo()
{
    // Stays empty when there is no processor to fill it.
    std::string text;
    if (processor() != nullptr) {
        processor()->getActualPositionText(text);
    }
    return text;
}

std::string CSwcMotionHost::getTitle()
{
    // Starts empty, so a controller that supplies no name yields an empty title.
    std::string name;
    myController->getCombinationName(name);
    return name;
}

}  // namespace SWC
