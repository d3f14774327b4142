/*
 * Accumulates the movement of an input into a clamped value and publishes it as a session
 * variable. Preparation resolves the point and its limits, and execution takes a first reading as
 * the baseline before it starts the timer. From then on each tick goes through update, which
 * compares the new reading with the last one. A change of the watched polling variable restarts or
 * stops the timer, and endBinding undoes both watch and timer.
 */
#include "IOPI/CCmdIOPInputTiesVariablePermanently.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/ScriptPointAccess.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

namespace {
// The analog input is read with this filter count.
constexpr std::uint16_t kAnalogFilterCount = 3;
// The machine position's range, in encoder counts.
constexpr std::int32_t kPositionMin = 0;
// Both ends count, so the position has 144 values and going from 143 to 0 is one step on.
constexpr std::int32_t kPositionMax = 143;
}  // namespace

CCmdIOPInputTiesVariablePermanently::CCmdIOPInputTiesVariablePermanently() = default;

CCmdIOPInputTiesVariablePermanently::~CCmdIOPInputTiesVariablePermanently()
{
    endBinding();
}

void CCmdIOPInputTiesVariablePermanently::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingTimeMs", m_pollingTimeMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InitialValue", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RangeMin", m_rangeMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RangeMax", m_rangeMax));
}

void CCmdIOPInputTiesVariablePermanently::forwardToChildren()
{
    if (m_digitalInput != nullptr || m_analogInput != nullptr || m_machinePosition != nullptr) {
        return;
    }
    resolveScriptInput(m_name, m_digitalInput, m_analogInput, m_machinePosition);
    if (m_digitalInput != nullptr) {
        m_lowerLimit = m_digitalInput->getMinRange();
        m_upperLimit = m_digitalInput->getMaxRange();
    } else if (m_analogInput != nullptr) {
        m_lowerLimit = m_analogInput->getMinRange();
        m_upperLimit = m_analogInput->getMaxRange();
    } else if (m_machinePosition != nullptr) {
        m_lowerLimit = kPositionMin;
        m_upperLimit = kPositionMax;
    }
}

bool CCmdIOPInputTiesVariablePermanently::readPoint(std::int32_t& reading)
{
    return readScriptInput(m_digitalInput, m_analogInput, m_machinePosition, kAnalogFilterCount, reading);
}

void CCmdIOPInputTiesVariablePermanently::update()
{
    std::int32_t reading = 0;
    // A failed read changes nothing; the next good one is compared with the last good reading.
    if (!readPoint(reading)) {
        return;
    }
    if (reading != m_lastReading) {
        // 64 bits: a range as wide as 32 bits still has its span.
        const std::int64_t span = std::int64_t{m_upperLimit} - m_lowerLimit + 1;
        const std::int64_t half = span / 2;
        // With limits 0 and 143 the span is 144 and half is 72. From 142 to 1 the delta is -141,
        // which becomes 3; from 1 to 142 it is 141, which becomes -3. With limits 0 and 1 either
        // change counts as +1.
        std::int64_t delta = std::int64_t{reading} - m_lastReading;
        if (delta < 0) {
            delta += span;
        }
        if (delta > half) {
            delta -= span;
        }
        m_value += static_cast<double>(delta);
        if (m_value > m_rangeMax) {
            m_value = m_rangeMax;
        } else if (m_value < m_rangeMin) {
            m_value = m_rangeMin;
        }
    }
    // Written even when the reading stands still, so a value set elsewhere in the script is
    // replaced at the next update.
    setSessionVariable(*this, m_variable, m_value);
    m_lastReading = reading;
}

void CCmdIOPInputTiesVariablePermanently::doExecute()
{
    if (m_active) {
        notifySuccessful();
        return;
    }
    m_active = true;
    // The first reading only sets the baseline: a knob standing at 50 must not add 50 to
    // InitialValue. The update below then publishes the value.
    if (!readPoint(m_lastReading)) {
        traceText("Invalid IOP-Input " + m_name + " or failed to read", TCSI::kWarning);
        notifyFailed();
        return;
    }
    update();
    std::int32_t pollingTimeMs = 0;
    if (!takePollingTime(*this, m_pollingTimeMs, m_watched, pollingTimeMs)) {
        traceText("PollingTimeMs-Variable: " + m_pollingTimeMs + " not defined!", TCSI::kWarning);
        notifyFailed();
        return;
    }
    if (pollingTimeMs > 0) {
        startTimerPeriodic(static_cast<std::uint32_t>(pollingTimeMs));
    }
    notifySuccessful();
}

void CCmdIOPInputTiesVariablePermanently::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    update();
}

void CCmdIOPInputTiesVariablePermanently::onVariableChanged(const std::string& name, double value)
{
    if (!m_active || name != m_pollingTimeMs) {
        return;
    }
    stopTimer();
    const std::int32_t pollingTimeMs = truncateToInt32(value);
    // Zero or less leaves the timer stopped, so the variable stands until the time changes again.
    if (pollingTimeMs > 0) {
        startTimerPeriodic(static_cast<std::uint32_t>(pollingTimeMs));
    }
}

void CCmdIOPInputTiesVariablePermanently::endBinding()
{
    // Null after the first call, so destroying a cancelled command does not remove the callback
    // twice.
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
        m_watched = nullptr;
    }
    stopTimer();
    m_active = false;
}

}  // namespace IOPI
