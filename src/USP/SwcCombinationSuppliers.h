// The combination suppliers of single and combination mode, and the connecting-stitches editor as far as it is built.
#pragma once

#include "USP/CSwcCombinationSupplier.h"
#include "USP/CSwcCombinationSupplierCombiMode.h"
#include "USP/CSwcCombinationSupplierSingleMode.h"
#include "USP/CSwcEditor.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class IStitchManager;
class IUspManager;

// Adds no connecting stitches yet: its passes change nothing.
class CSwcEditorConnectingStitches : public CSwcEditor {
public:
    CSwcEditorConnectingStitches(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager, IUspManager& root)
        : CSwcEditor(&supplier, &stitchManager, root)
    {
    }

    using CSwcEditor::execute;
    // True.
    bool execute(const CElementRef& combination);
    // False, nothing changed, no pattern touched.
    bool changeParameter(const PARI::CParameterRef& parameter, bool& combinationChanged, std::int32_t& firstPattern,
                         std::int32_t& secondPattern) override;
    // No partner: true with -1.
    bool findPartnerPattern(std::int32_t patternIndex, std::int32_t& partnerIndex);
    CElementRef getCombination();
};

}  // namespace USP
