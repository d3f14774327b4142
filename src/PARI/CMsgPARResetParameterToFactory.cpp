#include "PARI/CMsgPARResetParameterToFactory.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(PARI::CMsgPARResetParameterToFactory, "CMsgPARResetParameterToFactory", 8);

namespace PARI {

std::uint32_t CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactorySender::sendMsgPARResetParameterToFactory(
    std::int32_t appScope)
{
    auto* message = new CMsgPARResetParameterToFactory();
    message->m_appScope = appScope;
    return send(message);
}

void CMsgPARResetParameterToFactory::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("AppScope", m_appScope));
}

}  // namespace PARI
