/*
 * Gives the connecting-stitches editor fixed answers that change no combination: execute succeeds
 * and a parameter change is refused.
 */
#include "USP/SwcCombinationSuppliers.h"

#include "USPModel/AElement.h"

namespace USP {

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
    // Success with partner -1: a caller has to test the index as well as the answer.
    partnerIndex = -1;
    return true;
}

CElementRef CSwcEditorConnectingStitches::getCombination()
{
    return getCombinationSupplier()->getCombination();
}

}  // namespace USP
