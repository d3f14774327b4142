/*
 * Registers the message class under its name and describes no attributes, because the message
 * carries none.
 */
#include "TTAI/CMsgTTAStepperMoveToRegulatorPosition.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperMoveToRegulatorPosition, "CMsgTTAStepperMoveToRegulatorPosition", 8);

namespace TTAI {

void CMsgTTAStepperMoveToRegulatorPosition::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace TTAI
