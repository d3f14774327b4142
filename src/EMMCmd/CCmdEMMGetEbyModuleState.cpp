/*
 * Reads the one attribute into a protected member, which derived classes can use when they execute
 * the command.
 */
#include "EMMCmd/CCmdEMMGetEbyModuleState.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMGetEbyModuleState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("PublishStatus", m_publishStatus));
}

}  // namespace EMMCmd
