#include "PLA/CXMLFileDevice.h"

#include "PLA/CXMLFileDeviceReader.h"
#include "PLA/CXMLFileNodeFactory.h"
#include "PLA/UniqueNames.h"
#include "SDDI/CatalogServices.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "FSAI/IAbstractFactory.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>

namespace PLA {

namespace {

constexpr const char* kCXMLFileDeviceSource = "CXMLFileDevice";

bool acceptName(const std::string& device, const char* name, const char* request)
{
    if (name != nullptr && SDDI::isPlainNodeName(name)) {
        return true;
    }
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                device + ": " + request + " refused, not a plain name: \"" + (name != nullptr ? name : "") + "\"");
    return false;
}

}  // namespace

CXMLFileDevice::CXMLFileDevice(std::string deviceName)
    : m_deviceName(std::move(deviceName)), m_propertySet(new SDDI::CCountedParamSet())
{
}

CXMLFileDevice::~CXMLFileDevice() = default;

void CXMLFileDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                                        bool deleteFile, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 44)) {
        return;
    }
    const PCC::CCatalogEntryRef changed = entry.isNull() ? entry : SDDI::applyEntryChange(entry, properties);
    bool done = !changed.isNull();
    if (done && deleteFile) {
        FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
        done = VXK_CHECK(access != nullptr, kCXMLFileDeviceSource, 51) &&
               access->deleteFile(CXMLFileDeviceReader::fileOf(m_deviceName, changed));
    }
    if (!done) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(changed);
}

void CXMLFileDevice::createEntry(const char* name, const SDDI::CCountedParamSetRef& /*properties*/,
                                 const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 64)) {
        return;
    }
    PCC::IChildNodeFactory* factory = folder.isNull() ? nullptr : folder->getNodeFactory();
    const PCC::CCatalogEntryRef entry = factory != nullptr && acceptName(m_deviceName, name, "createEntry")
                                            ? factory->createEntry(name)
                                            : PCC::CCatalogEntryRef();
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(entry);
}

void CXMLFileDevice::createFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 81)) {
        cb->logicDeviceError();
    }
}

void CXMLFileDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 89)) {
        return;
    }
    PCC::IChildNodeFactory* factory = folder.isNull() ? nullptr : folder->getNodeFactory();
    if (factory == nullptr || !acceptName(m_deviceName, name, "deleteEntry") || !factory->removeEntry(name)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceSuccess();
}

void CXMLFileDevice::deleteFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 103)) {
        cb->logicDeviceError();
    }
}

void CXMLFileDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 110)) {
        return;
    }
    PCC::IChildNodeFactory* factory = node.isNull() ? nullptr : node->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCXMLFileDeviceSource, 114)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntryName(UniqueNames::nextName("", UniqueNames::largestLeadingNumber(*factory), ""));
}

void CXMLFileDevice::answerCatalog(const SDDI::CCountedParamSetRef& filter, SDDI::ILogicDeviceClientCB* cb)
{
    auto* factory = new CXMLFileNodeFactory(m_deviceName, filter);
    cb->logicDeviceReceiveFolder(PCC::CCatalogFolderRef(new PCC::CCatalogFolder(m_deviceName, nullptr, factory)));
}

void CXMLFileDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 129)) {
        answerCatalog({}, cb);
    }
}

void CXMLFileDevice::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 136)) {
        return;
    }
    if (filter != nullptr) {
        m_propertySet->assign(*filter);
    }
    answerCatalog(m_propertySet, cb);
}

void CXMLFileDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 147)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CXMLFileDeviceReader("", entry)));
}

void CXMLFileDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCXMLFileDeviceSource, 159)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveWriter(SDDI::CDeviceCatalogWriterRef(new CXMLFileDeviceWriter(m_deviceName, entry)));
}

}  // namespace PLA
