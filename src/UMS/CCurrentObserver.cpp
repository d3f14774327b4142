/*
 * Samples the motor current, converts it to mA and feeds three consumers: the over-current states,
 * the published average and the power estimate. Each timer tick reads the input and hands the raw
 * value to processSample, which does the conversion and sends the triggers. Waiting times and
 * blocking belong to the state objects, which use this class as their owner. The nested evaluator
 * has its own timer and averages the values it was given between two ticks. The evaluator must
 * exist before the configuration is read, and initialize comes after both.
 */
#include "UMS/CCurrentObserver.h"

#include "UMS/CDrive.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace UMS {

namespace {

constexpr const char* kCCurrentObserverSource = "CCurrentObserver";
// These bounds are sent along with the published current as its range; the value itself is not
// clamped to them.
constexpr std::int32_t kLowestCurrent = 0;
constexpr std::int32_t kHighestCurrent = 10000;

void traceCurrentObserver(TCSI::TraceLevel level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, level)) {
        TCSI::trace(TCSI::Channel::UMS, level, TCSI::kDefault, text);
    }
}

}  // namespace

CCurrentObserver::CPowerEvaluator::CPowerEvaluator() : m_powerObservable("Power", TCSI::Channel::UMS, 0.0F)
{
}

CCurrentObserver::CPowerEvaluator::~CPowerEvaluator()
{
    stopTimer();
}

void CCurrentObserver::CPowerEvaluator::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IdleCurrent", m_idleCurrent, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ConstantTorque", m_constantTorque, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GearRatio", m_gearRatio, false));
}

void CCurrentObserver::CPowerEvaluator::start()
{
    m_sum = 0;
    // Starting at 1 lets the first evaluation run even if no current has been added; later periods
    // start at 0 and are skipped when empty. The extra count lowers the first mean a little: 19
    // values of 2000 give 38000 / 20 = 1900.
    m_count = 1;
    if (!startTimerOnBeat(kPeriodMs)) {
        traceCurrentObserver(TCSI::kError, "CPowerEvaluator: no timer: the motor power is not published");
    }
}

void CCurrentObserver::CPowerEvaluator::addCurrent(std::int32_t mA)
{
    m_sum += mA;
    ++m_count;
}

void CCurrentObserver::CPowerEvaluator::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    evaluate();
}

void CCurrentObserver::CPowerEvaluator::evaluate()
{
    if (m_count != 0) {
        std::int32_t rpm = 0;
        // A speed that cannot be read counts as standstill, which makes the power 0.
        if (!PARI::getLongParameterValue(kSpeedParamId, rpm)) {
            rpm = 0;
        }
        const std::int32_t current = m_sum / m_count;
        // The factor is a divisor below, so a configured 0 is replaced by 1, and the replacement
        // stays in the member.
        if (m_constantTorque == 0.0) {
            m_constantTorque = 1.0;
        }
        // Angular speed times gear ratio times the current above idle, divided by the torque
        // constant. With the defaults, 60 rpm and 1530 mA give 6.284 * 8.33 * 1.0 / 39.2, about
        // 1.34. A current below idle gives a negative result while the motor turns.
        const double power =
            3.142 * 2 * rpm / 60 * m_gearRatio * (current / 1000.0 - m_idleCurrent) * (1 / m_constantTorque);
        m_powerObservable.setValue(static_cast<float>(power));
        // Compared with the last value sent, not the last one computed, so a slow drift is still
        // published once it adds up to more than 0.1.
        if (power > m_lastPower + 0.1 || power < m_lastPower - 0.1) {
            m_lastPower = power;
            sendMsgPARParameterChanged(PARI::CParameterRef(
                new PARI::CParameter(kPowerParamId, new PARI::CVariant(static_cast<float>(power)))));
        }
    }
    m_count = 0;
    m_sum = 0;
}

CCurrentObserver::CCurrentObserver(CDrive* drive, OMThread* thread)
    : OMReactive(thread),
      m_drive(drive),
      m_sampleObservable("Current (ADC)", TCSI::Channel::UMS, 0),
      m_voltageObservable("Current (ADC mV)", TCSI::Channel::UMS, 0),
      m_currentObservable("Current (mA)", TCSI::Channel::UMS, 0),
      m_idle(*this, getRootState(), "idle", CCurrentObserverState::kIdle),
      m_warmUp(*this, getRootState(), "warmUp", CCurrentObserverState::kWarmUp),
      m_overCurrentException(*this, getRootState(), "overCurrentException",
                             CCurrentObserverState::kOverCurrentException, OMStateKind::Or),
      m_overCurrent(*this, m_overCurrentException, "overCurrent", CCurrentObserverState::kOverCurrent),
      m_coolDown(*this, m_overCurrentException, "coolDown", CCurrentObserverState::kCoolDown)
{
    getRootState().setDefault(m_idle);
    m_overCurrentException.setDefault(m_overCurrent);
}

CCurrentObserver::~CCurrentObserver()
{
    // The timer is stopped first, so that no new tick is requested while dispatching is being shut
    // down.
    stopTimer();
    stopDispatching();
}

void CCurrentObserver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OverCurrentFastMA", m_overCurrentFastMA, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OverCurrentSlowMA", m_overCurrentSlowMA, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WarmUpTimeMs", m_warmUpTimeMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FactorM", m_factorM, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OffsetFastMA", m_offsetFastMA, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OffsetSlowMA", m_offsetSlowMA, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReferenceVoltageMV", m_referenceVoltageMV, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("CoolDownTimeMs", m_coolDownTimeMs, false));
    // The evaluator's settings are part of the stream only if it exists, so createPowerEvaluator
    // has to run before readConfiguration; otherwise its defaults remain.
    if (m_evaluator != nullptr) {
        SERI::CComplexAttribute evaluator("PowerEvaluator", *m_evaluator);
        context.streamComplexAttribute(evaluator);
    }
}

bool CCurrentObserver::createPowerEvaluator()
{
    m_evaluator = std::make_unique<CPowerEvaluator>();
    return true;
}

bool CCurrentObserver::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceCurrentObserver(TCSI::kError,
                             std::string("Configuration \"") + kClassName + "\" could not be read: the defaults stay");
    }
    return loaded;
}

void CCurrentObserver::initialize(SYMI::CTokenRef token)
{
    if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
        if (points->existsIOPoint(kInputName)) {
            m_input = IOPI::toAnalogInput(points->getIOPoint(kInputName));
        }
        if (m_input != nullptr) {
            m_input->isAvailable();
            m_input->open();
            m_fullScale = m_input->getMaxRange();
        }
    }
    // The states must be running before sampling starts, because each sample sends them a trigger.
    // A failed start is reported through the token and the rest of the set-up still runs.
    if (!startBehavior()) {
        token.fail();
    }
    m_ring.fill(0);
    m_next = 0;
    if (m_evaluator != nullptr) {
        // Started before the input is checked, so the evaluator's timer runs even when no current
        // is sampled.
        m_evaluator->start();
    }
    if (m_input == nullptr || m_fullScale <= 0) {
        traceCurrentObserver(TCSI::kError, std::string("CCurrentObserver: \"") + kInputName +
                                               "\" is missing or has no range: the motor current is not observed");
        // Clearing the pointer makes onTimer return early, and m_sampling stays false, so a later
        // over-current control message only records its period.
        m_input = nullptr;
        return;
    }
    // Has to be set before the call, since startSampling starts no timer without it.
    m_sampling = true;
    startSampling(kSlowPeriodMs);
}

void CCurrentObserver::startSampling(std::uint32_t periodMs)
{
    m_samplingPeriodMs = periodMs;
    if (!m_sampling) {
        return;
    }
    // The running timer is stopped before it is started with the new period, so switching between
    // 100 ms and 10 ms leaves one sampling timer.
    stopTimer();
    if (!startTimerOnBeat(periodMs)) {
        traceCurrentObserver(TCSI::kError, "CCurrentObserver: no timer: the motor current is not observed");
    }
}

bool CCurrentObserver::isInState(CCurrentObserverState::EId state) const
{
    // The order must match CCurrentObserverState::EId, whose value is the index.
    const CCurrentObserverState* states[] = {&m_idle, &m_warmUp, &m_overCurrentException, &m_overCurrent, &m_coolDown};
    return states[state]->isActive();
}

void CCurrentObserver::take(ECurrentObserverEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

std::uint32_t CCurrentObserver::warmUpTimeMs() const
{
    // A negative setting becomes 0; cast directly, -1 would turn into a wait of 4294967295 ms.
    return static_cast<std::uint32_t>(std::max(m_warmUpTimeMs, 0));
}

std::uint32_t CCurrentObserver::coolDownTimeMs() const
{
    return static_cast<std::uint32_t>(std::max(m_coolDownTimeMs, 0));
}

void CCurrentObserver::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    std::int32_t sample = 0;
    if (m_input == nullptr) {
        return;
    }
    if (!m_input->read(sample, 5)) {
        // A sample that was not read is no current of 0 (which would read as the offset).
        traceCurrentObserver(TCSI::kWarning, std::string("CCurrentObserver: \"") + kInputName + "\" could not be read");
        return;
    }
    processSample(sample);
}

void CCurrentObserver::processSample(std::int32_t sample)
{
    // Threshold and offset are chosen anew for each sample, so a change of the speed output
    // applies from the next one. Without a drive the fast values are used.
    const bool slow = m_drive != nullptr && m_drive->isSpeedLowOutputOn();
    const std::int32_t threshold = slow ? m_overCurrentSlowMA : m_overCurrentFastMA;
    const std::int32_t offset = slow ? m_offsetSlowMA : m_offsetFastMA;
    // Avoids a division by 0 when a sample is processed before initialize has found the input's
    // range.
    const std::int32_t fullScale = m_fullScale > 0 ? m_fullScale : 1;

    // The new sample replaces the oldest of the ten, so the average below already includes it.
    m_ring[m_next] = sample;
    m_next = (m_next + 1) % kRingSize;
    const std::int32_t average =
        std::accumulate(m_ring.begin(), m_ring.end(), 0) / static_cast<std::int32_t>(kRingSize);
    const std::int32_t averageCurrent = m_factorM * (m_referenceVoltageMV * average / fullScale) / 1000 + offset;

    // Multiplying before dividing keeps the precision of the integer arithmetic. With the
    // defaults, a sample at half of full scale is 1650 mV, then -3746 * 1650 / 1000 = -6180, and
    // adding 8802 gives 2622 mA. The negative factor means that a higher voltage stands for a
    // lower current.
    const std::int32_t voltage = m_referenceVoltageMV * sample / fullScale;
    m_sampleCurrent = m_factorM * voltage / 1000 + offset;
    m_sampleObservable.setValue(sample);
    m_voltageObservable.setValue(voltage);
    m_currentObservable.setValue(m_sampleCurrent);

    // The states judge the single sample, not the average, so the ring does not delay the
    // reaction. A current equal to the threshold still counts as in order.
    take(m_sampleCurrent > threshold ? toOverCurrentId : toCurrentOkId);

    // Measured from the last published value: after 1000 mA, an average of 1050 is not sent but
    // 1051 is.
    if (averageCurrent > m_publishedCurrent + kPublishHysteresisMA ||
        averageCurrent < m_publishedCurrent - kPublishHysteresisMA) {
        m_publishedCurrent = averageCurrent;
        sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(kCurrentParamId, new PARI::CVariant(averageCurrent),
                                 new PARI::CVariant(kLowestCurrent), new PARI::CVariant(kHighestCurrent))));
    }
    if (m_evaluator != nullptr) {
        // Runs for every sample, also when nothing was published, so the evaluator's mean is
        // weighted by time. It gets the published value, which can differ from the present average
        // by up to 50 mA.
        m_evaluator->addCurrent(m_publishedCurrent);
    }
}

void CCurrentObserver::onMsgUMSOverCurrentControl(const UMSI::CMsgUMSOverCurrentControl& message)
{
    startSampling(message.getStart() ? kFastPeriodMs : kSlowPeriodMs);
}

void CCurrentObserver::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    // Other states are ignored here; whether this start raises the exception again is decided by
    // the state that is active.
    if (message.getState() == 1) {
        take(toCurrentStartDriveId);
    }
}

void CCurrentObserver::raiseOverCurrentException()
{
    EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance();
    if (VXK_CHECK(exceptions != nullptr, kCCurrentObserverSource, 347)) {
        exceptions->throwException(new EXMI::CVXK_MainDriveBlocked("Current overflow or Overheat"));
    }
    // Sent even when there is no exception manager, so the condition item still reports the
    // blocked drive.
    sendMsgCCVConditionItemStateChanged(kUnblockedItem, false, false);
    traceCurrentObserver(TCSI::kError, "Main Motor Blocked: Current overflow or Overheat");
}

}  // namespace UMS
