/*
 * Keeps braking time in a ring with one slot per second and reports when the total over the ring
 * gets too high. Callers add to the current slot, and the timer closes it, sums the ring and
 * compares the sum with the limit. The overheated flag links this timer path with the drive state
 * message, which repeats the report while the flag is set.
 */
#include "UMS/CBrakeObserver.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <numeric>
#include <string>

namespace UMS {

namespace {

TCSI::CTraceChannel g_channelBrakeObserver("UMS_CBrakeObserver", TCSI::kWarning);

}  // namespace

// The ring gets its default size here, so there is a valid slot to add to even before
// takeConfiguration has run.
CBrakeObserver::CBrakeObserver()
    : m_slots(static_cast<std::size_t>(kDefaultObservingTimeS), 0),
      m_sumObservable("BrakeTime (ms/ObsTime)", g_channelBrakeObserver, 0)
{
    if (!startTimerOnBeat(kSlotMs)) {
        TCSI::trace(g_channelBrakeObserver, TCSI::kError, TCSI::kDefault,
                    "CBrakeObserver: no timer: the brake's temperature is not observed");
    }
}

CBrakeObserver::~CBrakeObserver()
{
    stopTimer();
}

void CBrakeObserver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MaxBrakeTimeMs", m_maxBrakeTimeMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ObservingTimeS", m_observingTimeS, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Log", m_log, false));
}

void CBrakeObserver::takeConfiguration()
{
    if (m_observingTimeS < 1 || m_observingTimeS > kMaxObservingTimeS) {
        TCSI::trace(g_channelBrakeObserver, TCSI::kError, TCSI::kDefault,
                    std::string(kClassName) + ": ObservingTimeS " + std::to_string(m_observingTimeS) + " refused, " +
                        std::to_string(kDefaultObservingTimeS) + " is kept");
        m_observingTimeS = kDefaultObservingTimeS;
    }
    // Resizing also drops the time collected so far, and the index goes back to 0 because the old
    // one could lie beyond a shorter ring.
    m_slots.assign(static_cast<std::size_t>(m_observingTimeS), 0);
    m_currentSlot = 0;
}

void CBrakeObserver::addBrakeTime(std::int32_t ms)
{
    m_slots[static_cast<std::size_t>(m_currentSlot)] += ms;
}

void CBrakeObserver::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    closeSlot();
}

void CBrakeObserver::closeSlot()
{
    // The sum is taken before the next slot is cleared, so it covers the full window including the
    // second that just ended.
    const std::int32_t sum = std::accumulate(m_slots.begin(), m_slots.end(), 0);
    m_sumObservable.setValue(sum);
    if (m_currentSlot + 1 >= static_cast<std::int32_t>(m_slots.size())) {
        m_currentSlot = 0;
        if (TCSI::isTraceLevelEnabled(g_channelBrakeObserver, TCSI::kInfo)) {
            TCSI::trace(g_channelBrakeObserver, TCSI::kInfo, TCSI::kDefault,
                        "BrakeTime: " + std::to_string(sum) + ", " + std::to_string(m_observingTimeS));
        }
    } else {
        ++m_currentSlot;
    }
    // The slot entered now holds the oldest second; clearing it takes that second out of the
    // window. With slots 400, 0, 700 and slot 2 just closed, the sum is 1100, slot 0 is cleared
    // and the next sum starts from 700. A ring of one slot clears itself.
    m_slots[static_cast<std::size_t>(m_currentSlot)] = 0;
    // With the default limit a sum of 30000 is still accepted and 30010 raises the report. The
    // flag falls only when a later sum is back at the limit or below.
    if (sum <= m_maxBrakeTimeMs) {
        m_overheated = false;
    } else if (!m_overheated) {
        m_overheated = true;
        raiseOverheat();
    }
}

void CBrakeObserver::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& /*message*/)
{
    if (m_overheated) {
        raiseOverheat();
    }
}

void CBrakeObserver::raiseOverheat()
{
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        exceptions->throwException(new EXMI::CVXK_MainDriveBlocked("Brake OverHeat"));
    }
    if (TCSI::isTraceLevelEnabled(g_channelBrakeObserver, TCSI::kError)) {
        TCSI::trace(g_channelBrakeObserver, TCSI::kError, TCSI::kDefault, "Main Motor Blocked: Brake Overheat");
    }
}

}  // namespace UMS
