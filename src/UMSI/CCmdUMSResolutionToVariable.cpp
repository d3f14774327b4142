/*
 * Copies the encoder size into the named session variable and ends within the same call; it fails
 * when the size is 0 or no variable context is available.
 */
#include "UMSI/CCmdUMSResolutionToVariable.h"

#include "UMSI/IWindowData.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

void CCmdUMSResolutionToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdUMSResolutionToVariable::doExecute()
{
    const std::int32_t size = IWindowData::encoderSize();
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(true) : nullptr;
    if (size == 0 || variables == nullptr) {
        notifyFailed();
        return;
    }
    // A double represents every 32-bit integer exactly, so the conversion loses nothing.
    variables->setVariable(m_variable, static_cast<double>(size));
    notifySuccessful();
}

}  // namespace UMSI
