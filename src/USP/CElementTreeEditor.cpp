#include "USP/CElementTreeEditor.h"

#include "USPModel/CElementVector.h"

namespace USP {

CElementTreeEditor::CElementTreeEditor(IErrorManager& errorManager, CElementFactory& elementFactory,
                                       COperandFactory& operandFactory, CEditCommandFactory& editCommandFactory,
                                       CProcessor& processor)
    : myErrorManager(errorManager),
      myElementFactory(elementFactory),
      myOperandFactory(operandFactory),
      myEditCommandFactory(editCommandFactory),
      myProcessor(processor)
{
}

bool CElementTreeEditor::normalizeSideWayMotion(CElementVector& /*actions*/, bool& /*generated*/,
                                                const PARI::CParameterRef& /*sewableRange*/, double /*lower*/,
                                                double /*upper*/, double /*feedLimit*/, double /*unused*/,
                                                bool /*keepFeedX*/)
{
    return true;
}

}  // namespace USP
