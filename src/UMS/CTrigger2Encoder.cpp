#include "UMS/CTrigger2Encoder.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMS {

void CTrigger2Encoder::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Trigger", m_start));
    m_stop = m_start;
}

void CTrigger2Encoder::init(CWindowEncoderManager* manager, const std::string& name)
{
    CManager2Encoder::init(manager, name);
    m_inWindow = false;
}

}  // namespace UMS
