/*
 * Defines the message class and streams its single field under the name "Mode", which identifies
 * the value to the context.
 */
#include "TTAI/CMsgTTASetApparatusMode.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TTAI::CMsgTTASetApparatusMode, "CMsgTTASetApparatusMode", 8);

namespace TTAI {

void CMsgTTASetApparatusMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Mode", m_mode));
}

}  // namespace TTAI
