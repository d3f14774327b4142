/*
 * Defines the message class and streams the ID, which tells the receiver whose pedal it was, as
 * the sole attribute.
 */
#include "WFCI/CMsgWFCNewFootControlPedalPressed.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(WFCI::CMsgWFCNewFootControlPedalPressed, "CMsgWFCNewFootControlPedalPressed", 8);

namespace WFCI {

void CMsgWFCNewFootControlPedalPressed::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ID", m_id));
}

}  // namespace WFCI
