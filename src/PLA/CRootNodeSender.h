// Finds a device's root folder in its top child list and answers the client with it.
#pragma once

#include "PCC/ICatalogVisitor.h"
#include "PCC/IChildNodeFactory.h"

#include <string>

namespace SDDI {
class ILogicDeviceClientCB;
}

namespace PLA {

// The constructor does the whole walk: the first folder whose name equals
// the device name in any case is answered with `logicDeviceReceiveFolder`;
// without one the answer is `logicDeviceError`.
class CRootNodeSender : public PCC::ICatalogVisitor {
public:
    CRootNodeSender(const PCC::IChildNodeFactory::Children& nodes, SDDI::ILogicDeviceClientCB* cb,
                    const std::string& deviceName);

    void visitEntry(const PCC::CCatalogEntryRef& entry) override;
    void visitFolder(const PCC::CCatalogFolderRef& folder) override;

    bool isFound() const { return m_found; }

private:
    bool m_found{false};
    std::string m_deviceName;
    SDDI::ILogicDeviceClientCB* m_cb{nullptr};
};

}  // namespace PLA
