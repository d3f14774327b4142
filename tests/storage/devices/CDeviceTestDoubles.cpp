#include "CDeviceTestDoubles.h"

#include "SDDI/CDeviceEnumerator.h"

#include <utility>

namespace devicetest {

CTestProvider::CTestProvider(CStateRecorder& states, std::string name, bool available)
    : m_states(states), m_name(std::move(name)), m_available(available), m_root(makeTree("root", {entry("a")}))
{
}

void CTestProvider::changeCatalogEntry(const PCC::CCatalogEntryRef& entry,
                                       const SDDI::CCountedParamSetRef& /*properties*/, bool /*deleteFile*/,
                                       SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider changeCatalogEntry " + entry->getNodeName());
    cb->logicDeviceReceiveEntry(entry);
}

void CTestProvider::createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                                const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note(std::string("provider createEntry ") + name);
    if (m_failCreate || folder.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(folder->getNodeFactory()->createEntry(name, properties.get()));
}

void CTestProvider::createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note(std::string("provider createFolder ") + name);
    cb->logicDeviceReceiveFolder(parent->getNodeFactory()->createFolder(name));
}

void CTestProvider::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note(std::string("provider deleteEntry ") + name);
    if (folder->getNodeFactory()->removeEntry(name)) {
        cb->logicDeviceSuccess();
    } else {
        cb->logicDeviceError();
    }
}

void CTestProvider::deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note(std::string("provider deleteFolder ") + name);
    if (parent->getNodeFactory()->removeFolder(name)) {
        cb->logicDeviceReceiveFolder(parent);
    } else {
        cb->logicDeviceError();
    }
}

void CTestProvider::makeUniqueName(const PCC::CCatalogNodeRef& /*node*/, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider makeUniqueName");
    cb->logicDeviceReceiveEntryName("unique1");
}

void CTestProvider::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider openCatalog");
    cb->logicDeviceReceiveFolder(m_root);
}

void CTestProvider::openCatalogPF(PARI::IParameterSet* /*filter*/, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider openCatalogPF");
    cb->logicDeviceReceiveFolder(m_root);
}

void CTestProvider::openReader(const PCC::CCatalogEntryRef& /*entry*/, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider openReader");
    cb->logicDeviceError();
}

void CTestProvider::openWriter(const PCC::CCatalogEntryRef& /*entry*/, SDDI::ILogicDeviceClientCB* cb)
{
    m_states.note("provider openWriter");
    cb->logicDeviceError();
}

void CNotingClient::logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder)
{
    note("changed " + (folder.isNull() ? std::string("(null)") : folder->getNodeName()));
}

void CNotingClient::logicDeviceError()
{
    note("error");
}

void CNotingClient::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    note("entry " + (entry.isNull() ? std::string("(null)") : entry->getNodeName()));
}

void CNotingClient::logicDeviceReceiveEntryName(const std::string& name)
{
    note("name " + name);
}

void CNotingClient::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    note("folder " + (folder.isNull() ? std::string("(null)") : folder->getNodeName()));
}

void CNotingClient::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& /*reader*/)
{
    note("reader");
}

void CNotingClient::logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/)
{
    note("writer");
}

void CNotingClient::logicDeviceSuccess()
{
    note("success");
}

void CNotingSubscriber::deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices)
{
    std::string names;
    while (devices->hasMore()) {
        names += (names.empty() ? "" : ",") + devices->next()->getName();
    }
    note("current [" + names + "]");
}

void CNotingSubscriber::deviceNotificationOnActivated(SDDI::ILogicDevice* device)
{
    note("activated " + device->getName());
}

void CNotingSubscriber::deviceNotificationOnPassivated(SDDI::ILogicDevice* device)
{
    note("passivated " + device->getName());
}

void CNotingSubscriber::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    m_device = device;
    note("device " + (device != nullptr ? device->getName() : std::string("null")));
}

}  // namespace devicetest
