#include "PLA/CFolderBasedDevice.h"

#include "PLA/CFolderBasedDeviceReader.h"
#include "PLA/CFolderBasedNodeFactory.h"
#include "PLA/UniqueNames.h"
#include "SDDI/CatalogServices.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeValidator.h"
#include "PARI/CVariant.h"
#include "FSAI/IAbstractFactory.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>

namespace PLA {

namespace {

constexpr const char* kCFolderBasedDeviceSource = "CFolderBasedDevice";

}  // namespace

CFolderBasedDevice::CFolderBasedDevice(std::string deviceName, std::string folderPath, std::string entryNamePrefix,
                                       const PCC::IChildNodeValidator* fileFilter, std::int32_t format,
                                       CStorageHandler* storageHandler, std::int32_t maxEntries)
    : m_entryNamePrefix(std::move(entryNamePrefix)),
      m_maxEntries(maxEntries),
      m_deviceName(std::move(deviceName)),
      m_folderPath(std::move(folderPath)),
      m_format(format),
      m_propertySet(new SDDI::CCountedParamSet()),
      m_storageHandler(storageHandler),
      m_fileFilter(fileFilter)
{
}

CFolderBasedDevice::~CFolderBasedDevice() = default;

bool CFolderBasedDevice::acceptName(const char* name, const char* request) const
{
    if (name != nullptr && SDDI::isPlainNodeName(name)) {
        return true;
    }
    TCSI::trace(
        TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
        m_deviceName + ": " + request + " refused, not a plain name: \"" + (name != nullptr ? name : "") + "\"");
    return false;
}

CFolderBasedNodeFactory* CFolderBasedDevice::factoryOf(const PCC::CCatalogNodeRef& node)
{
    return node.isNull() ? nullptr : dynamic_cast<CFolderBasedNodeFactory*>(node->getNodeFactory());
}

void CFolderBasedDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& entry,
                                            const SDDI::CCountedParamSetRef& properties, bool deleteFile,
                                            SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 62)) {
        return;
    }
    CFolderBasedNodeFactory* factory = factoryOf(PCC::CCatalogNodeRef(entry.get()));
    if (!VXK_CHECK(factory != nullptr, kCFolderBasedDeviceSource, 66)) {
        cb->logicDeviceError();
        return;
    }
    const PARI::CParameter* newName = properties.isNull() ? nullptr : properties->find(PCC::kPropertyName);
    if (newName != nullptr && (newName->getValue() == nullptr || !newName->getValue()->isString() ||
                               !acceptName(newName->getValue()->getString().c_str(), "changeCatalogEntry"))) {
        cb->logicDeviceError();
        return;
    }
    SDDI::CCountedParamSetRef change(new SDDI::CCountedParamSet());
    if (!properties.isNull()) {
        change->assign(*properties);
    }
    change->add(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(PCC::kPropertyIndex),
                                                         new PARI::CVariant(factory->nextNodeIndex()))));
    const PCC::CCatalogEntryRef changed = SDDI::applyEntryChange(entry, change);
    if (changed.isNull()) {
        cb->logicDeviceError();
        return;
    }
    // The side file holds everything the entry keeps, not only this change.
    const PARI::CRwParamSet* kept = changed->getPropertySet();
    bool done = kept != nullptr && factory->writeMetaProperties(changed->getNodeName(), *kept);
    if (deleteFile) {
        FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
        done = VXK_CHECK(access != nullptr, kCFolderBasedDeviceSource, 90) &&
               access->deleteFile(CFolderBasedDeviceReader::fileOf(m_folderPath, changed)) && done;
    }
    if (!done) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(changed);
}

void CFolderBasedDevice::createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 103)) {
        return;
    }
    CFolderBasedNodeFactory* factory = factoryOf(PCC::CCatalogNodeRef(folder.get()));
    const SDDI::CCountedParamSetRef given =
        properties.isNull() ? SDDI::CCountedParamSetRef(new SDDI::CCountedParamSet()) : properties;
    const PCC::CCatalogEntryRef entry = factory != nullptr && acceptName(name, "createEntry")
                                            ? factory->createEntry(name, given.get())
                                            : PCC::CCatalogEntryRef();
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(entry);
}

void CFolderBasedDevice::createFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                      SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 121)) {
        return;
    }
    CFolderBasedNodeFactory* factory = factoryOf(PCC::CCatalogNodeRef(parent.get()));
    const PCC::CCatalogFolderRef folder =
        factory != nullptr && acceptName(name, "createFolder") ? factory->createFolder(name) : PCC::CCatalogFolderRef();
    if (folder.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveFolder(folder);
}

void CFolderBasedDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder,
                                     SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 137)) {
        return;
    }
    CFolderBasedNodeFactory* factory = factoryOf(PCC::CCatalogNodeRef(folder.get()));
    if (factory == nullptr || !acceptName(name, "deleteEntry") || !factory->removeEntry(name)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceSuccess();
}

void CFolderBasedDevice::deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                      SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 151)) {
        return;
    }
    CFolderBasedNodeFactory* factory = factoryOf(PCC::CCatalogNodeRef(parent.get()));
    if (factory == nullptr || !acceptName(name, "deleteFolder") || !factory->removeFolder(name)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveFolder(parent);
}

double CFolderBasedDevice::getFreeUserSpace()
{
    return freeUserSpaceWithin(m_maxEntries, true);
}

void CFolderBasedDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 170)) {
        return;
    }
    PCC::IChildNodeFactory* factory = node.isNull() ? nullptr : node->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCFolderBasedDeviceSource, 174)) {
        cb->logicDeviceError();
        return;
    }
    const std::string ending = m_fileFilter != nullptr ? m_fileFilter->getFileExtension() : std::string();
    cb->logicDeviceReceiveEntryName(
        UniqueNames::nextName(m_entryNamePrefix, UniqueNames::largestNumberAfter(*factory, m_entryNamePrefix), ending));
}

void CFolderBasedDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    openCatalogPF(nullptr, cb);
}

void CFolderBasedDevice::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 190)) {
        return;
    }
    if (filter != nullptr) {
        m_propertySet->assign(*filter);
    }
    auto* factory = new CFolderBasedNodeFactory(this, m_folderPath, m_propertySet, m_fileFilter, true);
    cb->logicDeviceReceiveFolder(PCC::CCatalogFolderRef(new PCC::CCatalogFolder(m_deviceName, nullptr, factory)));
}

void CFolderBasedDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 202)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveReader(
        SDDI::CDeviceCatalogReaderRef(new CFolderBasedDeviceReader(m_folderPath, entry, m_format)));
}

void CFolderBasedDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFolderBasedDeviceSource, 215)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveWriter(
        SDDI::CDeviceCatalogWriterRef(new CFolderBasedDeviceWriter(m_folderPath, entry, m_format)));
}

}  // namespace PLA
