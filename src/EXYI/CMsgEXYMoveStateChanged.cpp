#include "EXYI/CMsgEXYMoveStateChanged.h"

#include "EXYI/XYPositionQueries.h"
#include "MSGI/CMsgTracer.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <sstream>

MSGI_DEFINE_MESSAGE_CLASS(EXYI::CMsgEXYMoveStateChanged, "CMsgEXYMoveStateChanged", 8);

namespace EXYI {

namespace {

bool matches(const PARI::CNullableValue<double>& target, const PARI::CNullableValue<double>& position,
             double resolution)
{
    return target.isNull() || (!position.isNull() && std::fabs(target.m_value - position.m_value) < resolution);
}

}  // namespace

std::uint32_t CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedSender::sendMsgEXYMoveStateChanged(
    const PARI::CNullableValue<double>& positionX, const PARI::CNullableValue<double>& positionY)
{
    auto* message = new CMsgEXYMoveStateChanged();
    message->m_positionX.m_isNull = positionX.m_isNull;
    message->m_positionX.m_value = positionX.m_value;
    message->m_positionY.m_isNull = positionY.m_isNull;
    message->m_positionY.m_value = positionY.m_value;
    return send(message);
}

bool CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::getLastPosition(double& x, double& y)
{
    const MSGI::CMsgRef latest = getLatest();
    const CMsgEXYMoveStateChanged* state = asState(latest);
    if (state == nullptr || !state->isKnown()) {
        return false;
    }
    x = state->m_positionX.m_value;
    y = state->m_positionY.m_value;
    return true;
}

MSGI::CMsgRef CMsgEXYMoveStateChanged::getLatest()
{
    return getClassChannel().getLastMessage();
}

void CMsgEXYMoveStateChanged::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionX", m_positionX));
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionY", m_positionY));
}

void CMsgEXYMoveStateChanged::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    auto line = TCSI::openTraceLine(traceChannel, TCSI::kInfo, TCSI::kOut);
    MSGI::CMsgTracer::writeSendHead(*line, *this);
    std::ostringstream text;
    text << " PositionX: ";
    if (m_positionX.isNull()) {
        text << "moving";
    } else {
        text << m_positionX.m_value << "mm";
    }
    text << " PositionY: ";
    if (m_positionY.isNull()) {
        text << "moving ";
    } else {
        text << m_positionY.m_value << "mm ";
    }
    line->writeString(text.str());
}

bool CMsgEXYMoveStateChanged::isAtPosition(const PARI::CNullableValue<double>& targetX,
                                           const PARI::CNullableValue<double>& targetY) const
{
    const PARI::CNullableValue<double> resolution = getPositionResolution();
    if (resolution.isNull()) {
        return false;
    }
    return matches(targetX, m_positionX, resolution.m_value) && matches(targetY, m_positionY, resolution.m_value);
}

}  // namespace EXYI
