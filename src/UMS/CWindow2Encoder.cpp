/*
 * Tells receivers whether the shaft stands inside a range of encoder positions, and derives a
 * speed limit from the minimal time wanted for that range. The first receiver attaches the window
 * to its two edges and the removal of the last one detaches it; in between, onEdge turns a
 * crossing into the new state and passes it on. A registration takes its starting state from the
 * position read at that moment. Crossings which that position already includes may still arrive
 * later, so addReceiver leaves m_positionTaken and m_keptBeforeRead behind for onEdge to filter
 * them.
 */
#include "UMS/CWindow2Encoder.h"

#include "UMS/CEncoder2Window.h"
#include "UMS/CEncoderCrossings.h"
#include "UMS/CMinTimeCB.h"
#include "UMS/CWindowEncoderManager.h"
#include "IOPI/IDigitalOutput.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>
#include <utility>

namespace UMS {

namespace {

// A minimal time below this leaves the speed unlimited.
constexpr std::uint32_t kShortestLimitingTimeUs = 10;

}  // namespace

CWindow2Encoder::CWindow2Encoder(std::uint32_t start, std::uint32_t stop)
{
    m_start = start;
    m_stop = stop;
}

void CWindow2Encoder::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Start", m_start));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Stop", m_stop));
}

void CWindow2Encoder::init(CWindowEncoderManager* manager, const std::string& name)
{
    CManager2Encoder::init(manager, name);
    m_startEdge = nullptr;
    m_stopEdge = nullptr;
    // A window of length 0 or of a full turn keeps both edges null, and the methods below then
    // skip attaching and detaching.
    if (manager != nullptr && m_length != 0 && !isFullTurn()) {
        m_startEdge = manager->getEdge(m_start);
        // Edge i lies between positions i - 1 and i, so the far side of Stop is edge Stop + 1. The
        // modulo closes the circle: with 10 positions, Stop 9 gives edge 0.
        m_stopEdge = manager->getEdge((m_stop + 1) % getEncoderSize());
    }
}

void CWindow2Encoder::addReceiver(CWindowCB* receiver, bool notifyNow)
{
    // A crossing still kept for the drive's thread is older than the position
    // read below: it would tell this window again what the position already
    // told it ("zweimal Inwindow").
    if (m_manager != nullptr) {
        m_manager->catchUpCrossings();
    }
    const std::int32_t direction = m_manager != nullptr ? m_manager->getDirection() : 0;
    const bool synchronized = m_manager != nullptr && m_manager->isSynchronized();
    // Registered before the synchronisation, the window learns the shaft's
    // position from its first edge (or the synchronisation) without an Error line.
    m_synchronized = synchronized;
    // The edges are attached before the position is read; in the other order a crossing between
    // the two steps would be lost. Later receivers share the attachment made for the first.
    if (m_receivers.empty() && m_startEdge != nullptr && m_stopEdge != nullptr) {
        m_startEdge->attach(this);
        m_stopEdge->attach(this);
        if (CMinTimeCB* callback = getMinTimeCallback()) {
            callback->onWindowActivated(*this);
        }
    }
    setActive(true);
    bool send = false;
    std::uint32_t position = 0;
    std::uint64_t keptBefore = 0;
    m_keptBeforeRead = 0;
    // No edge will report a full turn, so its state is settled here, even without a synchronised
    // shaft.
    if (isFullTurn()) {
        m_inWindow = true;
        send = notifyNow;
    } else if (synchronized && readPositionBehindCrossings(position, keptBefore)) {
        m_inWindow = contains(position);
        m_positionTaken = position;
        m_keptBeforeRead = keptBefore;
        send = notifyNow;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kInfo, TCSI::kDefault, "Register Window " + m_name);
    }
    CManager2Encoder::addReceiver(receiver, notifyNow);
    // Follows the base class call, so that the new receiver is already registered when the state
    // goes out.
    if (send) {
        m_windowTimeUs = m_manager != nullptr ? getWindowTimeUs(m_manager->getCommandedSpeed()) : 0;
        notifyReceivers(m_inWindow, direction);
    }
}

bool CWindow2Encoder::removeReceiver(CWindowCB* receiver)
{
    const bool found = CManager2Encoder::removeReceiver(receiver);
    // Testing found keeps a repeated removal from detaching edges that were already left.
    if (found && m_receivers.empty()) {
        m_active = false;
        if (m_startEdge != nullptr && m_stopEdge != nullptr) {
            m_startEdge->detach(this);
            m_stopEdge->detach(this);
        }
        if (CMinTimeCB* callback = getMinTimeCallback()) {
            callback->onWindowDeactivated(*this);
        }
    }
    return found;
}

bool CWindow2Encoder::readPositionBehindCrossings(std::uint32_t& position, std::uint64_t& keptBefore) const
{
    CEncoderCrossings* const crossings = m_manager->getCrossings();
    if (crossings == nullptr) {
        // 0 switches off the filter by crossing number in onEdge.
        keptBefore = 0;
        return m_manager->readPosition(position);
    }
    // A crossing kept while the position is read may be older or newer than
    // it: read again until none was (the shaft moves a step in far more
    // time than two readings take).
    constexpr int kReadings = 8;
    // If the total goes from 5 to 6 around a reading, the position is read again with 6 as the new
    // mark. After eight attempts the last reading stands with the total taken before it, so a
    // crossing kept meanwhile still reaches onEdge instead of being dropped.
    for (int reading = 0; reading < kReadings; ++reading) {
        keptBefore = crossings->getKeptTotal();
        if (!m_manager->readPosition(position)) {
            return false;
        }
        if (crossings->getKeptTotal() == keptBefore) {
            break;
        }
    }
    return true;
}

void CWindow2Encoder::onEdge(std::uint32_t position, bool positive)
{
    if (m_keptBeforeRead != 0 && m_manager != nullptr && m_manager->getCrossings() != nullptr) {
        const std::uint64_t handed = m_manager->getCrossings()->getHandedNumber();
        // With a mark of 7, crossings 6 and 7 are dropped, while 8 passes and clears the mark. A
        // number of 0 cannot be compared: the call goes through and the mark stays for later.
        if (handed != 0 && handed <= m_keptBeforeRead) {
            return;  // made before the registration read the position, which holds it
        }
        if (handed != 0) {
            m_keptBeforeRead = 0;
        }
    }
    const std::uint32_t entered = enteredPosition(position, positive, getEncoderSize());
    const bool inWindow = contains(entered);
    // The exchange empties m_positionTaken at the first crossing that gets this far, so one
    // crossing at most is dropped here. After a registration at position 4 inside the window, a
    // kept crossing to 4 is swallowed, but a later return to 4 is told.
    if (std::exchange(m_positionTaken, std::nullopt) == entered && inWindow == m_inWindow) {
        return;  // the crossing to the position the registration read
    }
    // An unchanged state is an Error line only if the held state came from the shaft; after
    // forgetState the next edge just sets it. The receivers are told in both cases.
    if (m_synchronized && inWindow == m_inWindow && TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                    "zweimal Inwindow! " + std::to_string(inWindow ? 1 : 0) + " " + m_name + " " +
                        std::to_string(entered) + " " + std::to_string(m_start) + " " + std::to_string(m_stop));
    }
    m_synchronized = true;
    m_inWindow = inWindow;
    if (m_probe != nullptr && positive) {
        m_probe->write(0);
    }
    // Worked out again at each crossing told, because it depends on the speed commanded now.
    m_windowTimeUs = m_manager != nullptr ? getWindowTimeUs(m_manager->getCommandedSpeed()) : 0;
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UMS, TCSI::kInfo)) {
        TCSI::trace(
            TCSI::Channel::UMS, TCSI::kInfo, TCSI::kDefault,
            "Window reached " + std::to_string(inWindow ? 1 : 0) + " " + m_name + " " + std::to_string(entered));
    }
    notifyReceivers(inWindow, positive ? 1 : -1);
    // Measured after the receivers have run, so the way the shaft made during their work counts
    // too.
    if (m_manager != nullptr) {
        m_manager->recordDeviation(entered);
    }
}

std::uint32_t CWindow2Encoder::windowTimeAtSpeed(std::int32_t rpm) const
{
    // The same function converts both ways: here a speed gives a time, in applyMinWindowTime a
    // time gives a speed.
    return timeOrSpeed(m_length, getEncoderSize(), static_cast<std::uint32_t>(rpm));
}

std::uint32_t CWindow2Encoder::getWindowTimeUs(std::int32_t commandedRpm) const
{
    return m_minWindowTimeUs != 0 ? windowTimeAtSpeed(commandedRpm) : 0;
}

void CWindow2Encoder::setMinWindowTime(std::uint32_t us, bool useBrake, bool absolute)
{
    // 0 stands for no minimal time and must stay 0. With a reaction time of 500, a request for
    // 2000 becomes 2500.
    if (!absolute && us != 0 && m_manager != nullptr) {
        us += m_manager->getReactionTimeUs();
    }
    m_useBrake = useBrake;
    m_pendingMinWindowTimeUs = us;
    if (m_active) {
        // The new limit is in place before the callback hears of the change.
        applyMinWindowTime();
        if (CMinTimeCB* callback = getMinTimeCallback()) {
            callback->onMaxSpeedChanged(*this);
        }
    }
}

void CWindow2Encoder::setMaxSpeed(std::int32_t rpm, bool useBrake)
{
    // Passed as absolute: an added reaction time would lengthen the time and so lower the speed
    // asked for.
    setMinWindowTime(windowTimeAtSpeed(rpm), useBrake, true);
}

void CWindow2Encoder::setActive(bool active)
{
    m_active = active;
    if (active) {
        applyMinWindowTime();
    }
}

void CWindow2Encoder::applyMinWindowTime()
{
    m_minWindowTimeUs = m_pendingMinWindowTimeUs;
    // A time of 9 leaves the speed unlimited, 10 is the first to give a limit. The time itself is
    // stored in both cases, so getWindowTimeUs still works with it.
    m_speedLimit = m_minWindowTimeUs < kShortestLimitingTimeUs
                       ? kUnlimitedSpeed
                       : static_cast<std::int32_t>(timeOrSpeed(m_length, getEncoderSize(), m_minWindowTimeUs));
}

}  // namespace UMS
