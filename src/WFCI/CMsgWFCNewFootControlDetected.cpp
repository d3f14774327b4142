/*
 * Defines the message class and streams its one field, the foot control's ID, under the attribute
 * name "ID".
 */
#include "WFCI/CMsgWFCNewFootControlDetected.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(WFCI::CMsgWFCNewFootControlDetected, "CMsgWFCNewFootControlDetected", 8);

namespace WFCI {

void CMsgWFCNewFootControlDetected::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ID", m_id));
}

}  // namespace WFCI
