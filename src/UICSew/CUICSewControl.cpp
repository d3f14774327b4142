#include "UICSew/CUICSewControl.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "BTI/TextHelpers.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>

namespace UICSew {

std::int32_t CUICSewControl::combinationThumbnailWidth = 50;
std::int32_t CUICSewControl::combinationThumbnailHeight = 50;
std::int32_t CUICSewControl::patternThumbnailWidth = 0;
std::int32_t CUICSewControl::patternThumbnailHeight = 0;
bool CUICSewControl::sortedByNodeIndex = false;

namespace {

constexpr const char* kSource = "CUICSewControl";

// The parameters the controller listens to while initialised.
constexpr std::array<std::int32_t, 7> kListened{
    param::SEW_COMBINATION_ID,          param::SEW_MODE_IS_COMBINATION,  param::VXK_CURRENT_LANGUAGE,
    param::SEW_PATTERN_FAMILY,          param::SEW_PATTERN_FAMILY_INDEX, param::SEW_PATTERN_SIBLING_INDEX,
    param::VXK_UPPER_FEED_IS_ACTIVATED,
};

// The change requests it serves.
constexpr std::array<std::int32_t, 6> kServed{
    param::SEW_PATTERN_FAMILY_INDEX,          param::SEW_PATTERN_MIRROR_HORIZONTAL, param::SEW_PATTERN_MIRROR_VERTICAL,
    param::SEW_COMBINATION_MIRROR_HORIZONTAL, param::SEW_CHANGE_PATTERN_OFFSET_X,   param::SEW_CHANGE_PATTERN_OFFSET_Y,
};

// The requests that modify the combination in combination mode.
constexpr std::array<std::int32_t, 5> kModifying{
    param::SEW_COMBINATION_MIRROR_HORIZONTAL, param::SEW_PATTERN_MIRROR_HORIZONTAL, param::SEW_PATTERN_MIRROR_VERTICAL,
    param::SEW_CHANGE_PATTERN_OFFSET_X,       param::SEW_CHANGE_PATTERN_OFFSET_Y,
};

// Where a pattern number is looked for, in this order.
constexpr std::array<std::int32_t, 4> kNumberCategories{
    CUICSewControl::kCategoryPractical, CUICSewControl::kCategoryButtonhole, CUICSewControl::kCategoryQuilt,
    CUICSewControl::kCategoryDecorative};

// Where a pattern is looked for by `findPatternCategory`, in this order.
constexpr std::array<std::int32_t, 6> kPatternCategories{
    CUICSewControl::kCategoryPractical,  CUICSewControl::kCategoryButtonhole, CUICSewControl::kCategoryQuilt,
    CUICSewControl::kCategoryDecorative, CUICSewControl::kCategoryPersonal,   CUICSewControl::kCategoryAlphabets};

constexpr std::array<const char*, 2> kBannerFolders{"23_BannerStitches", "23_BannerStitches large"};

template <std::size_t N> bool contains(const std::array<std::int32_t, N>& ids, std::int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id)));
    parameter->setLong(value);
    return parameter;
}

template <typename Model> void releaseModel(Model*& model)
{
    if (model != nullptr) {
        model->release();
        model = nullptr;
    }
}

}  // namespace

CUICSewControl::CUICSewControl() : UICI::IUIReactiveAndMsgHandler(nullptr, "CUICSewControl")
{
    // Attached again by the initialise step.
    CMsgUMSDriveStateReceiver::detach();
}

CUICSewControl::~CUICSewControl()
{
    stopDispatching();
    m_delayer.reset();
    releaseModels();
}

void CUICSewControl::releaseModels()
{
    releaseModel(m_fileActionModel);
    releaseModel(m_combiModifiedModel);
    releaseModel(m_personalSelectedModel);
    releaseModel(m_selectionTypeModel);
    releaseModel(m_selectedStitchModel);
    releaseModel(m_categoryModel);
    releaseModel(m_tutorialModel);
    releaseModel(m_history);
    releaseModel(m_saveProgress);
    releaseModel(m_saveModel);
}

bool CUICSewControl::isReady()
{
    if (m_mainCatalog == nullptr) {
        auto makeCatalog = [this] {
            auto* catalog = new UICUtil::CUIStorageDeviceCatalog(getThread());
            container().add(catalog);
            return catalog;
        };
        m_mainCatalog = makeCatalog();
        m_mainCatalog->setEntryTextParameter(param::SEW_COMBINATION_NUMBER);
        m_windowCatalog = makeCatalog();
        m_personalCatalog = makeCatalog();
        m_combinationCatalog = makeCatalog();
        m_familyCatalog = makeCatalog();
        m_utilityCatalog = makeCatalog();
        m_combinationView = new CUICSewStitchSnapshotCombination;
        container().add(m_combinationView);
        auto hold = [](auto* model) {
            model->retain();
            return model;
        };
        m_selectionTypeModel = hold(new CModelPatternSelectionType(*this));
        m_categoryModel = hold(new CModelStitchCategory(*this));
        m_combiModifiedModel = hold(new CModelIsCombiModified(*this));
        m_personalSelectedModel = hold(new CModelIsPersonalStitchSelected(*this));
        m_fileActionModel = hold(new CModelFileAction);
        m_numberText = new UICUtil::CUIModelText;
        container().add(m_numberText);
        m_repeatText = new UICUtil::CUIModelText;
        container().add(m_repeatText);
        m_numberCB = std::make_unique<CSelectPatternByNumberCB>(*this);
        m_repeatCB = std::make_unique<CSelectPatternRepeatByNumberCB>();
        m_history = hold(new CUICSewModelHistory);
        m_selectedStitchModel = hold(new CModelSelectedStitch);
        m_tutorialModel = hold(new CModelTutorialIsActive);
        m_saveProgress = hold(new UIF::CUIFDefaultValueModel);
        m_saveProgress->setMaximum(2.0f);
        m_saveModel = hold(new UIF::CUIFDefaultValueModel);
        m_saveModel->setMaximum(1.0f);
    }
    return container().isReady();
}

void CUICSewControl::listenToParameters(bool on)
{
    for (const std::int32_t id : kListened) {
        setListening(id, on);
    }
    for (const std::int32_t id : kServed) {
        setServing(id, on);
    }
}

void CUICSewControl::initializeStep(UICI::CUIConfirmationToken* token)
{
    CMsgUMSDriveStateReceiver::attach();
    listenToParameters(true);
    applyUpperFeedFilter(PARI::getParameter(param::VXK_UPPER_FEED_IS_ACTIVATED));
    // The history's parameters: none yet (`CUICSewModelHistory::isHistoryParameter`).
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setCatalogCB(this);
    }
    if (m_numberText != nullptr) {
        m_numberText->addTextCB(m_numberCB.get());
        m_repeatText->addTextCB(m_repeatCB.get());
    }
    container().initialize(token);
}

void CUICSewControl::startThings()
{
    container().start();
    if (m_personalCatalog == nullptr) {
        return;
    }
    if (sortedByNodeIndex) {
        m_personalCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, false);
        m_personalCatalog->acquireDevice("Personal", {}, true, param::VXK_CATALOG_NODE_INDEX);
    } else {
        m_personalCatalog->setSortOrder(param::SEW_COMBINATION_NUMBER, true);
        m_personalCatalog->acquireDevice("Personal", {}, true, param::SEW_COMBINATION_NUMBER);
    }
    m_combinationCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, !sortedByNodeIndex);
    m_combinationCatalog->acquireDevice("MyCombination", {}, true, param::VXK_CATALOG_NODE_INDEX);
    m_familyCatalog->acquireDevice("PatternFamilies", {}, true);
    m_utilityCatalog->acquireDevice("Utility", {}, true);
}

void CUICSewControl::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    CMsgUMSDriveStateReceiver::detach();
    setListeningAll(false);
    for (const std::int32_t id : kServed) {
        setServing(id, false);
    }
    m_rememberedEntry = PCC::CCatalogNodeRef();
    m_categoryChosen = false;
    m_chosenCategory = 0;
    if (m_mainCatalog != nullptr && m_mainCatalog->getCatalogCB() == this) {
        m_mainCatalog->setCatalogCB(nullptr);
    }
    if (m_numberText != nullptr) {
        m_numberText->removeTextCB(m_numberCB.get());
        m_repeatText->removeTextCB(m_repeatCB.get());
    }
    container().deinitialize(token);
}

void CUICSewControl::terminateThings()
{
    releaseModels();
    m_numberCB.reset();
    m_repeatCB.reset();
    m_delayer.reset();
    container().terminate();
    m_numberText = nullptr;
    m_repeatText = nullptr;
    m_combinationView = nullptr;
    m_mainCatalog = nullptr;
    m_windowCatalog = nullptr;
    m_personalCatalog = nullptr;
    m_combinationCatalog = nullptr;
    m_familyCatalog = nullptr;
    m_utilityCatalog = nullptr;
}

void CUICSewControl::queue(OMEvent* event)
{
    // The message endpoints stay attached until the controller is destroyed:
    // a message delivered after its end (the sub-application was left) has
    // nobody to act on it.
    if (isBehaviorEnded()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kInfo, TCSI::kDefault,
                    std::string("CUICSewControl: ") + event->getClassName() + " after the end, dropped");
        OMEvent::release(event);
        return;
    }
    UICI::IUIReactive::post(event, kSource, kAssertRefused);
}

void CUICSewControl::escape()
{
    queue(new evUICSewEscape);
}

void CUICSewControl::modeDeleteCombination()
{
    queue(new evUICSewModeDeleteCombination);
}

void CUICSewControl::modeLoadNewCombination()
{
    queue(new evUICSewModeLoadNewCombination);
}

void CUICSewControl::modeOverwriteCombination()
{
    queue(new evUICSewModeOverwriteCombination);
}

void CUICSewControl::removeAllPatterns()
{
    queue(new evUICSewRemoveAllPatterns);
}

void CUICSewControl::removePattern()
{
    queue(new evUICSewRemovePattern);
}

void CUICSewControl::removePatternFromPersonalProgram()
{
    queue(new evUICSewRemovePatternFromPersonalProgram);
}

void CUICSewControl::addPatternToPersonalProgram()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog != nullptr) {
        UIF::CUIFValueModel* const freeSpace = catalog->getModelDeviceFreeSpacePercentage(nullptr);
        if (freeSpace != nullptr && freeSpace->isPressed()) {
            sendMsgUICMessageBoxShow(kLowSpaceBoxKind, kLowSpaceText);
            return;
        }
    }
    queue(new evUICSewAddPatternToPersonalProgram);
}

void CUICSewControl::selectUtilityEntry(const PARI::CParameterRef& parameter)
{
    queue(new evUICSewSelectUtilityEntry(parameter));
}

void CUICSewControl::addPatternToHistory()
{
    queue(new evUICSewAddPatternToHistory);
}

void CUICSewControl::registerSewControlCB(ISewControlCB* callback, bool add)
{
    if (callback == nullptr) {
        return;
    }
    const auto found = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (add && found == m_callbacks.end()) {
        m_callbacks.push_back(callback);
    } else if (!add && found != m_callbacks.end()) {
        m_callbacks.erase(found);
    }
}

void CUICSewControl::setCombinationModified(bool modified)
{
    if (modified == m_combinationModified) {
        return;
    }
    m_combinationModified = modified;
    if (m_combiModifiedModel != nullptr) {
        m_combiModifiedModel->notifyObservers();
    }
    if (modified && m_fileActionModel != nullptr) {
        m_fileActionModel->setValue(1.0f);
    }
}

bool CUICSewControl::isTrue(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    // A value that is no flag (a host's broadcast of another type) counts as false.
    const PARI::CVariant* const value = parameter->getValue();
    return (value->isBool() || value->isNumeric()) && value->getBool();
}

bool CUICSewControl::isCombinationMode() const
{
    return isTrue(PARI::getParameter(param::SEW_MODE_IS_COMBINATION));
}

void CUICSewControl::selectCategory(std::int32_t category, bool force)
{
    if (m_categoryChosen && m_chosenCategory == category) {
        return;
    }
    m_categoryChosen = true;
    if (isCombinationMode()) {
        if (m_chosenCategory == 0) {
            openCategory(category, {}, false);
        }
        return;
    }
    if (!m_rememberedEntry.isNull() && !force) {
        return;
    }
    openCategory(category, longParameter(param::VXK_CATALOG_NODE_INDEX, 1), true);
}

const char* CUICSewControl::categoryFolder(std::int32_t category)
{
    switch (category) {
    case 1:
        return "Practical";
    case 2:
        return "Decorative";
    case 3:
        return "SewAlphabets";
    case 4:
        return "Buttonhole";
    case 5:
        return "Quilt";
    case 6:
        return "Personal";
    case 7:
        return "MyCombination";
    case 9:
        return "ZRG";
    case 10:
        return "SrcFeedDogBalanceStitches";
    case 11:
        return "SrcDurationRunStitches";
    case 12:
        return "PTFeedDogBalanceStitches";
    case 13:
        return "PTButtonhole";
    default:
        return nullptr;
    }
}

std::int32_t CUICSewControl::openCategory(std::int32_t category, const PARI::CParameterRef& start, bool select)
{
    const std::int32_t previous = m_chosenCategory;
    if (m_mainCatalog == nullptr || getBrowser() != m_mainCatalog) {
        return previous;
    }
    m_chosenCategory = category;
    m_mainCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, true);
    m_mainCatalog->setSortOrder(kNoParameter, true);
    std::int32_t title = param::SEW_COMBINATION_NUMBER;
    if (category == kCategoryPersonal) {
        if (sortedByNodeIndex) {
            m_mainCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, false);
        } else {
            m_mainCatalog->setSortOrder(param::SEW_COMBINATION_NUMBER, true);
        }
    } else if (category == kCategoryCombination) {
        m_mainCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, !sortedByNodeIndex);
        title = param::VXK_CATALOG_NODE_INDEX;
    } else if (category == kCategoryFamilies) {
        setPatternSelectionType(kTypeFamilies);
    }
    if (const char* folder = categoryFolder(category)) {
        m_mainCatalog->acquireDevice(folder, start, select, title);
    }
    if (m_categoryModel != nullptr) {
        m_categoryModel->notifyObservers();
    }
    return previous;
}

void CUICSewControl::setPatternSelectionType(std::int32_t type)
{
    if (type == kTypeFamilies && m_selectionType == kTypeFamilies && !sortedByNodeIndex) {
        type = kTypeRestore;
    }
    if (type == m_selectionType) {
        return;
    }
    if (type != kTypeRestore && m_selectionType == kTypeFamilies) {
        m_savedSelectionType = type;
        return;
    }
    if (m_selectionType == kTypeView8 && type != kTypeRestore) {
        m_savedSelectionType = type;
        return;
    }
    if (type == kTypeFamilies) {
        m_savedSelectionType = m_selectionType;
    }
    if (type == kTypeRestore) {
        type = m_savedSelectionType;
    }
    m_selectionType = type;
    notifyPatternSelectionType();
}

void CUICSewControl::notifyPatternSelectionType()
{
    if (m_selectionTypeModel != nullptr) {
        m_selectionTypeModel->notifyObservers();
    }
}

std::int32_t CUICSewControl::findCategoryOf(const PARI::CParameterRef& parameter, const std::int32_t* categories,
                                            std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        const std::int32_t category = categories[index];
        // The window thread waits for the device as the browser's look-ups do.
        SDDI::CSynchronousStorageDeviceCatalog catalog(categoryFolder(category),
                                                       UICUtil::CUIStorageDeviceCatalog::kDeviceLookupTimeoutMs);
        if (!catalog.findEntryByProperty(catalog.getCatalog(), parameter).isNull()) {
            return category;
        }
    }
    return 0;
}

void CUICSewControl::selectPatternByNumber(std::int32_t number)
{
    const PARI::CParameterRef wanted = longParameter(param::SEW_COMBINATION_NUMBER, number);
    const std::int32_t category = findCategoryOf(wanted, kNumberCategories.data(), kNumberCategories.size());
    if (category != 0) {
        openCategory(category, wanted, true);
        if (m_numberText != nullptr) {
            m_numberText->clearText();
        }
        return;
    }
    if (m_numberText != nullptr) {
        m_numberText->setText(kNumberNotFoundText);
        m_numberText->notifyObservers();
    }
}

bool CUICSewControl::findPatternCategory(const PARI::CParameterRef& parameter, bool select)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const std::int32_t category = findCategoryOf(parameter, kPatternCategories.data(), kPatternCategories.size());
    if (category == 0) {
        return false;
    }
    openCategory(category, parameter, select);
    return true;
}

void CUICSewControl::applyUpperFeedFilter(const PARI::CParameterRef& upperFeed)
{
    PARI::CParameterRef filter(new PARI::CParameter(static_cast<std::uint16_t>(param::SEW_PATTERN_HAS_SIDEWAY_MOTION)));
    if (isTrue(upperFeed)) {
        filter->setBool(false);
    }
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setParameter(filter);
        m_personalCatalog->setParameter(filter);
    }
    if (m_history != nullptr) {
        m_history->setFilter(filter);
    }
}

bool CUICSewControl::isRememberedEntryPersonal()
{
    if (m_rememberedEntry.isNull() || m_personalCatalog == nullptr) {
        return false;
    }
    const PARI::CParameterRef id = m_rememberedEntry->getProperty(param::VXK_PERSISTENT_OBJECT_ID);
    if (!PARI::isParameterValueSet(id)) {
        return false;
    }
    for (std::int32_t index = 0; index < m_personalCatalog->getNodeCount(); ++index) {
        const PCC::CCatalogNodeRef node = m_personalCatalog->getNodeAt(index);
        if (node.isNull()) {
            continue;
        }
        const PARI::CParameterRef other = node->getProperty(param::VXK_PERSISTENT_OBJECT_ID);
        if (PARI::isParameterValueSet(other) && other->isEqualValue(*id)) {
            return true;
        }
    }
    return false;
}

void CUICSewControl::setCatalogsEnabled(bool enabled)
{
    for (UICUtil::CUIStorageDeviceCatalog* catalog : {m_mainCatalog, m_combinationCatalog, m_personalCatalog}) {
        if (catalog != nullptr) {
            catalog->setEnabled(enabled);
        }
    }
}

void CUICSewControl::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    const bool hasValue = PARI::isParameterValueSet(parameter);
    switch (parameter->getId()) {
    case param::SEW_COMBINATION_ID:
        if (hasValue && !isCombinationMode() && m_personalSelectedModel != nullptr) {
            m_personalSelectedModel->notifyObservers();
        }
        break;
    case param::SEW_MODE_IS_COMBINATION:
        if (hasValue) {
            if (isTrue(parameter)) {
                queue(new evUICSewCombiMode);
            } else {
                queue(new evUICSewSingleMode);
            }
        }
        break;
    case param::VXK_CURRENT_LANGUAGE:
        // A value of another type (a host's broadcast) is no language.
        if (hasValue) {
            const PARI::CVariant* const language = parameter->getValue();
            m_isJapanese = language->isString() && language->getString() == "Japanese";
        }
        break;
    case param::SEW_PATTERN_FAMILY:
        m_patternFamily = parameter;
        break;
    case param::SEW_PATTERN_FAMILY_INDEX:
        m_patternFamilyIndex = parameter;
        break;
    case param::VXK_UPPER_FEED_IS_ACTIVATED:
        applyUpperFeedFilter(parameter);
        break;
    case param::SEW_PATTERN_SIBLING_INDEX:
        if (hasValue) {
            m_sizeHelper.setSiblingIndex(parameter);
        }
        break;
    default:
        break;
    }
    if (!m_historyPending) {
        m_historyPending = CUICSewModelHistory::isHistoryParameter(parameter->getId());
    }
}

void CUICSewControl::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    const std::int32_t id = parameter->getId();
    if (contains(kModifying, id)) {
        if (isCombinationMode()) {
            setCombinationModified(true);
        }
        return;
    }
    if (id != param::SEW_PATTERN_FAMILY_INDEX || !PARI::isParameterValueSet(parameter) || m_familyCatalog == nullptr) {
        return;
    }
    m_familyCatalog->setFilterProperty(m_patternFamily);
    const PCC::CCatalogNodeRef found = m_familyCatalog->selectEntryByParameter(parameter, false);
    if (found.isNull()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CUICSewControl: Pattern for SEW_PATTERN_FAMILY and SEW_PATTERN_FAMILY_INDEX not found");
        return;
    }
    m_patternFamilyIndex = parameter;
    queue(new evUICSewSelectFamilyEntry(found));
}

void CUICSewControl::onMsgUSSSet(const USSI::CMsgUSSSet& message)
{
    if (message.getActivate()) {
        m_notRunning = false;
        setCatalogsEnabled(false);
        if (m_delayer == nullptr) {
            m_delayer = std::make_unique<CDriveStartDelayer>(*this, getThread());
        }
        m_delayer->start();
    } else {
        m_notRunning = true;
        setCatalogsEnabled(true);
        notifyPatternSelectionType();
    }
    if (m_categoryModel != nullptr) {
        m_categoryModel->notifyObservers();
    }
}

void CUICSewControl::onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message)
{
    if (message.getState() != 0) {
        return;
    }
    if (m_combinationView != nullptr) {
        m_combinationView->setKeepRecentBalancedSegments(true);
    }
    if (m_historyPending) {
        queue(new evUICSewAddPatternToHistory);
    }
}

void CUICSewControl::onMsgSWCSelectPattern(const SWCI::CMsgSWCSelectPattern& message)
{
    m_notRunning = true;
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setEnabled(true);
    }
    selectPatternByNumber(message.getNr());
}

void CUICSewControl::onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& /*message*/)
{
    queue(new evUICSewCombinationChanged);
}

void CUICSewControl::visitEntry(const CEntryRef& entry)
{
    // The browser hands over a node of its own list, which it lets visit
    // read-only; the event keeps the node alive.
    queue(new evUICSewSelectCatalogEntry(PCC::CCatalogNodeRef(const_cast<PCC::CCatalogEntry*>(entry.get()))));
}

void CUICSewControl::visitFolder(const CFolderRef& folder)
{
    const PCC::CCatalogNodeRef node(const_cast<PCC::CCatalogFolder*>(folder.get()));
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->openFolder(node);
    }
    if (m_chosenCategory == kCategoryPersonal && m_personalCatalog != nullptr) {
        m_personalCatalog->openFolder(node);
    }
}

void CUICSewControl::onCatalogError()
{
    queue(new evUICSewError);
}

void CUICSewControl::onCatalogChanged()
{
    queue(new evUICSewSuccess);
}

void CUICSewControl::onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node)
{
    // A pattern read while the machine runs is not loaded.
    if (m_notRunning) {
        queue(new evUICSewLoadCombination(reader, node));
    } else {
        queue(new evUICSewError);
    }
}

void CUICSewControl::onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer, const PCC::CCatalogNodeRef& node)
{
    queue(new evUICSewSaveCombination(writer, node));
}

void CUICSewControl::onUniqueEntryName(const std::string& name)
{
    queue(new evUICSewUniqueEntryName(name));
}

void CUICSewControl::onFolderOpened(const PCC::CCatalogNodeRef& folder)
{
    std::int32_t type = kTypeFolder;
    if (!folder.isNull() && m_mainCatalog != nullptr && m_mainCatalog->hasSubfolder(folder)) {
        type = kTypeFolderOfFolders;
    } else if (m_chosenCategory == kCategoryAlphabets) {
        type = kTypeAlphabet;
    } else if (!folder.isNull() && std::any_of(kBannerFolders.begin(), kBannerFolders.end(), [&](const char* name) {
                   return BTI::equalsIgnoreCase(folder->getNodeName().c_str(), name);
               })) {
        type = kTypeBanner;
    }
    setPatternSelectionType(type);
    if (isCombinationMode() || m_rememberedEntry.isNull() || m_mainCatalog == nullptr) {
        return;
    }
    const PARI::CParameterRef id = m_rememberedEntry->getProperty(param::VXK_PERSISTENT_OBJECT_ID);
    if (PARI::isParameterValueSet(id) && !m_mainCatalog->selectEntryByParameter(id, false).isNull()) {
        return;
    }
    if (PARI::isParameterValueSet(m_patternFamily)) {
        m_mainCatalog->selectEntryByParameter(m_patternFamily, false);
    }
}

PARI::CParameterRef CUICSewControl::getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                                 const PCC::CCatalogEntry& /*entry*/)
{
    // The save states that ask for thumbnails come with the chart.
    return {};
}

void CUICSewControl::CSelectPatternByNumberCB::onValueTaken(const PARI::CParameterRef& parameter)
{
    if (PARI::isParameterValueSet(parameter) && parameter->hasNumericValue()) {
        m_owner.selectPatternByNumber(parameter->getValue()->getLong());
    }
}

}  // namespace UICSew
