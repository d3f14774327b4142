// The storage handler's request: load an object, from its import file when one is named.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <string>

namespace SERI {
class IComplexType;
}

namespace PLA {

class evPALLoadObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALLoadObject(SERI::IComplexType* object, const std::string& persistentClassName,
                    const std::string& importFileName, PLAI::IReceiveDataCB* callback,
                    MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALLoadObject"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const std::string& getImportFileName() const { return m_importFileName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_persistentClassName;
    std::string m_importFileName;
};

}  // namespace PLA
