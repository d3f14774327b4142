/*
 * Builds the attached foot's code from one digital input, read in four phases while two select
 * outputs change, and publishes the id of the matching row. Timer ticks, drive messages and
 * parameter changes are turned into events for the state machine, whose states call back into the
 * action methods here. m_sensorValue holds the current code for the optical reading and for the
 * two special feet alike. The configuration must be read before relations are resolved, because
 * the timer period comes from it, and initialize needs the resolved points.
 */
#include "PFRMorvu2/CPresserFootIdDetection.h"

#include "PFRMorvu2/CPFRLocalFactory.h"
#include "PFRMorvu2/CSensor2Id.h"

#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace PFRMorvu2 {

namespace {

IOPI::IIOPoint* lookUp(const char* name)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault,
                    std::string("I/O point ") + name + " not found");
        return nullptr;
    }
    return points->getIOPoint(name);
}

// A missing output counts as success because the select lines are optional. One that exists must
// be available, open and accept 0, the level phase 0 expects.
bool openOutput(IOPI::IDigitalOutput* output)
{
    return output == nullptr || (output->isAvailable() && output->open() && output->write(0));
}

// Where each phase's two bits go, and the select lines it leaves for the next.
constexpr std::int32_t kPhaseFactor[] = {1, 4, 16, 64};
// Read both tables by phase: after phase 0 the lines are cd 0, led2 1; after phase 1 they are 1,
// 0; after phase 2 they are 1, 1; after phase 3 they return to 0, 0 for the next round. The pair
// thus spells the coming phase in binary, with cd as the high bit.
constexpr std::uint32_t kNextCd[] = {0, 1, 1, 0};
constexpr std::uint32_t kNextLed2[] = {1, 0, 1, 0};

}  // namespace

// Each state receives its parent by reference, so parents stand before their children in the
// member order, which is the order of construction.
CPresserFootIdDetection::CPresserFootIdDetection(OMThread* thread)
    : OMReactive(thread),
      m_detection(*this, getRootState()),
      m_init(*this, m_detection),
      m_get00(*this, m_detection, "CPresserFootIdDetection_state_get00", 0),
      m_get01(*this, m_detection, "CPresserFootIdDetection_state_get01", 1),
      m_get10(*this, m_detection, "CPresserFootIdDetection_state_get10", 2),
      m_get11(*this, m_detection, "CPresserFootIdDetection_state_get11", 3),
      m_presserfootDown(*this, getRootState()),
      m_driveStopped(*this, m_presserfootDown),
      m_driveRunning(*this, m_presserfootDown),
      m_lms(*this, getRootState()),
      m_startLms(*this, m_lms),
      m_runLms(*this, m_lms),
      m_polling(*this, m_runLms),
      m_isLms(*this, m_runLms),
      m_zrg(*this, getRootState())
{
    getRootState().setDefault(m_detection);
    m_detection.setDefault(m_init);
    m_presserfootDown.setDefault(m_driveStopped);
    m_lms.setDefault(m_startLms);
    m_runLms.setDefault(m_polling);
    // The four phases form a ring, so reading repeats until an event leaves Detection. Each phase
    // follows its next state unchecked, so all four links must be set here.
    m_get00.setNext(m_get01);
    m_get01.setNext(m_get10);
    m_get10.setNext(m_get11);
    m_get11.setNext(m_get00);
}

CPresserFootIdDetection::~CPresserFootIdDetection()
{
    // The states are members and are destroyed after this body, so dispatching ends first.
    stopDispatching();
    stopTimer();
}

void CPresserFootIdDetection::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
    context.streamCollection(SERI::CComplexCollection<std::vector<std::unique_ptr<CSensor2Id>>>(
        "Sensor2Id", m_rows, &CPFRLocalFactory::getInstance()));
}

bool CPresserFootIdDetection::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(this)) {
        TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault,
                    std::string("Configuration ") + kClassName + " not loaded");
        return false;
    }
    return true;
}

bool CPresserFootIdDetection::resolveRelations()
{
    m_signal = IOPI::toDigitalInput(lookUp(kSignalName));
    m_cdSelect = IOPI::toDigitalOutput(lookUp(kCdSelectName));
    m_led2Select = IOPI::toDigitalOutput(lookUp(kLed2SelectName));
    for (const std::int32_t id : {kZrgInstalledId, kLmsRequiredId, kRecommendationId, kFootUpId}) {
        setListening(id, true);
    }
    // Ticks drive both the phases and the polling for the length-sensor foot, and both read this
    // input.
    if (m_signal != nullptr) {
        // A period from the configuration below one tick is one tick.
        startTimerPeriodic(static_cast<std::uint32_t>(std::max(m_timeoutMs, 1)));
    }
    return m_signal != nullptr;
}

void CPresserFootIdDetection::initialize(SYMI::CTokenRef token)
{
    // The checks short-circuit, so the state machine starts only once the input and the select
    // lines present are open.
    const bool opened = m_signal != nullptr && m_signal->isAvailable() && m_signal->open() && openOutput(m_cdSelect) &&
                        openOutput(m_led2Select);
    if (!opened || !startBehavior()) {
        token.fail();
    }
}

bool CPresserFootIdDetection::publish()
{
    const CSensor2Id* match = nullptr;
    for (const auto& row : m_rows) {
        if (row->getSensor() == m_sensorValue) {
            match = row.get();
        }
    }
    if (match == nullptr) {
        // A code without a row sends nothing, so the id published before stays the last one.
        return false;
    }
    sendMsgPARParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kOpticRecognizedId), new PARI::CVariant(match->getId()))));
    return true;
}

void CPresserFootIdDetection::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toTimer_CPresserFootIdDetection_Event);
}

void CPresserFootIdDetection::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    // Any state other than 0 counts as a running drive.
    take(message.getState() != 0 ? toStartMainDrive_CPresserFootIdDetection_Event
                                 : toStopMainDrive_CPresserFootIdDetection_Event);
}

void CPresserFootIdDetection::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    if (parameter == nullptr || parameter->isNull()) {
        return;
    }
    const PARI::CVariant* value = parameter->getValue();
    switch (parameter->getId()) {
    case kFootUpId:
        if (value->isBool()) {
            // Stored before the event is taken, and also in states that ignore the event, because
            // getFootState uses it later to choose where LMS and ZRG return to.
            m_footUp = value->getBool();
            take(m_footUp ? toPresserfootUp_CPresserFootIdDetection_Event
                          : toPresserfootDown_CPresserFootIdDetection_Event);
        }
        break;
    case kZrgInstalledId:
        if (value->isBool() && value->getBool()) {
            take(toEnterZRG_CPresserFootIdDetection_Event);
            // The loader drops a confirmed foot.
            sendMsgPARChangeParameter(kRecognizedId, false);
        } else if (value->isBool()) {
            take(toLeaveZRG_CPresserFootIdDetection_Event);
        }
        break;
    case kLmsRequiredId:
        if (value->isBool()) {
            take(value->getBool() ? toEnterLMS_CPresserFootIdDetection_Event
                                  : toLeaveLMS_CPresserFootIdDetection_Event);
        }
        break;
    case kRecommendationId:
        if (value->isString()) {
            // Only the exact name enters the detection; any other string, an empty one included,
            // leaves it.
            take(value->getString() == kLmsFootName ? toEnterLMSDetection_CPresserFootIdDetection_Event
                                                    : toLeaveLMSDetection_CPresserFootIdDetection_Event);
        }
        break;
    default:
        break;
    }
}

void CPresserFootIdDetection::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameter* request = message.getParameter().get();
    // The requested value is not looked at: a request for 369, true or false, takes the machine
    // out of isLMS, the only state that handles this event.
    if (request != nullptr && request->getId() == kRecognizedId) {
        take(toLeaveIsLMS_CPresserFootIdDetection_Event);
    }
}

void CPresserFootIdDetection::resetSelectLines()
{
    if (m_cdSelect != nullptr) {
        m_cdSelect->write(0);
    }
    if (m_led2Select != nullptr) {
        m_led2Select->write(0);
    }
}

// Adds one phase's reading to the code. Readings 1, 2, 0, 3 give 1 + 4*2 + 16*0 + 64*3 = 201.
// Two-bit readings reach at most 255, which keeps 256 and 257 free for the special feet. Without
// both select lines, phases 1 to 3 add nothing and the code is the first reading alone.
void CPresserFootIdDetection::readPhase(std::int32_t phase)
{
    const bool bothLines = m_cdSelect != nullptr && m_led2Select != nullptr;
    // Assigning rather than adding drops what an interrupted round left behind.
    if (phase == 0) {
        m_accumulator = readSignal();
    } else if (bothLines) {
        m_accumulator += kPhaseFactor[phase] * readSignal();
    }
    // The lines are switched after the read, so the input has until the next tick to follow them.
    if (bothLines) {
        setSelectLines(kNextCd[phase], kNextLed2[phase]);
    }
    // Only a complete round is compared, so partial sums are never published, and an unchanged
    // foot is not published again. The initial -1 lets the first round through even when its code
    // is 0.
    if (phase == 3 && m_accumulator != m_sensorValue) {
        m_sensorValue = m_accumulator;
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::PFRMorvu2, TCSI::kInfo)) {
            TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kInfo, TCSI::kDefault,
                        "PresserfootId: " + std::to_string(m_sensorValue));
        }
        publish();
    }
}

void CPresserFootIdDetection::startPolling()
{
    // -1 means no reading yet, so the first poll only records a starting value.
    m_lastSignal = -1;
}

// Compares each reading with the one before. After startPolling, readings 2, 2, 1 answer false,
// false, true.
bool CPresserFootIdDetection::pollSignalChanged()
{
    const std::int32_t signal = readSignal();
    const bool changed = m_lastSignal != -1 && m_lastSignal != signal;
    m_lastSignal = signal;
    return changed;
}

// Serving of 369 is switched on here and off in leaveLmsFoot, so the two must run as a pair; the
// isLMS state calls them from its enter and exit.
void CPresserFootIdDetection::enterLmsFoot()
{
    m_sensorValue = kLmsFootSensor;
    publish();
    setServing(kRecognizedId, true);
}

void CPresserFootIdDetection::leaveLmsFoot()
{
    setServing(kRecognizedId, false);
    // A single reading replaces 256, not a four-phase sum. If Detection follows, its first full
    // round publishes only when its code differs from this reading.
    m_sensorValue = readSignal();
    publish();
}

void CPresserFootIdDetection::enterZrgFoot()
{
    // The value stays 257 after ZRG is left, so the first full round in Detection differs from it
    // and publishes the optical foot again.
    m_sensorValue = kZrgFootSensor;
    publish();
}

void CPresserFootIdDetection::take(OMEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

// A missing input reads as 0 without a trace. A failed read is traced and returns 0 unless read
// changed the value.
std::int32_t CPresserFootIdDetection::readSignal()
{
    std::int32_t value = 0;
    if (m_signal != nullptr && !m_signal->read(value)) {
        TCSI::trace(TCSI::Channel::PFRMorvu2, TCSI::kError, TCSI::kDefault, std::string(kSignalName) + " not readable");
    }
    return value;
}

// Writes through both pointers unchecked; readPhase calls it only when both lines exist.
void CPresserFootIdDetection::setSelectLines(std::uint32_t cd, std::uint32_t led2)
{
    m_cdSelect->write(cd);
    m_led2Select->write(led2);
}

}  // namespace PFRMorvu2
