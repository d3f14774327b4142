/*
 * Implements the supplier for working on a whole combination, keeping the mode's own reference,
 * the tree editor and the shared packer on the same tree. Loading or setting a combination first
 * detaches the processor and resets the editor, then puts the new tree in place. Queries and
 * saving go to the editor's combination, while parameter layers are cleared through the processor.
 * Replacing a pattern combines the base class's removal and insertion and carries the change
 * offsets across.
 */
#include "USP/CSwcCombinationSupplierCombiMode.h"

#include "USP/CElementTreePacker.h"
#include "USP/CProcessor.h"
#include "USP/IElementTreeEditor.h"
#include "USP/IStitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "PARI/CParameter.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace USP {

namespace {

constexpr const char* kCSwcCombinationSupplierCombiModeSource = "CSwcCombinationSupplierCombiMode";

}  // namespace

CSwcCombinationSupplierCombiMode::CSwcCombinationSupplierCombiMode(IStitchManager& stitchManager, CProcessor& processor,
                                                                   IElementTreeEditor& editor,
                                                                   CElementTreePacker& packer)
    : CSwcCombinationSupplier(stitchManager, processor, editor, packer)
{
}

// A segment index of -1 addresses the pattern as a whole. The pattern count comes from the
// processor's combination, not the editor's, because the processor does the clearing; without a
// combination there the loop does not run.
void CSwcCombinationSupplierCombiMode::clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t x)
{
    if (actualPatternOnly) {
        myProcessor.clearParameterLayer(myProcessor.getElementPosition().getPatternNumber(), -1, layer, x);
        return;
    }
    const CElementRef combination = myProcessor.getCombination();
    const std::int32_t count = combination ? combination->getChildCount() : 0;
    for (std::int32_t pattern = 0; pattern < count; ++pattern) {
        myProcessor.clearParameterLayer(pattern, -1, layer, x);
    }
}

std::int32_t CSwcCombinationSupplierCombiMode::clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x)
{
    clearParameterLayer(layer, true, x);
    return 0;
}

// The processor lets go of its combination first, because `newCombination` removes patterns from
// the tree in the editor, which may be the one being processed.
void CSwcCombinationSupplierCombiMode::startOver()
{
    myProcessor.setCombination(CElementRef());
    myCombination = newCombination();
    myEditor.setCombination(myCombination);
}

// The reset runs before the check, so a null or wrong-level argument still leaves a new default
// combination behind. The level check also guards the cast to `CCombination` below.
void CSwcCombinationSupplierCombiMode::setCombination(const CElementRef& combination)
{
    startOver();
    if (!VXK_CHECK(combination && combination->getLevel() == kLevelCombination, kCSwcCombinationSupplierCombiModeSource,
                   60)) {
        return;
    }
    myCombination = combination;
    myPacker.setElementTree(static_cast<CCombination*>(myCombination.get()));
    myEditor.setCombination(myCombination);
    myName = myCombination->getTitle();
}

// The old combination is given up before reading, so a failed read returns the new default
// combination and not the former one. `loadWholeCombination` reads first and keeps the old one on
// failure.
CElementRef CSwcCombinationSupplierCombiMode::loadCombination(SDDI::CDeviceCatalogReader& reader, bool /*makeActive*/)
{
    startOver();
    // A stored packer without a combination leaves the new default one.
    if (reader.read(myPacker) && myPacker.getElementTree() != nullptr) {
        myCombination = CElementRef(myPacker.getElementTree());
        // The object id is held by the packer beside the tree, so it is copied over;
        // `saveCombination` copies it back.
        myCombination->setObjectId(myPacker.getObjectId());
    }
    if (!VXK_CHECK(myCombination, kCSwcCombinationSupplierCombiModeSource, 88)) {
        return {};
    }
    myEditor.setCombination(myCombination);
    myName = myCombination->getTitle();
    return myCombination;
}

CElementRef CSwcCombinationSupplierCombiMode::loadWholeCombination(SDDI::CDeviceCatalogReader& reader)
{
    if (!reader.read(myPacker) || myPacker.getElementTree() == nullptr) {
        // The packer is shared: it goes back to the combination the mode keeps.
        if (myCombination && myCombination->getLevel() == kLevelCombination) {
            // Restored before the error is raised, since raising may leave the method by an
            // exception.
            myPacker.setElementTree(static_cast<CCombination*>(myCombination.get()));
        }
        raiseDataNotFound("Selected Stitch not found");
        return {};
    }
    // This reference keeps the tree alive while `setCombination` resets the mode and sets the
    // packer again.
    const CElementRef combination(myPacker.getElementTree());
    combination->setObjectId(myPacker.getObjectId());
    setCombination(combination);
    return combination;
}

CElementRef CSwcCombinationSupplierCombiMode::getCombination()
{
    return myEditor.getCombination();
}

// No combination at all gives false; only an existing one without patterns counts as empty.
bool CSwcCombinationSupplierCombiMode::isEmpty()
{
    const CElementRef combination = myEditor.getCombination();
    return combination && combination->getChildCount() == 0;
}

bool CSwcCombinationSupplierCombiMode::loadCombinationAndReplacePattern(
    SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx, USPI::IUniversalSewingProcessorUserCB* userCallback)
{
    // The change offsets are cloned before the removal, as the processor can no longer be asked
    // for them at this index once the pattern has gone.
    ParameterList kept;
    for (const std::int32_t id :
         {Param::SEW_CHANGE_PATTERN_OFFSET_X, Param::SEW_CHANGE_PATTERN_OFFSET_Y,
          Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_X, Param::SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}) {
        const PARI::CParameterRef offset = myProcessor.getControlInputParameterAt(id, patternIdx, -1, -1);
        if (PARI::isParameterValueSet(offset)) {
            kept.emplace_back(offset->clone());
        }
    }
    removePatternFromCombination(patternIdx, userCallback, true);
    // Insertion happens after the given index, hence the minus 1: to replace pattern 2, the new
    // one goes after 1 and lands at 2. The removal above skipped its reload because this call does
    // one.
    return loadAndInsertPattern(reader, patternIdx - 1, userCallback, kept);
}

// Editing ends before the restart is announced. A negative `p` stands for the whole combination,
// any other value for a pattern.
void CSwcCombinationSupplierCombiMode::notifyRewind(std::int32_t p, std::int32_t /*s*/, std::int32_t /*a*/)
{
    USPI::IUniversalSewingProcessorUserCB* user = myStitchManager.getUserCallback();
    if (user == nullptr) {
        return;
    }
    user->quitEditing();
    if (p < 0) {
        user->restartCombination();
    } else {
        user->restartPattern();
    }
}

// Saves what the editor holds now, not `myCombination`. The packer keeps pointing to that tree
// afterwards.
void CSwcCombinationSupplierCombiMode::saveCombination(SDDI::CDeviceCatalogWriter* writer)
{
    if (writer == nullptr) {
        return;
    }
    const CElementRef combination = myEditor.getCombination();
    if (!combination || combination->getLevel() != kLevelCombination) {
        return;
    }
    myPacker.setElementTree(static_cast<CCombination*>(combination.get()));
    myPacker.setObjectId(combination->getObjectId());
    if (!writer->write(myPacker)) {
        raiseDataNotFound("Combination save failed");
    }
}

void CSwcCombinationSupplierCombiMode::saveSettings()
{
    TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                "CSwcCombinationSupplierCombiMode::saveSettings()  base class does nothing");
}

// Does the same as `insertElement` but without `checkCombinationProperties`, so orientation and
// distortion are not added here.
void CSwcCombinationSupplierCombiMode::insertElementOnly(const CElementRef& element, std::int32_t position)
{
    selectIndexedElement(-1, -1, -1);
    CArgumentMap arguments;
    arguments.setArgument(CArgumentRef(new CArgument("NewElement", element)));
    arguments.setArgument(CArgumentRef(new CArgument("Position", position)));
    applyEditCommand("add element", arguments);
}

// Changes the editor alone; `myCombination`, `myName` and the packer keep their former content.
void CSwcCombinationSupplierCombiMode::setEditorCombination(const CElementRef& combination)
{
    myEditor.setCombination(combination);
}

// The first call without a combination resets the editor's tree through `newCombination`; later
// calls return the stored reference.
CElementRef CSwcCombinationSupplierCombiMode::getOrCreateModeCombination()
{
    if (!myCombination) {
        myCombination = newCombination();
    }
    return myCombination;
}

}  // namespace USP
