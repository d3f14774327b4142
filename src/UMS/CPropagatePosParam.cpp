#include "UMS/CPropagatePosParam.h"

#include "UMS/CWindowEncoderManager.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UMS {

namespace {

constexpr const char* kPositionInputName = "eDI_AbsoluteMachinePosition";

}  // namespace

CPropagatePosParam::CPropagatePosParam(CWindowEncoderManager& manager)
    : m_positionObservable("Position (deg)", TCSI::Channel::UMS, 0.0F), m_manager(manager)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points != nullptr && points->existsIOPoint(kPositionInputName)) {
        m_positionInput = IOPI::toDigitalInput(points->getIOPoint(kPositionInputName));
        if (m_positionInput != nullptr && !(m_positionInput->isAvailable() && m_positionInput->open())) {
            m_positionInput = nullptr;
        }
    }
    propagate();
    m_force = false;
}

CPropagatePosParam::~CPropagatePosParam()
{
    stopTimer();
}

void CPropagatePosParam::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    if (message.getState() == 1) {
        stopTimer();
    } else if (!isTimerRunning() && !startTimerOnBeat(kPeriodMs)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                    "CPropagatePosParam: no timer: the shaft's position is not published");
    }
}

void CPropagatePosParam::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    propagate();
}

void CPropagatePosParam::propagate()
{
    std::uint32_t position = 0;
    if (m_manager.readPosition(position) && (position != m_lastPosition || m_force)) {
        m_lastDegrees = static_cast<float>(position) / static_cast<float>(m_manager.getEncoderSize()) * 360.0F;
        m_positionObservable.setValue(m_lastDegrees);
        sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(kPositionId, new PARI::CVariant(m_lastDegrees))));
        m_lastPosition = position;
    }
    std::int32_t value = 0;
    if (m_positionInput == nullptr || !m_positionInput->read(value)) {
        return;
    }
    publishBit(kBit1Id, (value & 1) != 0, m_lastBit1);
    publishBit(kBit2Id, (value & 2) != 0, m_lastBit2);
}

void CPropagatePosParam::publishBit(std::uint16_t id, bool bit, bool& last)
{
    if (bit != last || m_force) {
        sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(id, new PARI::CVariant(bit), new PARI::CVariant(false), new PARI::CVariant(true))));
        last = bit;
    }
}

}  // namespace UMS
