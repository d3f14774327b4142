#include "USPModel/CConstantOperation.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USP {

void CConstantOperation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("Value", m_value));
}

const std::string& CConstantOperation::getDescription()
{
    return setDescription("returns a constant value");
}

bool CConstantOperation::getValue(double& value)
{
    value = m_value;
    return true;
}

}  // namespace USP
