#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UICUtil/CatalogNodeMatching.h"

#include "SDDI/CAnswerSlot.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "PCC/CCatalogFolder.h"
#include "OSSI/Assert.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace UICUtil {

namespace {

constexpr const char* kCUIStorageDeviceCatalogModelsSource = "CUIStorageDeviceCatalog";
// Assertion ids: a model or action made without a browser; an open-device
// action without a device name.
constexpr std::int32_t kAssertNoBrowser = 2;
constexpr std::int32_t kAssertNoDeviceName = 3;

void checkBrowser(const CUIStorageDeviceCatalog* browser)
{
    VXK_CHECK(browser != nullptr, kCUIStorageDeviceCatalogModelsSource, kAssertNoBrowser);
}

bool sameTextIgnoringCase(const std::string& left, const std::string& right)
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool sameParameter(const PARI::CParameterRef& left, const PARI::CParameterRef& right)
{
    if (left.get() == right.get()) {
        return true;
    }
    return !left.isNull() && !right.isNull() && left->getId() == right->getId() && left->isEqualValue(*right);
}

// The named device, asked of the device manager and waited for; null when
// there is no manager, no such device or no answer in time.
SDDI::ILogicDevice* lookUpDevice(const std::string& name)
{
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    if (manager == nullptr || name.empty() || SDDI::isRefusedOnDeviceThread("the device " + name)) {
        return nullptr;
    }
    const PARI::CCountedRef<SDDI::CAnswerSlot> lookup = SDDI::CAnswerSlot::make();
    lookup->expect();
    manager->getDeviceByName(name.c_str(), lookup.get());
    if (!lookup->waitFor("getDeviceByName " + name, CUIStorageDeviceCatalog::kDeviceLookupTimeoutMs)) {
        return nullptr;
    }
    return lookup->getDevice();
}

std::int32_t depthOf(const PCC::CCatalogNode* node)
{
    std::int32_t depth = 0;
    for (const PCC::CCatalogNode* at = node == nullptr ? nullptr : node->getParentFolder(); at != nullptr;
         at = at->getParentFolder()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// Free space.

CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage::CModelDeviceFreeSpacePercentage(
    CUIStorageDeviceCatalog* browser, SDDI::ILogicDevice* device)
    : m_browser(browser), m_device(device)
{
    checkBrowser(browser);
}

float CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage::value()
{
    if (m_percentage >= 0.0f) {
        return m_percentage;
    }
    SDDI::ILogicDevice* device = m_device;
    if (device == nullptr && m_browser != nullptr) {
        device = m_browser->getDevice();
    }
    m_percentage = 0.0f;
    if (device != nullptr) {
        const double size = device->getTotalUserSpace();
        if (size > 0.0) {
            const auto percentage = static_cast<float>(device->getFreeUserSpace() * 100.0 / size);
            // Not a number (a broken size) counts as nothing free.
            m_percentage = percentage > 0.0f ? std::min(100.0f, percentage) : 0.0f;
        }
    }
    return m_percentage;
}

void CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage::reset()
{
    m_percentage = -1.0f;
    notifyObservers();
}

// Device state.

CUIStorageDeviceCatalog::CModelDeviceState::CModelDeviceState(CUIStorageDeviceCatalog* browser, const char* name)
    : UIF::CUIFSimpleTextPresentationModel(name, false), m_name(name), m_browser(browser)
{
    checkBrowser(browser);
}

bool CUIStorageDeviceCatalog::CModelDeviceState::isSelected()
{
    return m_browser != nullptr && m_name != nullptr && m_browser->getDeviceName() == m_name;
}

// Filter result.

CUIStorageDeviceCatalog::CModelFilterResult::CModelFilterResult(CUIStorageDeviceCatalog* browser,
                                                                const PARI::CParameterRef& filter)
    : m_filter(filter), m_browser(browser)
{
    checkBrowser(browser);
}

float CUIStorageDeviceCatalog::CModelFilterResult::value()
{
    if (m_count >= 0) {
        return static_cast<float>(m_count);
    }
    const PCC::CCatalogNodeRef folder = m_browser == nullptr ? PCC::CCatalogNodeRef() : m_browser->getCurrentFolder();
    if (folder.isNull() || folder->isEntry()) {
        return 0.0f;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    static_cast<const PCC::CCatalogFolder&>(*folder).getSortedChildren(m_browser->getSortParameter(), true, children);
    m_count = static_cast<std::int32_t>(std::count_if(children.begin(), children.end(), [this](const auto& child) {
        return !child.isNull() && child->isEntry() && matchesParameter(child.get(), m_filter);
    }));
    return static_cast<float>(m_count);
}

void CUIStorageDeviceCatalog::CModelFilterResult::reset()
{
    m_count = -1;
    notifyObservers();
}

// Folder-name lookup.

CUIStorageDeviceCatalog::CModelFolderNameLookup::CModelFolderNameLookup(CUIStorageDeviceCatalog* browser,
                                                                        const char* names, bool topLevel)
    : m_topLevel(topLevel), m_browser(browser)
{
    checkBrowser(browser);
    const std::string text = names == nullptr ? std::string() : std::string(names);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            m_names.push_back(text.substr(start));
            break;
        }
        m_names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (m_browser != nullptr) {
        m_browser->addObserver(this);
    }
}

CUIStorageDeviceCatalog::CModelFolderNameLookup::~CModelFolderNameLookup()
{
    if (m_browser != nullptr) {
        m_browser->removeObserver(this);
    }
}

float CUIStorageDeviceCatalog::CModelFolderNameLookup::value()
{
    if (m_browser == nullptr || m_browser->getCurrentFolder().isNull()) {
        return -1.0f;
    }
    const PCC::CCatalogNode* folder = m_browser->getCurrentFolder().get();
    if (m_topLevel) {
        while (folder->getParentFolder() != nullptr && folder->getParentFolder()->getParentFolder() != nullptr) {
            folder = folder->getParentFolder();
        }
    }
    for (std::size_t index = 0; index < m_names.size(); ++index) {
        if (sameTextIgnoringCase(m_names[index], folder->getNodeName())) {
            return static_cast<float>(index);
        }
    }
    return -1.0f;
}

// Has entries.

CUIStorageDeviceCatalog::CModelHasEntries::CModelHasEntries(CUIStorageDeviceCatalog* browser) : m_browser(browser)
{
    checkBrowser(browser);
}

bool CUIStorageDeviceCatalog::CModelHasEntries::isVisible()
{
    if (m_browser == nullptr) {
        return false;
    }
    const std::int32_t count = m_browser->getNodeCount();
    for (std::int32_t index = 0; index < count; ++index) {
        const PCC::CCatalogNodeRef node = m_browser->getNodeAt(index);
        if (!node.isNull() && node->isEntry()) {
            return true;
        }
    }
    return false;
}

// Go to parent.

CUIStorageDeviceCatalog::CGoToParentFolderModel::CGoToParentFolderModel(CUIStorageDeviceCatalog* browser)
    : m_browser(browser)
{
    checkBrowser(browser);
}

float CUIStorageDeviceCatalog::CGoToParentFolderModel::value()
{
    return m_browser == nullptr ? 0.0f : static_cast<float>(depthOf(m_browser->getCurrentFolder().get()));
}

void CUIStorageDeviceCatalog::CGoToParentFolderModel::setValue(float /*value*/)
{
    if (m_browser == nullptr || m_browser->getCurrentFolder().isNull()) {
        return;
    }
    const PCC::CCatalogFolderRef parent = m_browser->getCurrentFolder()->getParent();
    if (!parent.isNull()) {
        m_browser->openFolder(PCC::CCatalogNodeRef(parent.get()));
    }
}

bool CUIStorageDeviceCatalog::CGoToParentFolderModel::isVisible()
{
    return m_browser != nullptr && !m_browser->getCurrentFolder().isNull() &&
           m_browser->getCurrentFolder()->getParentFolder() != nullptr;
}

// Selected node.

CUIStorageDeviceCatalog::CSelectedNodePresentationModel::CSelectedNodePresentationModel(
    CUIStorageDeviceCatalog* browser)
    : m_browser(browser)
{
    checkBrowser(browser);
}

UIF::CUIFPresentationModel* CUIStorageDeviceCatalog::CSelectedNodePresentationModel::selectedModel()
{
    return m_browser == nullptr ? nullptr : m_browser->currentItemModel();
}

UIF::IUIFBitmapProvider* CUIStorageDeviceCatalog::CSelectedNodePresentationModel::bitmapProvider()
{
    UIF::CUIFPresentationModel* model = selectedModel();
    return model == nullptr ? nullptr : model->bitmapProvider();
}

UIF::IUIFTextProvider* CUIStorageDeviceCatalog::CSelectedNodePresentationModel::textProvider()
{
    UIF::CUIFPresentationModel* model = selectedModel();
    return model == nullptr ? nullptr : model->textProvider();
}

const char* CUIStorageDeviceCatalog::CSelectedNodePresentationModel::helpPage()
{
    UIF::CUIFPresentationModel* model = selectedModel();
    return model == nullptr ? nullptr : model->helpPage();
}

// Actions.

CUIStorageDeviceCatalog::CActionOpenDevice::CActionOpenDevice(CUIStorageDeviceCatalog* browser, const char* name,
                                                              const PARI::CParameterRef& start, std::int32_t notify)
    : m_name(name), m_start(start), m_notify(notify), m_browser(browser)
{
    checkBrowser(browser);
}

void CUIStorageDeviceCatalog::CActionOpenDevice::run(float /*context*/)
{
    if (m_browser != nullptr && m_name != nullptr) {
        m_browser->acquireDevice(m_name, m_start, m_notify != 0, -1);
    }
}

CUIStorageDeviceCatalog::CActionChangeFreeSpaceDevice::CActionChangeFreeSpaceDevice(CUIStorageDeviceCatalog* browser,
                                                                                    const std::string& name)
    : m_name(name), m_browser(browser)
{
    checkBrowser(browser);
}

void CUIStorageDeviceCatalog::CActionChangeFreeSpaceDevice::run(float /*context*/)
{
    if (m_browser != nullptr) {
        m_browser->setFreeSpaceDevice(m_name.c_str());
    }
}

CUIStorageDeviceCatalog::CActionSetFilterProperty::CActionSetFilterProperty(CUIStorageDeviceCatalog* browser,
                                                                            const PARI::CParameterRef& filter)
    : m_filter(filter), m_browser(browser)
{
    checkBrowser(browser);
}

void CUIStorageDeviceCatalog::CActionSetFilterProperty::run(float /*context*/)
{
    if (m_browser != nullptr) {
        m_browser->setFilterProperty(m_filter);
    }
}

CUIStorageDeviceCatalog::CActionDeleteAllEntries::CActionDeleteAllEntries(CUIStorageDeviceCatalog* browser)
    : m_browser(browser)
{
    checkBrowser(browser);
}

void CUIStorageDeviceCatalog::CActionDeleteAllEntries::run(float /*context*/)
{
    if (m_browser != nullptr) {
        m_browser->deleteAllCatalogEntries();
    }
}

// Node kind.

void CUIStorageDeviceCatalog::CCheckCatalogNodeType::check()
{
    m_entry.reset();
    m_folder.reset();
    if (!m_node.isNull()) {
        static_cast<const PCC::CCatalogNode&>(*m_node).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
    }
}

PCC::IConstCatalogVisitor::CEntryRef CUIStorageDeviceCatalog::CCheckCatalogNodeType::getEntry()
{
    check();
    return m_entry;
}

PCC::IConstCatalogVisitor::CFolderRef CUIStorageDeviceCatalog::CCheckCatalogNodeType::getFolder()
{
    check();
    return m_folder;
}

// The factories of the browser.

CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage* CUIStorageDeviceCatalog::getModelDeviceFreeSpacePercentage(
    const char* name)
{
    if (name == nullptr || *name == '\0') {
        return m_freeSpaceModel;
    }
    return new CModelDeviceFreeSpacePercentage(this, lookUpDevice(name));
}

CUIStorageDeviceCatalog::CModelDeviceState* CUIStorageDeviceCatalog::getModelDeviceState(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    for (CModelDeviceState* model : m_deviceStateModels) {
        if (model->getName() == name) {
            return model;
        }
    }
    auto* model = new CModelDeviceState(this, name);
    model->retain();
    m_deviceStateModels.push_back(model);
    return model;
}

CUIStorageDeviceCatalog::CModelFilterResult* CUIStorageDeviceCatalog::getModelFilterResult(
    const PARI::CParameterRef& filter)
{
    if (filter.isNull()) {
        return nullptr;
    }
    for (CModelFilterResult* model : m_filterResultModels) {
        if (sameParameter(model->getFilter(), filter)) {
            return model;
        }
    }
    auto* model = new CModelFilterResult(this, filter);
    model->retain();
    m_filterResultModels.push_back(model);
    return model;
}

CUIStorageDeviceCatalog::CModelFolderNameLookup* CUIStorageDeviceCatalog::getModelFolderNameLookup(const char* names,
                                                                                                   bool topLevel)
{
    return new CModelFolderNameLookup(this, names, topLevel);
}

CUIStorageDeviceCatalog::CActionOpenDevice* CUIStorageDeviceCatalog::createActionOpenDevice(
    const char* name, const PARI::CParameterRef& start, std::int32_t notify)
{
    if (!VXK_CHECK(name != nullptr, kCUIStorageDeviceCatalogModelsSource, kAssertNoDeviceName)) {
        return nullptr;
    }
    return new CActionOpenDevice(this, name, start, notify);
}

CUIStorageDeviceCatalog::CActionChangeFreeSpaceDevice* CUIStorageDeviceCatalog::createActionChangeFreeSpaceDevice(
    const char* name)
{
    return new CActionChangeFreeSpaceDevice(this, name == nullptr ? std::string() : std::string(name));
}

CUIStorageDeviceCatalog::CActionSetFilterProperty* CUIStorageDeviceCatalog::createActionSetFilterProperty(
    const PARI::CParameterRef& filter)
{
    return new CActionSetFilterProperty(this, filter);
}

CUIStorageDeviceCatalog::CActionDeleteAllEntries* CUIStorageDeviceCatalog::createActionDeleteAllEntries()
{
    return new CActionDeleteAllEntries(this);
}

void CUIStorageDeviceCatalog::setFreeSpaceDevice(const char* name)
{
    if (m_freeSpaceModel == nullptr) {
        return;
    }
    m_freeSpaceModel->bindDevice(lookUpDevice(name == nullptr ? std::string() : std::string(name)));
    m_freeSpaceModel->reset();
}

}  // namespace UICUtil
