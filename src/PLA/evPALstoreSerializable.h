// The storage handler's request: write an object to a binary object file.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <string>

namespace SERI {
class IComplexType;
}

namespace PLA {

class evPALstoreSerializable : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALstoreSerializable(SERI::IComplexType* object, const std::string& fileName, PLAI::IReceiveDataCB* callback,
                           MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALstoreSerializable"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getFileName() const { return m_fileName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_fileName;
};

}  // namespace PLA
