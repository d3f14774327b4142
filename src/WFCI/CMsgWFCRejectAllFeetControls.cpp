/*
 * Defines the request's message class; describe() streams nothing, since the message's arrival
 * says everything.
 */
#include "WFCI/CMsgWFCRejectAllFeetControls.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(WFCI::CMsgWFCRejectAllFeetControls, "CMsgWFCRejectAllFeetControls", 8);

namespace WFCI {

void CMsgWFCRejectAllFeetControls::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace WFCI
