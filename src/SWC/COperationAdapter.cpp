/*
 * Forwards a triggered virtual function to the bound operation's `execute`; the pointer is tested
 * again there, so a null operation makes the trigger do nothing.
 */
#include "SWC/COperationAdapter.h"

#include "SWC/ControllerParts.h"

#include "TCSI/Assert.h"

namespace SWC {

COperationAdapter::COperationAdapter(const char* name, CInOperation* operation) : m_name(name), m_operation(operation)
{
    if (m_operation == nullptr) {
        ::assertionFailed("COperationAdapter", 27);
    }
}

void COperationAdapter::onVirtualFunction()
{
    if (m_operation != nullptr) {
        m_operation->execute();
    }
}

}  // namespace SWC
