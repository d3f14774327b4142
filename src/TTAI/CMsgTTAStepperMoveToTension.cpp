/*
 * Registers the message class and streams its single value, the thread tension, under the key
 * "ThreadTension".
 */
#include "TTAI/CMsgTTAStepperMoveToTension.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTAStepperMoveToTension, "CMsgTTAStepperMoveToTension", 8);

namespace TTAI {

void CMsgTTAStepperMoveToTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("ThreadTension", m_threadTension));
}

}  // namespace TTAI
