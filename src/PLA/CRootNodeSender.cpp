#include "PLA/CRootNodeSender.h"

#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDeviceClientCB.h"

#include <algorithm>
#include <cctype>

namespace PLA {

namespace {

std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

CRootNodeSender::CRootNodeSender(const PCC::IChildNodeFactory::Children& nodes, SDDI::ILogicDeviceClientCB* cb,
                                 const std::string& deviceName)
    : m_deviceName(upperCase(deviceName)), m_cb(cb)
{
    for (PCC::CCatalogNode* node : nodes) {
        if (m_found) {
            break;
        }
        if (node != nullptr && node->getRefCount() != 0) {
            node->accept(*this);
        }
    }
    if (!m_found && m_cb != nullptr) {
        m_cb->logicDeviceError();
    }
}

void CRootNodeSender::visitEntry(const PCC::CCatalogEntryRef& /*entry*/)
{
}

void CRootNodeSender::visitFolder(const PCC::CCatalogFolderRef& folder)
{
    if (m_found || folder.isNull() || upperCase(folder->getNodeName()) != m_deviceName) {
        return;
    }
    m_found = true;
    if (m_cb != nullptr) {
        m_cb->logicDeviceReceiveFolder(folder);
    }
}

}  // namespace PLA
