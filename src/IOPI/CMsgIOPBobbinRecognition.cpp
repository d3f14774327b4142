/*
 * Defines the bobbin recognition message class and streams its one described member under the name
 * "BobbinRecognised".
 */
#include "IOPI/CMsgIOPBobbinRecognition.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(IOPI::CMsgIOPBobbinRecognition, "CMsgIOPBobbinRecognition", 8);

namespace IOPI {

void CMsgIOPBobbinRecognition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("BobbinRecognised", m_bobbinRecognised));
}

}  // namespace IOPI
