/*
 * Sends a message without content; its arrival is the whole request, so no member is set before
 * sending and none is streamed.
 */
#include "SWCI/CMsgSWCSaveStitchSettings.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCSaveStitchSettings, "CMsgSWCSaveStitchSettings", 8);

namespace SWCI {

std::uint32_t CMsgSWCSaveStitchSettings::CMsgSWCSaveStitchSettingsSender::sendMsgSWCSaveStitchSettings()
{
    auto* message = new CMsgSWCSaveStitchSettings();
    return send(message);
}

void CMsgSWCSaveStitchSettings::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
