/*
 * Turns parameter changes of the overlock machine into state-machine triggers and adds a
 * front-cover branch under the sewing controller's active state. Opening the cover while the base
 * is in its stop state enters that branch; there the states call back into this class for slow
 * turns, condition sets and the pump. The pump output may be missing, in which case the states run
 * the same without it. getMaxSpeed() works apart from the states and reads the limits afresh at
 * each call.
 */
#include "USC/CUpperShaftOverlockFrontCoverManager.h"
#include "USC/UscParamIds.h"

#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace USC {

namespace {

// `parameter` holds a scalar value.
bool holdsValue(const PARI::CParameterRef& parameter)
{
    // The value is only touched once it is known to be set, so an unset parameter gives false.
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->isScalar();
}

// Lowers `speed` to parameter `id` when it holds a value.
std::uint32_t lowerToParameterUpperShaftOverlockFrontCoverManager(std::uint32_t speed, std::int32_t id)
{
    std::int32_t value = 0;
    // A parameter without a value leaves the speed alone. With 900 given, a value of 700 yields
    // 700 and 1200 keeps 900; -1 becomes 4294967295 and lowers nothing.
    if (PARI::getLongParameterValue(id, value)) {
        speed = std::min(speed, static_cast<std::uint32_t>(value));
    }
    return speed;
}

bool isTopCoverActive()
{
    const PARI::CParameterRef parameter = PARI::getParameter(Param::VXK_OVERLOCK_TOPCOVER_ACTIVE);
    return holdsValue(parameter) && parameter->getValue()->getBool();
}

// A missing point, one of another kind, or one that is unavailable or cannot be opened all end as
// null; the callers treat the pump as optional.
IOPI::IDigitalOutput* findPumpOutput()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    const std::string name = CUpperShaftOverlockFrontCoverManager::kPumpOutputName;
    if (points == nullptr || !points->existsIOPoint(name)) {
        return nullptr;
    }
    IOPI::IDigitalOutput* output = IOPI::toDigitalOutput(points->getIOPoint(name));
    if (output == nullptr || !output->isAvailable() || !output->open()) {
        return nullptr;
    }
    return output;
}

}  // namespace

// The four inner states take m_frontCoverIsOpen as their parent, so it must stay declared before
// them in the class.
CUpperShaftOverlockFrontCoverManager::CUpperShaftOverlockFrontCoverManager(OMThread* thread)
    : CUpperShaftControlSWC(thread),
      m_frontCoverIsOpen(*this, getActiveState(), "FrontCoverIsOpen", COverlockState::kFrontCoverIsOpen,
                         OMStateKind::Or),
      m_idle(*this, m_frontCoverIsOpen, "Idle", COverlockState::kIdle),
      m_slowSpeedIsActive(*this, m_frontCoverIsOpen, "SlowSpeedIsActive", COverlockState::kSlowSpeedIsActive),
      m_airThreaderIsActive(*this, m_frontCoverIsOpen, "AirThreaderIsActive", COverlockState::kAirThreaderIsActive),
      m_airThreaderIsRunning(*this, m_frontCoverIsOpen, "AirThreaderIsRunning", COverlockState::kAirThreaderIsRunning)
{
    m_frontCoverIsOpen.setDefault(m_idle);
    for (std::int32_t id : {Param::VXK_OVERLOCK_FRONTCOVER_OPEN, Param::VXK_OVERLOCK_AIR_THREADER_ACTIVE,
                            Param::VXK_OVERLOCK_UPPER_LOOPER_RELEASE}) {
        setListening(id, true);
    }
    // 1 is the off level, written at once so the pump starts from a known state.
    m_pump = findPumpOutput();
    if (m_pump != nullptr) {
        m_pump->write(1);
    }
}

CUpperShaftOverlockFrontCoverManager::~CUpperShaftOverlockFrontCoverManager()
{
    // Leaves the states before they go; the pump stays off.
    stopDispatching();
    switchPumpOff();
}

bool CUpperShaftOverlockFrontCoverManager::isInState(COverlockState::EId state) const
{
    // Indexed by the enum's value, so the order must match COverlockState::EId.
    const COverlockState* states[] = {&m_frontCoverIsOpen, &m_idle, &m_slowSpeedIsActive, &m_airThreaderIsActive,
                                      &m_airThreaderIsRunning};
    return isIn(*states[state]);
}

void CUpperShaftOverlockFrontCoverManager::takeOverlockEvent(EOverlockEventId id)
{
    COverlockEvent event(id);
    takeTrigger(event);
}

OMState* CUpperShaftOverlockFrontCoverManager::getTargetFromStop(const OMEvent& event)
{
    return event.getId() == toMSSFrontCoverOpenedId ? &m_frontCoverIsOpen : nullptr;
}

std::uint32_t CUpperShaftOverlockFrontCoverManager::getMaxSpeed()
{
    // Long values: 307 cannot exceed the largest signed 32-bit value.
    std::uint32_t speed = lowerToParameterUpperShaftOverlockFrontCoverManager(kUnlimited, Param::SEW_SPEED_LIMIT);
    speed = lowerToParameterUpperShaftOverlockFrontCoverManager(speed, Param::VXK_SPEED_LIMIT);
    // With 307 at 1000, 49 at 800 and 838 at 600 the result is 600 while the top cover is active,
    // else 800.
    if (isTopCoverActive()) {
        speed = lowerToParameterUpperShaftOverlockFrontCoverManager(speed, Param::SEW_TOPCOVER_SPEED_LIMIT);
    }
    if (speed == kUnlimited) {
        // Missing data, not a fault of the program: a line, not an assertion.
        TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault,
                    "CUpperShaftOverlockFrontCoverManager: no speed limit among SEW_SPEED_LIMIT, VXK_SPEED_LIMIT "
                    "and SEW_TOPCOVER_SPEED_LIMIT has a value");
    }
    return speed;
}

void CUpperShaftOverlockFrontCoverManager::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!holdsValue(parameter)) {
        return;
    }
    const bool on = parameter->getValue()->getBool();
    switch (parameter->getId()) {
    case Param::SEW_SPEED_LIMIT:
        take(toPARSewSpeedLimitId);
        break;
    case Param::VXK_OVERLOCK_AIR_THREADER_ACTIVE:
        takeOverlockEvent(on ? toMSSAirThreaderActiveId : toMSSAirThreaderInactiveId);
        break;
    case Param::VXK_OVERLOCK_FRONTCOVER_OPEN:
        takeOverlockEvent(on ? toMSSFrontCoverOpenedId : toMSSFrontCoverClosedId);
        break;
    // Either direction raises the same event; a change during the slow turn is dropped, not kept
    // for later.
    case Param::VXK_OVERLOCK_UPPER_LOOPER_RELEASE:
        if (!isIn(m_slowSpeedIsActive)) {
            takeOverlockEvent(toUpperLooperStateChangedId);
        }
        break;
    default:
        // The speed parameters re-command nothing here (only 307 does, above).
        break;
    }
}

// Start and run sets change together: to the slow-motion sets on entering kFrontCoverIsOpen, back
// to the sewing sets on leaving it.
void CUpperShaftOverlockFrontCoverManager::useConditionSets(const char* name)
{
    setStartCondition(name);
    setRunCondition(name);
}

void CUpperShaftOverlockFrontCoverManager::turnOnceSlowly()
{
    // Its stop result is newer than the last move: the base still reports it.
    sendMsgUMSMoveToWindow(kNeedleStopTop, false, 1, 1, COverlockState::kSlowSpeed);
}

void CUpperShaftOverlockFrontCoverManager::switchPumpOn()
{
    // The output is inverted: 0 runs the pump. The flag is kept even without an output.
    m_pumpRunning = true;
    if (m_pump != nullptr) {
        m_pump->write(0);
    }
}

void CUpperShaftOverlockFrontCoverManager::switchPumpOff()
{
    // endThreading() calls this and the exit of kAirThreaderIsRunning calls it again; the flag
    // makes the second call write nothing.
    if (!m_pumpRunning) {
        return;
    }
    m_pumpRunning = false;
    if (m_pump != nullptr) {
        m_pump->write(1);
    }
}

void CUpperShaftOverlockFrontCoverManager::traceInfo(const char* line)
{
    TCSI::trace(TCSI::Channel::USC, TCSI::kInfo, TCSI::kDefault, line);
}

}  // namespace USC
