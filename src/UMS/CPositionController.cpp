#include "UMS/CPositionController.h"

#include "UMS/CBlockingController.h"
#include "UMS/CDisableStartManager.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CSpeedDistanceManager.h"
#include "UMS/CUSSControl.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMS/IDriveCommand.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace UMS {

namespace {

constexpr const char* kCPositionControllerSource = "CPositionController";
constexpr const char* kSpeedInputNamePositionController = "diSpeed2";

TCSI::CTraceChannel g_channelPositionController("UMS_CPositionControl", TCSI::kWarning);

void traceErrorPositionController(const std::string& text)
{
    TCSI::trace(g_channelPositionController, TCSI::kError, TCSI::kDefault, text);
}

// The smaller of a signed speed and an unsigned limit.
std::int32_t lowerTo(std::int32_t speed, std::uint32_t limit)
{
    return limit < static_cast<std::uint32_t>(CPositionController::kUnlimited)
               ? std::min(speed, static_cast<std::int32_t>(limit))
               : speed;
}

}  // namespace

CPositionController::CPositionController(OMThread* thread)
    : OMReactive(thread),
      m_disableStart(std::make_unique<CDisableStartManager>()),
      m_startVote(std::make_unique<CImmediatelyBeforeStartControl>(*this)),
      m_speedDistance(std::make_unique<CSpeedDistanceManager>()),
      m_paramSet(std::make_unique<PARI::CPublicParamSetPacker>(kParamSetName)),
      m_blocking(std::make_unique<CBlockingController>(thread)),
      m_waitForCommand(*this, getRootState(), "waitForCommand", CPositionControllerState::kWaitForCommand),
      m_waitForImmediatelyBeforeStart(*this, getRootState(), "waitForImmediatelyBeforeStart",
                                      CPositionControllerState::kWaitForImmediatelyBeforeStart),
      m_waitForMinTimeMgr(*this, getRootState(), "waitForMinTimeMgr", CPositionControllerState::kWaitForMinTimeMgr),
      m_moving(*this, getRootState(), "moving", CPositionControllerState::kMoving, OMStateKind::Or),
      m_waitForWindowReached(*this, m_moving, "waitForWindowReached", CPositionControllerState::kWaitForWindowReached),
      m_exception(*this, m_moving, "exception", CPositionControllerState::kException)
{
    getRootState().setDefault(m_waitForCommand);
    m_moving.setDefault(m_waitForWindowReached);
    m_startAcceptEvent.setDeleteAfterConsume(false);
    m_startRefuseEvent.setDeleteAfterConsume(false);
}

CPositionController::~CPositionController()
{
    stopDispatching();
    // The consumer calls back into the controller: it goes first.
    m_consumer.reset();
    if (m_ussControl != nullptr) {
        CCVI::CMsgCCVLimit::CLimitManager& limits = CCVI::CMsgCCVLimit::CLimitManager::getInstance();
        limits.registerReceiver(static_cast<CCVI::CMsgCCVLimit::CMsgCCVLimitReceiver*>(this), false, kSpeedLimitName);
        limits.registerReceiver(static_cast<CCVI::CMsgCCVLimit::CMsgCCVLimitReceiver*>(this), false,
                                kAccelerationLimitName);
    }
    if (m_targetWindow != nullptr) {
        m_targetWindow->removeReceiver(this);
    }
}

void CPositionController::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ExceptionSpeed", m_exceptionSpeed, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("MinTimeAcc", m_minTimeAcc, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StopAfterOneRotation", m_stopAfterOneRotation, false));
    SERI::CComplexAttribute blocking("BlockingController", *m_blocking);
    context.streamComplexAttribute(blocking);
    SERI::CComplexAttribute speedDistance("SpeedDistanceManager", *m_speedDistance);
    context.streamComplexAttribute(speedDistance);
}

void CPositionController::setRelations(IDriveCommand* drive, CMinTimeManager* minTimes)
{
    m_drive = drive;
    m_minTimes = minTimes;
}

bool CPositionController::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceErrorPositionController(std::string("Configuration \"") + kClassName +
                                     "\" could not be read: the defaults stay");
    }
    const bool published = m_paramSet->loadAndPublish();
    if (!published) {
        traceErrorPositionController(std::string("Parameter set \"") + kParamSetName + "\" could not be read");
    }
    return loaded && published;
}

void CPositionController::initialize(SYMI::CTokenRef token)
{
    m_consumer = std::make_unique<CExceptionConsumer>(*this, m_exceptionSpeed, getThread(), getWindowEncoderManager());
    m_consumer->registerHandler(token);
    VXK_CHECK(m_blocking->startController(), kCPositionControllerSource, 284);
    m_ussControl = std::make_unique<CUSSControl>();
    CCVI::CMsgCCVLimit::CLimitManager& limits = CCVI::CMsgCCVLimit::CLimitManager::getInstance();
    limits.registerReceiver(static_cast<CCVI::CMsgCCVLimit::CMsgCCVLimitReceiver*>(this), true, kSpeedLimitName);
    limits.registerReceiver(static_cast<CCVI::CMsgCCVLimit::CMsgCCVLimitReceiver*>(this), true, kAccelerationLimitName);
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points != nullptr && points->existsIOPoint(kSpeedInputNamePositionController)) {
        m_speedInput = IOPI::toDigitalInput(points->getIOPoint(kSpeedInputNamePositionController));
    }
    if (m_speedInput == nullptr || !m_speedInput->isAvailable() || !m_speedInput->open()) {
        // As the drive does: a data directory without the emulated points
        // still starts; every approach then counts as too fast.
        traceErrorPositionController(std::string("CPositionController: \"") + kSpeedInputNamePositionController +
                                     "\" is missing: the shaft speed cannot be measured");
        m_speedInput = nullptr;
    }
    m_limitSpeed = limits.getLimitAsInt(kSpeedLimitName, true);
    m_limitAcceleration = limits.getLimitAsInt(kAccelerationLimitName, true);
    (void)token;
}

bool CPositionController::startController()
{
    const bool onMainThread = getThread() == OMThread::getMainThread();
    VXK_CHECK(!onMainThread, kCPositionControllerSource, 283);
    if (onMainThread) {
        return false;
    }
    sendDriveState(0);
    return startBehavior();
}

bool CPositionController::isInState(CPositionControllerState::EId state) const
{
    switch (state) {
    case CPositionControllerState::kWaitForCommand:
        return isIn(m_waitForCommand);
    case CPositionControllerState::kWaitForImmediatelyBeforeStart:
        return isIn(m_waitForImmediatelyBeforeStart);
    case CPositionControllerState::kWaitForMinTimeMgr:
        return isIn(m_waitForMinTimeMgr);
    case CPositionControllerState::kMoving:
        return isIn(m_moving);
    case CPositionControllerState::kWaitForWindowReached:
        return isIn(m_waitForWindowReached);
    case CPositionControllerState::kException:
        return isIn(m_exception);
    }
    return false;
}

void CPositionController::take(EPositionControllerEventId id)
{
    OMEvent event(id);
    takeTrigger(event);
}

void CPositionController::onStartAccept()
{
    gen(&m_startAcceptEvent);
}

void CPositionController::onStartRefuse()
{
    gen(&m_startRefuseEvent);
}

void CPositionController::onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message)
{
    m_pending.direction = message.getDirection();
    m_pending.id = static_cast<std::int32_t>(message.getSequenceNumber());
    m_pending.acceleration = 0;
    m_pending.speed = message.getSpeed();
    m_pending.rotations = static_cast<std::int32_t>(message.getRotations());
    m_pending.softStop = message.getSoftStop();
    m_pending.windowName = message.getWindowName();
    take(toUMSreceivedNewCommandId);
}

void CPositionController::onMsgCCVLimit(const CCVI::CMsgCCVLimit& message)
{
    if (!message.isSet()) {
        return;
    }
    if (message.getLimitName() == kSpeedLimitName) {
        m_limitSpeed = CCVI::CMsgCCVLimit::toInt(message.getValue());
        reapplyLimits();
    } else if (message.getLimitName() == kAccelerationLimitName) {
        m_limitAcceleration = CCVI::CMsgCCVLimit::toInt(message.getValue());
    }
}

void CPositionController::onWindowReached(const std::string& name, bool inWindow, std::int32_t /*direction*/,
                                          std::uint32_t /*windowTimeUs*/, const void* /*clientData*/)
{
    if (m_targetWindow == nullptr || name != m_targetWindow->getWindowName()) {
        return;
    }
    if (inWindow) {
        if (m_current.rotations == 0) {
            if (isApproachSlowEnough()) {
                take(toUMSwindowReachedId);
            } else {
                applySpeed();
                if (m_stopAfterOneRotation) {
                    m_current.rotations = -1;
                }
            }
        } else if (m_current.rotations < 0) {
            take(toUMSwindowReachedId);
        }
    } else if (m_current.rotations > 0) {
        --m_current.rotations;
        if (m_current.rotations == 0) {
            applySpeed();
        }
    }
}

void CPositionController::setMaxSpeedLimit(std::int32_t rpm, bool useBrake)
{
    m_minTimeLimit = rpm;
    std::int32_t parameter = 0;
    if (PARI::getLongParameterValue(kSpeedLimitParamId, parameter) &&
        static_cast<std::uint32_t>(parameter) < static_cast<std::uint32_t>(m_minTimeLimit)) {
        m_minTimeLimit = parameter;
    }
    m_useBrake = useBrake;
    reapplyLimits();
}

bool CPositionController::prepareCommand()
{
    m_unknownTarget = false;
    if (m_current.windowName == kStopName) {
        if (m_current.direction == 0) {
            m_current.direction = 1;
        }
        return false;
    }
    if (m_current.windowName.empty()) {
        m_current.acceleration = m_current.rotations;
        m_current.rotations = kUnlimited;
        m_current.softStop = false;
        if (m_current.direction == 0) {
            m_current.direction = 1;
        }
        return true;
    }
    VXK_CHECK(m_targetWindow == nullptr, kCPositionControllerSource, 705);
    m_targetWindow = registerWindow(m_current.windowName, true, false, nullptr);
    m_current.acceleration = 0;
    if (m_targetWindow == nullptr) {
        m_unknownTarget = true;
        return false;
    }
    const bool inWindow = m_targetWindow->isInWindow();
    if (m_current.direction == 0) {
        if (inWindow) {
            return false;
        }
        m_current.direction = shortestDirection();
        return true;
    }
    if (m_current.rotations == 0) {
        m_current.rotations = -1;
        return !inWindow;
    }
    m_current.rotations = m_current.rotations - 1;
    return true;
}

std::int32_t CPositionController::shortestDirection()
{
    CWindowEncoderManager* windows = getWindowEncoderManager();
    std::uint32_t position = 0;
    if (windows == nullptr || m_targetWindow == nullptr || !windows->readPosition(position)) {
        return 0;
    }
    const auto size = static_cast<std::int64_t>(windows->getEncoderSize());
    const auto pos = static_cast<std::int64_t>(position);
    const std::int64_t forward = std::abs((static_cast<std::int64_t>(m_targetWindow->getStart()) - pos) % size);
    const std::int64_t backward = std::abs((pos - static_cast<std::int64_t>(m_targetWindow->getStop())) % size);
    return backward >= forward ? 1 : -1;
}

bool CPositionController::takeCommand()
{
    m_current = m_pending;
    if (m_disableStart->isStartDisabled()) {
        sendResult(m_current, -1, 4);
        m_disableStart->clearStartInProgress();
        return false;
    }
    if (!prepareCommand()) {
        unregisterTarget();
        if (m_unknownTarget) {
            sendResult(m_current, -1, 4);
        } else {
            requestClock(m_current.softStop);
            releaseClock();
            sendResult(m_current, 0, m_current.softStop ? 5 : 0);
        }
        m_disableStart->clearStartInProgress();
        return false;
    }
    if (!requestClockOk(m_current.softStop)) {
        unregisterTarget();
        m_disableStart->clearStartInProgress();
        sendResult(m_current, -1, 5);
        return false;
    }
    if (m_consumer != nullptr && !m_consumer->isConditionSetOk()) {
        m_blocking->raiseBlocked();
        unregisterTarget();
        m_disableStart->clearStartInProgress();
        sendResult(m_current, -1, 6);
        m_current.softStop = false;
        releaseClock();
        return false;
    }
    return true;
}

std::int32_t CPositionController::limitedSpeed(bool withStartLimits) const
{
    // Signed compares, as the limits are signed.
    auto speed = static_cast<std::int32_t>(m_moveSpeed);
    if (withStartLimits && m_targetWindow != nullptr && m_current.rotations == 0) {
        speed = lowerTo(speed, m_speedDistance->getMaxSpeedForLength(m_targetWindow->getLength()));
    }
    speed = std::min(speed, m_minTimeLimit);
    speed = std::min(speed, m_limitSpeed);
    if (m_consumer != nullptr && m_consumer->isWaitingForPosition()) {
        speed = lowerTo(speed, m_exceptionSpeed);
    }
    return speed;
}

std::int32_t CPositionController::rampStep(std::int32_t acceleration, std::int32_t speed) const
{
    const std::uint32_t reference = m_drive != nullptr ? m_drive->getReferenceSpeed() : 0;
    if (reference < static_cast<std::uint32_t>(speed) && m_limitAcceleration < kAccelerationThreshold &&
        (acceleration <= 1 || acceleration > m_limitAcceleration)) {
        return m_limitAcceleration;
    }
    return acceleration;
}

void CPositionController::command(std::int32_t speed, std::int32_t acceleration)
{
    if (CWindowEncoderManager* windows = getWindowEncoderManager()) {
        windows->setCommandedSpeed(m_sign * speed);
    }
    m_blocking->setCommandedSpeed(speed);
    if (m_drive != nullptr) {
        m_drive->setDriveCommand(m_sign * speed, acceleration);
    }
}

void CPositionController::applySpeed()
{
    m_moveSpeed = m_current.speed;
    m_sign = m_current.direction == -1 ? -1 : 1;
    const std::int32_t speed = limitedSpeed(true);
    command(speed, rampStep(m_current.acceleration, speed));
}

void CPositionController::reapplyLimits()
{
    if (m_moveSpeed == 0) {
        return;
    }
    const std::int32_t speed = limitedSpeed(true);
    const std::uint32_t reference = m_drive != nullptr ? m_drive->getReferenceSpeed() : 0;
    std::int32_t acceleration = 0;
    if (reference < static_cast<std::uint32_t>(speed)) {
        acceleration = rampStep(static_cast<std::int32_t>(m_minTimeAcc), speed);
    } else {
        acceleration = m_useBrake ? 0 : 1;
    }
    command(speed, acceleration);
}

bool CPositionController::isApproachSlowEnough()
{
    std::int32_t measured = kUnlimited;
    if (m_speedInput != nullptr && !m_speedInput->read(measured)) {
        measured = kUnlimited;
    }
    CWindowEncoderManager* windows = getWindowEncoderManager();
    std::uint32_t position = 0;
    if (windows == nullptr || m_targetWindow == nullptr) {
        return false;
    }
    windows->readPosition(position);
    const std::int32_t turning = windows->getDirection();
    const std::uint32_t size = windows->getEncoderSize();
    const std::uint32_t start = m_targetWindow->getStart();
    const std::uint32_t stopInTurn = m_targetWindow->getStop();
    std::uint32_t stop = stopInTurn;
    if (stop < start) {
        stop += size;
    }
    std::uint32_t distance = 0;
    if (stop - start == size - 1) {
        distance = size;
    } else if (turning == -1) {
        distance = position + (position < start ? size : 0) - start;
    } else {
        // Forwards to the window's end within one turn: in a window over the
        // zero mark the shaft past the mark is as near its end as its Stop
        // says, not a turn further.
        distance = stopInTurn + (stopInTurn < position ? size : 0) - position;
    }
    if (distance > size) {
        traceErrorPositionController("distance calculation wrong!!!");
    }
    const std::uint32_t allowed = m_speedDistance->getMaxSpeedForLength(distance);
    return static_cast<std::uint32_t>(measured) <= allowed + allowed / 10;
}

void CPositionController::sendResult(const SCommand& command, std::int32_t state, std::int32_t reason)
{
    sendMsgUMSResult(command.id, state, static_cast<std::uint32_t>(command.rotations), reason);
}

void CPositionController::unregisterTarget()
{
    if (m_targetWindow != nullptr) {
        registerAt(m_targetWindow, false, false, nullptr);
        m_targetWindow = nullptr;
    }
}

void CPositionController::requestClock(bool keep)
{
    requestClockOk(keep);
}

bool CPositionController::requestClockOk(bool keep)
{
    return m_ussControl != nullptr && m_ussControl->requestClock(keep);
}

void CPositionController::releaseClock()
{
    if (m_ussControl != nullptr) {
        m_ussControl->releaseClock();
    }
}

void CPositionController::finishMove()
{
    m_current.speed = 0;
    applySpeed();
    unregisterTarget();
    if (m_unknownTarget) {
        sendResult(m_current, -1, 4);
    } else {
        sendResult(m_current, 0, m_current.softStop ? 5 : 0);
    }
    releaseClock();
}

void CPositionController::stopAfterException()
{
    m_current.speed = 0;
    applySpeed();
    m_current.softStop = false;
    requestClock(false);
    unregisterTarget();
    sendResult(m_current, -1, 6);
    releaseClock();
}

void CPositionController::startMove()
{
    applySpeed();
    sendResult(m_current, 1, 0);
}

void CPositionController::refuseStart()
{
    unregisterTarget();
    sendResult(m_current, -1, 4);
    releaseClock();
}

void CPositionController::startException()
{
    m_moveSpeed = m_exceptionSpeed;
    m_current.speed = m_exceptionSpeed;
    const auto speed = static_cast<std::int32_t>(std::min<std::uint32_t>(m_exceptionSpeed, kUnlimited));
    if (CWindowEncoderManager* windows = getWindowEncoderManager()) {
        windows->setCommandedSpeed(speed);
    }
    m_blocking->setCommandedSpeed(speed);
    if (m_drive != nullptr) {
        m_drive->setDriveCommand(m_sign * speed, 0);
    }
}

bool CPositionController::replaceCommandWhileStarting()
{
    unregisterTarget();
    sendResult(m_current, -1, 3);
    m_current = m_pending;
    const bool run = prepareCommand();
    if (run) {
        requestClock(m_current.softStop);
    } else {
        releaseClock();
    }
    return run;
}

bool CPositionController::replaceCommandWhileMoving()
{
    unregisterTarget();
    sendResult(m_current, -1, 3);
    m_current = m_pending;
    bool run = prepareCommand();
    if (run) {
        applySpeed();
        sendResult(m_current, 1, 0);
    } else if (m_targetWindow != nullptr) {
        // Already in the target window: stop here when slow enough, else
        // come round once more.
        if (isApproachSlowEnough()) {
            unregisterTarget();
        } else {
            sendResult(m_current, 1, 0);
            applySpeed();
            run = true;
        }
    }
    requestClock(m_current.softStop);
    if (!run) {
        releaseClock();
    }
    return run;
}

void CPositionController::replaceCommandInException()
{
    unregisterTarget();
    sendResult(m_current, -1, 3);
    m_current = m_pending;
}

void CPositionController::askBeforeStart()
{
    m_startVote->askBeforeStart();
}

void CPositionController::wantStart()
{
    if (m_minTimes != nullptr) {
        m_minTimes->wantStart();
    }
}

void CPositionController::cancelStart()
{
    if (m_minTimes != nullptr) {
        m_minTimes->cancelStart();
    }
}

void CPositionController::enterWaitForCommand()
{
    m_disableStart->clearStartInProgress();
    if (m_consumer != nullptr) {
        m_consumer->deactivate();
    }
}

void CPositionController::exitWaitForCommand()
{
    if (m_consumer != nullptr) {
        m_consumer->activate();
    }
}

void CPositionController::startBlockingCheck()
{
    m_blocking->startBlockingCheck();
}

void CPositionController::stopBlockingCheck()
{
    m_blocking->stopBlockingCheck();
}

}  // namespace UMS
