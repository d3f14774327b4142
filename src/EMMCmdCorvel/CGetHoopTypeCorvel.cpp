#include "EMMCmdCorvel/CGetHoopTypeCorvel.h"

#include "EBYI/IEbyHoop.h"
#include "EMMCmdCorvel/ICommandCB.h"
#include "EXYI/XYCommandTolerance.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPoint.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "MSGI/CMsgRef.h"
#include "OSSI/Assert.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace EMMCmdCorvel {

namespace {

using Mm = PARI::CNullableValue<double>;
using CStateReceiver = EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver;

IOPI::IDigitalInput* findSensor()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(CGetHoopTypeCorvel::kSensorName)) {
        return nullptr;
    }
    IOPI::IDigitalInput* input = IOPI::toDigitalInput(points->getIOPoint(CGetHoopTypeCorvel::kSensorName));
    if (input != nullptr) {
        input->isAvailable();
        input->open();
    }
    return input;
}

}  // namespace

CGetHoopTypeCorvel::CGetHoopTypeCorvel(OMThread* thread, bool loadConfiguration)
    : OMReactive(thread),
      m_idle(*this, getRootState()),
      m_running(*this, getRootState()),
      m_moveDetect(*this, m_running),
      m_moveToPos(*this, m_running),
      m_move(*this, m_moveToPos),
      m_wait(*this, m_moveToPos),
      m_next(*this, m_running),
      m_moveStartPosition(*this, m_running)
{
    if (thread != nullptr && thread != OMThread::getCurrentThread()) {
        moveToThread(thread);
    }
    getRootState().setDefault(m_idle);
    m_running.setDefault(m_moveDetect);
    m_moveToPos.setDefault(m_move);
    m_moveDetect.setNext(m_moveToPos);
    m_move.setNext(m_wait);
    CStateReceiver::detach();
    m_input = findSensor();
    if (loadConfiguration) {
        PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
        if (persistence == nullptr || !persistence->loadObject(this)) {
            TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kError, TCSI::kDefault,
                        "CGetHoopTypeCorvel: the configuration could not be read");
        }
    }
    startBehavior();
}

CGetHoopTypeCorvel::~CGetHoopTypeCorvel() = default;

void CGetHoopTypeCorvel::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Range", m_range));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Resolution", m_resolution));
    SERI::CComplexCollection<std::vector<std::unique_ptr<CHoopDetectionBitPosition>>> positions("DetectionPositions",
                                                                                                m_positions, this);
    context.streamCollection(positions);
}

SERI::IComplexType* CGetHoopTypeCorvel::create(const char* className)
{
    if (className != nullptr && std::string(className) == CHoopDetectionBitPosition::kClassName) {
        return new CHoopDetectionBitPosition();
    }
    return nullptr;
}

void CGetHoopTypeCorvel::startGetHoopType()
{
    gen(new OMEvent(toStart_CGetHoopTypeCorvel_Event));
}

void CGetHoopTypeCorvel::removeCallback(ICommandCB* callback)
{
    ICommandCB* expected = callback;
    m_callback.compare_exchange_strong(expected, nullptr);
}

void CGetHoopTypeCorvel::addDetectionPosition(std::int32_t bitNumber, double positionY)
{
    m_positions.push_back(std::make_unique<CHoopDetectionBitPosition>(bitNumber, positionY));
}

void CGetHoopTypeCorvel::onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message)
{
    if (!isIn(m_running)) {
        return;
    }
    const double tolerance = EXYI::getCommandTolerance();
    // A move without X leaves the X axis alone: only the Y target counts then.
    const Mm targetX = isIn(m_moveDetect) ? Mm() : Mm(m_targetX);
    if (EXYI::isCoordinateReached(targetX, message.getPositionX(), tolerance) &&
        EXYI::isCoordinateReached(Mm(m_targetY), message.getPositionY(), tolerance)) {
        gen(new OMEvent(toPositionReached_CGetHoopTypeCorvel_Event));
    }
}

void CGetHoopTypeCorvel::beginRun()
{
    m_index = 0;
    m_resultCode = 0;
    CStateReceiver::attach();
    const MSGI::CMsgRef last = EXYI::CMsgEXYMoveStateChanged::getLatest();
    const EXYI::CMsgEXYMoveStateChanged* state = EXYI::CMsgEXYMoveStateChanged::asState(last);
    if (state != nullptr && state->isKnown()) {
        m_targetX = state->getPositionX().m_value;
        m_targetY = state->getPositionY().m_value;
    }
}

void CGetHoopTypeCorvel::endRun()
{
    CStateReceiver::detach();
    sendMsgEXYStepperStrategy(kMoveStrategy);
}

void CGetHoopTypeCorvel::sendMove(const Mm& x, double y)
{
    sendMsgEXYMoveToPositionMm(x, Mm(y), kBehaviorAtOnce);
}

void CGetHoopTypeCorvel::moveToDetection()
{
    // An empty list is a configuration the detection cannot run with.
    if (VXK_CHECK(!m_positions.empty(), "CGetHoopTypeCorvel", 526)) {
        m_targetY = m_positions.front()->getPositionY();
    }
    sendMsgEXYStepperStrategy(kMoveStrategy);
    sendMove(Mm(), m_targetY);
}

void CGetHoopTypeCorvel::moveToSample()
{
    sendMsgEXYStepperStrategy(kScanStrategy);
    if (!VXK_CHECK(m_index < m_positions.size(), "CGetHoopTypeCorvel", 198)) {
        return;
    }
    const CHoopDetectionBitPosition& position = *m_positions[m_index];
    m_bitNumber = position.getBitNumber();
    m_targetY = position.getPositionY() + m_scanOffset;
    sendMove(Mm(m_targetX), m_targetY);
}

bool CGetHoopTypeCorvel::sampleAndContinue()
{
    std::int32_t value = 0;
    if (m_input == nullptr || !m_input->read(value)) {
        value = 0;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kInfo, TCSI::kDefault,
                    "Position: " + std::to_string(m_targetY) + " BitNumber: " + std::to_string(m_bitNumber) +
                        " InputValue: " + std::to_string(value));
    }
    const bool set = value != 0;
    const auto shift = static_cast<std::uint32_t>(m_bitNumber) % 32U;
    m_resultCode = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_resultCode) |
                                             (static_cast<std::uint32_t>(set ? 1 : 0) << shift));
    return !set && m_scanOffset <= m_range / 2.0;
}

void CGetHoopTypeCorvel::moveToOrigin()
{
    m_targetX = 0.0;
    m_targetY = 0.0;
    sendMsgEXYStepperStrategy(kMoveStrategy);
    sendMove(Mm(0.0), 0.0);
}

void CGetHoopTypeCorvel::publishResult()
{
    if (EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance(); hoop != nullptr) {
        hoop->applyDetectedHoopType(static_cast<std::uint16_t>(m_resultCode & 0xFF));
        m_offsets.apply(hoop->getHardwareId());
        hoop->setPositionX(hoop->getStartPointX());
        hoop->setPositionY(hoop->getStartPointY());
    }
    if (ICommandCB* callback = m_callback.exchange(nullptr); callback != nullptr) {
        callback->onCommandDone(ICommandCB::kSucceeded);
    }
}

void CGetHoopTypeCorvel::reportTimeout()
{
    TCSI::trace(TCSI::Channel::EMMCmdCorvel, TCSI::kError, TCSI::kDefault, "Timeout: Position not Reached");
}

}  // namespace EMMCmdCorvel
