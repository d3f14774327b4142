/*
 * Passes the device's answers on to the browser. Each handler takes the lock, tests the browser
 * pointer and makes its call while still holding the lock. `detach` clears the pointer under that
 * same lock, so it waits for a running handler, and later answers find null and do nothing.
 * Folders and entries are handed on as catalog node references, the other answers as they came.
 */
#include "UICUtil/CUISDClientCB.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"

namespace UICUtil {

void CUISDClientCB::logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->catalogChanged(PCC::CCatalogNodeRef(folder.get()));
    }
}

void CUISDClientCB::logicDeviceError()
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->reportError();
    }
}

void CUISDClientCB::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveEntry(PCC::CCatalogNodeRef(entry.get()));
    }
}

void CUISDClientCB::logicDeviceReceiveEntryName(const std::string& name)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveEntryName(name);
    }
}

void CUISDClientCB::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveFolder(PCC::CCatalogNodeRef(folder.get()));
    }
}

void CUISDClientCB::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveReader(reader);
    }
}

void CUISDClientCB::logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveWriter(writer);
    }
}

void CUISDClientCB::logicDeviceSuccess()
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->reportSuccess();
    }
}

void CUISDClientCB::detach()
{
    // The browser must stay alive until this returns; from then on no handler uses it.
    BTI::CMutexGuard guard(m_lock);
    m_browser = nullptr;
}

}  // namespace UICUtil
