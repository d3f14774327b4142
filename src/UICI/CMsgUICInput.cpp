/*
 * Defines the input message's class under its factory name and streams its one attribute, the
 * text.
 */
#include "UICI/CMsgUICInput.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(UICI::CMsgUICInput, "CMsgUICInput", 8);

namespace UICI {

void CMsgUICInput::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Text", m_text));
}

}  // namespace UICI
