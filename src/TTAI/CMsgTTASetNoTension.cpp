/*
 * Defines the message class; with no fields to stream, describe stays empty.
 */
#include "TTAI/CMsgTTASetNoTension.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTASetNoTension, "CMsgTTASetNoTension", 8);

namespace TTAI {

void CMsgTTASetNoTension::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace TTAI
