// A virtual function (a key or button mapped to a machine function) that executes one in-operation of the sewing controller.
#pragma once

#include "VFM/IVirtualFunctionCB.h"

namespace SWC {

class CInOperation;

// The key-code handler keeps the delegator index in the callback's base
// (`getIndex`, `setIndex`) when it registers it.
class COperationAdapter : public VFM::IVirtualFunctionCB {
public:
    // A null operation is an assertion.
    COperationAdapter(const char* name, CInOperation* operation);

    void onVirtualFunction() override;

    const char* getName() const { return m_name; }
    CInOperation* getOperation() const { return m_operation; }

private:
    const char* m_name;
    CInOperation* m_operation;
};

}  // namespace SWC
