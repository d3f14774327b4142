/*
 * Puts a level and an argument into a new message and sends it; neither is checked here, and the
 * streamed form carries neither.
 */
#include "SWCI/CMsgSWCResetStitchSettings.h"

MSGI_DEFINE_MESSAGE_CLASS(SWCI::CMsgSWCResetStitchSettings, "CMsgSWCResetStitchSettings", 8);

namespace SWCI {

std::uint32_t CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender::sendMsgSWCResetStitchSettings(
    std::int32_t level, std::int32_t argument)
{
    auto* message = new CMsgSWCResetStitchSettings();
    message->m_level = level;
    message->m_argument = argument;
    return send(message);
}

void CMsgSWCResetStitchSettings::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace SWCI
