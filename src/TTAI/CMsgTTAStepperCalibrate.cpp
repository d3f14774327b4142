/*
 * Defines the message class; describe is empty because a calibration request has no parameters.
 */
#include "TTAI/CMsgTTAStepperCalibrate.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperCalibrate, "CMsgTTAStepperCalibrate", 8);

namespace TTAI {

void CMsgTTAStepperCalibrate::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace TTAI
