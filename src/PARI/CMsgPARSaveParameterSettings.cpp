#include "PARI/CMsgPARSaveParameterSettings.h"

MSGI_DEFINE_MESSAGE_CLASS(PARI::CMsgPARSaveParameterSettings, "CMsgPARSaveParameterSettings", 8);

namespace PARI {

std::int32_t CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender::sendMsgPARSaveParameterSettings()
{
    if (getClassPool().getFreeCount() == 0) {
        return -1;
    }
    return static_cast<std::int32_t>(send(new CMsgPARSaveParameterSettings()));
}

void CMsgPARSaveParameterSettings::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace PARI
