/*
 * Loads, prepares and selects the combination the sewing processor works on, and passes edits to
 * the current one of two suppliers, one for single mode and one for combination mode. A load first
 * runs the tree through checks, normalising, elongation, resizing and sideways motion; only then
 * is the old selection taken down and the new tree given to the processor. Selection and editing
 * steps are reported to a user callback that may be absent, so the code tests it before use. Both
 * suppliers share one tree editor, which elongation borrows and hands back. Securing stitches and
 * the template for new combinations are read from a utility stitch source and kept in members.
 */
#include "USP/CUsp2003StitchManager.h"

#include "USP/CDeviceUtilityStitchSource.h"
#include "USP/CElementTreeEditor.h"
#include "USP/CElementTreePacker.h"
#include "USP/CResetSingleSetting.h"
#include "USP/IElongationEditors.h"
#include "USP/ExpStitchPicture.h"
#include "USP/ISwcExpGenerator.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/IErrorManager.h"
#include "USP/IUspManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CAction.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"
#include "USPI/UspErrorCodes.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "SWCI/CSewCombinationStitches.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "PARI/IParameterSet.h"
#include "PLAI/CAccessSynch.h"
#include "PLAI/IPersistenceMGR.h"
#include "PLAI/IStorageHandler.h"
#include "oxf/OMThread.h"

#include <limits>
#include <string>

namespace USP {

namespace {

constexpr const char* kCUsp2003StitchManagerSource = "CUsp2003StitchManager";

constexpr const char* kObjectIdZeroNote =
    "\r\n <<<  ElementTreePacker ID=\"0\"  --> this is the ObjectId.\r\nIf this combination should be selected via a "
    "collection it must have the same ObjectId as in the collection >>>\r\n";

// An id alone gives a parameter without value or limits; selectCombination publishes such a one
// when the combination has no number of its own. The id is narrowed to 16 bits, so an id above
// 65535 would wrap round to a different parameter.
PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value = nullptr, PARI::CVariant* min = nullptr,
                                  PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

// The code below calls getValue() on a parameter only after this test has passed, because a lookup
// can give a parameter without a value. Keep that order in new code.
bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

constexpr const char* kUtilityDevice = "Utility";
constexpr const char* kElongationWelcome = "$ELONGATION$";
constexpr std::int32_t kExceptionLevel = 1;
constexpr const char* kPropertyStreamClass = "PropertyStream";
constexpr std::int32_t kResetSettingKey = 14;
// How long a reset waits for the storage, as the utility stitch loads do.
constexpr int kStorageDeadlineMs = CDeviceUtilityStitchSource::kAnswerDeadlineMs;

// The text is traced first, so the log has it even when no exception manager exists. In that case
// the function simply returns, and the caller has to cope with control coming back.
void raiseDataNotFound(const char* text)
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault, text);
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        exceptions->throwException(new EXMI::CVXK_DataNotFound(text, kExceptionLevel, 0));
    }
}

// The machine's variant: the value of `VXK_MODEL`, or none.
bool readModel(std::int32_t& model)
{
    return PARI::getLongParameterValue(Param::VXK_MODEL, model);
}

// 0: no welcome text; 1: "$ELONGATION$" exactly; 2: any other text.
int readWelcomeText()
{
    const PARI::CParameterRef text = PARI::getParameter(Param::VXK_WELCOME_TEXT);
    if (!hasValue(text)) {
        return 0;
    }
    // The comparison covers the whole string: "$ELONGATION$" gives 1, but the same text with a
    // trailing blank gives 2.
    return text->getValue()->getString() == kElongationWelcome ? 1 : 2;
}

// The storage handler's answer to one request: it may come after the caller
// stopped waiting, so the request lives until both let it go.
class CStorageRequest : public PLAI::IReceiveDataCB {
public:
    // The request starts with two holders, the storage handler and the caller, and each gives up
    // its share once. The handler must therefore answer through receiveData or receiveResult, but
    // not both: a second answer would use up the caller's share while it may still be waiting.
    static CStorageRequest* make() { return new CStorageRequest(); }

    void receiveData(std::uintptr_t value) override
    {
        // The answer is stored before the share is dropped, because drop() may delete this object
        // and mySynch with it.
        mySynch.receiveData(value);
        drop();
    }
    void receiveResult(std::int32_t code) override
    {
        mySynch.receiveResult(code);
        drop();
    }
    // The caller's part: waits for the answer at most `kStorageDeadlineMs`
    // of the framework's clock (the caller is the sewing controller), then
    // lets go. False, with an Error line naming `request`, when none came.
    bool waitAndDrop(const std::string& request)
    {
        // The result goes into a local because the object may be gone after drop(). The trace
        // below therefore uses just that local, the argument and a constant. On a timeout the
        // handler still holds its share, so a late answer finds a live object and then deletes it.
        const bool answered = mySynch.waitFor(kStorageDeadlineMs);
        drop();
        if (!answered) {
            TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                        "CUsp2003StitchManager: the storage did not answer " + request + " within " +
                            std::to_string(kStorageDeadlineMs / 1000) + " s");
        }
        return answered;
    }

private:
    // Constructor and destructor are private so that a request can exist on the heap alone, made
    // by make(). An instance on the stack would be destroyed a second time by `delete this`.
    CStorageRequest() = default;
    ~CStorageRequest() override = default;
    void drop()
    {
        // fetch_sub returns the count before the subtraction: the first holder to let go sees 2
        // and leaves the object alone, the second sees 1 and deletes it. The counter is atomic
        // because the two holders may let go on different threads.
        if (myHolders.fetch_sub(1) == 1) {
            delete this;
        }
    }

    PLAI::CAccessSynch mySynch;
    std::atomic<int> myHolders{2};
};

}  // namespace

// Adapter that turns a delivered message into a call on the manager. It keeps a plain reference to
// its owner, so delivery has to stop before the owner goes; the manager's destructor sees to that.
class CUsp2003StitchManager::CCombinationReceiver : public CMsgUSPCombination::CMsgUSPCombinationReceiver {
public:
    explicit CCombinationReceiver(CUsp2003StitchManager& owner) : myOwner(owner) {}
    void onMsgUSPCombination(const CMsgUSPCombination& message) override { myOwner.onMsgUSPCombination(message); }

private:
    CUsp2003StitchManager& myOwner;
};

// The root must already have its factory, editor, packer, error manager and processor, since the
// results of its getters are dereferenced here. The manager starts in single mode with the default
// elongation editors. Both suppliers get the same editor and packer, so what one leaves in them is
// seen by the other.
CUsp2003StitchManager::CUsp2003StitchManager(CUniversalSewingProcessorCB& userCallbackHolder, IUspManager& root)
    : itsCUniversalSewingProcessorCB(userCallbackHolder),
      myRoot(root),
      myElementFactory(*root.getElementFactory()),
      myEditor(*root.getElementTreeEditor()),
      myPacker(*root.getElementTreePacker()),
      myErrorManager(*root.getErrorManager()),
      // The root's processor is its core.
      myProcessor(static_cast<CProcessor&>(*root.getProcessor())),
      myPreparer(myProcessor, myErrorManager, myEditor, myElementFactory),
      myCombiModeSupplier(std::make_unique<CSwcCombinationSupplierCombiMode>(*this, myProcessor, myEditor, myPacker)),
      mySingleModeSupplier(std::make_unique<CSwcCombinationSupplierSingleMode>(*this, myProcessor, myEditor, myPacker)),
      myCurrentSupplier(mySingleModeSupplier.get()),
      mySecuringCompiler(myProcessor, myErrorManager),
      myElongationEditors(&getDefaultElongationEditors())
{
    // A packer of their own: the utility stitches are read while the
    // suppliers still work with what the shared packer holds.
    myUtilityPacker.reset(root.createElementTreePacker());
    // The source works on myUtilityPacker by reference, so the packer has to be created first and
    // must live as long as the source.
    myDeviceStitchSource = std::make_unique<CDeviceUtilityStitchSource>(*myUtilityPacker);
    myUtilityStitchSource = myDeviceStitchSource.get();
}

CUsp2003StitchManager::~CUsp2003StitchManager()
{
    // The processor may be destroyed on another thread than the one the
    // messages are delivered on.
    if (myCombinationReceiver != nullptr) {
        myCombinationReceiver->stopDelivery();
    }
    // The timer was started with a pointer to this manager, so a pending run is cancelled before
    // the object goes.
    if (myApplyTimer != nullptr && myApplyTimer->isTimerRunning()) {
        myApplyTimer->stopTimer();
    }
}

void CUsp2003StitchManager::listenToCombinations()
{
    // A receiver is made once, and only on a framework thread other than the main one. A call from
    // elsewhere changes nothing, and a later call from a suitable thread can still create it.
    const OMThread* thread = OMThread::getCurrentThread();
    if (myCombinationReceiver == nullptr && thread != nullptr && thread != OMThread::getMainThread()) {
        myCombinationReceiver = std::make_unique<CCombinationReceiver>(*this);
    }
}

void CUsp2003StitchManager::onMsgUSPCombination(const CMsgUSPCombination& message)
{
    // Messages sent by this manager's own processor are skipped; otherwise the manager would load
    // again what its own processor has just announced.
    if (message.getSender() == &myProcessor || message.getCombination() == nullptr) {
        return;
    }
    // The tree belongs to the message's sender (or its packer): this
    // processor walks, normalises and processes a copy of its own.
    const CElementRef combination = message.getCombination()->makeDeepCopy();
    // The supplier gets the copy before the load starts, because activation builds its connecting
    // stitch editor on the current supplier. Supplier and load are given the same tree, not two
    // copies.
    myCurrentSupplier->setCombination(combination);
    loadCombination(combination, getUserCallback(), -1, true);
}

// ---- Selection ----

bool CUsp2003StitchManager::selectCombination(const CElementRef& combination, bool processFlag)
{
    // An empty reference counts as success and changes nothing: no activation, nothing published.
    // A combination that exists but has no patterns does go on to activateCombination, which
    // clears the user's view.
    if (!combination) {
        return true;
    }
    const bool result = activateCombination(combination, processFlag);
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user != nullptr) {
        // Id and number go out whatever the activation returned. A combination without a number of
        // its own publishes the parameter without a value, so the callback hears about the number
        // in both cases.
        user->publishParameter(makeParameter(
            Param::SEW_COMBINATION_ID, new PARI::CVariant(static_cast<std::int32_t>(combination->getObjectId()))));
        PARI::CParameterRef number = combination->findOwnParameter(Param::SEW_COMBINATION_NUMBER);
        if (!number) {
            number = makeParameter(Param::SEW_COMBINATION_NUMBER);
        }
        user->publishParameter(number);
        user->requestMaxDifferenceRecalculation(0);
    }
    return result;
}

// There are two paths. Without patterns, the user's view is cleared and the processor's answer is
// the result. With patterns, the connections are updated, the processor takes the tree and
// processes it, and the result is what initCombination answers. On that second path a missing user
// callback gives false even if the processor accepted the tree.
bool CUsp2003StitchManager::activateCombination(const CElementRef& combination, bool processFlag)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    bool result = false;
    if (!combination || combination->getChildCount() == 0) {
        if (user != nullptr) {
            user->clearCombination();
        }
        result = myProcessor.setCombination(combination);
    } else {
        if (user != nullptr) {
            user->prepareForNewCombination();
        }
        bool preProcessed = false;
        {
            // The inner block ends the editor's life before the processor is given the
            // combination.
            CSwcEditorConnectingStitches connectingStitches(*myCurrentSupplier, *this, myRoot);
            preProcessed = connectingStitches.updateAllConnections(combination);
        }
        // The processor takes the tree even when updating the connections failed; only processing
        // and the starter's notification are left out then. initCombination is asked in either
        // case.
        const bool taken = myProcessor.setCombination(combination);
        if (preProcessed && taken) {
            myProcessor.process(processFlag);
            if (user != nullptr) {
                user->notifyCombinationStarter();
            }
        }
        result = user != nullptr && user->initCombination();
        if (result) {
            user->combinationActivated();
        }
    }
    if (user != nullptr) {
        if (result) {
            user->activationSucceeded();
        } else {
            user->activationFailed();
        }
    }
    return result;
}

// The callback argument serves as a gate: null refuses the load, while the later steps fetch the
// callback through getUserCallback(). The requested pattern index is stored first and stays stored
// even if the load is then refused. A patternIndex of -1 is what callers pass when no particular
// pattern is meant.
bool CUsp2003StitchManager::loadCombination(const CElementRef& combination,
                                            USPI::IUniversalSewingProcessorUserCB* userCallback,
                                            std::int32_t patternIndex, bool processFlag)
{
    myRequestedPatternIndex = patternIndex;
    if (userCallback == nullptr) {
        return false;
    }
    if (!VXK_CHECK(combination, kCUsp2003StitchManagerSource, 1564)) {
        return false;
    }
    // An object id of 0 outside combination mode is worth a warning but does not stop the load.
    if (combination->getObjectId() == 0 && !myProcessor.isCombinationMode()) {
        const std::string text = std::string(kObjectIdZeroNote) + combination->describeForMessage();
        myErrorManager.doWarning(USPI::eWarningInvalidDataFound, text.c_str());
    }
    // Preparation comes before reselectCombination, so the deselect in there is not reached when a
    // tree fails its preparation.
    if (!prepareCombination(combination, patternIndex, processFlag)) {
        return false;
    }
    return reselectCombination(combination, processFlag);
}

// Does nothing while the processor has nothing processed, so it can be called before the first
// selection. Otherwise the processor is rewound while it still has its combination, the user's
// view is cleared, and the processor is reset last.
void CUsp2003StitchManager::deselectCombination(bool processFlag)
{
    if (!myProcessor.isProcessed()) {
        return;
    }
    myProcessor.rewind(-1, -1, -1, 0);
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->clearCombination();
    }
    myProcessor.reset(processFlag);
}

// With an empty combination the processor ends up deselected and the result is still true, because
// selectCombination treats an empty reference as nothing to do.
bool CUsp2003StitchManager::reselectCombination(const CElementRef& combination, bool processFlag)
{
    deselectCombination(processFlag);
    return selectCombination(combination, processFlag);
}

// Builds a pattern holding one segment with two actions, at y = 0 and y = 2.5, which makes a
// single stitch of length 2.5. The result is empty only when the root has no element factory. The
// pattern type 44 set here is the one removePatternFromCombination looks for when it decides
// whether a pattern is a connecting one.
CElementRef CUsp2003StitchManager::createConnectingPattern()
{
    // Built here rather than from a stored template: the shipped data holds
    // no utility stitches, and a drag of the user must never fail.
    constexpr std::int32_t kConnectingType = 44;
    constexpr float kStitchLength = 2.5F;
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    CElementFactory* factory = myRoot.getElementFactory();
    if (!VXK_CHECK(factory != nullptr, kCUsp2003StitchManagerSource, 3190)) {
        return {};
    }
    CElementRef pattern(factory->createPattern());
    pattern->addOwnParameter(makeParameter(Param::SEW_PATTERN_TYPE, new PARI::CVariant(kConnectingType)));
    pattern->addOwnParameter(makeParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, new PARI::CVariant(0.0F)));
    // The speed's value and upper limit are both the largest 32-bit number, so this pattern does
    // not slow down sewing by itself; the lower limit is 100.
    pattern->addOwnParameter(makeParameter(Param::SEW_MAX_SPEED, new PARI::CVariant(kLargest),
                                           new PARI::CVariant(std::int32_t{100}), new PARI::CVariant(kLargest)));
    CElementRef segment(factory->createSegment());
    segment->addOwnParameter(makeParameter(Param::SEW_MM_COUNTER_AMOUNT, new PARI::CVariant(0.0F)));
    for (const float y : {0.0F, kStitchLength}) {
        CElementRef action(factory->createAction());
        action->setY(y);
        segment->addChild(action);
    }
    // Runs after the loop so that both actions are already in the segment. The cast holds because
    // the element comes from createSegment().
    static_cast<CSegment*>(segment.get())->makeActionCopies();
    pattern->addChild(segment);
    return pattern;
}

CElementRef CUsp2003StitchManager::createNewCombination()
{
    // Called for its effect: it fills myNewCombinationTemplate if that is still empty. The
    // template can remain empty when the source has none, and the supplier then gets an empty
    // reference.
    kept(myNewCombinationTemplate);
    CElementRef combination;
    myCurrentSupplier->createCombination(myNewCombinationTemplate, combination, 0);
    if (!VXK_CHECK(combination, kCUsp2003StitchManagerSource, 3165)) {
        return {};
    }
    // A speed that came with the template is kept; the wide default, from 100 up to the largest
    // value, is added only where there is none.
    if (!combination->hasOwnParameter(Param::SEW_MAX_SPEED)) {
        constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
        combination->addOwnParameter(makeParameter(Param::SEW_MAX_SPEED, new PARI::CVariant(kLargest),
                                                   new PARI::CVariant(std::int32_t{100}),
                                                   new PARI::CVariant(kLargest)));
    }
    // A counter amount in the first pattern goes back to 0, so the new combination does not begin
    // with the template's length. A pattern without a set counter is left as it is.
    if (AElement* pattern = combination->getChild(0); pattern != nullptr) {
        const PARI::CParameterRef counter = pattern->findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT);
        if (hasValue(counter)) {
            counter->setFloat(0.0F);
            pattern->addOwnParameter(counter);
        }
    }
    // Offsets are removed from the combination itself, so those left in the template do not shift
    // the new one.
    for (const std::int32_t id :
         {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        combination->removeOwnParameter(id);
    }
    return combination;
}

bool CUsp2003StitchManager::selectStitch(std::int32_t stitchNumber)
{
    return selectStitchFor(stitchNumber, getUserCallback());
}

// The supplier returns the stitch through the reference argument. If that stays empty the result
// is false, no load is started and the present selection remains.
bool CUsp2003StitchManager::selectStitchFor(std::int32_t stitchNumber,
                                            USPI::IUniversalSewingProcessorUserCB* userCallback)
{
    CElementRef combination;
    myCurrentSupplier->loadStitch(combination, stitchNumber, true);
    return combination && loadCombination(combination, userCallback, -1, true);
}

void CUsp2003StitchManager::switchToSingleMode()
{
    if (!VXK_CHECK(mySingleModeSupplier != nullptr, kCUsp2003StitchManagerSource, 3017)) {
        return;
    }
    // The supplier is exchanged before the selection because activation works with
    // myCurrentSupplier; the other way round, connections would be updated through the combination
    // mode's supplier. Editing is ended last.
    myCurrentSupplier = mySingleModeSupplier.get();
    static_cast<IStitchManager&>(*this).selectCombination(myCurrentSupplier->getCombination(), true);
    quitEditing();
}

void CUsp2003StitchManager::switchToCombiMode()
{
    if (!VXK_CHECK(myCombiModeSupplier != nullptr, kCUsp2003StitchManagerSource, 2996)) {
        return;
    }
    // The mode changes even without a user callback; just the selection is skipped then. Unlike
    // single mode, this supplier is asked to create a combination if it has none yet.
    myCurrentSupplier = myCombiModeSupplier.get();
    if (getUserCallback() != nullptr) {
        static_cast<IStitchManager&>(*this).selectCombination(myCombiModeSupplier->getOrCreateModeCombination(), true);
    }
}

bool CUsp2003StitchManager::loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr || !myCurrentSupplier->loadAndInsertPattern(reader, patternIndex, user, {})) {
        return false;
    }
    // With patternIndex 2 the pattern at index 3 gets selected, unless 3 is already the
    // processor's last index; then no selection is requested.
    if (patternIndex + 1 != myProcessor.getLastPatternIndex()) {
        user->selectPattern(patternIndex + 1, true);
    }
    return true;
}

bool CUsp2003StitchManager::loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader,
                                                             std::int32_t patternIndex)
{
    return myCurrentSupplier->loadCombinationAndReplacePattern(reader, patternIndex, getUserCallback());
}

bool CUsp2003StitchManager::loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return false;
    }
    if (myCurrentSupplier != myCombiModeSupplier.get()) {
        // Single mode replaces its whole combination by the stored one.
        return myCurrentSupplier->loadCombinationAndReplacePattern(reader, 0, user);
    }
    const CElementRef combination = myCombiModeSupplier->loadWholeCombination(reader);
    if (!combination) {
        return false;
    }
    // Combination mode sends the whole stored tree through the normal load. The user is notified
    // even when that load failed, while the return value still tells the failure.
    const bool loaded = loadCombination(combination, user, -1, true);
    user->forceNotification();
    return loaded;
}

std::int32_t CUsp2003StitchManager::transferPatternOffsets(std::int32_t a, std::int32_t patternIndex)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    return user != nullptr ? myCurrentSupplier->transferPatternOffsets(a, patternIndex, user) : 0;
}

bool CUsp2003StitchManager::applyConnectingStitchParameter(const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return false;
    }
    // The editor may change the parameter it is given, so it works on a clone and the caller's
    // object stays as it was.
    PARI::CParameterRef copy(parameter->clone());
    bool changed = false;
    std::int32_t firstPattern = -1;
    std::int32_t secondPattern = -1;
    bool result = false;
    CElementRef combination;
    {
        // The block closes the editor before the tree is reselected; the combination is fetched
        // from it while it still exists.
        CSwcEditorConnectingStitches editor(*myCurrentSupplier, *this, myRoot);
        result = editor.changeParameter(copy, changed, firstPattern, secondPattern);
        combination = editor.getCombination();
    }
    // The position is read before reselectCombination, because the deselect in there rewinds the
    // processor. If the editor turned the copy into SEW_ELEMENT_PATTERN_INDEX with value 3, the
    // processor is rewound to pattern 3, otherwise to the pattern it stood on. The rewind has to
    // follow the reselect or it would be lost.
    if (changed) {
        // The editor hands back the dragged pattern's index in place of the change.
        std::int32_t pattern = myProcessor.getElementPosition().getPatternNumber();
        if (copy && copy->getId() == Param::SEW_ELEMENT_PATTERN_INDEX && hasValue(copy)) {
            pattern = copy->getValue()->getLong();
        }
        reselectCombination(combination, true);
        myProcessor.rewind(pattern, -1, -1, 0);
    } else if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        // Nothing structural changed, so it is enough to refresh the snapshots of the patterns the
        // editor named. A value of -1 means that the editor named none.
        for (const std::int32_t index : {firstPattern, secondPattern}) {
            if (index >= 0) {
                user->selectElement(index);
                user->updateStitchSnapshot(-1, 1.0);
            }
        }
    }
    return result;
}

void CUsp2003StitchManager::clearParameterLayer(std::int32_t layer, bool actualPatternOnly)
{
    // The pattern offsets the user moved survive the clearing.
    std::vector<PARI::CParameterRef> kept;
    // The offsets are cloned before the clearing, which may take the value out of the processor's
    // own parameters. In this method the local `kept` hides the method of the same name.
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y}) {
        const PARI::CParameterRef current = myProcessor.getParameter(id);
        if (hasValue(current)) {
            kept.emplace_back(current->clone());
        }
    }
    myCurrentSupplier->clearParameterLayer(layer, actualPatternOnly, -1);
    for (const PARI::CParameterRef& parameter : kept) {
        // The saved offsets go back into the temporary layer, whichever layer was cleared.
        myProcessor.setControlLinkValue(parameter, true, true, false, PARI::kLayerTemp);
    }
}

void CUsp2003StitchManager::resetParameterLayer(std::int32_t layer, const CElementRef& combination)
{
    myCurrentSupplier->resetParameterLayer(layer, combination);
}

// The result is not a plain flag: 0 without a user callback, the given index if it is the last one
// after the removal, otherwise 1. With patterns 0 to 4 and no partner, removing 3 leaves 3 as the
// last index and returns 3; removing 1 also leaves 3 as the last index and returns 1 for done.
std::int32_t CUsp2003StitchManager::removePatternFromCombination(std::int32_t patternIndex)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return 0;
    }
    std::int32_t partner = -1;
    const CElementRef combination = myCurrentSupplier->getCombination();
    AElement* pattern = combination ? combination->getChild(patternIndex) : nullptr;
    if (pattern != nullptr) {
        const PARI::CParameterRef type = pattern->findOwnParameter(Param::SEW_PATTERN_TYPE);
        const bool connecting = hasValue(type) && type->getValue()->getLong() == 44;
        // Connecting patterns and patterns the user has moved may have a partner that must go too.
        // The editor is asked before the removal, while the indices still match the tree.
        if (connecting || pattern->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X) ||
            pattern->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_Y)) {
            CSwcEditorConnectingStitches editor(*myCurrentSupplier, *this, myRoot);
            editor.prepareRemoval(patternIndex, partner);
        }
    }
    const bool removed = myCurrentSupplier->removePatternFromCombination(patternIndex, user, false);
    // Removing a pattern moves those behind it down by one: after removing 2, a partner at 5 is
    // found at 4. A partner in front of the removed pattern keeps its index.
    if (removed && patternIndex < partner) {
        --partner;
    }
    if (removed && partner >= 0) {
        myCurrentSupplier->removePatternFromCombination(partner, user, false);
    }
    if (myProcessor.getLastPatternIndex() == patternIndex) {
        return patternIndex;
    }
    // The user's snapshot refresh answers nothing: 1 stands for done.
    user->activationSucceeded();
    return 1;
}

// ---- Forwarded to the current supplier ----

std::int32_t CUsp2003StitchManager::getCombinationObjectId()
{
    return myCurrentSupplier->getCombinationId();
}

bool CUsp2003StitchManager::isCombinationEmpty()
{
    return myCurrentSupplier->isEmpty();
}

bool CUsp2003StitchManager::finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return myCurrentSupplier->finishEditing(pattern, segment, action);
}

void CUsp2003StitchManager::saveCombination(SDDI::CDeviceCatalogWriter& writer)
{
    myCurrentSupplier->saveCombination(&writer);
}

void CUsp2003StitchManager::saveSettings()
{
    myCurrentSupplier->saveSettings();
}

// Values 8 and 12 reset both suppliers; 16 changes one setting in the stored streams and does not
// touch the suppliers; other values are ignored.
void CUsp2003StitchManager::resetSettings(std::int32_t x)
{
    constexpr std::int32_t kAllSettings = 8;
    constexpr std::int32_t kAllSettingsToo = 12;
    constexpr std::int32_t kOneSetting = 16;
    if (x != kAllSettings && x != kAllSettingsToo && x != kOneSetting) {
        return;
    }
    // A persistence manager set on this object takes precedence over the global one. Storage may
    // end up null, which is checked only on the paths that need it.
    PLAI::IPersistenceMGR* persistence =
        myPersistence != nullptr ? myPersistence : PLAI::IPersistenceMGR::getInstance();
    PLAI::IStorageHandler* storage = persistence != nullptr ? persistence->getStorageHandler() : nullptr;
    if (x == kOneSetting) {
        if (!VXK_CHECK(storage != nullptr, kCUsp2003StitchManagerSource, 3383)) {
            return;
        }
        CStorageRequest* request = CStorageRequest::make();
        storage->updateAllOfClass(kPropertyStreamClass,
                                  MMU::CRcPtr<PLAI::IInstanceUpdateOperator>(new CResetSingleSetting(kResetSettingKey)),
                                  request);
        // The answer is not evaluated: a timeout leaves an error line in the trace and the method
        // returns normally.
        request->waitAndDrop("the reset of one setting in every PropertyStream");
        return;
    }
    std::int32_t model = 0;
    // Stored streams are deleted only if the model is known and is neither 0 nor 1. Model 2
    // deletes them first; model 1, or no readable model, goes straight to the suppliers. If the
    // deletion is due but there is no storage, the method ends before the suppliers are reset.
    if (readModel(model) && (model < 0 || model > 1)) {
        if (!VXK_CHECK(storage != nullptr, kCUsp2003StitchManagerSource, 3372)) {
            return;
        }
        CStorageRequest* request = CStorageRequest::make();
        storage->deleteAllOfClass(kPropertyStreamClass, request);
        request->waitAndDrop("the deletion of every PropertyStream");
    }
    // Both suppliers are reset, not just the current one, so a later change of mode does not bring
    // old settings back.
    mySingleModeSupplier->resetSettings(x);
    myCombiModeSupplier->resetSettings(x);
}

void CUsp2003StitchManager::clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x)
{
    myCurrentSupplier->clearParameterLayerOfActualPattern(layer, x);
}

void CUsp2003StitchManager::notifyRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    myCurrentSupplier->notifyRewind(pattern, segment, action);
}

bool CUsp2003StitchManager::saveParameterLayerTempToUser()
{
    return myCurrentSupplier->saveParameterLayerTempToUser();
}

// ---- IStitchManager ----

void CUsp2003StitchManager::quitEditing()
{
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->quitEditing();
    }
}

USPI::IUniversalSewingProcessorUserCB* CUsp2003StitchManager::getUserCallback()
{
    return itsCUniversalSewingProcessorCB.getItsIUniversalSewingProcessorUserCB();
}

bool CUsp2003StitchManager::hasNeedleBarClutch()
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    return user != nullptr && user->hasNeedleBarClutch();
}

// ---- Preparation ----

bool CUsp2003StitchManager::prepareCombination(const CElementRef& combination, std::int32_t patternIndex,
                                               bool processFlag)
{
    // The elongation steps take the reference as in and out argument and may put another tree into
    // it. This local takes that change, so the caller's reference stays on the tree it passed.
    CElementRef current = combination;
    // The steps run in this order and the first failure skips the rest: value ranges are checked
    // before normalising, elongation works on the normalised tree, and resizing and sideways
    // motion follow on the elongated one.
    return current && current->checkValueRangesDeep(true, false) &&
           checkAndNormalizeCombination(current, patternIndex) &&
           applyElongationAndDensity(current, patternIndex, processFlag) &&
           // The load reselects the prepared combination with its own flag.
           applyElongation(current, false) && applyPatternResize(current, patternIndex) &&
           generateSidewaysMotion(current);
}

bool CUsp2003StitchManager::checkAndNormalizeCombination(const CElementRef& combination, std::int32_t patternIndex)
{
    return myPreparer.checkAndNormalizeCombination(combination, patternIndex);
}

bool CUsp2003StitchManager::applyPatternResize(const CElementRef& combination, std::int32_t patternIndex)
{
    return myPreparer.applyPatternResize(combination, patternIndex);
}

bool CUsp2003StitchManager::generateSidewaysMotion(const CElementRef& combination)
{
    return myPreparer.generateSidewaysMotion(combination);
}

bool CUsp2003StitchManager::generateSidewaysMotionForSelected()
{
    return myProcessor.isProcessed() && generateSidewaysMotion(myProcessor.getCombination());
}

bool CUsp2003StitchManager::reprocessSupplierCombination()
{
    // Unlike prepareCombination, each step here runs even after an earlier one failed, because the
    // calls stand to the left of `&&`. Swapping the operands would skip steps.
    CElementRef combination = myCurrentSupplier->getCombination();
    bool result = checkAndNormalizeCombination(combination, -1);
    // A scheduled re-processing applies the elongation again and reselects
    // the combination when it runs: selecting it here as well would select
    // it twice.
    const bool scheduled = applyElongationAndDensity();
    result = scheduled && result;
    result = applyElongation(combination, !scheduled) && result;
    result = applyPatternResize(combination, -1) && result;
    return result;
}

bool CUsp2003StitchManager::reprocessSelectedCombination()
{
    const CElementRef combination = myProcessor.getCombination();
    if (!myProcessor.isProcessed() || !combination) {
        return false;
    }
    const CElementPointer& position = myProcessor.getElementPosition();
    // `position` refers to the processor's own pointer, which moves when the combination is
    // reselected. The three numbers are therefore copied first and used afterwards to return to
    // the same place.
    const std::int32_t pattern = position.getPatternNumber();
    const std::int32_t segment = position.getSegmentNumber();
    const std::int32_t action = position.getActionNumber();
    reselectCombination(combination, true);
    return myCurrentSupplier->finishEditing(pattern, segment, action);
}

// ---- Elongation ----

bool CUsp2003StitchManager::isElongationByIntegerActive()
{
    std::int32_t model = 0;
    if (readModel(model)) {
        return model == 2 || model == 3;
    }
    return readWelcomeText() != 1;
}

bool CUsp2003StitchManager::isElongationAndDensityActive()
{
    std::int32_t model = 0;
    if (readModel(model)) {
        return model != 2 && model != 3;
    }
    return readWelcomeText() != 2;
}

// The pointer is kept but not owned, so the object must live as long as it is in use here. Null
// goes back to the default editors.
void CUsp2003StitchManager::setElongationEditors(IElongationEditors* editors)
{
    myElongationEditors = editors != nullptr ? editors : &getDefaultElongationEditors();
}

bool CUsp2003StitchManager::applyElongation(CElementRef& combination, bool reselect)
{
    // Nothing to do counts as success, so the chains of steps that call this go on when this kind
    // of elongation is inactive or the tree is empty.
    if (!combination || !isElongationByIntegerActive() || combination->getChildCount() == 0) {
        return true;
    }
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->startEditing();
    }
    // The editor is shared with the suppliers, so its combination is put aside and restored
    // afterwards. The edited tree must be read back before the restore, as the editor may hold a
    // different tree by then. The reselect comes after it, when the editor is back in its former
    // state.
    const CElementRef saved = myEditor.getCombination();
    myEditor.setCombination(combination);
    const bool result = myElongationEditors->applyElongationByIntegerOnly(*myCurrentSupplier, *this, myRoot);
    combination = myEditor.getCombination();
    myEditor.setCombination(saved);
    if (reselect) {
        reselectCombination(combination, true);
    }
    return result;
}

// Borrows the shared editor in the same way as applyElongation, but does not itself reselect the
// combination; its callers do that once the remaining steps are through.
bool CUsp2003StitchManager::applyElongationAndDensity(CElementRef& combination, std::int32_t patternIndex,
                                                      bool processFlag)
{
    if (!combination || !isElongationAndDensityActive() || combination->getChildCount() == 0) {
        return true;
    }
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->startEditing();
    }
    const CElementRef saved = myEditor.getCombination();
    myEditor.setCombination(combination);
    const bool result =
        myElongationEditors->applyElongationAndDensity(*myCurrentSupplier, *this, myRoot, patternIndex, processFlag);
    combination = myEditor.getCombination();
    myEditor.setCombination(saved);
    return result;
}

// This overload changes no tree: it starts the timer and returns true if work was scheduled, false
// if this kind of elongation is inactive. The timer object is created on first use and then
// reused. A pattern of -1 is passed to the user when nothing is processed.
bool CUsp2003StitchManager::applyElongationAndDensity()
{
    if (!isElongationAndDensityActive()) {
        return false;
    }
    const std::int32_t pattern = myProcessor.isProcessed() ? myProcessor.getElementPosition().getPatternNumber() : -1;
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->selectElement(pattern);
    }
    if (myApplyTimer == nullptr) {
        myApplyTimer = std::make_unique<CUsp2003StitchManagerHelper>();
    }
    myApplyTimer->start(this);
    return true;
}

void CUsp2003StitchManager::adjustApplyDelay(std::uint32_t& milliseconds)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    std::int32_t delay = static_cast<std::int32_t>(milliseconds);
    // The callback's delay is used only if it answers true with a positive number. A delay of 0 or
    // -5 leaves the old value; converted to unsigned, -5 would become a wait of 4294967291
    // milliseconds.
    if (user != nullptr && user->getElongationProcessDelayTime(delay) && delay > 0) {
        milliseconds = static_cast<std::uint32_t>(delay);
    }
}

// Runs the preparation again on the supplier's tree and then returns to the position held before.
// Position and remaining repeats are collected first, because the reselect further down rewinds
// and resets the processor. With nothing processed the position stays at 0, 0, 0 and no remainders
// are carried over.
void CUsp2003StitchManager::reprocessAfterElongationChange()
{
    std::int32_t pattern = 0;
    std::int32_t segment = 0;
    std::int32_t action = 0;
    PARI::CParameterRef combinationRemainder;
    PARI::CParameterRef patternRemainder;
    if (myProcessor.isProcessed() && myProcessor.getCombination()) {
        const CElementPointer& position = myProcessor.getElementPosition();
        pattern = position.getPatternNumber();
        segment = position.getSegmentNumber();
        action = position.getActionNumber();
        const auto cloned = [this](std::int32_t id) {
            const PARI::CParameterRef parameter = myProcessor.getStateOutputPropertyParameter(id);
            // Cloned, so that the remainder keeps its value when the processor's own state changes
            // during the reselect.
            return hasValue(parameter) ? PARI::CParameterRef(parameter->clone()) : PARI::CParameterRef();
        };
        combinationRemainder = cloned(Param::SEW_COMBINATION_REPEAT_REMAINDER);
        patternRemainder = cloned(Param::SEW_PATTERN_REPEAT_REMAINDER);
    }
    CElementRef combination = myCurrentSupplier->getCombination();
    // If a step fails, the method returns before the reselect, so the processor is not rewound and
    // the user is not asked to restart.
    if (!checkAndNormalizeCombination(combination, pattern) || !applyElongationAndDensity(combination, pattern, true) ||
        !applyElongation(combination, false) || !applyPatternResize(combination, pattern) ||
        !generateSidewaysMotion(combination)) {
        return;
    }
    // The remainders are written into the tree before the reselect, so that the repeats still to
    // be sewn are in place when the processor takes it.
    if (combinationRemainder) {
        combination->addOwnParameter(combinationRemainder);
    }
    if (patternRemainder) {
        // The preparation may have changed the tree, so the pattern is looked up again by index
        // and may be missing.
        if (AElement* patternElement = combination->getChild(pattern); patternElement != nullptr) {
            patternElement->addOwnParameter(patternRemainder);
        }
    }
    reselectCombination(combination, true);
    myProcessor.rewind(pattern, segment, action, 0);
    if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
        user->restartCombination();
    }
}

// ---- Utility stitches and securing ----

void CUsp2003StitchManager::setUtilityStitchSource(IUtilityStitchSource* source)
{
    // The source is not owned by the manager, and null goes back to the device source. Stitches
    // already held stay in use: kept() returns a filled member without looking at the flag. The
    // next request for an empty one reads the whole batch from the new source and replaces them
    // all.
    myUtilityStitchSource = source != nullptr ? source : myDeviceStitchSource.get();
    myUtilityStitchesLoaded = false;
}

CElementRef CUsp2003StitchManager::loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber)
{
    return myUtilityStitchSource->loadUtilityStitch(deviceName, utilityNumber);
}

void CUsp2003StitchManager::loadUtilityStitches()
{
    std::vector<std::int32_t> numbers;
    std::vector<CElementRef*> members;
    for (const auto& [number, member] : keptUtilityStitches()) {
        numbers.push_back(number);
        members.push_back(member);
    }
    // One request covers all the numbers, and the answers are matched by position. Members for
    // which the answer has no entry become empty, so old stitches do not remain beside new ones.
    const std::vector<CElementRef> stitches = myUtilityStitchSource->loadUtilityStitches(kUtilityDevice, numbers);
    for (std::size_t i = 0; i < members.size(); ++i) {
        *members[i] = i < stitches.size() ? stitches[i] : CElementRef();
    }
    // Set even if some stitches are missing; from then on kept() asks for a missing one by itself
    // instead of repeating the batch.
    myUtilityStitchesLoaded = true;
}

// The single table that ties a stitch number to the member holding it, used by the batch read and
// by the single lookup in kept(). A new kept stitch needs an entry here, or it would not be
// loaded. The pointers lead into this object.
std::vector<std::pair<std::int32_t, CElementRef*>> CUsp2003StitchManager::keptUtilityStitches()
{
    return {
        {43, &myTieUpStitch1},
        {48, &myTieUpStitch2},
        {49, &myTieUpStitch3},
        {50, &myTieUpStitch4},
        {31, &mySecuringStitch},
        {39, &myInLineSecuringStitch},
        {38, &myOnPositionSecuringStitch},
        {44, &myNewCombinationTemplate},
    };
}

// Returns the member if it is filled, otherwise loads the whole batch the first time and just this
// one later. The result can still be empty, so callers have to test it.
CElementRef CUsp2003StitchManager::kept(CElementRef& member)
{
    if (member) {
        return member;
    }
    if (!myUtilityStitchesLoaded) {
        loadUtilityStitches();
        return member;
    }
    // Loaded before and still missing: this one alone is looked for again, once per use.
    for (const auto& [number, stitch] : keptUtilityStitches()) {
        // The member is recognised by its address, so the argument must be the field itself; a
        // local copy would match no entry and stay empty.
        if (stitch == &member) {
            member = loadUtilityStitch(kUtilityDevice, number);
            break;
        }
    }
    return member;
}

CElementRef CUsp2003StitchManager::getSecuringStitch()
{
    return kept(mySecuringStitch);
}

bool CUsp2003StitchManager::compileFreeSecuringStitch()
{
    // This stitch is not in the table of kept ones, so it is read from the source on each call.
    const CElementRef stitch = loadUtilityStitch(kUtilityDevice, 37);
    if (!stitch) {
        raiseDataNotFound("Securing Stitch Data not found - basic securing will be used instead");
    }
    return mySecuringCompiler.compileToSecuringData(stitch);
}

bool CUsp2003StitchManager::compileSecuringStitch()
{
    // Entering a sewing mode before any securing stitch could be read is
    // normal: the securing data is empty then, without an error of its own
    // (a failed read has reported itself).
    const CElementRef stitch = getSecuringStitch();
    if (!stitch) {
        mySecuringCompiler.clearSecuringData();
        return false;
    }
    return mySecuringCompiler.compileToSecuringData(stitch);
}

bool CUsp2003StitchManager::overrideSecuringStitchDataForFunctionChain()
{
    std::int32_t mode = 0;
    PARI::getLongParameterValue(Param::SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS, mode);
    // The foot control's modes 1 and 2 are the set's 4 and 5.
    const std::int32_t setMode = mode == 1 ? 4 : (mode == 2 ? 5 : (mode == 0 ? 0 : -1));
    return overrideSecuring(
        setMode, PARI::getParameter(Param::SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD),
        PARI::getParameter(Param::SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD),
        PARI::getParameter(Param::SEW_TEMPORARY_BREAK_AT_END_AFTER_SECURING_STITCH), false);
}

bool CUsp2003StitchManager::overrideSecuringStitchDataForFunctionChain(const PARI::IParameterSet& parameters)
{
    const auto fromSet = [&parameters](std::int32_t id) { return PARI::CParameterRef(parameters.find(id)); };
    const PARI::CParameterRef modeParameter = fromSet(Param::SEW_SECURING_STITCH_MODE);
    // A set without a mode counts as mode 0, the fixed on-position stitch. Here 4 and 5 are
    // already in the set's own numbering, while 1, for example, becomes -1.
    const std::int32_t mode = hasValue(modeParameter) ? modeParameter->getValue()->getLong() : 0;
    const std::int32_t setMode = (mode == 0 || mode == 4 || mode == 5) ? mode : -1;
    return overrideSecuring(setMode, fromSet(Param::SEW_SECURING_STITCH_ON_POSITION_AMOUNT),
                            fromSet(Param::SEW_SECURING_STITCH_IN_LINE_AMOUNT),
                            fromSet(Param::SEW_TEMPORARY_BREAK_AT_END_AFTER_SECURING_STITCH), true);
}

// `mode`: 0 fixed on-position, 4 on-position, 5 in-line, anything else none.
bool CUsp2003StitchManager::overrideSecuring(std::int32_t mode, const PARI::CParameterRef& onPositionAmount,
                                             const PARI::CParameterRef& inLineAmount,
                                             const PARI::CParameterRef& breakSetting, bool fromSet)
{
    constexpr const char* kNoStitch =
        "Could not load securing stitch for function chain ---> regular securing stitch will be used instead (info: "
        "CUsp2003StitchManager::overrideSecuringStitchDataForFunctionChain())";
    // The result tells whether a mode other than the fixed one was asked for, not whether a stitch
    // was compiled: mode 5 with no stitch to load traces the warning and returns true, mode 0
    // returns false either way. The fixed mode also ignores the amount setting and keeps one
    // repeat.
    const bool fixed = mode == 0;
    CElementRef stitch;
    std::int32_t amount = 1;
    if (fixed || mode == 4) {
        stitch = getOnPositionSecuringStitch();
        if (!fixed && hasValue(onPositionAmount)) {
            amount = onPositionAmount->getValue()->getLong();
        }
    } else if (mode == 5) {
        stitch = getInLineSecuringStitch();
        if (hasValue(inLineAmount)) {
            amount = inLineAmount->getValue()->getLong();
        }
    }
    AElement* pattern = stitch ? stitch->getChild(0) : nullptr;
    AElement* segment = pattern != nullptr ? pattern->getChild(0) : nullptr;
    if (segment == nullptr) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault, kNoStitch);
        return !fixed;
    }
    if (const PARI::CParameterRef repeat = segment->findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
        hasValue(repeat)) {
        // The amount is a setting, possibly from a file or the host.
        repeat->setLong(CSecuringCompiler::boundedRepeatCount(amount, "The function chain's securing amount"));
    }
    if (hasValue(breakSetting)) {
        // After adding the parameter the code looks it up again, so the value is set on the object
        // the pattern really holds.
        PARI::CParameterRef breakAtEnd = pattern->findOwnParameter(Param::SEW_BREAK_AT_END);
        if (!breakAtEnd) {
            breakAtEnd = makeParameter(Param::SEW_BREAK_AT_END, new PARI::CVariant(std::int32_t{0}));
            pattern->addOwnParameter(breakAtEnd);
            breakAtEnd = pattern->findOwnParameter(Param::SEW_BREAK_AT_END);
        }
        std::int32_t value = 1;
        if (!fixed) {
            const std::int32_t setting = breakSetting->getValue()->getLong();
            // Setting 0 becomes 3, 1 becomes 2, 2 becomes 1, and others become 0. The fixed mode
            // skips this and uses 1.
            value = setting == 0 ? 3 : (setting == 1 ? 2 : (setting == 2 ? 1 : 0));
        }
        if (breakAtEnd) {
            breakAtEnd->setLong(value);
        }
    }
    // The fixed mode taken from a parameter set is the one case that is not compiled, so the
    // securing data stays as it was; the false result tells the caller so.
    if (!fromSet || !fixed) {
        mySecuringCompiler.compileToSecuringData(stitch);
    }
    return !fixed;
}

// ---- Export ----

void CUsp2003StitchManager::saveCombinationAsExp(bool useDedicatedName)
{
    constexpr std::int32_t kGenerateExp = 423;          // SEW_GENERATE_EXP
    constexpr std::int32_t kGenerateExpSecuring = 834;  // SEW_GENERATE_EXP_SECURING
    SExpExportSettings settings;
    if (!PARI::getLongParameterValue(kGenerateExp, settings.mode) || settings.mode == 0 ||
        myMonochromeGenerator == nullptr || myMultiColourGenerator == nullptr) {
        return;
    }
    // Both generators are emptied before the later early returns, so an export that stops there
    // does not leave the previous design in them.
    myMonochromeGenerator->clear();
    myMultiColourGenerator->clear();
    const auto repeats = [this](std::int32_t id) {
        const PARI::CParameterRef parameter = myProcessor.getParameter(id);
        const std::int32_t value = hasValue(parameter) ? parameter->getValue()->getLong() : 1;
        // Repeat counts start at 1: a missing parameter, 0 and -3 all give 1, so a design is
        // exported at least once.
        return value < 1 ? 1 : value;
    };
    settings.combinationRepeats = repeats(Param::SEW_COMBINATION_REPEAT_COUNT);
    settings.patternRepeats = repeats(Param::SEW_PATTERN_REPEAT_COUNT);
    std::int32_t securing = 0;
    settings.securing = PARI::getLongParameterValue(kGenerateExpSecuring, securing) && securing == 1;
    settings.useDedicatedName = useDedicatedName;
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return;
    }
    SExpDesign design;
    // Stitch data set on this object replaces the user's snapshot. The user callback is required
    // on both ways, since its check comes first.
    if (myExpStitchData != nullptr) {
        if (!myExpStitchData->getExpDesign(design)) {
            return;
        }
    } else {
        const SWCI::CSewCombinationStitchesRef stitches(user->getStitchSnapshot(true));
        if (stitches.isNull()) {
            return;
        }
        // The design is filled while the snapshot is still held; the reference lets go of it at
        // the end of this block, before the export runs.
        readExpDesign(*stitches, design);
    }
    CExpExport(*myMonochromeGenerator, *myMultiColourGenerator).run(settings, design);
}

}  // namespace USP
