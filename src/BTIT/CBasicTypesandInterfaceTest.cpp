#include "BTIT/CBasicTypesandInterfaceTest.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace BTIT {

void CBasicTypesandInterfaceTest::describe(SERI::ISerContext& context)
{
    // One description for both directions: whatever was read (or is
    // written) goes back into the fixed-point value.
    double pi = m_pi.toDouble();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Pi", pi));
    m_pi = BTI::CFixedPoint<20, 11>::fromDouble(pi);
}

}  // namespace BTIT
