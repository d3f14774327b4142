#include "EXYI/CMsgEXYStepperCalibrate.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EXYI::CMsgEXYStepperCalibrate, "CMsgEXYStepperCalibrate", 8);

namespace EXYI {

std::uint32_t CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateSender::sendMsgEXYStepperCalibrate()
{
    return send(new CMsgEXYStepperCalibrate());
}

void CMsgEXYStepperCalibrate::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EXYI
