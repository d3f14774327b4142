/*
 * Defines the knob message and its sender, which takes the encoder code and the signed steps.
 */
#include "UICI/CMsgUICSimEncoderValueChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICSimEncoderValueChanged, "CMsgUICSimEncoderValueChanged", 8);

namespace UICI {

std::uint32_t CMsgUICSimEncoderValueChanged::CMsgUICSimEncoderValueChangedSender::sendMsgUICSimEncoderValueChanged(
    std::uint16_t code, std::int32_t value)
{
    auto* message = new CMsgUICSimEncoderValueChanged();
    message->m_code = code;
    message->m_value = value;
    return send(message);
}

void CMsgUICSimEncoderValueChanged::describe(SERI::ISerContext& context)
{
    // The codes run from 0 to 65535, while the value may be negative: 3 and -3 are equal turns in
    // opposite directions.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("Code", m_code));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Value", m_value));
}

}  // namespace UICI
