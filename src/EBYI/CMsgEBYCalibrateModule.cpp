#include "EBYI/CMsgEBYCalibrateModule.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYCalibrateModule, "CMsgEBYCalibrateModule", 8);

namespace EBYI {

std::uint32_t CMsgEBYCalibrateModule::CMsgEBYCalibrateModuleSender::sendMsgEBYCalibrateModule()
{
    auto* message = new CMsgEBYCalibrateModule();
    return send(message);
}

void CMsgEBYCalibrateModule::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
