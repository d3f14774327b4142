// The storage handler's request: store an object.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <string>

namespace SERI {
class IComplexType;
}

namespace PLA {

class evPALStoreObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALStoreObject(SERI::IComplexType* object, const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                     MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALStoreObject"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_persistentClassName;
};

}  // namespace PLA
