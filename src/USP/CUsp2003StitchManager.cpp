#include "USP/CUsp2003StitchManager.h"

#include "USP/CElementTreeEditor.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/IErrorManager.h"
#include "USP/IUspManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"
#include "USPI/UspErrorCodes.h"

#include "TCSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "oxf/OMThread.h"

#include <limits>
#include <string>

namespace USP {

namespace {

constexpr const char* kSource = "CUsp2003StitchManager";

constexpr const char* kObjectIdZeroNote =
    "\r\n <<<  ElementTreePacker ID=\"0\"  --> this is the ObjectId.\r\nIf this combination should be selected via a "
    "collection it must have the same ObjectId as in the collection >>>\r\n";

PARI::CParameterRef makeParameter(std::int32_t id, PARI::CVariant* value = nullptr, PARI::CVariant* min = nullptr,
                                  PARI::CVariant* max = nullptr)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max));
}

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

}  // namespace

class CUsp2003StitchManager::CCombinationReceiver : public CMsgUSPCombination::CMsgUSPCombinationReceiver {
public:
    explicit CCombinationReceiver(CUsp2003StitchManager& owner) : myOwner(owner) {}
    void onMsgUSPCombination(const CMsgUSPCombination& message) override { myOwner.onMsgUSPCombination(message); }

private:
    CUsp2003StitchManager& myOwner;
};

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
      myCurrentSupplier(mySingleModeSupplier.get())
{
}

CUsp2003StitchManager::~CUsp2003StitchManager()
{
    // The processor may be destroyed on another thread than the one the
    // messages are delivered on.
    if (myCombinationReceiver != nullptr) {
        myCombinationReceiver->stopDelivery();
    }
}

void CUsp2003StitchManager::listenToCombinations()
{
    const OMThread* thread = OMThread::getCurrentThread();
    if (myCombinationReceiver == nullptr && thread != nullptr && thread != OMThread::getMainThread()) {
        myCombinationReceiver = std::make_unique<CCombinationReceiver>(*this);
    }
}

void CUsp2003StitchManager::onMsgUSPCombination(const CMsgUSPCombination& message)
{
    if (message.getSender() == &myProcessor || message.getCombination() == nullptr) {
        return;
    }
    // The tree belongs to the message's sender (or its packer): this
    // processor walks, normalises and processes a copy of its own.
    const CElementRef combination = message.getCombination()->makeDeepCopy();
    myCurrentSupplier->setCombination(combination);
    loadCombination(combination, getUserCallback(), -1, true);
}

// ---- Selection ----

bool CUsp2003StitchManager::selectCombination(const CElementRef& combination, bool processFlag)
{
    if (!combination) {
        return true;
    }
    const bool result = activateCombination(combination, processFlag);
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user != nullptr) {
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
        CSwcEditorConnectingStitches connectingStitches(*myCurrentSupplier, *this, myRoot);
        const bool preProcessed = connectingStitches.execute(combination);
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

bool CUsp2003StitchManager::loadCombination(const CElementRef& combination,
                                            USPI::IUniversalSewingProcessorUserCB* userCallback,
                                            std::int32_t patternIndex, bool processFlag)
{
    myRequestedPatternIndex = patternIndex;
    if (userCallback == nullptr) {
        return false;
    }
    if (!VXK_CHECK(combination, kSource, 1564)) {
        return false;
    }
    if (combination->getObjectId() == 0 && !myProcessor.isCombinationMode()) {
        const std::string text = std::string(kObjectIdZeroNote) + combination->describeForMessage();
        myErrorManager.doWarning(USPI::eWarningInvalidDataFound, text.c_str());
    }
    if (!prepareCombination(combination, patternIndex, processFlag)) {
        return false;
    }
    return reselectCombination(combination, processFlag);
}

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

bool CUsp2003StitchManager::reselectCombination(const CElementRef& combination, bool processFlag)
{
    deselectCombination(processFlag);
    return selectCombination(combination, processFlag);
}

CElementRef CUsp2003StitchManager::createNewCombination()
{
    CElementRef combination;
    myCurrentSupplier->createCombination(myNewCombinationTemplate, combination, 0);
    if (!VXK_CHECK(combination, kSource, 3165)) {
        return {};
    }
    if (!combination->hasOwnParameter(Param::SEW_MAX_SPEED)) {
        constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
        combination->addOwnParameter(makeParameter(Param::SEW_MAX_SPEED, new PARI::CVariant(kLargest),
                                                   new PARI::CVariant(std::int32_t{100}),
                                                   new PARI::CVariant(kLargest)));
    }
    if (AElement* pattern = combination->getChild(0); pattern != nullptr) {
        const PARI::CParameterRef counter = pattern->findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT);
        if (hasValue(counter)) {
            counter->setFloat(0.0F);
            pattern->addOwnParameter(counter);
        }
    }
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

bool CUsp2003StitchManager::selectStitchFor(std::int32_t stitchNumber,
                                            USPI::IUniversalSewingProcessorUserCB* userCallback)
{
    CElementRef combination;
    myCurrentSupplier->loadStitch(combination, stitchNumber, true);
    return combination && loadCombination(combination, userCallback, -1, true);
}

void CUsp2003StitchManager::switchToSingleMode()
{
    if (!VXK_CHECK(mySingleModeSupplier != nullptr, kSource, 3017)) {
        return;
    }
    myCurrentSupplier = mySingleModeSupplier.get();
    static_cast<IStitchManager&>(*this).selectCombination(myCurrentSupplier->getCombination(), true);
    quitEditing();
}

void CUsp2003StitchManager::switchToCombiMode()
{
    if (!VXK_CHECK(myCombiModeSupplier != nullptr, kSource, 2996)) {
        return;
    }
    myCurrentSupplier = myCombiModeSupplier.get();
    if (getUserCallback() != nullptr) {
        static_cast<IStitchManager&>(*this).selectCombination(myCombiModeSupplier->getOrCreateModeCombination(), true);
    }
}

void CUsp2003StitchManager::loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return;
    }
    myCurrentSupplier->loadAndInsertPattern(reader, patternIndex, user, {});
    if (patternIndex + 1 != myProcessor.getLastPatternIndex()) {
        user->selectPattern(patternIndex + 1, true);
    }
}

bool CUsp2003StitchManager::loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader,
                                                             std::int32_t patternIndex)
{
    return myCurrentSupplier->loadCombinationAndReplacePattern(reader, patternIndex, getUserCallback());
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
    const PARI::CParameterRef copy(parameter->clone());
    CSwcEditorConnectingStitches editor(*myCurrentSupplier, *this, myRoot);
    bool changed = false;
    std::int32_t firstPattern = -1;
    std::int32_t secondPattern = -1;
    const bool result = editor.changeParameter(copy, changed, firstPattern, secondPattern);
    if (changed) {
        std::int32_t pattern = myProcessor.getElementPosition().getPatternNumber();
        if (parameter->getId() == Param::SEW_ELEMENT_PATTERN_INDEX && hasValue(parameter)) {
            pattern = parameter->getValue()->getLong();
        }
        reselectCombination(editor.getCombination(), true);
        myProcessor.rewind(pattern, -1, -1, 0);
    } else if (USPI::IUniversalSewingProcessorUserCB* user = getUserCallback(); user != nullptr) {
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
    for (const std::int32_t id : {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y}) {
        const PARI::CParameterRef current = myProcessor.getParameter(id);
        if (hasValue(current)) {
            kept.emplace_back(current->clone());
        }
    }
    myCurrentSupplier->clearParameterLayer(layer, actualPatternOnly, -1);
    constexpr std::int32_t kLayerTemp = 2;
    for (const PARI::CParameterRef& parameter : kept) {
        myProcessor.setControlLinkValue(parameter, true, true, false, kLayerTemp);
    }
}

void CUsp2003StitchManager::resetParameterLayer(std::int32_t layer, const CElementRef& combination)
{
    myCurrentSupplier->resetParameterLayer(layer, combination);
}

std::int32_t CUsp2003StitchManager::removePatternFromCombination(std::int32_t patternIndex)
{
    USPI::IUniversalSewingProcessorUserCB* user = getUserCallback();
    if (user == nullptr) {
        return 0;
    }
    std::int32_t partner = -1;
    bool mayRemove = true;
    const CElementRef combination = myCurrentSupplier->getCombination();
    AElement* pattern = combination ? combination->getChild(patternIndex) : nullptr;
    if (pattern != nullptr) {
        const PARI::CParameterRef type = pattern->findOwnParameter(Param::SEW_PATTERN_TYPE);
        const bool connecting = hasValue(type) && type->getValue()->getLong() == 44;
        if (connecting || pattern->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_X) ||
            pattern->hasOwnParameter(Param::SEW_CHANGE_PATTERN_OFFSET_Y)) {
            CSwcEditorConnectingStitches editor(*myCurrentSupplier, *this, myRoot);
            mayRemove = editor.findPartnerPattern(patternIndex, partner);
        }
    }
    if (mayRemove) {
        const bool removed = myCurrentSupplier->removePatternFromCombination(patternIndex, user, false);
        if (removed && patternIndex < partner) {
            --partner;
        }
        // As the partner search answers: a partner at index 0 stays.
        if (partner > 0) {
            myCurrentSupplier->removePatternFromCombination(partner, user, false);
        }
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

void CUsp2003StitchManager::resetSettings(std::int32_t x)
{
    myCurrentSupplier->resetSettings(x);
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
    return combination && combination->checkValueRangesDeep(true, false) &&
           checkAndNormalizeCombination(combination, patternIndex) &&
           applyElongationAndDensity(combination, patternIndex, processFlag) && applyElongation(combination) &&
           applyPatternResize(combination, patternIndex) && generateSidewaysMotion(combination);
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

bool CUsp2003StitchManager::applyElongationAndDensity(const CElementRef& /*combination*/, std::int32_t /*patternIndex*/,
                                                      bool /*processFlag*/)
{
    return true;
}

bool CUsp2003StitchManager::generateSidewaysMotionForSelected()
{
    return myProcessor.isProcessed() && generateSidewaysMotion(myProcessor.getCombination());
}

bool CUsp2003StitchManager::reprocessSupplierCombination()
{
    const CElementRef combination = myCurrentSupplier->getCombination();
    bool result = checkAndNormalizeCombination(combination, -1);
    result = applyElongationAndDensity() && result;
    result = applyElongation(combination) && result;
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
    const std::int32_t pattern = position.getPatternNumber();
    const std::int32_t segment = position.getSegmentNumber();
    const std::int32_t action = position.getActionNumber();
    reselectCombination(combination, true);
    return myCurrentSupplier->finishEditing(pattern, segment, action);
}

}  // namespace USP
