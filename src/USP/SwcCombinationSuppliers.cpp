#include "USP/SwcCombinationSuppliers.h"

#include "USP/CProcessor.h"
#include "USP/IElementTreeEditor.h"
#include "USPModel/AElement.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace USP {

CSwcCombinationSupplier::CSwcCombinationSupplier(IStitchManager& stitchManager, CProcessor& processor,
                                                 IElementTreeEditor& editor, CElementTreePacker& packer)
    : myStitchManager(stitchManager), myProcessor(processor), myEditor(editor), myPacker(packer)
{
}

void CSwcCombinationSupplier::setCombination(const CElementRef& combination)
{
    myCombination = combination;
}

void CSwcCombinationSupplier::getOrCreateCombination(CElementRef& combination)
{
    if (myEditor.getCombination().isNull()) {
        myEditor.setCombination(myCombination);
    }
    combination = myEditor.getCombination();
}

void CSwcCombinationSupplier::createCombination(const CElementRef& templateCombination, CElementRef& combination,
                                                std::int32_t /*unused*/)
{
    combination = templateCombination ? templateCombination->makeDeepCopy() : CElementRef();
}

void CSwcCombinationSupplier::loadStitch(CElementRef& combination, std::int32_t stitchNumber, bool /*flag*/)
{
    combination = CElementRef();
    TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kMaster,
                "Selected Stitch not found: " + std::to_string(stitchNumber));
}

std::int32_t CSwcCombinationSupplier::getCombinationObjectId() const
{
    return myCombination ? static_cast<std::int32_t>(myCombination->getObjectId()) : -1;
}

bool CSwcCombinationSupplier::isCombinationEmpty() const
{
    return !myCombination || myCombination->getChildCount() == 0;
}

void CSwcCombinationSupplier::clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t /*unused*/)
{
    std::int32_t pattern = -1;
    if (actualPatternOnly) {
        pattern = myProcessor.getElementPosition().getPatternNumber();
    }
    myProcessor.clearParameterLayer(pattern, -1, layer, -1);
}

bool CSwcCombinationSupplier::finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    return myProcessor.isProcessed() && myProcessor.rewind(pattern, segment, action, 0);
}

bool CSwcCombinationSupplier::loadAndInsertPattern(std::int32_t /*a*/, std::int32_t /*patternIndex*/,
                                                   USPI::IUniversalSewingProcessorUserCB* /*userCallback*/,
                                                   std::int32_t /*unused*/)
{
    return false;
}

std::int32_t CSwcCombinationSupplier::transferPatternOffsets(std::int32_t /*a*/, std::int32_t /*patternIndex*/,
                                                             USPI::IUniversalSewingProcessorUserCB* /*userCallback*/)
{
    return 0;
}

bool CSwcCombinationSupplier::removePatternFromCombination(std::int32_t patternIndex,
                                                           USPI::IUniversalSewingProcessorUserCB* /*userCallback*/,
                                                           std::int32_t /*unused*/)
{
    AElement* pattern = myCombination ? myCombination->getChild(patternIndex) : nullptr;
    return pattern != nullptr && myCombination->removeChild(pattern);
}

bool CSwcCombinationSupplier::saveParameterLayerTempToUser()
{
    return myProcessor.saveParameterLayerTempToUser();
}

bool CSwcEditorConnectingStitches::execute(const CElementRef& /*combination*/)
{
    return true;
}

bool CSwcEditorConnectingStitches::changeParameter(const PARI::CParameterRef& /*parameter*/, bool& combinationChanged,
                                                   std::int32_t& firstPattern, std::int32_t& secondPattern)
{
    combinationChanged = false;
    firstPattern = -1;
    secondPattern = -1;
    return false;
}

bool CSwcEditorConnectingStitches::findPartnerPattern(std::int32_t /*patternIndex*/, std::int32_t& partnerIndex)
{
    partnerIndex = -1;
    return true;
}

CElementRef CSwcEditorConnectingStitches::getCombination()
{
    CElementRef combination;
    mySupplier.getCombination(combination);
    return combination;
}

}  // namespace USP
