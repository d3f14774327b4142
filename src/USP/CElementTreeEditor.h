// The element-tree editor of one processor, as far as it is built: it holds the current combination.
#pragma once

#include "USP/IElementTreeEditor.h"

namespace USP {

class CEditCommandFactory;
class CElementFactory;
class COperandFactory;
class CProcessor;
class IErrorManager;

// Runs no edit command yet, and its sideways motion changes nothing.
class CElementTreeEditor : public IElementTreeEditor {
public:
    CElementTreeEditor(IErrorManager& errorManager, CElementFactory& elementFactory, COperandFactory& operandFactory,
                       CEditCommandFactory& editCommandFactory, CProcessor& processor);

    CElementRef getCombination() override { return myCombination; }
    void setCombination(const CElementRef& combination) override { myCombination = combination; }
    // Leaves the actions and `generated` as they are; true.
    bool normalizeSideWayMotion(CElementVector& actions, bool& generated, const PARI::CParameterRef& sewableRange,
                                double lower, double upper, double feedLimit, double unused, bool keepFeedX) override;

private:
    CElementRef myCombination;
    IErrorManager& myErrorManager;
    CElementFactory& myElementFactory;
    COperandFactory& myOperandFactory;
    CEditCommandFactory& myEditCommandFactory;
    CProcessor& myProcessor;
};

}  // namespace USP
