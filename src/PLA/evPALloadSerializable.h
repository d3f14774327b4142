// The storage handler's request: read an object from a binary object file.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <string>

namespace SERI {
class IComplexType;
}

namespace PLA {

class evPALloadSerializable : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALloadSerializable(SERI::IComplexType* object, const std::string& fileName, const std::string& folder,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALloadSerializable"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getFileName() const { return m_fileName; }
    const std::string& getFolder() const { return m_folder; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_fileName;
    std::string m_folder;
};

}  // namespace PLA
