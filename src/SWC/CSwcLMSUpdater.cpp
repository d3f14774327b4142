/*
 * Adds each measured length to the value the sewing processor holds for the segment being
 * recorded, then requests a segment change once the sum is long enough. Lengths enter through
 * updateLmsValue, and the current state decides whether addLength runs. A length is booked to the
 * position noted at earlier lengths; only afterwards is the current position looked up for the
 * next one. The single instance and the segment change delay are file-wide, and the delay outlives
 * the instance.
 */
#include "SWC/CSwcLMSUpdater.h"

#include "SWC/CSWCHelper.h"
#include "SWC/SWCEvents.h"
#include "SWC/SwcParamIds.h"

#include "USPI/CElementAddress.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

namespace {

constexpr const char* kCSwcLMSUpdaterSource = "CSwcLMSUpdater";
// Added to the recorded length before it is compared with the cutting space.
constexpr double kSegmentChangeMargin = 0.1;

// Deleted by the controller that made it, never at exit: a start-up that
// failed leaves it behind, and the channels its senders leave are statics
// that may be gone by then.
CSwcLMSUpdater* g_instance = nullptr;
// Counts the lengths still to pass before a new segment is taken over. destroyInstance leaves it
// as it is; only resetSegmentChangeDelay or a completed change puts it back to 1.
std::int32_t g_segmentChangeDelay = 1;

}  // namespace

CSwcLMSUpdater::CSwcLMSUpdater(OMThread* thread)
    : TCSI::CObservableReactive(thread, "CSwcLMSUpdater"),
      m_inactiveLMS(*this, getRootState()),
      m_activeLMS(*this, getRootState()),
      m_nonRecordableSegment(*this, m_activeLMS),
      m_idle(*this, m_nonRecordableSegment),
      m_lastLMSValueConsumed(*this, m_nonRecordableSegment),
      m_waitingOnFirstLMSValue(*this, m_activeLMS),
      m_additionalLMSValue(*this, m_activeLMS)
{
    // Activation alone records nothing: it ends in idle, and lengths are handled only after
    // enterRecordableSegment.
    getRootState().setDefault(m_inactiveLMS);
    m_activeLMS.setDefault(m_nonRecordableSegment);
    m_nonRecordableSegment.setDefault(m_idle);
}

CSwcLMSUpdater::~CSwcLMSUpdater()
{
    withdrawObservable();
    stopDispatching();
}

bool CSwcLMSUpdater::createInstance(OMThread* thread)
{
    // False tells the caller that the instance belongs to someone else, who will destroy it.
    if (g_instance != nullptr) {
        return false;
    }
    g_instance = new CSwcLMSUpdater(thread);
    // A refused start is traced by startBehavior itself. The instance stays and the answer is
    // still true, so the caller has to destroy it either way.
    g_instance->startBehavior();
    return true;
}

void CSwcLMSUpdater::destroyInstance()
{
    delete g_instance;
    // Cleared so that findInstance answers null and createInstance can make a new one.
    g_instance = nullptr;
}

CSwcLMSUpdater* CSwcLMSUpdater::getInstance()
{
    if (g_instance == nullptr) {
        ::assertionFailed(kCSwcLMSUpdaterSource, 83);
    }
    return g_instance;
}

CSwcLMSUpdater* CSwcLMSUpdater::findInstance()
{
    return g_instance;
}

std::int32_t CSwcLMSUpdater::getSegmentChangeDelay()
{
    return g_segmentChangeDelay;
}

void CSwcLMSUpdater::resetSegmentChangeDelay()
{
    g_segmentChangeDelay = 1;
}

bool CSwcLMSUpdater::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    if (!started) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, " CSwcLMSUpdater::startBehavior() failed !!!");
    }
    return started;
}

void CSwcLMSUpdater::trigger(OMEventId id, const char* name, const PARI::CParameterRef& length)
{
    CSwcLMSUpdaterTrigger event(id, name, length);
    takeTrigger(event);
}

void CSwcLMSUpdater::activateLms()
{
    trigger(toSwcActivateLms_CSwcLMSUpdater_Event, "toSwcActivateLms_CSwcLMSUpdater_Event");
}

void CSwcLMSUpdater::deactivateLms()
{
    trigger(toSwcDeactivateLms_CSwcLMSUpdater_Event, "toSwcDeactivateLms_CSwcLMSUpdater_Event");
}

void CSwcLMSUpdater::enterRecordableSegment()
{
    genOnePending<evSwcEnterRecordableSegment>(*this, kCSwcLMSUpdaterSource, 104);
}

void CSwcLMSUpdater::exitRecordableSegment()
{
    genOnePending<evSwcExitRecordableSegment>(*this, kCSwcLMSUpdaterSource, 113);
}

void CSwcLMSUpdater::updateLmsValue(const PARI::CParameterRef& length)
{
    trigger(toSwcUpdateLMSValue_CSwcLMSUpdater_Event, "toSwcUpdateLMSValue_CSwcLMSUpdater_Event", length);
}

void CSwcLMSUpdater::forgetRecordedSegment()
{
    // A value of -1 means no position yet. accumulate refuses such a record, so lengths are not
    // added until followSegment has set both numbers.
    recordPattern = -1;
    recordSegment = -1;
}

void CSwcLMSUpdater::addLength(const PARI::CParameterRef& length)
{
    double recorded = 0.0;
    // Runs before followSegment because the length was measured up to now and belongs to the
    // position noted earlier. The segment change is checked only when something was really added.
    if (accumulate(length, recorded)) {
        requestSegmentChangeIfReached(recorded);
    }
    followSegment();
}

bool CSwcLMSUpdater::accumulate(const PARI::CParameterRef& length, double& sum)
{
    USPI::IUniversalSewingProcessor* usp = CSWCHelper::getProcessor();
    if (usp == nullptr || length.isNull() || recordPattern < 0 || recordSegment < 0) {
        return false;
    }
    // Read under the length's own id and at the recorded position, not the current one, since
    // sewing may already have moved on to another segment.
    const PARI::CParameterRef recorded =
        usp->getControlLinkParameter(length->getId(), recordPattern, recordSegment, -1);
    // A segment that carries no value for this parameter is left alone; no value is created for
    // it.
    if (!PARI::isParameterValueSet(recorded)) {
        return false;
    }
    if (recorded->getId() != length->getId()) {
        ::assertionFailed(kCSwcLMSUpdaterSource, 150);
        return false;
    }
    PARI::CParameterRef total;
    CSWCHelper::addParameterValues(total, recorded, length, false);
    // If the addition yields no value, nothing is written and the stored sum stays.
    if (!PARI::isParameterValueSet(total)) {
        return false;
    }
    USPI::CElementAddress address;
    address.patternIndex = recordPattern;
    address.segmentIndex = recordSegment;
    // The sum replaces the old value in the temporary layer, where the next length reads it as its
    // starting point.
    usp->setControlLinkValue(total, &address, true, true, false, PARI::kLayerTemp);
    sum = total->getValue()->getDouble();
    return true;
}

void CSwcLMSUpdater::requestSegmentChangeIfReached(double recorded)
{
    // The processor's answers about the position carry no numbers of their
    // own here: both count as 0.
    constexpr std::int32_t inRange = 0;
    constexpr std::int32_t allowed = 0;
    if (!CSWCHelper::isValueInRange(inRange)) {
        return;
    }
    // Not checked for null: this method is called only after accumulate succeeded, which needs a
    // processor.
    USPI::IUniversalSewingProcessor* usp = CSWCHelper::getProcessor();
    const PARI::CParameterRef cuttingSpace =
        usp->getControlLinkParameter(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH, -1, -1, -1);
    if (!PARI::isParameterValueSet(cuttingSpace) || !CSWCHelper::isValueAllowed(allowed)) {
        return;
    }
    const double cutting = cuttingSpace->getValue()->getDouble();
    const PARI::CVariant* min = cuttingSpace->getMin();
    // A missing or non-numeric minimum counts as 0.
    const double minimum = min != nullptr && min->isNumeric() ? min->getDouble() : 0.0;
    const double feeds = CSWCHelper::getCommandFeed() + CSWCHelper::getFabricFeedY();
    // With both constants 0 this is recorded + cutting + feeds + 0.1 > minimum. For a cutting
    // space of 5, feeds of 2.5 and a minimum of 20, a recorded 12.5 gives 20.1 and sends the
    // request, while 12 gives 19.6 and does not. No earlier request is remembered, so further
    // lengths above the mark send it again.
    if (recorded - (allowed - cutting) + inRange + feeds + kSegmentChangeMargin > minimum) {
        sendMsgPARChangeParameter(Param::SEW_SEGMENT_CHANGE, true);
    }
}

// Example with a delay of 1 and a move from segment 3 to 4: the first length that sees 4 is added
// to 3 and lowers the delay to 0; the second is also added to 3 and then makes 4 the recorded
// segment; the third is the first one added to 4.
void CSwcLMSUpdater::followSegment()
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    CSWCHelper::getCurrentPosition(pattern, segment, action);
    // The pattern is taken over at once; only the segment waits for the delay.
    recordPattern = pattern;
    if (segment == recordSegment) {
        return;
    }
    // A change of segment takes effect at the second length that sees it.
    if (g_segmentChangeDelay > 0) {
        --g_segmentChangeDelay;
        return;
    }
    // Must come before recordSegment is overwritten, so that the segment just finished is the one
    // refreshed.
    if (USPI::IUniversalSewingProcessor* usp = CSWCHelper::getProcessor()) {
        usp->refreshSegment(recordPattern, recordSegment);
    }
    recordSegment = segment;
    g_segmentChangeDelay = 1;
}

}  // namespace SWC
