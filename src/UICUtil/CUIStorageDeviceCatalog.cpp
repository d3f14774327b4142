#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CNodePresentationModel.h"
#include "UICUtil/CUISDClientCB.h"
#include "UICUtil/CUISDNotificationCB.h"
#include "UICUtil/CatalogNodeMatching.h"
#include "UICUtil/ICatalogCB.h"
#include "UICUtil/UICUtilEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CCatalogWalker.h"
#include "PCC/IChildNodeFactory.h"
#include "PARI/CVariant.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kCUIStorageDeviceCatalogSource = "CUIStorageDeviceCatalog";
// Assertion ids: a request the framework refused to queue.
constexpr std::int32_t kAssertRefused = 1;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kDefault, text);
}

// A device may still answer a request of a browser that is gone: its
// callbacks are detached and kept until the program ends.
void retireCallbacks(CUISDClientCB* client, CUISDNotificationCB* notification)
{
    static std::mutex lock;
    static std::vector<std::unique_ptr<CUISDClientCB>> clients;
    static std::vector<std::unique_ptr<CUISDNotificationCB>> notifications;
    std::lock_guard<std::mutex> guard(lock);
    if (client != nullptr) {
        clients.emplace_back(client);
    }
    if (notification != nullptr) {
        notifications.emplace_back(notification);
    }
}

PCC::CCatalogEntryRef asEntry(const PCC::CCatalogNodeRef& node)
{
    if (node.isNull() || !node->isEntry()) {
        return {};
    }
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(node.get()));
}

// The index a float value names; values outside the 32-bit range name none.
std::int32_t indexOf(float value)
{
    if (!std::isfinite(value) || value < -1.0f || value > 2147483520.0f) {
        return -1;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

CUIStorageDeviceCatalog::CUIStorageDeviceCatalog(OMThread* thread)
    : OMReactive(thread),
      m_StorageDevice(*this, getRootState()),
      m_uninitialized(*this, m_StorageDevice),
      m_initialized(*this, m_StorageDevice),
      m_acquireDevice(*this, m_initialized),
      m_storageDeviceValid(*this, m_initialized),
      m_passivated(*this, m_storageDeviceValid),
      m_activated(*this, m_storageDeviceValid),
      m_idleCatalog(*this, m_activated),
      m_makeUniqueEntryName(*this, m_activated),
      m_overwriteEntry(*this, m_activated),
      m_changeEntry(*this, m_activated),
      m_deleteEntry(*this, m_activated),
      m_deleteAllEntries(*this, m_activated),
      m_deleteAllEntriesRecursively(*this, m_activated),
      m_emptyAllEntries(*this, m_activated),
      m_createAndWriteEntry(*this, m_activated),
      m_waitForEntry(*this, m_createAndWriteEntry),
      m_entryReceived(*this, m_createAndWriteEntry)
{
    getRootState().setDefault(m_StorageDevice);
    m_StorageDevice.setDefault(m_uninitialized);
    m_initialized.setDefault(m_acquireDevice);
    m_storageDeviceValid.setDefault(m_activated);
    m_activated.setDefault(m_idleCatalog);
    m_createAndWriteEntry.setDefault(m_waitForEntry);
    setListening(kThumbnailViewId, true);
}

CUIStorageDeviceCatalog::~CUIStorageDeviceCatalog()
{
    setCatalogCB(nullptr);
    releaseNodeModels();
    releaseOwnModels();
    if (m_clientCB != nullptr) {
        m_clientCB->detach();
    }
    if (m_notificationCB != nullptr) {
        m_notificationCB->detach();
    }
    retireCallbacks(std::exchange(m_clientCB, nullptr), std::exchange(m_notificationCB, nullptr));
}

void* CUIStorageDeviceCatalog::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CUIStorageDeviceCatalog::operator delete(CUIStorageDeviceCatalog* object, std::destroying_delete_t)
{
    OMReactive::destroy(object);
}

void CUIStorageDeviceCatalog::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

bool CUIStorageDeviceCatalog::post(OMEvent* event)
{
    event->setDestination(this);
    if (!gen(event)) {
        assertionFailed(kCUIStorageDeviceCatalogSource, kAssertRefused);
        return false;
    }
    return true;
}

bool CUIStorageDeviceCatalog::receiveDevice(SDDI::ILogicDevice* device)
{
    return device != nullptr && post(new evUICUtilSDReceiveDevice(device));
}

bool CUIStorageDeviceCatalog::deviceActivated()
{
    return post(new evUICUtilDeviceActivated);
}

bool CUIStorageDeviceCatalog::devicePassivated()
{
    return post(new evUICUtilDevicePassivated);
}

// The life cycle.

bool CUIStorageDeviceCatalog::isReady()
{
    if (m_clientCB == nullptr) {
        m_notificationCB = new CUISDNotificationCB(*this);
        m_clientCB = new CUISDClientCB(*this);
        makeOwnModels();
        // The container's reference on the model part.
        retain();
    }
    return true;
}

void CUIStorageDeviceCatalog::deinitialize(UICI::CUIConfirmationToken* token)
{
    post(new evUICUtilDeinitialize(token));
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIStorageDeviceCatalog::initialize(UICI::CUIConfirmationToken* token)
{
    post(new evUICUtilInitialize(token));
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

bool CUIStorageDeviceCatalog::activate()
{
    m_deviceMGR = SDDI::IDeviceMGR::getInstance();
    if (m_deviceMGR == nullptr) {
        traceError("CUIStorageDevice: no SDDI::IDeviceMGR available!");
    }
    return true;
}

void CUIStorageDeviceCatalog::terminate()
{
    if (referenceCount() > 0) {
        release();
    }
}

bool CUIStorageDeviceCatalog::attachThread(OMThread* thread)
{
    setThread(thread);
    return startBehavior();
}

void CUIStorageDeviceCatalog::destroySelf()
{
    if (!m_terminateQueued) {
        m_terminateQueued = true;
        post(new evUICUtilTerminate);
    }
}

void CUIStorageDeviceCatalog::makeOwnModels()
{
    if (m_goToParentModel != nullptr) {
        return;
    }
    m_goToParentModel = new CGoToParentFolderModel(this);
    m_goToParentModel->retain();
    m_selectedNodeModel = new CSelectedNodePresentationModel(this);
    m_selectedNodeModel->retain();
    m_freeSpaceModel = new CModelDeviceFreeSpacePercentage(this, nullptr);
    m_freeSpaceModel->retain();
    m_hasEntriesModel = new CModelHasEntries(this);
    m_hasEntriesModel->retain();
}

void CUIStorageDeviceCatalog::releaseOwnModels()
{
    for (CModelDeviceState* model : m_deviceStateModels) {
        model->release();
    }
    m_deviceStateModels.clear();
    for (CModelFilterResult* model : m_filterResultModels) {
        model->release();
    }
    m_filterResultModels.clear();
    UIF::replaceHeld(m_goToParentModel, static_cast<CGoToParentFolderModel*>(nullptr));
    UIF::replaceHeld(m_selectedNodeModel, static_cast<CSelectedNodePresentationModel*>(nullptr));
    UIF::replaceHeld(m_freeSpaceModel, static_cast<CModelDeviceFreeSpacePercentage*>(nullptr));
    UIF::replaceHeld(m_hasEntriesModel, static_cast<CModelHasEntries*>(nullptr));
}

void CUIStorageDeviceCatalog::onTerminateEvent()
{
    SDDI::ILogicDevice* device = getDevice();
    if (device != nullptr && m_clientCB != nullptr) {
        device->unregisterObserver(m_clientCB);
    }
    if (m_deviceMGR != nullptr && m_notificationCB != nullptr) {
        m_deviceMGR->unregisterNotificationCB(m_notificationCB);
    }
    // No device answer reaches the browser from now on.
    if (m_clientCB != nullptr) {
        m_clientCB->detach();
    }
    if (m_notificationCB != nullptr) {
        m_notificationCB->detach();
    }
    endBehavior(true);
}

// The value model.

float CUIStorageDeviceCatalog::maximum()
{
    if (m_currentFolder.isNull()) {
        return -1.0f;
    }
    return static_cast<float>(getNodeCount() - 1);
}

UIF::CUIFPresentationModel* CUIStorageDeviceCatalog::itemModel(float index)
{
    const std::int32_t position = indexOf(index);
    const PCC::CCatalogNodeRef node = getNodeAt(position);
    if (node.isNull()) {
        return nullptr;
    }
    if (const auto cached = m_nodeModels.find(position); cached != m_nodeModels.end()) {
        return cached->second;
    }
    startThumbnailService(getThread());
    CNodePresentationModel::SSettings settings;
    settings.index = position;
    const PCC::IChildNodeFactory* factory = m_currentFolder.isNull() ? nullptr : m_currentFolder->getNodeFactory();
    settings.asynchronous = m_thumbnailsAsynchronous != 0 || (factory != nullptr && factory->isFileSystemFolder());
    settings.nameWhenNoThumbnail = m_nameWhenNoThumbnail != 0;
    settings.requiredParameters = &m_requiredParameters;
    if (node->isEntry()) {
        settings.textParameter = m_entryTextParameter;
        settings.textCut = m_entryTextCut;
    } else {
        settings.textParameter = m_folderTextParameter;
        settings.textCut = 0;
    }
    auto* model = new CNodePresentationModel(*this, node, settings);
    model->retain();
    m_nodeModels.emplace(position, model);
    // Asked once the browser holds it: a request alone never keeps a model shown.
    model->requestThumbnail();
    return model;
}

void CUIStorageDeviceCatalog::setValue(float value)
{
    if (m_enabled == 0) {
        return;
    }
    const std::int32_t index = indexOf(value);
    const PCC::CCatalogNodeRef node = getNodeAt(index);
    if (node.isNull()) {
        select(-1);
        return;
    }
    select(index);
    if (m_catalogCB != nullptr) {
        handToCallback(node);
    } else if (!node->isEntry()) {
        openFolder(node);
    }
}

bool CUIStorageDeviceCatalog::isEnabled()
{
    return m_enabled != 0 && maximum() >= 0.0f;
}

void CUIStorageDeviceCatalog::setEnabled(bool enabled)
{
    const std::uint8_t flag = enabled ? 1 : 0;
    if (flag != m_enabled) {
        m_enabled = flag;
        notifyObservers();
    }
}

void CUIStorageDeviceCatalog::notifyObservers()
{
    UIF::CUIFValueModel::notifyObservers();
    if (m_selectedNodeModel != nullptr) {
        m_selectedNodeModel->notifyObservers();
    }
}

void CUIStorageDeviceCatalog::select(std::int32_t index)
{
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        notifyObservers();
    }
}

// Requests.

void CUIStorageDeviceCatalog::acquireDevice(const char* name, const PARI::CParameterRef& start, bool notify,
                                            std::int32_t entryTextParameter)
{
    const char* held = getDeviceName();
    if (start.isNull() && getDevice() != nullptr && !m_rootFolder.isNull() && m_parentFolder.isNull() &&
        name != nullptr && held != nullptr && std::strcmp(name, held) == 0) {
        return;
    }
    m_rootFolder.reset();
    showFolder({});
    if (entryTextParameter != -1) {
        m_entryTextParameter = entryTextParameter;
    }
    post(new evUICUtilSDAcquire(name, start, notify));
}

bool CUIStorageDeviceCatalog::openFolder(const PCC::CCatalogNodeRef& folder)
{
    return post(new evUICUtilPCCOpenFolder(folder));
}

bool CUIStorageDeviceCatalog::createCatalogEntry(const std::string& name, const SDDI::CCountedParamSetRef& properties)
{
    return post(new evUICUtilSDCreateCatalogEntry(name, properties));
}

bool CUIStorageDeviceCatalog::changeCatalogEntry(const PCC::CCatalogNodeRef& node,
                                                 const SDDI::CCountedParamSetRef& properties, bool flag)
{
    return post(new evUICUtilSDChangeCatalogEntry(node, properties, flag));
}

bool CUIStorageDeviceCatalog::overwriteCatalogEntry(const PCC::CCatalogNodeRef& node,
                                                    const SDDI::CCountedParamSetRef& properties)
{
    return post(new evUICUtilSDOverwriteCatalogEntry(node, properties));
}

bool CUIStorageDeviceCatalog::deleteCatalogEntry(const std::string& name)
{
    return post(new evUICUtilSDDeleteCatalogEntry(name));
}

bool CUIStorageDeviceCatalog::makeUniqueEntryName()
{
    return post(new evUICUtilSDMakeUniqueEntryName);
}

bool CUIStorageDeviceCatalog::openCatalogEntryReader(const PCC::CCatalogNodeRef& node)
{
    return post(new evUICUtilSDOpenCatalogEntryReader(node));
}

bool CUIStorageDeviceCatalog::emptyAllCatalogEntries()
{
    return post(new evUICUtilSDEmptyAllCatalogEntries);
}

bool CUIStorageDeviceCatalog::deleteAllCatalogEntries()
{
    return post(new evUICUtilSDDeleteAllCatalogEntries);
}

bool CUIStorageDeviceCatalog::deleteAllCatalogEntriesRecursively()
{
    return post(new evUICUtilSDDeleteAllCatalogEntriesRecursively);
}

// Answers of the device.

bool CUIStorageDeviceCatalog::catalogChanged(const PCC::CCatalogNodeRef& folder)
{
    return post(new evUICUtilPCCCatalogChanged(folder));
}

bool CUIStorageDeviceCatalog::reportError()
{
    return post(new evUICUtilSDError);
}

bool CUIStorageDeviceCatalog::receiveEntry(const PCC::CCatalogNodeRef& entry)
{
    return post(new evUICUtilPCCReceiveEntry(entry));
}

bool CUIStorageDeviceCatalog::receiveEntryName(const std::string& name)
{
    return post(new evUICUtilSDReceiveEntryName(name));
}

bool CUIStorageDeviceCatalog::receiveFolder(const PCC::CCatalogNodeRef& folder)
{
    return post(new evUICUtilPCCReceiveFolder(folder));
}

bool CUIStorageDeviceCatalog::receiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    return post(new evUICUtilSDReceiveReader(reader));
}

bool CUIStorageDeviceCatalog::receiveWriter(const SDDI::CDeviceCatalogWriterRef& writer)
{
    return post(new evUICUtilSDReceiveWriter(writer));
}

bool CUIStorageDeviceCatalog::reportSuccess()
{
    return post(new evUICUtilSDSuccess);
}

// Settings.

void CUIStorageDeviceCatalog::setCatalogCB(ICatalogCB* callback)
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->setBrowser(nullptr);
    }
    m_catalogCB = callback;
    for (auto& [index, model] : m_nodeModels) {
        model->setRequestTarget(callback, getDevice(), m_currentFolder);
    }
    if (m_catalogCB != nullptr) {
        m_catalogCB->setBrowser(this);
        m_catalogCB->onFolderOpened(m_currentFolder);
    }
}

void CUIStorageDeviceCatalog::setOption(std::uint32_t mask, bool on)
{
    m_options = on ? (m_options | mask) : (m_options & ~mask);
    refresh();
}

void CUIStorageDeviceCatalog::setSortOrder(std::int32_t sortParameter, bool ascending)
{
    const std::uint8_t direction = ascending ? 1 : 0;
    if (sortParameter == m_sortParameter && direction == m_ascending) {
        return;
    }
    m_sortParameter = sortParameter;
    m_ascending = direction;
    m_selectedIndex = -1;
    refresh();
}

void CUIStorageDeviceCatalog::setFilterProperty(const PARI::CParameterRef& filter)
{
    if (filter.isNull() && m_filterParameter.isNull()) {
        return;
    }
    m_filterParameter = filter;
    m_selectedIndex = -1;
    refresh();
}

void CUIStorageDeviceCatalog::setParameter(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        m_requiredParameters.clear();
    } else if (PARI::isParameterValueSet(parameter)) {
        m_requiredParameters.insertShared(parameter);
    } else {
        m_requiredParameters.remove(parameter->getId());
    }
    refresh();
}

// Queries.

CCatalogEntryList::SRules CUIStorageDeviceCatalog::listRules() const
{
    CCatalogEntryList::SRules rules;
    rules.options = m_options;
    rules.sortParameter = m_sortParameter;
    rules.ascending = m_ascending != 0;
    rules.filter = m_filterParameter;
    rules.callback = m_catalogCB;
    return rules;
}

const std::vector<PCC::CCatalogNodeRef>& CUIStorageDeviceCatalog::listedNodes()
{
    if (m_entries.isDirty()) {
        return m_entries.nodes(listRules());
    }
    return m_entries.current();
}

PCC::CCatalogNodeRef CUIStorageDeviceCatalog::getNodeAt(std::int32_t index)
{
    const auto& nodes = listedNodes();
    if (index < 0 || static_cast<std::size_t>(index) >= nodes.size()) {
        return {};
    }
    return nodes[static_cast<std::size_t>(index)];
}

std::int32_t CUIStorageDeviceCatalog::getNodeCount()
{
    return static_cast<std::int32_t>(listedNodes().size());
}

std::int32_t CUIStorageDeviceCatalog::indexOfNode(const PCC::CCatalogNode* node)
{
    if (m_currentFolder.isNull() || node == nullptr) {
        return -1;
    }
    const auto& nodes = listedNodes();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index].get() == node) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

std::int32_t CUIStorageDeviceCatalog::indexOfName(const std::string& name)
{
    const auto& nodes = listedNodes();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index]->getNodeName() == name) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

bool CUIStorageDeviceCatalog::hasSubfolder(const PCC::CCatalogNodeRef& node) const
{
    return !node.isNull() && !node->isEntry() && static_cast<const PCC::CCatalogFolder&>(*node).hasSubFolders();
}

PCC::CCatalogFolderRef CUIStorageDeviceCatalog::asFolder(const PCC::CCatalogNodeRef& node)
{
    if (node.isNull() || node->isEntry()) {
        return {};
    }
    return PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(node.get()));
}

void CUIStorageDeviceCatalog::handToCallback(const PCC::CCatalogNodeRef& node)
{
    if (m_catalogCB != nullptr && !node.isNull()) {
        static_cast<const PCC::CCatalogNode&>(*node).accept(static_cast<PCC::IConstCatalogVisitor&>(*m_catalogCB));
    }
}

// The list and the folder shown.

void CUIStorageDeviceCatalog::releaseNodeModels()
{
    for (auto& [index, model] : m_nodeModels) {
        // A pending request of the model asks nobody any more.
        model->dropRequest();
        model->releaseThumbnail();
        model->release();
    }
    m_nodeModels.clear();
}

void CUIStorageDeviceCatalog::refresh()
{
    m_parentFolder = m_currentFolder.isNull() ? PCC::CCatalogFolderRef() : m_currentFolder->getParent();
    releaseNodeModels();
    m_entries.pointAt(m_currentFolder);
    notifyObservers();
    if (m_catalogCB != nullptr) {
        m_catalogCB->onFolderOpened(m_currentFolder);
    }
    notifyObservers();
    notifyFolderModels();
    resetFilterResults();
    resetFreeSpacePercentage();
}

void CUIStorageDeviceCatalog::notifyFolderModels()
{
    if (m_goToParentModel != nullptr) {
        m_goToParentModel->notifyObservers();
    }
    if (m_hasEntriesModel != nullptr) {
        m_hasEntriesModel->notifyObservers();
    }
}

void CUIStorageDeviceCatalog::resetFilterResults()
{
    for (CModelFilterResult* model : m_filterResultModels) {
        model->reset();
    }
}

void CUIStorageDeviceCatalog::showFolder(const PCC::CCatalogNodeRef& folder)
{
    if (folder == m_currentFolder) {
        return;
    }
    PCC::CCatalogNodeRef left;
    if (!m_currentFolder.isNull() && !folder.isNull()) {
        left = m_currentFolder;
    }
    if (!m_currentFolder.isNull()) {
        if (PCC::IChildNodeFactory* factory = m_currentFolder->getNodeFactory()) {
            factory->clear();
        }
    }
    m_currentFolder = folder;
    m_selectedIndex = -1;
    refresh();
    if (left.isNull()) {
        return;
    }
    const auto& nodes = listedNodes();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (!nodes[index]->isEntry() && nodes[index]->getNodeName() == left->getNodeName()) {
            m_selectedIndex = static_cast<std::int32_t>(index);
            notifyObservers();
            return;
        }
    }
}

void CUIStorageDeviceCatalog::removeListedEntry(const std::string& name)
{
    const std::int32_t index = indexOfName(name);
    if (index < 0) {
        return;
    }
    m_entries.removeAt(static_cast<std::size_t>(index));
    // The cached models were made for the old positions.
    releaseNodeModels();
    m_selectedIndex = -1;
    notifyObservers();
    notifyFolderModels();
}

void CUIStorageDeviceCatalog::reportCatalogError(const std::string& text)
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->onCatalogError();
    }
    traceError("CUIStorageDeviceCatalog error: " + text);
}

PCC::CCatalogNodeRef CUIStorageDeviceCatalog::findAndSelectNode(const PARI::CParameterRef& start, bool notify)
{
    PCC::CCatalogNodeRef found;
    if (!m_rootFolder.isNull() && !start.isNull()) {
        PCC::CCatalogWalker walker;
        found = walker.findByProperty(m_rootFolder, start);
        if (!found.isNull() && (!matchesParameter(found.get(), m_filterParameter) ||
                                !matchesAllParameters(found.get(), m_requiredParameters))) {
            found.reset();
        }
    }
    if (found.isNull()) {
        select(-1);
        return found;
    }
    showFolder(PCC::CCatalogNodeRef(found->getParent().get()));
    if (m_enabled != 0) {
        select(indexOfName(found->getNodeName()));
    }
    if (notify) {
        handToCallback(found);
    }
    return found;
}

PCC::CCatalogNodeRef CUIStorageDeviceCatalog::selectEntryByParameter(const PARI::CParameterRef& parameter, bool notify)
{
    if (m_currentFolder.isNull() || parameter.isNull() || m_enabled == 0) {
        return {};
    }
    const auto& nodes = listedNodes();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const PCC::CCatalogNodeRef node = nodes[index];
        if (!node->isEntry() || !matchesAllParameters(node.get(), m_requiredParameters)) {
            continue;
        }
        const PARI::CParameterRef property = node->getProperty(parameter->getId());
        if (property.isNull() || !property->isEqualValue(*parameter)) {
            continue;
        }
        select(static_cast<std::int32_t>(index));
        if (notify) {
            handToCallback(node);
        }
        return node;
    }
    select(-1);
    return {};
}

void CUIStorageDeviceCatalog::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter.isNull() && parameter->getId() == kThumbnailViewId && PARI::isParameterValueSet(parameter)) {
        refresh();
    }
}

// Actions of the state machine.

void CUIStorageDeviceCatalog::onInitialize(const OMEvent& /*event*/)
{
    // The event holds the token until it is gone: the step is confirmed then.
    if (m_deviceMGR != nullptr && m_notificationCB != nullptr) {
        m_deviceMGR->registerNotificationCB(m_notificationCB);
    }
    setDevice(nullptr);
}

void CUIStorageDeviceCatalog::onDeinitialize(const OMEvent& /*event*/)
{
    SDDI::ILogicDevice* device = getDevice();
    if (device != nullptr && m_clientCB != nullptr) {
        device->unregisterObserver(m_clientCB);
    }
    if (m_deviceMGR != nullptr && m_notificationCB != nullptr) {
        m_deviceMGR->unregisterNotificationCB(m_notificationCB);
    }
    releaseNodeModels();
    m_entries.clear();
    m_selectedIndex = -1;
    showFolder({});
    m_currentFolder.reset();
    m_parentFolder.reset();
    m_rootFolder.reset();
    setDeviceName(nullptr);
    setDevice(nullptr);
}

void CUIStorageDeviceCatalog::requestDevice(const OMEvent& event)
{
    const auto& acquire = static_cast<const evUICUtilSDAcquire&>(event);
    if (SDDI::ILogicDevice* device = getDevice()) {
        device->unregisterObserver(m_clientCB);
        setDevice(nullptr);
    }
    m_rootFolder.reset();
    showFolder({});
    m_selectedIndex = -1;
    m_startParameter = acquire.start();
    m_startNotify = acquire.notify() ? 1 : 0;
    setDeviceName(nullptr);
    resetFreeSpacePercentage();
    if (m_deviceMGR != nullptr && acquire.name() != nullptr) {
        setDeviceName(acquire.name());
        m_deviceMGR->getDeviceByName(acquire.name(), m_notificationCB);
    }
    notifyDeviceStateModels();
}

void CUIStorageDeviceCatalog::requestDeviceAgain()
{
    const char* name = getDeviceName();
    if (m_deviceMGR != nullptr && name != nullptr) {
        m_deviceMGR->getDeviceByName(name, m_notificationCB);
    }
}

bool CUIStorageDeviceCatalog::takeDevice(const OMEvent& event)
{
    SDDI::ILogicDevice* device = static_cast<const evUICUtilSDReceiveDevice&>(event).device();
    if (device == nullptr) {
        traceError("CUIStorageDeviceCatalog: no device received");
        return false;
    }
    setDevice(device);
    device->registerObserver(m_clientCB);
    resetFreeSpacePercentage();
    return true;
}

void CUIStorageDeviceCatalog::openCatalogOfDevice()
{
    if (SDDI::ILogicDevice* device = getDevice()) {
        device->openCatalog(m_clientCB);
    }
}

void CUIStorageDeviceCatalog::onRootFolder(const OMEvent& event)
{
    m_rootFolder = static_cast<const evUICUtilNodeEvent&>(event).node();
    const PARI::CParameterRef start = std::exchange(m_startParameter, {});
    const bool notify = std::exchange(m_startNotify, std::uint8_t{0}) != 0;
    if (start.isNull()) {
        showFolder(m_rootFolder);
    } else if (PARI::isParameterValueSet(start) && start->getId() == PCC::kPropertyIndex) {
        showFolder(m_rootFolder);
        setValue(static_cast<float>(start->getValue()->getLong() - 1));
    } else if (findAndSelectNode(start, notify).isNull()) {
        showFolder(m_rootFolder);
    }
    if (m_rootFolder.isNull()) {
        post(new evUICUtilDevicePassivated);
    }
}

void CUIStorageDeviceCatalog::onCatalogChanged(const OMEvent& event)
{
    followChangedFolder(event);
    refresh();
    resetFreeSpacePercentage();
    if (!m_startParameter.isNull()) {
        const PARI::CParameterRef start = std::exchange(m_startParameter, {});
        selectEntryByParameter(start, false);
    }
}

void CUIStorageDeviceCatalog::followChangedFolder(const OMEvent& event)
{
    const PCC::CCatalogNodeRef& folder = static_cast<const evUICUtilNodeEvent&>(event).node();
    if (folder.isNull()) {
        return;
    }
    if (folder != m_currentFolder) {
        m_currentFolder = folder;
        m_entries.pointAt(folder);
    }
    if (folder->getParentFolder() == nullptr) {
        m_rootFolder = folder;
    }
}

void CUIStorageDeviceCatalog::onDevicePassivatedWhileActive()
{
    m_rootFolder.reset();
    showFolder({});
    select(-1);
    resetFreeSpacePercentage();
}

void CUIStorageDeviceCatalog::resetFreeSpacePercentage()
{
    if (m_freeSpaceModel != nullptr) {
        m_freeSpaceModel->reset();
    }
}

void CUIStorageDeviceCatalog::notifyDeviceStateModels()
{
    for (CModelDeviceState* model : m_deviceStateModels) {
        model->notifyObservers();
    }
}

void CUIStorageDeviceCatalog::passReader(const OMEvent& event)
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->onReaderReceived(static_cast<const evUICUtilSDReceiveReader&>(event).reader(),
                                      m_catalogCB->getNode());
    }
}

void CUIStorageDeviceCatalog::passWriter(const OMEvent& event)
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->onWriterReceived(static_cast<const evUICUtilSDReceiveWriter&>(event).writer(),
                                      m_catalogCB->getNode());
    }
}

void CUIStorageDeviceCatalog::openReaderOf(const OMEvent& event)
{
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogEntryRef entry = asEntry(static_cast<const evUICUtilNodeEvent&>(event).node());
    if (device == nullptr || entry.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->openReader(entry, m_clientCB);
}

void CUIStorageDeviceCatalog::openWriterOf(const OMEvent& event)
{
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogEntryRef entry = asEntry(static_cast<const evUICUtilNodeEvent&>(event).node());
    if (device == nullptr || entry.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->openWriter(entry, m_clientCB);
}

void CUIStorageDeviceCatalog::startCreate(const OMEvent& event)
{
    const auto& create = static_cast<const evUICUtilSDCreateCatalogEntry&>(event);
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogFolderRef folder = asFolder(m_currentFolder);
    if (device == nullptr || folder.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->createEntry(create.name().c_str(), create.properties(), folder, m_clientCB);
}

void CUIStorageDeviceCatalog::startChange(const OMEvent& event)
{
    const auto& change = static_cast<const evUICUtilSDChangeCatalogEntry&>(event);
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogEntryRef entry = asEntry(change.node());
    if (device == nullptr || entry.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->changeCatalogEntry(entry, change.properties(), change.flag(), m_clientCB);
}

void CUIStorageDeviceCatalog::startOverwrite(const OMEvent& event)
{
    const auto& overwrite = static_cast<const evUICUtilSDOverwriteCatalogEntry&>(event);
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogEntryRef entry = asEntry(overwrite.node());
    if (device == nullptr || entry.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->changeCatalogEntry(entry, overwrite.properties(), false, m_clientCB);
}

void CUIStorageDeviceCatalog::startDelete(const OMEvent& event)
{
    const std::string& name = static_cast<const evUICUtilNameEvent&>(event).name();
    removeListedEntry(name);
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogFolderRef folder = asFolder(m_currentFolder);
    if (device == nullptr || folder.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->deleteEntry(name.c_str(), folder, m_clientCB);
}

void CUIStorageDeviceCatalog::startUniqueName()
{
    SDDI::ILogicDevice* device = getDevice();
    if (device == nullptr || m_currentFolder.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->makeUniqueName(m_currentFolder, m_clientCB);
}

void CUIStorageDeviceCatalog::passUniqueName(const OMEvent& event)
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->onUniqueEntryName(static_cast<const evUICUtilNameEvent&>(event).name());
    }
}

void CUIStorageDeviceCatalog::takeCreatedEntry(const OMEvent& event)
{
    const PCC::CCatalogNodeRef& entry = static_cast<const evUICUtilNodeEvent&>(event).node();
    m_startParameter = entry.isNull() ? PARI::CParameterRef() : entry->getProperty(PCC::kPropertyName);
    if (m_catalogCB != nullptr) {
        m_catalogCB->setNode(entry);
    }
    post(new evUICUtilSDOpenCatalogEntryWriter(entry));
}

void CUIStorageDeviceCatalog::finishRequest()
{
    if (m_catalogCB != nullptr) {
        m_catalogCB->onCatalogChanged();
    }
}

void CUIStorageDeviceCatalog::deleteLastListed()
{
    const auto& nodes = listedNodes();
    if (nodes.empty()) {
        post(new evUICUtilFinished);
        return;
    }
    const std::string name = nodes.back()->getNodeName();
    removeListedEntry(name);
    SDDI::ILogicDevice* device = getDevice();
    const PCC::CCatalogFolderRef folder = asFolder(m_currentFolder);
    if (device == nullptr || folder.isNull()) {
        post(new evUICUtilSDError);
        return;
    }
    device->deleteEntry(name.c_str(), folder, m_clientCB);
}

void CUIStorageDeviceCatalog::startRecursiveDeletion()
{
    m_recursiveDeleter = std::make_unique<SDDI::CSynchronousStorageDeviceCatalog::CDeleteEntries>(
        getDevice(), asFolder(m_rootFolder), true, kDeleteAnswerTimeoutMs);
    post(new evUICUtilSDDeleteAllCatalogEntries);
}

void CUIStorageDeviceCatalog::deleteNextRecursively()
{
    if (m_recursiveDeleter == nullptr) {
        post(new evUICUtilFinished);
        return;
    }
    const bool remaining = m_recursiveDeleter->deleteNext();
    if (m_recursiveDeleter->hasFailed()) {
        post(new evUICUtilSDError);
    } else if (remaining) {
        post(new evUICUtilSDDeleteAllCatalogEntries);
    } else {
        post(new evUICUtilFinished);
    }
}

void CUIStorageDeviceCatalog::endRecursiveDeletion()
{
    m_recursiveDeleter.reset();
    refresh();
    resetFreeSpacePercentage();
}

void CUIStorageDeviceCatalog::beginEmptying()
{
    m_emptied.clear();
    post(new evUICUtilPCCCatalogChanged(m_currentFolder));
}

void CUIStorageDeviceCatalog::emptyNextThumbnail(const OMEvent& event)
{
    followChangedFolder(event);
    refresh();
    resetFreeSpacePercentage();
    SDDI::ILogicDevice* device = getDevice();
    for (const PCC::CCatalogNodeRef& node : listedNodes()) {
        if (!node->isEntry() || m_emptied.count(node->getNodeName()) != 0 ||
            !PARI::isParameterValueSet(node->getProperty(PCC::kPropertyThumbnail))) {
            continue;
        }
        if (device == nullptr) {
            post(new evUICUtilSDError);
            return;
        }
        m_emptied.insert(node->getNodeName());
        SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
        properties->add(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(PCC::kPropertyThumbnail))));
        device->changeCatalogEntry(asEntry(node), properties, true, m_clientCB);
        return;
    }
    m_emptied.clear();
    post(new evUICUtilFinished);
}

}  // namespace UICUtil
