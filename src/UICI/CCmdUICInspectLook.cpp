/*
 * Gives the look question its one script attribute, stored in the base's name field.
 */
#include "UICI/CCmdUICInspectLook.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UICI {

void CCmdUICInspectLook::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Name", m_name));
}

}  // namespace UICI
