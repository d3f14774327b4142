/*
 * Turns requests, messages and catalogue callbacks into events for the controller's chart, and
 * holds the actions that load, insert, replace or remove patterns. Most input goes through
 * queue(); the main catalogue shows the chosen category, and four others list personal patterns,
 * combinations, pattern families and utility patterns. The remembered entry, chosen category,
 * selection type, pattern family and pending-history flag link the methods. The build makes the
 * parts, initialising connects listeners, starting acquires devices, and the two closing steps
 * undo this in turn. Small models at the end show this state to the windows.
 */
#include "UICSew/CUICSewControl.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/StitchPictures.h"
#include "UICSew/UICSewEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "BTI/TextHelpers.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace UICSew {

std::int32_t CUICSewControl::combinationThumbnailWidth = 50;
std::int32_t CUICSewControl::combinationThumbnailHeight = 50;
// A pattern stored in the personal memory keeps its picture as wide as the pattern buttons show (as the shipped
// patterns' pictures and those of the stick's files are drawn) and low enough that, in the middle of a list's
// 64-pixel item, its stitches start below the entry's number written over the item's top.
std::int32_t CUICSewControl::patternThumbnailWidth = 48;
std::int32_t CUICSewControl::patternThumbnailHeight = 34;
bool CUICSewControl::sortedByNodeIndex = false;
// The category shown before the family view was opened, to which chooseCategory returns. It is
// static, so controllers in the process share it. While it is 0 there is no folder to go back to,
// as categoryFolder has none for 0.
std::int32_t CUICSewControl::s_returnCategory = 0;
// The names last chosen in single mode and in combination mode. siblingIndexToFind compares
// against them to tell a repeated choice from a new one, and two names are kept so that a choice
// in one mode does not count as a repeat in the other.
std::string CUICSewControl::s_lastFamilyEntryName;
std::string CUICSewControl::s_lastCombinationFamilyEntryName;

namespace {

constexpr const char* kCUICSewControlSource = "CUICSewControl";

// The class a stored pattern belongs to: its own class name, else its folder's
// name. A persistent object id is unique within its class only: the letters
// of an alphabet count from 1 as the practical stitches do.
std::string storedClassOf(const PCC::CCatalogNode& node)
{
    const PARI::CParameterRef name = node.getProperty(param::VXK_PERSISTENT_CLASS_NAME);
    if (PARI::isParameterValueSet(name) && name->getValue()->isString()) {
        return name->getValue()->getString();
    }
    // A node with neither a class name nor a parent folder gives an empty string.
    const PCC::CCatalogFolder* const folder = node.getParentFolder();
    return folder != nullptr ? folder->getNodeName() : std::string();
}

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

// Wraps a whole number as a parameter for look-ups and requests. The id is narrowed to 16 bits, so
// it has to be below 65536.
PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id)));
    parameter->setLong(value);
    return parameter;
}

// A number of a value that may come from outside (any type): false for none.
bool numericValue(const PARI::CParameterRef& parameter, double& out)
{
    // On failure out keeps its old value. isCombinationFull and siblingIndexToFind rely on this:
    // they put their default in first and ignore the result.
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (value->isLong()) {
        out = value->getLong();
        return true;
    }
    if (value->isFloat()) {
        out = value->getFloat();
        return true;
    }
    return false;
}

// Lets callers read a property without testing the entry; a null entry gives a null parameter,
// which isParameterValueSet then has to sort out.
PARI::CParameterRef propertyOf(const PCC::CCatalogNodeRef& entry, std::int32_t id)
{
    if (entry.isNull()) {
        return {};
    }
    return entry->getProperty(id);
}

// Takes the pointer by reference and clears it, so a second release of the same member does
// nothing. This lets both terminateThings and the destructor call releaseModels.
template <typename Model> void releaseModel(Model*& model)
{
    if (model != nullptr) {
        model->release();
        model = nullptr;
    }
}

}  // namespace

CUICSewControl::CUICSewControl()
    : UICI::IUIReactiveAndMsgHandler(nullptr, "CUICSewControl"),
      m_chart(std::make_unique<CUICSewControlChart>(*this, getRootState()))
{
    // This chart replaces the base's.
    getRootState().setDefault(m_chart->UIApp);
    // Attached again by the initialise step.
    CMsgUMSDriveStateReceiver::detach();
}

CUICSewControl::~CUICSewControl()
{
    // Dispatching stops before anything is taken apart, so that no event runs the chart on a
    // half-destroyed controller. The delayer goes next, since it was made with a reference to this
    // object.
    stopDispatching();
    m_delayer.reset();
    releaseModels();
}

// Gives back the references that hold() took in isReady. The text models, the catalogues and the
// combination view are missing here because the container looks after them.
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
    // m_mainCatalog marks a finished build. The other members are made in the same block and
    // cleared together in terminateThings, which is why later code often tests one pointer and
    // uses several. After the end the mark is null again, so another call builds everything anew.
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
        // Takes a counted reference for the controller itself. These models are not registered
        // with the container, so this reference keeps them alive until releaseModels.
        auto hold = [](auto* model) {
            model->retain();
            return model;
        };
        m_selectionTypeModel = hold(new CModelPatternSelectionType(this));
        m_categoryModel = hold(new CModelStitchCategory(this));
        m_combiModifiedModel = hold(new CModelIsCombiModified(this));
        m_personalSelectedModel = hold(new CModelIsPersonalStitchSelected(this));
        m_fileActionModel = hold(new CModelFileAction);
        m_numberText = new UICUtil::CUIModelText;
        container().add(m_numberText);
        m_repeatText = new UICUtil::CUIModelText;
        container().add(m_repeatText);
        m_numberCB = std::make_unique<CSelectPatternByNumberCB>(*this);
        m_repeatCB = std::make_unique<CSelectPatternRepeatByNumberCB>();
        m_history = hold(new CUICSewModelHistory(this));
        // A limit already stored in m_historyMaximum is passed on here, because the history model
        // exists only from this point.
        m_history->setMaximumItems(m_historyMaximum);
        m_selectedStitchModel = hold(new CModelSelectedStitch(this));
        m_tutorialModel = hold(new CModelTutorialIsActive);
        m_saveProgress = hold(new UIF::CUIFDefaultValueModel);
        m_saveProgress->setMaximum(2.0f);
        m_saveModel = hold(new UIF::CUIFDefaultValueModel);
        m_saveModel->setMaximum(1.0f);
    }
    return container().isReady();
}

// Listening brings finished changes to onMsgPARParameterChanged, serving brings requests for a
// change to onMsgPARChangeParameter. SEW_PATTERN_FAMILY_INDEX is in both lists: the request looks
// up the sibling pattern, the change updates the held index.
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
    // Applies the present state at once, so the catalogues are filtered correctly even if the
    // upper feed does not change after this point.
    applyUpperFeedFilter(PARI::getParameter(param::VXK_UPPER_FEED_IS_ACTIVATED));
    // A change of a stitch setting makes the pattern worth remembering again.
    for (const std::int32_t id : CUICSewModelHistory::kHistoryParameterIds) {
        setListening(id, true);
    }
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setCatalogCB(this);
    }
    // m_repeatText and the two callbacks are made together with m_numberText, so the one test
    // covers them. The callbacks are plain pointers here and are removed again in
    // deinitializeStep.
    if (m_numberText != nullptr) {
        m_numberText->addTextCB(m_numberCB.get());
        m_repeatText->addTextCB(m_repeatCB.get());
    }
    container().initialize(token);
}

void CUICSewControl::startThings()
{
    container().start();
    // Stands for the other catalogues too, as they are made and cleared together.
    if (m_personalCatalog == nullptr) {
        return;
    }
    // The order is set before the device is acquired. openCategory uses the same orders for the
    // main catalogue, so the personal patterns appear in the same sequence in both lists.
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
    // Covers the fixed list and the stitch settings of the history that initializeStep added.
    // Serving has no such call here, so those ids are taken back one by one.
    setListeningAll(false);
    for (const std::int32_t id : kServed) {
        setServing(id, false);
    }
    // With the entry, the flag and the category forgotten, the next selectCategory call neither
    // returns early nor keeps an old pattern, but opens its category afresh.
    m_rememberedEntry = PCC::CCatalogNodeRef();
    m_categoryChosen = false;
    m_chosenCategory = 0;
    // The callback may have moved to another catalogue through moveCatalogCB, or been taken over;
    // it is cleared only while it is still this controller.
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
    // The models point back to the controller and the text callbacks belong to it, so they go
    // before the container ends its things. deinitializeStep must have run before, since it takes
    // the callbacks out of the text models that are about to lose them.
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

// Takes over the event in both branches: it is either released here or handed on to post. Callers
// pass a freshly made event and must not touch it afterwards.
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
    UICI::IUIReactive::post(event, kCUICSewControlSource, kAssertRefused);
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

// Refuses early when the device's free-space model reads as pressed: a message box is requested
// and no event is queued, so the chart does not start the step. Without a catalogue or such a
// model there is nothing to test and the request goes through.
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

// Adding a callback twice keeps one entry, and removing an unknown one does nothing. The list
// holds plain pointers, so a callback has to be removed before it is destroyed.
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
    // Observers hear of real changes only; setting the same state again is silent.
    if (modified == m_combinationModified) {
        return;
    }
    m_combinationModified = modified;
    if (m_combiModifiedModel != nullptr) {
        m_combiModifiedModel->notifyObservers();
    }
    // A new modification moves the file-action model to 1. Going back to unmodified leaves that
    // model as it is.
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

// Picks a category on entering a screen without overriding the user's choice. For example, the
// first selectCategory(1, false) in single mode with no remembered entry opens category 1 at index
// 1 and selects it; the same call again returns at the first test. With a remembered entry, force
// decides whether that entry is given up.
void CUICSewControl::selectCategory(std::int32_t category, bool force)
{
    if (m_categoryChosen && m_chosenCategory == category) {
        return;
    }
    m_categoryChosen = true;
    // In combination mode a category is opened only when none has been chosen yet, and without
    // selecting an entry, since a selected pattern would be inserted into the combination.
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

// The device folder behind a category number. Numbers outside the table, such as 0 and 8, give
// null; openCategory tests for this, whereas findCategoryOf does not and needs categories that
// have a folder.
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

// Shows a category in the main catalogue and returns the one chosen before. While another
// catalogue is the browser nothing changes, and the value returned is then still the current
// category.
std::int32_t CUICSewControl::openCategory(std::int32_t category, const PARI::CParameterRef& start, bool select)
{
    const std::int32_t previous = m_chosenCategory;
    if (m_mainCatalog == nullptr || getBrowser() != m_mainCatalog) {
        return previous;
    }
    // Set before the device is acquired, because onFolderOpened reads it to recognise an alphabet
    // folder.
    m_chosenCategory = category;
    // The starting order for each category; the personal and combination branches below replace it
    // with their own.
    m_mainCatalog->setSortOrder(param::VXK_CATALOG_NODE_INDEX, true);
    m_mainCatalog->setSortOrder(kNoParameter, true);
    // The parameter shown as the entry's text: the pattern number, except for combinations, which
    // show their catalogue index.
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
    // A category without a folder leaves the open device in place; the chosen category has still
    // changed, so the observers are told in either case.
    if (const char* folder = categoryFolder(category)) {
        m_mainCatalog->acquireDevice(folder, start, select, title);
    }
    if (m_categoryModel != nullptr) {
        m_categoryModel->notifyObservers();
    }
    return previous;
}

// Moves between the views and remembers what to return to. For example, going from kTypeFolder to
// kTypeFamilies saves kTypeFolder; if kTypeAlphabet is then requested it only replaces the saved
// type, and kTypeRestore finally shows kTypeAlphabet. The value in m_selectionType is therefore
// not necessarily the last one requested.
void CUICSewControl::setPatternSelectionType(std::int32_t type)
{
    // Asking for the family view a second time leaves it, unless the lists are sorted by node
    // index; in that case the request ends at the next test.
    if (type == kTypeFamilies && m_selectionType == kTypeFamilies && !sortedByNodeIndex) {
        type = kTypeRestore;
    }
    if (type == m_selectionType) {
        return;
    }
    // The family view stays up until a restore. A folder opened behind it changes just the type to
    // return to; without this, onFolderOpened would close the view.
    if (type != kTypeRestore && m_selectionType == kTypeFamilies) {
        m_savedSelectionType = type;
        return;
    }
    // View 8 is kept up in the same way, even against a request for the family view.
    if (m_selectionType == kTypeView8 && type != kTypeRestore) {
        m_savedSelectionType = type;
        return;
    }
    if (type == kTypeFamilies) {
        m_savedSelectionType = m_selectionType;
    }
    // Replaced last, so that kTypeRestore itself is not stored as the current type.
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

// Asks the folders one after another and returns the first category that has a matching entry, so
// the order of the array decides between duplicates. Each category gets its own synchronous
// catalogue with its own timeout, so a parameter found nowhere can hold up the caller once per
// category. 0 means not found.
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

// Opens the first category that knows the number, with the number as the start entry. On success
// the typed text is cleared for the next input; on a miss it is replaced by the not-found text,
// and category and pattern stay as they were.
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

// Shows the category that contains an entry with this value; select says whether that entry is
// chosen as well. An unset parameter or a miss gives false, which enterSingleMode uses to try a
// second parameter.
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
    // With the upper feed active the filter asks for patterns whose sideways-motion flag is false.
    // Otherwise the parameter stays without a value, which lifts the filter.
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
    // Walks the personal catalogue's present list on each call, so the answer follows the list as
    // it changes. Null nodes and nodes without an id are passed over.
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
        // Changes to the id are passed on in single mode only, as the model describes the
        // remembered single pattern.
        if (hasValue && !isCombinationMode() && m_personalSelectedModel != nullptr) {
            m_personalSelectedModel->notifyObservers();
        }
        break;
    case param::SEW_MODE_IS_COMBINATION:
        if (hasValue) {
            // The mode change goes through the queue, so the chart handles it as its own step and
            // not in the middle of this message.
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
            m_sizeHelper.onSiblingIndex(parameter);
        }
        break;
    default:
        break;
    }
    // Only ever raises the flag: an unrelated parameter must not cancel a pending entry.
    // addRememberedEntryToHistory lowers it again.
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
    // These requests are only noted here. In combination mode they mark the combination as
    // modified; in single mode they have no effect on the controller.
    if (contains(kModifying, id)) {
        if (isCombinationMode()) {
            setCombinationModified(true);
        }
        return;
    }
    if (id != param::SEW_PATTERN_FAMILY_INDEX || !PARI::isParameterValueSet(parameter) || m_familyCatalog == nullptr) {
        return;
    }
    // The same index occurs in different families, so the catalogue is narrowed to the current
    // family before the index is looked up.
    m_familyCatalog->setFilterProperty(m_patternFamily);
    const PCC::CCatalogNodeRef found = m_familyCatalog->selectEntryByParameter(parameter, false);
    if (found.isNull()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CUICSewControl: Pattern for SEW_PATTERN_FAMILY and SEW_PATTERN_FAMILY_INDEX not found");
        return;
    }
    // The index is taken over only after its pattern was found; a request for a missing sibling
    // leaves the held index alone.
    m_patternFamilyIndex = parameter;
    queue(new evUICSewSelectFamilyEntry(found));
}

void CUICSewControl::onMsgUSSSet(const USSI::CMsgUSSSet& message)
{
    if (message.getActivate()) {
        // From here on onReaderReceived turns patterns away, and the models that test isNotRunning
        // report themselves as disabled.
        m_notRunning = false;
        setCatalogsEnabled(false);
        // Made at the first start and kept for later ones, until terminateThings or the destructor
        // drops it.
        if (m_delayer == nullptr) {
            m_delayer = std::make_unique<CDriveStartDelayer>(*this, getThread());
        }
        m_delayer->start();
    } else {
        m_notRunning = true;
        setCatalogsEnabled(true);
        // The enabled state of the selection model depends on m_notRunning, so its observers have
        // to ask again although the type itself is unchanged.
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
    // The history is written when this state arrives and not at the moment of choosing, so a
    // pattern that is merely looked at and replaced before then does not enter it. The flag stops
    // the same pattern from being queued again without a new change.
    if (m_historyPending) {
        queue(new evUICSewAddPatternToHistory);
    }
}

void CUICSewControl::onMsgSWCSelectPattern(const SWCI::CMsgSWCSelectPattern& message)
{
    // A pattern selected by message must get through: with m_notRunning false, onReaderReceived
    // would answer the read with an error event, and the main catalogue may still be disabled from
    // the last start.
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
    // The personal catalogue follows into the same folder, so that its list, which
    // isRememberedEntryPersonal searches, matches what is shown.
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

// Derives the view from the folder that was opened and then marks the remembered pattern in it.
// Subfolders count first: an alphabet folder that contains folders becomes kTypeFolderOfFolders,
// and one without them kTypeAlphabet. Banner folders are recognised by name regardless of case.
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
    // In combination mode a choice is an insertion, so there is no current pattern to mark in the
    // list.
    if (isCombinationMode() || m_rememberedEntry.isNull() || m_mainCatalog == nullptr) {
        return;
    }
    // The remembered pattern is framed where it is listed; an entry of another
    // class with the same id is another pattern.
    const PARI::CParameterRef id = m_rememberedEntry->getProperty(param::VXK_PERSISTENT_OBJECT_ID);
    if (PARI::isParameterValueSet(id)) {
        const PCC::CCatalogNodeRef found = m_mainCatalog->selectEntryByParameter(id, false);
        if (!found.isNull() && storedClassOf(*found) == storedClassOf(*m_rememberedEntry)) {
            return;
        }
    }
    // Reached when the id is missing, not listed, or belongs to another class. In the last case
    // the look-up above has already selected the wrong entry, so the selection must be replaced,
    // by the family's entry or by none with -1.
    if (PARI::isParameterValueSet(m_patternFamily)) {
        m_mainCatalog->selectEntryByParameter(m_patternFamily, false);
    } else {
        m_mainCatalog->select(-1);
    }
}

PARI::CParameterRef CUICSewControl::getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                                 const PCC::CCatalogEntry& entry)
{
    // A shipped pattern's picture is drawn from its stitches when the data directory is made ("stitches_" and the
    // entry's name without its ending, in the thumbnails archive); the resource factory is asked on the window
    // thread only. An entry without one keeps the placeholder.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    if (factory == nullptr || (getThread() != nullptr && OMThread::getCurrentThread() != getThread())) {
        return {};
    }
    return stitchPictureOf(*factory, entry.getNodeName());
}

void CUICSewControl::CSelectPatternByNumberCB::onTextNotification5(float value)
{
    // Pattern numbers are whole and below a million; anything else is
    // looked up as no number at all.
    constexpr float kLargestNumber = 1000000.0f;
    // A NaN fails the first comparison and so becomes -1 as well. The test comes before the cast
    // because converting a float that does not fit an integer is undefined. For example, 123.0
    // gives 123, while -5 and 1000000 give -1.
    const bool plausible = value >= 0.0f && value < kLargestNumber;
    m_owner.selectPatternByNumber(plausible ? static_cast<std::int32_t>(value) : -1);
}

// The caller receives the action with a reference already taken and has to release it; the two
// methods below work the same way.
CUICSewControl::CAction* CUICSewControl::createAction(std::int32_t code)
{
    auto* action = new CAction(this, code);
    action->retain();
    return action;
}

CUICSewControl::CActionSelectStitchCategory* CUICSewControl::createActionSelectStitchCategory(std::int32_t category)
{
    auto* action = new CActionSelectStitchCategory(this, category);
    action->retain();
    return action;
}

CUICSewControl::CActionSelectUtilityPattern* CUICSewControl::createActionSelectUtilityPattern(std::int32_t index)
{
    auto* action = new CActionSelectUtilityPattern(this, index);
    action->retain();
    return action;
}

// The chart's actions.

void CUICSewControl::enterSingleMode()
{
    // A filter without a value removes the filter.
    const PARI::CParameterRef filter(
        new PARI::CParameter(static_cast<std::uint16_t>(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE)));
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setParameter(filter);
        m_personalCatalog->setParameter(filter);
    }
    if (m_history != nullptr) {
        m_history->setFilter(filter);
    }
    if (m_rememberedEntry.isNull()) {
        return;
    }
    // With the filter lifted, the category of the remembered pattern is shown again without
    // choosing the pattern anew. If no category has its id, the pattern family serves as the
    // second key.
    if (!findPatternCategory(m_rememberedEntry->getProperty(param::VXK_PERSISTENT_OBJECT_ID), false)) {
        findPatternCategory(m_patternFamily, false);
    }
}

void CUICSewControl::enterCombinationMode()
{
    PARI::CParameterRef filter(
        new PARI::CParameter(static_cast<std::uint16_t>(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE)));
    filter->setBool(true);
    if (m_mainCatalog != nullptr) {
        m_mainCatalog->setParameter(filter);
        m_personalCatalog->setParameter(filter);
    }
    if (m_history != nullptr) {
        m_history->setFilter(filter);
    }
    // Choosing an entry now inserts it, so the pattern selected in single mode must not stay
    // marked as the current one.
    clearSelection(m_mainCatalog);
}

// Changes which catalogue reports to the controller. The old one is cleared first, so that answers
// from the two do not mix; either side may be null.
void CUICSewControl::moveCatalogCB(UICUtil::CUIStorageDeviceCatalog* from, UICUtil::CUIStorageDeviceCatalog* to)
{
    if (from != nullptr) {
        from->setCatalogCB(nullptr);
    }
    if (to != nullptr) {
        to->setCatalogCB(this);
    }
}

void CUICSewControl::clearSelection(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    if (catalog != nullptr) {
        catalog->setValue(-1.0f);
    }
}

// Makes an entry the current single pattern. Family, remembered entry and model are brought up to
// date before the load is sent, so whatever reacts to the load finds the new pattern. The
// callbacks are told last, after the stored settings were restored.
void CUICSewControl::loadSinglePattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry)
{
    m_patternFamily = propertyOf(entry, param::SEW_PATTERN_FAMILY);
    m_rememberedEntry = entry;
    if (m_selectedStitchModel != nullptr) {
        m_selectedStitchModel->setEntry(entry);
    }
    // A newly loaded pattern counts as worth remembering even if none of its settings is changed.
    m_historyPending = true;
    if (m_history != nullptr) {
        m_history->findCurrent(entry);
    }
    sendMsgSWCLoadNewCombination(reader);
    // Comes after the load message, so that the settings found by findCurrent are applied to the
    // new pattern and not to the one it replaces.
    if (m_history != nullptr) {
        m_history->restoreSettings();
    }
    m_userStitchEdited = false;
    // A callback may unregister itself while it is told.
    const std::vector<ISewControlCB*> callbacks = m_callbacks;
    for (ISewControlCB* callback : callbacks) {
        callback->onPatternSelected(entry);
    }
}

// Loads a sibling without touching the remembered entry: selectCatalogPattern has already stored
// the entry the user picked, and that one is to stay marked in the list, not the sibling.
void CUICSewControl::loadFamilyPattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry)
{
    m_patternFamily = propertyOf(entry, param::SEW_PATTERN_FAMILY);
    sendMsgSWCLoadNewCombination(reader);
}

void CUICSewControl::loadCombination(const SDDI::CDeviceCatalogReaderRef& reader)
{
    // A freshly loaded combination has no changes yet. The escape event is queued and not handled
    // here, so the chart leaves the load mode after the present step is done.
    setCombinationModified(false);
    sendMsgSWCLoadNewCombination(reader);
    queue(new evUICSewEscape);
}

// Reads the limit anew on each call and keeps it for traceCombinationFull. A missing or
// non-numeric parameter leaves the default, and clamping before the cast keeps the conversion in
// range. With a limit of 10, nine patterns are not full and ten are. Without a view the answer is
// false.
bool CUICSewControl::isCombinationFull()
{
    double maximum = kDefaultMaxCombinationSize;
    numericValue(PARI::getParameter(param::VXK_MAX_COMBINATION_SIZE), maximum);
    m_maxCombinationSize = static_cast<std::int32_t>(std::clamp(maximum, 0.0, 1.0e6));
    return m_combinationView != nullptr && m_combinationView->getPatternCount() >= m_maxCombinationSize;
}

void CUICSewControl::traceCombinationFull() const
{
    TCSI::trace(TCSI::Channel::UICSew, TCSI::kInfo, TCSI::kDefault,
                "CUICSewControl: the combination is full (" + std::to_string(m_maxCombinationSize) +
                    " patterns): the chosen pattern is not inserted");
}

// The index after which a new pattern goes, -1 for none. A selected index of 3 gives 3, or 2 when
// the whole combination is selected; a selection of -1 stays -1 in both cases because of the lower
// bound.
std::int32_t CUICSewControl::insertPosition() const
{
    if (m_combinationView == nullptr) {
        return -1;
    }
    std::int32_t position = m_combinationView->getSelectedIndex();
    if (m_combinationView->isWholeCombinationSelected()) {
        --position;
    }
    return std::max(position, -1);
}

void CUICSewControl::insertPattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry,
                                   bool restore)
{
    // Tested before any state changes, so a refused pattern leaves the family and the modified
    // flag as they were.
    if (isCombinationFull()) {
        traceCombinationFull();
        return;
    }
    // A null entry keeps the family of the last pattern, unlike the load methods, where propertyOf
    // would clear it.
    if (!entry.isNull()) {
        m_patternFamily = entry->getProperty(param::SEW_PATTERN_FAMILY);
    }
    const std::int32_t position = insertPosition();
    setCombinationModified(true);
    sendMsgSWCLoadAndInsertCombination(reader, position);
    if (restore && m_history != nullptr) {
        m_history->restoreSettings();
    }
}

void CUICSewControl::replaceWithFamilyPattern(const SDDI::CDeviceCatalogReaderRef& reader,
                                              const PCC::CCatalogNodeRef& entry)
{
    setCombinationModified(true);
    m_patternFamily = propertyOf(entry, param::SEW_PATTERN_FAMILY);
    // Without a view there is no selection, and -1 is sent as the index.
    const std::int32_t selected = m_combinationView != nullptr ? m_combinationView->getSelectedIndex() : -1;
    sendMsgSWCLoadCombinationAndReplacePattern(reader, selected);
}

void CUICSewControl::removeSelectedPattern()
{
    if (m_combinationView == nullptr) {
        return;
    }
    const std::int32_t selected = m_combinationView->getSelectedIndex();
    // Needed beyond the missing selection: removePattern(-1) clears the whole combination, as
    // confirmRemoveAllPatterns uses it.
    if (selected < 0) {
        return;
    }
    // Worked out before the removal, while the count still includes the pattern. From three
    // patterns the rest is a modified combination; taking the last one leaves an empty one, which
    // counts as unmodified.
    setCombinationModified(m_combinationView->getPatternCount() > 1);
    m_combinationView->removePattern(selected);
}

void CUICSewControl::confirmRemoveAllPatterns()
{
    if (m_combinationView == nullptr) {
        return;
    }
    // The combination's thumbnail comes with the combination's pictures.
    const PARI::CParameterRef thumbnail;
    // The box returns the user's answer, so the method waits here; every answer other than the
    // confirmation leaves the combination untouched.
    if (UICUtil::IUIWinMsgBox::show(kRemoveAllBoxKind, "", thumbnail, nullptr, "") !=
        UICUtil::IUIWinMsgBox::kConfirmed) {
        return;
    }
    setCombinationModified(false);
    m_combinationView->removePattern(-1);
}

void CUICSewControl::openFamilyEntry(const PCC::CCatalogNodeRef& entry)
{
    // The callback moves before the entry is opened, so that the answer to the opening reaches
    // this controller from the family catalogue.
    moveCatalogCB(m_mainCatalog, m_familyCatalog);
    openCatalogEntry(entry);
}

void CUICSewControl::findUtilityEntry(const PARI::CParameterRef& parameter)
{
    moveCatalogCB(m_mainCatalog, m_utilityCatalog);
    PCC::CCatalogNodeRef found;
    // A null parameter is treated like a failed search: both end in the error event and no entry
    // is opened.
    if (m_utilityCatalog != nullptr && !parameter.isNull()) {
        found = m_utilityCatalog->selectEntryByParameter(parameter, false);
    }
    if (found.isNull()) {
        queue(new evUICSewError);
        return;
    }
    openCatalogEntry(found);
}

// Finds the member of a family with the given index. The filter has to be set first, as an index
// by itself does not identify a pattern. Null when there is no catalogue or no such member.
PCC::CCatalogNodeRef CUICSewControl::findFamilySibling(const PARI::CParameterRef& family, std::int32_t index)
{
    if (m_familyCatalog == nullptr) {
        return {};
    }
    m_familyCatalog->setFilterProperty(family);
    return m_familyCatalog->selectEntryByParameter(longParameter(param::SEW_PATTERN_FAMILY_INDEX, index), false);
}

// Keeps the variant for a repeated choice and starts a different pattern at 0. With a held index
// of 2, choosing the same name again looks for 2, and choosing another name looks for 0. An empty
// last name also uses the held index, and a held value that is no number counts as 0.
std::int32_t CUICSewControl::siblingIndexToFind(const std::string& lastName, const std::string& name) const
{
    if (!lastName.empty() && lastName != name) {
        return 0;
    }
    double held = 0;
    numericValue(m_patternFamilyIndex, held);
    return static_cast<std::int32_t>(std::clamp(held, -1.0e6, 1.0e6));
}

void CUICSewControl::selectCatalogPattern(const PCC::CCatalogNodeRef& entry)
{
    if (entry.isNull()) {
        return;
    }
    // Personal patterns are opened as they were stored; the family look-up would replace them with
    // a sibling from the family catalogue.
    if (m_chosenCategory != kCategoryPersonal) {
        const std::string name = entry->getNodeName();
        m_sizeHelper.setName(name);
        const PARI::CParameterRef family = entry->getProperty(param::SEW_PATTERN_FAMILY);
        if (PARI::isParameterValueSet(family) && PARI::isParameterValueSet(m_patternFamilyIndex)) {
            // The index is worked out before the name is overwritten, since it depends on the
            // previous choice.
            const std::int32_t index = siblingIndexToFind(s_lastFamilyEntryName, name);
            s_lastFamilyEntryName = name;
            const PCC::CCatalogNodeRef sibling = findFamilySibling(family, index);
            if (!sibling.isNull()) {
                // The picked entry is remembered although its sibling is loaded, so the list and
                // the history refer to what the user chose. If there is no sibling, the code goes
                // on and opens the entry itself.
                m_rememberedEntry = entry;
                m_historyPending = true;
                if (m_history != nullptr) {
                    m_history->findCurrent(entry);
                }
                if (m_selectedStitchModel != nullptr) {
                    m_selectedStitchModel->setEntry(entry);
                }
                queue(new evUICSewSelectFamilyEntry(sibling));
                return;
            }
        }
    }
    openCatalogEntry(entry);
}

// The combination-mode counterpart of selectCatalogPattern. It queues an insertion instead of a
// load, leaves the remembered entry and the history alone, and updates its own last name even when
// no family index is held.
void CUICSewControl::selectCombinationCatalogEntry(const PCC::CCatalogNodeRef& entry)
{
    if (entry.isNull()) {
        return;
    }
    const std::string name = entry->getNodeName();
    m_sizeHelper.setName(name);
    const PARI::CParameterRef family = entry->getProperty(param::SEW_PATTERN_FAMILY);
    if (PARI::isParameterValueSet(family)) {
        const std::int32_t index = siblingIndexToFind(s_lastCombinationFamilyEntryName, name);
        s_lastCombinationFamilyEntryName = name;
        if (PARI::isParameterValueSet(m_patternFamilyIndex)) {
            const PCC::CCatalogNodeRef sibling = findFamilySibling(family, index);
            if (!sibling.isNull()) {
                queue(new evUICSewInsertFamilyEntry(sibling));
                return;
            }
        }
    }
    openCatalogEntry(entry);
}

void CUICSewControl::addRememberedEntryToHistory()
{
    if (m_history != nullptr) {
        m_history->addEntry(m_rememberedEntry);
    }
    m_historyPending = false;
}

void CUICSewControl::traceSnapshotLate()
{
    TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault, kSnapshotLateText);
}

// Models and actions.

namespace {

// Reports a missing owner but does not stop the construction, so the methods that use m_owner test
// it again.
bool hasOwner(const void* owner)
{
    return VXK_CHECK(owner != nullptr, kCUICSewControlSource, CUICSewControl::kAssertNoOwner);
}

}  // namespace

CUICSewControl::CModelPatternSelectionType::CModelPatternSelectionType(CUICSewControl* owner) : m_owner(owner)
{
    hasOwner(owner);
}

float CUICSewControl::CModelPatternSelectionType::value()
{
    return m_owner != nullptr ? static_cast<float>(m_owner->getPatternSelectionType()) : 0.0f;
}

// The request passes through the controller's rules, so the value read back can differ: in the
// family view another type is only saved for later.
void CUICSewControl::CModelPatternSelectionType::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->setPatternSelectionType(static_cast<std::int32_t>(value));
    }
}

bool CUICSewControl::CModelPatternSelectionType::isEnabled()
{
    return m_owner != nullptr && m_owner->isNotRunning() && m_owner->getPatternSelectionType() != kTypeDisabled;
}

CUICSewControl::CModelStitchCategory::CModelStitchCategory(CUICSewControl* owner) : m_owner(owner)
{
    hasOwner(owner);
}

float CUICSewControl::CModelStitchCategory::value()
{
    if (m_owner == nullptr) {
        return 0.0f;
    }
    // View 8 is a selection type and not a value of the chosen category, so it is reported here in
    // its place, though only while the machine is not running.
    if (m_owner->isNotRunning() && m_owner->getPatternSelectionType() == kTypeView8) {
        return static_cast<float>(kCategoryView8);
    }
    return static_cast<float>(m_owner->getChosenCategory());
}

bool CUICSewControl::CModelStitchCategory::isEnabled()
{
    return m_owner != nullptr && m_owner->isNotRunning() && m_owner->getPatternSelectionType() != kTypeDisabled;
}

void CUICSewControl::CModelStitchCategory::setValue(float value)
{
    if (m_owner != nullptr) {
        m_owner->chooseCategory(static_cast<std::int32_t>(value));
    }
}

// Handles a press on a category button, with view 8 and the family view working as overlays. While
// the machine runs the overlays are not closed; the category is opened, and the type changes are
// left to setPatternSelectionType.
void CUICSewControl::chooseCategory(std::int32_t category)
{
    const bool idle = m_notRunning;
    if (category == kCategoryView8) {
        openCategory(kCategoryView8, {}, true);
        setPatternSelectionType(kTypeView8);
        // Still in the family view means the request above was only saved as the type to return
        // to; the restore then brings view 8 up.
        if (idle && m_selectionType == kTypeFamilies) {
            setPatternSelectionType(kTypeRestore);
        }
        return;
    }
    if (category == kCategoryFamilies) {
        // A second press leaves the family view. For example, coming from category 2 the first
        // press stores 2 and opens the families; the second finds kCategoryFamilies chosen, keeps
        // the stored 2, restores the type and opens category 2 again.
        if (idle && m_selectionType == kTypeFamilies) {
            if (m_chosenCategory != kCategoryFamilies) {
                s_returnCategory = m_chosenCategory;
            }
            setPatternSelectionType(kTypeRestore);
            if (s_returnCategory != m_chosenCategory) {
                openCategory(s_returnCategory, {}, true);
            }
        } else {
            s_returnCategory = m_chosenCategory;
            openCategory(kCategoryFamilies, {}, true);
        }
        return;
    }
    if (!idle || (m_selectionType != kTypeFamilies && m_selectionType != kTypeView8)) {
        openCategory(category, {}, true);
        return;
    }
    // The overlay is closed first, because the folder type reported for the new category would
    // otherwise only be saved. If the category is the one already open behind the overlay, closing
    // it is enough.
    setPatternSelectionType(kTypeRestore);
    if (category != m_chosenCategory) {
        openCategory(category, {}, true);
    }
}

CUICSewControl::CModelIsCombiModified::CModelIsCombiModified(CUICSewControl* owner) : m_owner(owner)
{
    hasOwner(owner);
}

float CUICSewControl::CModelIsCombiModified::value()
{
    return m_owner != nullptr && m_owner->isCombinationModified() ? 1.0f : 0.0f;
}

CUICSewControl::CModelIsPersonalStitchSelected::CModelIsPersonalStitchSelected(CUICSewControl* owner) : m_owner(owner)
{
    hasOwner(owner);
}

float CUICSewControl::CModelIsPersonalStitchSelected::value()
{
    return m_owner != nullptr && m_owner->isRememberedEntryPersonal() ? 1.0f : 0.0f;
}

void CUICSewControl::CModelFileAction::setValue(float value)
{
    // Written as a negated range so that NaN is refused too. Accepted values are cut to whole
    // numbers: 1.9 is stored as 1, while 2.5 is ignored.
    if (!(value >= 0.0f && value <= 2.0f)) {
        return;
    }
    const auto stored = static_cast<std::int32_t>(value);
    if (stored != m_value) {
        m_value = stored;
        notifyObservers();
    }
}

void CUICSewControl::CModelTutorialIsActive::setValue(float value)
{
    // A positive value works as a switch that flips the state; zero, a negative value and NaN turn
    // it off. Observers are told even when the state stays the same.
    m_active = value > 0.0f ? !m_active : false;
    notifyObservers();
}

CUICSewControl::CModelSelectedStitch::CModelSelectedStitch(CUICSewControl* owner) : m_owner(owner)
{
    hasOwner(owner);
}

CUICSewControl::CModelSelectedStitch::~CModelSelectedStitch()
{
    dropProviders();
}

void CUICSewControl::CModelSelectedStitch::dropProviders()
{
    if (m_bitmap != nullptr) {
        m_bitmap->release();
        m_bitmap = nullptr;
    }
    // Also forgets that a picture was looked for, so that the next entry gets its own attempt.
    m_bitmapMade = false;
    if (m_text != nullptr) {
        m_text->release();
        m_text = nullptr;
    }
}

void CUICSewControl::CModelSelectedStitch::setEntry(const PCC::CCatalogNodeRef& entry)
{
    m_entry = entry;
    // The old picture and text go before the observers are told, because they will ask for the
    // providers again and must get those of the new entry.
    dropProviders();
    notifyObservers();
}

UIF::IUIFBitmapProvider* CUICSewControl::CModelSelectedStitch::bitmapProvider()
{
    if (!m_bitmapMade) {
        // Set before the search, so an entry without a usable thumbnail is examined once and then
        // keeps giving null until the entry changes.
        m_bitmapMade = true;
        const PARI::CParameterRef thumbnail = propertyOf(m_entry, param::VXK_THUMBNAIL);
        if (PARI::isParameterValueSet(thumbnail) && thumbnail->getValue()->isByteArray()) {
            const BTI::CByteArray& bytes = thumbnail->getValue()->getByteArray();
            m_bitmap = new UIF::CUIFStreamedBitmapProvider;
            m_bitmap->retain();
            m_bitmap->setTransparentColorIndex(kThumbnailTransparent);
            m_bitmap->initFromStream(bytes.getData(), bytes.getSize());
        }
    }
    return m_bitmap;
}

// Made on first request and kept until the entry changes. An entry without a number gets a
// provider with empty text, so the result is not null as it can be for the picture.
UIF::IUIFTextProvider* CUICSewControl::CModelSelectedStitch::textProvider()
{
    if (m_text == nullptr) {
        std::string text;
        const PARI::CParameterRef number = propertyOf(m_entry, param::SEW_COMBINATION_NUMBER);
        if (PARI::isParameterValueSet(number)) {
            text = patternNumberText(*number->getValue(), kMaxNumberText);
        }
        m_text = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

void CUICSewControl::CSelectPatternRepeatByNumberCB::onTextNotification5(float value)
{
    sendMsgPARChangeParameter(param::SEW_PATTERN_REPEAT_COUNT, repeatCount(value));
}

// Brings typed input into the permitted range: 0.5 gives kMinRepeat, 7.9 gives 7, 99.9 gives 99,
// and 100 or more gives kMaxRepeat. The limits are tested before the cast, so the conversion
// cannot overflow.
std::int32_t CUICSewControl::CSelectPatternRepeatByNumberCB::repeatCount(double typed)
{
    // NaN counts as nothing typed.
    if (!(typed >= 1.0)) {
        return kMinRepeat;
    }
    if (typed >= 100.0) {
        return kMaxRepeat;
    }
    return static_cast<std::int32_t>(std::trunc(typed));
}

CUICSewControl::CAction::CAction(CUICSewControl* owner, std::int32_t code) : m_owner(owner), m_code(code)
{
    hasOwner(owner);
}

// Translates a button's code into an event for the chart; codes 4 and 6 share the escape, and an
// unknown code does nothing. Since it uses queue(), a press after the controller's end is dropped.
void CUICSewControl::CAction::execute(UIF::CUIFWidget* /*widget*/)
{
    if (m_owner == nullptr) {
        return;
    }
    switch (m_code) {
    case 1:
        m_owner->queue(new evUICSewBeginSave);
        break;
    case 2:
        m_owner->queue(new evUICSewSave);
        break;
    case 3:
        m_owner->queue(new evUICSewRemovePattern);
        break;
    case 4:
    case 6:
        m_owner->queue(new evUICSewEscape);
        break;
    case 5:
        m_owner->queue(new evUICSewBeginDelete);
        break;
    default:
        break;
    }
}

CUICSewControl::CActionSelectStitchCategory::CActionSelectStitchCategory(CUICSewControl* owner, std::int32_t category)
    : m_owner(owner), m_category(category)
{
    hasOwner(owner);
}

void CUICSewControl::CActionSelectStitchCategory::run(float /*context*/)
{
    if (m_owner == nullptr) {
        return;
    }
    CUICSewControl& owner = *m_owner;
    if (m_category == kCategoryView8) {
        owner.setPatternSelectionType(kTypeView8);
        // As in chooseCategory, the family view has only saved the request, and the restore makes
        // it visible. This action does not change the chosen category.
        if (owner.isNotRunning() && owner.getPatternSelectionType() == kTypeFamilies) {
            owner.setPatternSelectionType(kTypeRestore);
        }
        return;
    }
    owner.openCategory(m_category, {}, true);
    const std::int32_t type = owner.getPatternSelectionType();
    // The category was opened behind the family view or view 8; while the machine is not running,
    // the restore closes that view and shows it.
    if (owner.isNotRunning() && (type == kTypeFamilies || type == kTypeView8)) {
        owner.setPatternSelectionType(kTypeRestore);
    }
}

CUICSewControl::CActionSelectUtilityPattern::CActionSelectUtilityPattern(CUICSewControl* owner, std::int32_t index)
    : m_owner(owner), m_index(index)
{
    hasOwner(owner);
}

void CUICSewControl::CActionSelectUtilityPattern::run(float /*context*/)
{
    if (m_owner != nullptr) {
        // The index travels as a SEW_PATTERN_TYPE parameter, the key by which the utility pattern
        // is then looked up.
        m_owner->selectUtilityEntry(longParameter(param::SEW_PATTERN_TYPE, m_index));
    }
}

// Notes whether the same pattern was chosen twice in a row; onSiblingIndex uses the answer for the
// next index that arrives.
void CPatternSizeHelper::setName(const std::string& name)
{
    m_samePattern = name == m_name;
    if (!m_samePattern) {
        m_name = name;
    }
}

// Keeps the chosen size when a pattern is chosen again. With an index of 2 held, a repeated choice
// that reports 0 is answered by a request for 2, and the 0 is not stored. The flag serves for one
// value; after that, and for a different pattern, incoming values are stored as they are.
void CPatternSizeHelper::onSiblingIndex(const PARI::CParameterRef& value)
{
    if (m_samePattern) {
        if (!m_siblingIndex.isNull()) {
            sendMsgPARChangeParameter(m_siblingIndex);
        }
        m_samePattern = false;
        return;
    }
    m_siblingIndex = value;
}

}  // namespace UICSew
