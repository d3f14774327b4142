#include "PLA/CFlatDevice.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <limits>
#include <utility>
#include <vector>

namespace PLA {

namespace {

constexpr const char* kCFlatDeviceSource = "CFlatDeviceNodeFactory";

void answerError(SDDI::ILogicDeviceClientCB* cb)
{
    if (cb != nullptr) {
        cb->logicDeviceError();
    }
}

}  // namespace

CFlatDeviceNodeFactory::CFlatDeviceNodeFactory(PCC::CCatalogFolderRef sourceRoot, CFlatDevice* device)
    : m_sourceRoot(std::move(sourceRoot)), m_device(device)
{
}

CFlatDeviceNodeFactory::~CFlatDeviceNodeFactory()
{
    releaseAll();
}

void CFlatDeviceNodeFactory::releaseAll()
{
    Children flat;
    flat.swap(m_flatList);
    std::map<std::uint16_t, PCC::CCatalogNode*> sources;
    sources.swap(m_sourceEntries);
    for (PCC::CCatalogNode* node : flat) {
        node->release();
    }
    for (const auto& [id, node] : sources) {
        node->release();
    }
}

const PCC::IChildNodeFactory::Children& CFlatDeviceNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (m_flatList.empty() && !m_sourceRoot.isNull()) {
        collectEntries(*m_sourceRoot, 0);
    }
    return m_flatList;
}

void CFlatDeviceNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    releaseAll();
}

void CFlatDeviceNodeFactory::collectEntries(const PCC::CCatalogFolder& folder, std::int32_t depth)
{
    if (depth >= kMaxDepth) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                    std::string(kCFlatDeviceSource) + ": not listed, the folder lies deeper than " +
                        std::to_string(kMaxDepth) + " levels: " + folder.getNodeName());
        return;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    if (PCC::IChildNodeFactory* factory = folder.getNodeFactory()) {
        BTI::CMutexGuard guard(factory->getLock());
        for (PCC::CCatalogNode* child : factory->getChildren()) {
            children.emplace_back(child);
        }
    }
    for (const PCC::CCatalogNodeRef& child : children) {
        if (!child->isEntry()) {
            collectEntries(static_cast<const PCC::CCatalogFolder&>(*child), depth + 1);
            continue;
        }
        if (m_flatList.size() > std::numeric_limits<std::uint16_t>::max()) {
            TCSI::trace(
                TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                std::string(kCFlatDeviceSource) + ": not listed, more entries than ids: " + child->getNodeName());
            return;
        }
        const auto id = static_cast<std::uint16_t>(m_flatList.size());
        auto* entry = new PCC::CCatalogEntry(child->getNodeName(), m_folder);
        entry->setObjectId(id);
        entry->setSize(child->getSize());
        const PARI::CReadParamSet properties = child->getProperties();
        for (auto it = properties.begin(); properties.isValid(it);) {
            if (PARI::CParameter* parameter = properties.nextParameter(it)) {
                entry->setProperty(PARI::CParameterRef(parameter));
            }
        }
        child->addRef();
        m_sourceEntries[id] = child.get();
        entry->addRef();
        m_flatList.push_back(entry);
    }
}

void CFlatDeviceNodeFactory::openSourceReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb,
                                              SDDI::ILogicDeviceProvider* source)
{
    PCC::CCatalogEntryRef sourceEntry;
    {
        BTI::CMutexGuard guard(getLock());
        const auto found = entry.isNull() ? m_sourceEntries.end() : m_sourceEntries.find(entry->getObjectId());
        if (found != m_sourceEntries.end()) {
            sourceEntry = PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(found->second));
        }
    }
    if (sourceEntry.isNull() || source == nullptr) {
        answerError(cb);
        return;
    }
    source->openReader(sourceEntry, new CFlatDeviceCallbackWrapper(m_device, cb));
}

PCC::CCatalogEntryRef CFlatDeviceNodeFactory::createEntry(const std::string& /*name*/,
                                                          const PARI::IParameterSet* /*properties*/)
{
    VXK_CHECK(false, kCFlatDeviceSource, 140);
    return {};
}

PCC::CCatalogEntryRef CFlatDeviceNodeFactory::createEntry(const std::string& /*name*/)
{
    VXK_CHECK(false, kCFlatDeviceSource, 146);
    return {};
}

PCC::CCatalogFolderRef CFlatDeviceNodeFactory::createFolder(const std::string& /*name*/)
{
    VXK_CHECK(false, kCFlatDeviceSource, 152);
    return {};
}

bool CFlatDeviceNodeFactory::removeEntry(const std::string& /*name*/)
{
    VXK_CHECK(false, kCFlatDeviceSource, 158);
    return false;
}

bool CFlatDeviceNodeFactory::removeFolder(const std::string& /*name*/)
{
    VXK_CHECK(false, kCFlatDeviceSource, 164);
    return false;
}

bool CFlatDeviceNodeFactory::store()
{
    VXK_CHECK(false, kCFlatDeviceSource, 170);
    return false;
}

void CFlatDeviceCallbackWrapper::logicDeviceError()
{
    SDDI::ILogicDeviceClientCB* client = m_client;
    delete this;
    answerError(client);
}

void CFlatDeviceCallbackWrapper::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    CFlatDevice* device = m_device;
    SDDI::ILogicDeviceClientCB* client = m_client;
    delete this;
    if (device != nullptr) {
        device->onSourceRoot(folder, client);
    }
}

void CFlatDeviceCallbackWrapper::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    SDDI::ILogicDeviceClientCB* client = m_client;
    delete this;
    if (client != nullptr) {
        client->logicDeviceReceiveReader(reader);
    }
}

CFlatDevice::CFlatDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                         SDDI::ILogicDeviceProvider* source, std::string devicePath)
    : m_className(std::move(className)),
      m_rootListId(rootListId),
      m_devicePath(std::move(devicePath)),
      m_deviceName(std::move(deviceName)),
      m_propertySet(new SDDI::CCountedParamSet()),
      m_source(source)
{
}

void CFlatDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& /*entry*/,
                                     const SDDI::CCountedParamSetRef& /*properties*/, bool /*deleteFile*/,
                                     SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::changeCatalogFolder(const PCC::CCatalogFolderRef& /*folder*/,
                                      const SDDI::CCountedParamSetRef& /*properties*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::createEntry(const char* /*name*/, const SDDI::CCountedParamSetRef& /*properties*/,
                              const PCC::CCatalogFolderRef& /*folder*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::createFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                               SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::deleteEntry(const char* /*name*/, const PCC::CCatalogFolderRef& /*folder*/,
                              SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::deleteFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                               SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

double CFlatDevice::getFreeSpace()
{
    return m_source != nullptr ? m_source->getFreeSpace() : 0.0;
}

double CFlatDevice::getFreeUserSpace()
{
    return m_source != nullptr ? m_source->getFreeUserSpace() : 0.0;
}

double CFlatDevice::getTotalSpace()
{
    return m_source != nullptr ? m_source->getTotalSpace() : 0.0;
}

void CFlatDevice::makeUniqueName(const PCC::CCatalogNodeRef& /*node*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CFlatDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    openCatalogPF(nullptr, cb);
}

void CFlatDevice::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, "CFlatDevice", 262)) {
        return;
    }
    if (m_source == nullptr) {
        cb->logicDeviceError();
        return;
    }
    auto* wrapper = new CFlatDeviceCallbackWrapper(this, cb);
    if (filter != nullptr) {
        m_propertySet->assign(*filter);
        m_source->openCatalogPF(m_propertySet.get(), wrapper);
    } else {
        m_source->openCatalog(wrapper);
    }
}

void CFlatDevice::onSourceRoot(const PCC::CCatalogFolderRef& sourceRoot, SDDI::ILogicDeviceClientCB* cb)
{
    m_sourceRoot = sourceRoot;
    auto* factory = new CFlatDeviceNodeFactory(sourceRoot, this);
    m_flatRoot = PCC::CCatalogFolderRef(new PCC::CCatalogFolder(m_deviceName, nullptr, factory));
    m_flatFactory = factory;
    if (cb != nullptr) {
        cb->logicDeviceReceiveFolder(m_flatRoot);
    }
}

void CFlatDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (m_flatFactory == nullptr || entry.isNull() || entry->getNodeFactory() != m_flatFactory) {
        answerError(cb);
        return;
    }
    m_flatFactory->openSourceReader(entry, cb, m_source);
}

void CFlatDevice::openWriter(const PCC::CCatalogEntryRef& /*entry*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

}  // namespace PLA
