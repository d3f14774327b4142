#include "EBYI/CEBYStitchCatalog.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"

#include <cctype>
#include <vector>

namespace EBYI {

namespace {

std::string toUpper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

bool CEBYStitchCatalog::loadDesign(const std::string& path, IEBYStitchCatalog* client)
{
    bool expected = false;
    if (!m_busy.compare_exchange_strong(expected, true)) {
        return false;
    }
    m_client = client;
    const std::size_t deviceEnd = path.find('/');
    if (deviceEnd == std::string::npos) {
        m_busy.store(false);
        return false;
    }
    m_deviceName = path.substr(0, deviceEnd);
    const std::string rest = path.substr(deviceEnd + 1);
    const std::size_t folderEnd = rest.rfind('/');
    if (folderEnd == std::string::npos) {
        m_folderPath.clear();
        m_fileName = rest;
    } else {
        m_folderPath = rest.substr(0, folderEnd);
        m_fileName = rest.substr(folderEnd + 1);
    }
    m_root = m_folderPath.empty();
    m_fileName = toUpper(m_fileName);
    m_found = false;
    m_foundEntry.reset();
    m_device = nullptr;
    m_deviceMgr = SDDI::IDeviceMGR::getInstance();
    if (m_deviceMgr == nullptr) {
        m_busy.store(false);
        return false;
    }
    m_deviceMgr->getDeviceByName(m_deviceName.c_str(), this);
    return true;
}

void CEBYStitchCatalog::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    if (device == nullptr) {
        fail(kNoSuchDevice);
        return;
    }
    m_device = device;
    device->openCatalog(this);
}

void CEBYStitchCatalog::logicDeviceError()
{
    fail(kDeviceError);
}

void CEBYStitchCatalog::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    visitEntry(CEntryRef(entry.get()));
}

void CEBYStitchCatalog::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    visitFolder(CFolderRef(folder.get()));
}

void CEBYStitchCatalog::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    sendMsgEBYLoadStitchData(reader, m_foundEntry);
    IEBYStitchCatalog* const client = m_client;
    m_busy.store(false);
    if (client != nullptr) {
        client->onDesignLoaded();
    }
}

void CEBYStitchCatalog::visitEntry(const CEntryRef& entry)
{
    // Linux folders may hold several names that differ only in case: the
    // first match is the design, so the screens never load it twice.
    if (!m_folderPath.empty() || m_found || entry.isNull()) {
        return;
    }
    if (toUpper(entry->getNodeName()) != m_fileName) {
        return;
    }
    m_found = true;
    m_foundEntry.reset(const_cast<PCC::CCatalogEntry*>(entry.get()));
    if (m_device != nullptr) {
        m_device->openReader(m_foundEntry, this);
    }
}

void CEBYStitchCatalog::visitFolder(const CFolderRef& folder)
{
    if (m_folderPath.empty() && !m_root) {
        return;
    }
    if (folder.isNull()) {
        fail(kNoSuchFolder);
        return;
    }
    CFolderRef current = folder;
    if (!m_root) {
        const std::size_t end = m_folderPath.find('/');
        const std::string component = m_folderPath.substr(0, end);
        m_folderPath = end == std::string::npos ? std::string() : m_folderPath.substr(end + 1);
        if (!component.empty()) {
            const PCC::CCatalogNodeRef child = current->findChild(component);
            if (child.isNull() || child->isEntry()) {
                fail(kNoSuchFolder);
                return;
            }
            current = CFolderRef(static_cast<const PCC::CCatalogFolder*>(child.get()));
        }
    }
    m_root = false;
    if (!m_folderPath.empty()) {
        current->accept(*this);
        return;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    current->getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        child->accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
    }
    if (!m_found) {
        fail(kNoSuchEntry);
    }
}

void CEBYStitchCatalog::fail(std::int32_t code)
{
    IEBYStitchCatalog* const client = m_client;
    m_busy.store(false);
    if (client != nullptr) {
        client->onDesignLoadFailed(code);
    }
}

}  // namespace EBYI
