/*
 * Searches, for each of two light channels, the sensitivity at which the counter just responds to
 * the swinging feed. Message handlers and the interrupt only turn input into events; the states
 * call the action methods defined here. A run goes from beginRun through repeated pairs of
 * prepareStep, which sets a value and starts a sweep, and evaluateStep, which judges the counter
 * afterwards, to checkCompletion and storeResults. The phase, the working values and the success
 * and failure flags are members shared by these steps, so their order matters.
 */
#include "LMSFum/CButtonHoleCalibration.h"

#include "LMSFum/CLMSFumConfiguration.h"
#include "LMSFum/CSensitivityAdjust.h"
#include "LMSFum/LMSFumEvents.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CVariant.h"
#include "PLAI/CAccessSynch.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace LMSFum {

namespace {

constexpr const char* kCButtonHoleCalibrationSource = "CButtonHoleCalibration";
constexpr const char* kCounterNameButtonHoleCalibration = "diLmsAbCounter";
constexpr const char* kCounterFallbackNameButtonHoleCalibration = "diLmsCount";
// The storage answers within milliseconds; a missing answer counts as a failed store.
constexpr int kStoreTimeoutMs = 10000;

// Null when there is no point manager or no point of that name, which lets initialize try a second
// name before it gives up.
IOPI::IDigitalInput* findInputButtonHoleCalibration(const char* name)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        return nullptr;
    }
    return IOPI::toDigitalInput(points->getIOPoint(name));
}

// The callback of one store: the caller and the storage each hold it, the
// last one to let go deletes it, so a late answer finds it alive.
class CStoreRequest : public PLAI::IReceiveDataCB {
public:
    void receiveData(std::uintptr_t value) override
    {
        // The result goes in before the drop, because the object may be deleted by the drop.
        m_synch.receiveData(value);
        drop();
    }
    void receiveResult(std::int32_t code) override
    {
        m_synch.receiveResult(code);
        drop();
    }
    PLAI::CAccessSynch& synch() { return m_synch; }
    void drop()
    {
        // fetch_sub returns the count before the subtraction: the first holder reads 2 and leaves,
        // the second reads 1 and deletes. After its own drop a holder must not touch the request.
        if (m_holders.fetch_sub(1) == 1) {
            delete this;
        }
    }

private:
    // Private, so that a request can only live on the heap and only drop can delete it.
    ~CStoreRequest() override = default;

    PLAI::CAccessSynch m_synch;
    std::atomic<int> m_holders{2};
};

// The value may range from 0 to max. The id is narrowed to 16 bits, which 191 and 192 fit.
PARI::CParameterRef makeSensitivityParameter(std::int32_t id, std::int32_t defaultValue, std::int32_t max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(defaultValue),
                                                    new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(max)));
}

TCSI::COutsideDoor& door()
{
    // A function-local static: built at the first use and shared by every handler that posts
    // through it.
    static TCSI::COutsideDoor calibrationDoor(TCSI::Channel::LMS, "Buttonhole calibration request");
    return calibrationDoor;
}

}  // namespace

CButtonHoleCalibration::CButtonHoleCalibration(OMThread* thread, CLMSFumConfiguration& configuration,
                                               CSensitivityAdjust& adjust)
    : TCSI::CObservableReactive(thread, "CButtonHoleCalibration"),
      m_configuration(configuration),
      m_adjust(adjust),
      m_idle(*this, getRootState()),
      m_started(*this, getRootState()),
      m_conditionsValid(*this, getRootState()),
      m_running(*this, getRootState()),
      m_waitForFFYInitialization(*this, m_running),
      m_calibrating(*this, m_running),
      m_delay(*this, m_running),
      m_done(*this, m_running),
      m_failed(*this, m_running),
      m_rootCalibrating(*this, getRootState()),
      m_waitForTerminate(*this, getRootState())
{
    // The routine starts in idle, and entering running means waiting for the feed's initialization
    // first. The inner states take m_running as their parent, so it must stay declared before them
    // in the class.
    getRootState().setDefault(m_idle);
    m_running.setDefault(m_waitForFFYInitialization);
}

CButtonHoleCalibration::~CButtonHoleCalibration()
{
    // Both calls belong in the destructor body, where the state members still exist; they are
    // destroyed as soon as the body ends.
    withdrawObservable();
    stopDispatching();
}

void CButtonHoleCalibration::initialize(SYMI::CTokenRef token)
{
    // The behaviour is started first, so a later failure in this method fails the token while the
    // behaviour is already running.
    if (!VXK_CHECK(startBehavior(), kCButtonHoleCalibrationSource, 1)) {
        token.fail();
        return;
    }
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(&m_configuration)) {
        TCSI::trace(
            TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
            std::string("Configuration ") + CLMSFumConfiguration::kClassName + " not loaded for the calibration");
        token.fail();
        return;
    }
    // A negative stored value becomes 0; converted directly, -1 would turn into 4294967295.
    m_currentA = static_cast<std::uint32_t>(std::max(m_configuration.getStoredSensitivityA(), 0));
    m_currentB = static_cast<std::uint32_t>(std::max(m_configuration.getStoredSensitivityB(), 0));
    m_counter = findInputButtonHoleCalibration(kCounterNameButtonHoleCalibration);
    if (m_counter == nullptr) {
        // The second name is tried only when the first yields no input.
        m_counter = findInputButtonHoleCalibration(kCounterFallbackNameButtonHoleCalibration);
    }
    if (m_counter == nullptr) {
        TCSI::trace(
            TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
            std::string("I/O point ") + kCounterNameButtonHoleCalibration + " not found: no buttonhole calibration");
        token.fail();
        return;
    }
    m_counter->isAvailable();
    m_counter->open();
    // The upper limit of both parameters comes from the sensitivity adjuster, not from
    // kMaxSensitivity, which bounds the search.
    const std::int32_t largest = m_adjust.getMaxSensitivity();
    m_channelAParameter =
        makeSensitivityParameter(kChannelAParameterId, static_cast<std::int32_t>(m_currentA), largest);
    m_channelBParameter =
        makeSensitivityParameter(kChannelBParameterId, static_cast<std::int32_t>(m_currentB), largest);
}

void CButtonHoleCalibration::terminate(SYMI::CTokenRef /*token*/)
{
    // Only posts the request and returns; the routine is still alive afterwards and ends when its
    // states have handled the event.
    post(new evTerminateCalibration());
}

void CButtonHoleCalibration::onUnregistered(bool unregistered)
{
    // A false result posts nothing, so the behaviour stays where it is.
    if (unregistered) {
        post(new evLMSFumUnregistered());
    }
}

void CButtonHoleCalibration::onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message)
{
    // Command 0 asks for a start and 2 for a stop. Neither acts directly: the current state
    // decides what the event does. Other numbers are traced and dropped.
    switch (message.getCommand()) {
    case 0:
        door().tryPost(*this, door().tryCreate<evLMSFumCheckPreconditions>());
        break;
    case 2:
        door().tryPost(*this, door().tryCreate<evLMSFumCalibrationCanceled>());
        break;
    default:
        TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault,
                    "CButtonHoleCalibration::onMsgSRCTestCommand( " + std::to_string(message.getCommand()) +
                        " ) does not know how to handle this command )");
        break;
    }
}

void CButtonHoleCalibration::onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message)
{
    // A result for another condition set is ignored, so that it cannot pass for the answer to
    // checkConditions.
    if (message.getConditionName() != kConditionSetName) {
        return;
    }
    if (message.isOk()) {
        door().tryPost(*this, door().tryCreate<evLMSFumConditionsValid>());
    } else {
        door().tryPost(*this, door().tryCreate<evLMSFumConditionNotValid>());
    }
}

void CButtonHoleCalibration::onMsgFFYWorkFeedStateChanged(const FFYI::CMsgFFYWorkFeedStateChanged& /*message*/)
{
    // The message's content is not looked at: a published feed state counts as the end of a move.
    // onInterrupt posts the same event, so the states can receive it from two sources.
    door().tryPost(*this, door().tryCreate<evLMSOnMoveDone>());
}

void CButtonHoleCalibration::onInterrupt()
{
    door().tryPost(*this, door().tryCreate<evLMSOnMoveDone>());
}

// Each successful read also becomes the new reference, so calling this has an effect even when the
// result is ignored. Small movements do not add up over several calls: 100, 110, 120 gives false
// twice, although the total is 20. A failed read returns false and keeps the old reference.
bool CButtonHoleCalibration::isSignalDetected()
{
    std::int32_t read = 0;
    if (!VXK_CHECK(m_counter != nullptr && m_counter->read(read), kCButtonHoleCalibrationSource, 2)) {
        return false;
    }
    const auto value = static_cast<std::uint32_t>(read);
    if (value == m_lastCounter) {
        return false;
    }
    const std::uint32_t previous = m_lastCounter;
    m_lastCounter = value;
    // The smaller value is taken from the larger because the type is unsigned. Both directions
    // count alike: 100 to 116 and 100 to 84 each give 16, which is a signal, while 100 to 115
    // gives 15, which is not.
    const std::uint32_t difference = value > previous ? value - previous : previous - value;
    return difference >= kSignalCounts;
}

void CButtonHoleCalibration::switchFilterOffIfEnabled()
{
    // The output is written directly here, so it has to be checked for null first; switching on is
    // left to the adjuster.
    if (m_configuration.isFilterCircuitEnable() && m_adjust.getFilterOutput() != nullptr) {
        m_adjust.getFilterOutput()->write(0);
    }
}

void CButtonHoleCalibration::switchFilterOnIfEnabled()
{
    if (m_configuration.isFilterCircuitEnable()) {
        m_adjust.switchFilterOn();
    }
}

void CButtonHoleCalibration::checkConditions()
{
    // The answer comes later, through onMsgCCVConditionSetResult.
    sendMsgCCVCheckConditionSet(kConditionSetName, false);
}

bool CButtonHoleCalibration::postStepperRange()
{
    const MSGI::CMsgRef latest = FFYI::CMsgFFYWorkFeedStateChanged::getLatest();
    const FFYI::CMsgFFYWorkFeedStateChanged* state = FFYI::CMsgFFYWorkFeedStateChanged::asState(latest);
    if (state == nullptr) {
        traceError("CButtonHoleCalibration: the fabric feed has published no state, no range to calibrate in");
        return false;
    }
    // Both limits are shifted by the mapping origin: -300 and 500 with an origin of 100 become
    // -200 and 600. The range travels in an event and reaches takeStepperRange from there.
    const std::int32_t origin = state->getWorkFeedMappingStepOrg();
    post(new evLMSFumStepperRangeIs(state->getWorkFeedMinSteps() + origin, state->getWorkFeedMaxSteps() + origin));
    return true;
}

void CButtonHoleCalibration::takeStepperRange(std::int32_t lower, std::int32_t upper)
{
    m_feedRange = upper - lower;
    // Half the range is the swing to either side of 0: limits of -200 and 600 give a range of 800
    // and a distance of 400. An odd range is rounded towards zero.
    m_moveDistance = m_feedRange / 2;
}

// Clears what an earlier run left in the flags, the phase and the working values. The final values
// are not reset here; they are set anew when the first phase ends.
void CButtonHoleCalibration::beginRun()
{
    m_success = false;
    m_failure = false;
    setPhase(eCS_InitSensitivity, "eCS_InitSensitivity");
    m_currentA = 0;
    m_currentB = 0;
    traceInfo("Value for Signal A : " + std::to_string(m_currentA));
    traceInfo("Value for Signal B : " + std::to_string(m_currentB));
    setChannelA(0);
    setChannelB(0);
    recalibrateFeed();
    // With false the first sweep goes to the negative side.
    m_direction = false;
    m_noSignalCount = 0;
}

// Changes one search value according to the phase, then starts a sweep. The order matters: the
// sensitivity is set first, the counter reference is read next, and only then does the feed move,
// so that the sweep's own counts are what evaluateStep sees.
void CButtonHoleCalibration::prepareStep()
{
    switch (m_phase) {
    case eCS_InitSensitivity:
        m_currentA += kInitStep;
        setChannelA(m_currentA);
        m_currentB += kInitStep;
        setChannelB(m_currentB);
        break;
    case eCS_CoraseAdjustA:
        // The subtraction cannot wrap below 0: the first phase leaves at least 20 + 10 = 30, and
        // evaluateStep reports a failure once the value has come down to 5.
        m_finalA -= kCoarseStep;
        setChannelA(m_finalA);
        break;
    case eCS_FineAdjustA:
        m_finalA += 1;
        setChannelA(m_finalA);
        break;
    case eCS_CoraseAdjustB:
        m_finalB -= kCoarseStep;
        setChannelB(m_finalB);
        break;
    case eCS_FineAdjustB:
        m_finalB += 1;
        setChannelB(m_finalB);
        break;
    default:
        // An unknown phase asserts and starts no sweep.
        VXK_CHECK(false, kCButtonHoleCalibrationSource, 3);
        return;
    }
    // The counter's value now is the reference of this sweep.
    isSignalDetected();
    // The target alternates between the two sides. With a distance of 400 the feed goes from 0 to
    // -400 and then to 400, so sweeps after the first cover twice the distance.
    moveFeedTo(m_direction ? m_moveDistance : -m_moveDistance);
    m_direction = !m_direction;
}

// Judges the sweep that prepareStep started and picks the next phase. True comes only from the
// last phase; a failed search returns false with m_failure set, so the caller has to look at
// isFailure as well. Example: a first signal at 80 sets both channels to 90. A goes down by 5 and
// loses the signal at 60, then climbs by 1 and regains it at 63. A returns to 90 while B is
// searched the same way.
bool CButtonHoleCalibration::evaluateStep()
{
    const bool signal = isSignalDetected();
    switch (m_phase) {
    case eCS_InitSensitivity:
        if (signal) {
            // The margin lifts both channels above the value that just gave a signal, and
            // m_currentA keeps that level for the search of B.
            m_currentA += kMargin;
            m_currentB += kMargin;
            m_finalA = m_currentA;
            m_finalB = m_currentB;
            setChannelA(m_finalA);
            setChannelB(m_finalB);
            setPhase(eCS_CoraseAdjustA, "eCS_CoraseAdjustA");
        } else if (m_currentA > kMaxSensitivity) {
            ++m_noSignalCount;
            m_currentA = 0;
            m_currentB = 0;
            if (m_noSignalCount >= kNoSignalSweeps) {
                traceError("no LMS Signal detected");
                m_failure = true;
            }
        }
        return false;
    case eCS_CoraseAdjustA:
        if (!signal) {
            setPhase(eCS_FineAdjustA, "eCS_FineAdjustA");
        } else if (m_finalA < kMinSensitivity) {
            traceError("Sensitivity of channel A is to low");
            m_failure = true;
        }
        return false;
    case eCS_FineAdjustA:
        if (signal) {
            // The search of B runs with A at the coarse value and its margin.
            setChannelA(m_currentA);
            setPhase(eCS_CoraseAdjustB, "eCS_CoraseAdjustB");
        } else if (m_finalA > kMaxSensitivity) {
            traceError("Sensitivity of channel A is to high");
            m_failure = true;
        }
        return false;
    case eCS_CoraseAdjustB:
        if (!signal) {
            setPhase(eCS_FineAdjustB, "eCS_FineAdjustB");
        } else if (m_finalB < kMinSensitivity) {
            traceError("Sensitivity of channel B is to low");
            m_failure = true;
        }
        return false;
    case eCS_FineAdjustB:
        if (signal) {
            // A was put back to its coarse value for the search of B, so its found value must be
            // set again. B already stands at its final value.
            setChannelA(m_finalA);
            traceInfo("calibration succeeded");
            return true;
        }
        if (m_finalB > kMaxSensitivity) {
            traceError("Sensitivity of channel B is to high");
            m_failure = true;
        }
        return false;
    default:
        VXK_CHECK(false, kCButtonHoleCalibrationSource, 4);
        return false;
    }
}

// Decides whether the corrected value of A still fits under the limit: with a correction of 15,
// 205 gives 220 and passes, 206 fails. The feed returns to 0 in both cases.
void CButtonHoleCalibration::checkCompletion()
{
    const std::int64_t correction = m_configuration.getCalibrationCorrection();
    if (correction + m_finalA <= kMaxSensitivity) {
        m_success = true;
    } else {
        m_failure = true;
    }
    moveFeedTo(0);
}

// Must run once per run, because the final values are overwritten with the corrected ones: with a
// correction of 10, 68 becomes 78, and a second call would make it 88.
void CButtonHoleCalibration::storeResults()
{
    m_finalA = corrected(m_finalA, "increase finalSensitivityA by Offset");
    setChannelA(m_finalA);
    m_finalB = corrected(m_finalB, "increase finalSensitivityB by Offset");
    setChannelB(m_finalB);
    traceInfo("calibration done: values (" + std::to_string(m_finalA) + ", " + std::to_string(m_finalB) + ")");
    // The stored sensitivities change only together with their configuration.
    if (!storeConfiguration()) {
        traceError("LMS Adjustment-Values not stored");
        answer(kFailed);
        return;
    }
    m_configuration.requestStoredSensitivityA(static_cast<std::int32_t>(m_finalA));
    m_configuration.requestStoredSensitivityB(static_cast<std::int32_t>(m_finalB));
    m_configuration.requestCalibrationDone(true);
    // The references are empty when initialize gave up before making the parameters. The default
    // is replaced before the message goes out, so that receivers find the new value.
    if (m_channelAParameter) {
        m_channelAParameter->setDefault(new PARI::CVariant(static_cast<std::int32_t>(m_finalA)));
        sendMsgPARParameterChanged(m_channelAParameter);
    }
    if (m_channelBParameter) {
        m_channelBParameter->setDefault(new PARI::CVariant(static_cast<std::int32_t>(m_finalB)));
        sendMsgPARParameterChanged(m_channelBParameter);
    }
    answer(kPassed);
}

void CButtonHoleCalibration::moveFeedTo(std::int32_t position)
{
    sendMsgFFYMoveToPositionSteps(position, kMoveAtOnce);
}

void CButtonHoleCalibration::answer(std::uint32_t response)
{
    sendMsgSRCTestResponse(response);
}

void CButtonHoleCalibration::recalibrateFeed()
{
    sendMsgFFYCalibrate(0);
}

void CButtonHoleCalibration::endItself()
{
    endBehavior(true);
}

void CButtonHoleCalibration::traceError(const char* text)
{
    TCSI::trace(TCSI::Channel::LMS, TCSI::kError, TCSI::kDefault, text);
}

std::uint32_t CButtonHoleCalibration::getCalibrationDelayMs() const
{
    // A negative setting counts as no delay; as an unsigned number it would be an extremely long
    // one.
    return static_cast<std::uint32_t>(std::max(m_configuration.getCalibrationDelayMs(), 0));
}

void CButtonHoleCalibration::post(OMEvent* event)
{
    // The event is sent by the expression inside the check, and a refused event asserts.
    VXK_CHECK(gen(event), kCButtonHoleCalibrationSource, 5);
}

void CButtonHoleCalibration::setPhase(ECalibrationState phase, const char* name)
{
    m_phase = phase;
    traceInfo(std::string("calibrationState set to ") + name);
}

void CButtonHoleCalibration::setChannelA(std::uint32_t value)
{
    m_adjust.setSensitivityA(static_cast<std::int32_t>(value));
}

void CButtonHoleCalibration::setChannelB(std::uint32_t value)
{
    m_adjust.setSensitivityB(static_cast<std::int32_t>(value));
}

void CButtonHoleCalibration::traceInfo(const std::string& text)
{
    // The check spares the trace call only; callers have already built the text.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::LMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::LMS, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// Returns the value plus the correction, held between 0 and 220. With a correction of 10, 68 gives
// 78 and 215 gives 220; with -80, 68 gives 0. The sum is formed in signed 64 bits, so a negative
// correction cannot wrap. A result at the upper limit is returned without a trace.
std::uint32_t CButtonHoleCalibration::corrected(std::uint32_t value, const char* text)
{
    const std::int64_t correction = m_configuration.getCalibrationCorrection();
    if (correction + value >= kMaxSensitivity) {
        return kMaxSensitivity;
    }
    traceInfo(std::string(text) + " " + std::to_string(correction));
    return static_cast<std::uint32_t>(std::max<std::int64_t>(correction + value, 0));
}

// Blocks the calling thread until the storage answers or the timeout of 10000 ms passes.
bool CButtonHoleCalibration::storeConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr) {
        return false;
    }
    auto* request = new CStoreRequest();
    persistence->storeObject(&m_configuration, request);
    const bool answered = request->synch().waitFor(kStoreTimeoutMs);
    // The outcome is read only after an answer, and before the drop, since the request may no
    // longer exist after it. On a timeout the drop leaves the storage as the remaining holder.
    const bool stored = answered && request->synch().isSuccess();
    request->drop();
    return stored;
}

}  // namespace LMSFum
