#include "EMMCmd/CCmdEMMMoveModuleOffset.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EMMCmd {

void CCmdEMMMoveModuleOffset::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("OffsetX", m_offsetX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("OffsetY", m_offsetY));
}

void CCmdEMMMoveModuleOffset::doExecute()
{
    if (!checkInterface()) {
        return;
    }
    switch (getInterface()->moveOffset(m_offsetX, m_offsetY)) {
    case eDone:
    case eRefused:
        endMove(false);
        break;
    case ePending:
        startTimeout(kTimeoutMs);
        break;
    default:
        break;
    }
}

}  // namespace EMMCmd
