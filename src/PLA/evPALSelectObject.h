// The storage handler's request: select an object: create it through a factory and read its stored data.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <string>

namespace SERI {
class IComplexTypeFactory;
}

namespace PLA {

class evPALSelectObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALSelectObject(const std::string& persistentClassName, std::uint16_t objectId,
                      SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback,
                      MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALSelectObject"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t getObjectId() const { return m_objectId; }
    SERI::IComplexTypeFactory* getFactory() const { return m_factory; }

private:
    std::string m_persistentClassName;
    std::uint16_t m_objectId{0};
    SERI::IComplexTypeFactory* m_factory{nullptr};
};

}  // namespace PLA
