/*
 * Defines the message class; describe streams nothing because the message has no fields.
 */
#include "TTAI/CMsgTTAResetNoTension.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAResetNoTension, "CMsgTTAResetNoTension", 8);

namespace TTAI {

void CMsgTTAResetNoTension::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace TTAI
