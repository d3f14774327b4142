/*
 * Clears one reference operand of the selected segment by name and keeps it for undo. Three
 * geometric names lead to fixed places; any other name is turned into a parameter id, whose
 * property reference is removed. apply() leaves the removed operand in an argument, and undo()
 * puts it back into the segment selected at that time, which must be the same one.
 */
#include "USP/CECremoveReference.h"

#include "USPModel/AElement.h"
#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"
#include "PARI/CParamInfo.h"

#include <cstdint>
#include <string>

namespace USP {

namespace {

constexpr const char* kReferenceName = "ReferenceName";
constexpr const char* kOldReference = "OldReference";

// The segment's reference of a geometric name is read into `old` and
// replaced by `operand`; answers false for any other name.
bool replaceGeometricReference(AElement& segment, const std::string& name, const COperandRef& operand, COperandRef& old)
{
    if (name == "Offset X") {
        old = segment.getRefOffX();
        segment.setRefOffX(operand);
    } else if (name == "Extent X") {
        old = segment.getRefExtX();
        segment.setRefExtX(operand);
    } else if (name == "Extent Y") {
        old = segment.getRefExtY();
        segment.setRefExtY(operand);
    } else {
        return false;
    }
    return true;
}

}  // namespace

CECremoveReference::CECremoveReference(IUspManager& manager) : AEditCommand(manager, "remove reference")
{
    setArgument(CArgumentRef(new CArgument(kReferenceName, "__invalid__")));
}

bool CECremoveReference::checkState()
{
    // The level is read through the selected element's pointer, so the selection has to be tested
    // first.
    return hasOneSelectedElement() && getSelectedElement()->getLevel() == kLevelSegment;
}

bool CECremoveReference::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECremoveReference::apply() --> ! canApply()");
        return false;
    }
    std::string name;
    if (!readText(kReferenceName, name)) {
        reportError(kErrorInvalidArguments, "CECremoveReference::apply()");
        return false;
    }
    AElement& segment = *getSelectedElement();
    COperandRef old;
    // An empty operand clears a geometric reference, so removing and restoring share one function.
    if (!replaceGeometricReference(segment, name, COperandRef(), old)) {
        // Any other name is a parameter name; -1 for a name that is none.
        const std::int32_t id = PARI::CParamInfo::getId(name);
        if (id >= 0) {
            // Read before the removal, as this is the only hold on the operand that undo() needs.
            old = segment.getRefProperty(id);
            segment.removeRefProperty(id);
        }
    }
    // Empty when nothing stood under the name or the name is unknown. apply() succeeds all the
    // same, while undo() refuses an empty operand.
    setArgument(CArgumentRef(new CArgument(kOldReference, old)));
    markChanged(segment);
    return true;
}

bool CECremoveReference::undo()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECremoveReference::undo() --> ! canUndo()");
        return false;
    }
    COperandRef old;
    std::string name;
    if (!readOperand(kOldReference, old) || !readText(kReferenceName, name) || !old) {
        reportError(kErrorInvalidArguments, "CECremoveReference::restoreReference()");
        return false;
    }
    AElement& segment = *getSelectedElement();
    COperandRef replaced;
    if (!replaceGeometricReference(segment, name, old, replaced)) {
        // Unlike apply(), which gets the id from the name, this takes it from the parameter of the
        // stored operand.
        const PARI::CParameterRef parameter =
            old->getOperationKind() == kOpProperty ? old->getParameter() : PARI::CParameterRef();
        if (!parameter) {
            reportError(kErrorInvalidArguments, "pOldReference->getOperationType() != USP::eProperty");
            return false;
        }
        segment.setRefProperty(parameter->getId(), old);
    }
    setArgument(CArgumentRef(new CArgument(kOldReference, old)));
    markChanged(segment);
    return true;
}

}  // namespace USP
