/*
 * Swaps one reference operand of the selected segment and keeps the replaced one for undo. Three
 * geometric names lead to fixed places in the segment; with any other name the operand must be a
 * property operation, and the id of its parameter selects the place. apply() leaves the replaced
 * operand in an argument, from which undo() puts it back by the same choice of place. The same
 * segment must be selected for both.
 */
#include "USP/CECaddReference.h"

#include "USPModel/AElement.h"
#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"

#include <string>

namespace USP {

namespace {

constexpr const char* kNewReference = "NewReference";
constexpr const char* kReferenceName = "ReferenceName";
constexpr const char* kOldReference = "OldReference";

// The segment's reference of a geometric name is swapped for `operand`;
// answers false for any other name.
bool swapGeometricReference(AElement& segment, const std::string& name, const COperandRef& operand, COperandRef& old)
{
    // The names are compared exactly, so "extent x" matches none of them and is treated as a
    // property reference.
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

CECaddReference::CECaddReference(IUspManager& manager) : AEditCommand(manager, "add reference")
{
    setArgument(CArgumentRef(new CArgument(kNewReference, COperandRef())));
    // The default is no geometric name, so a command whose name was never set takes the property
    // path.
    setArgument(CArgumentRef(new CArgument(kReferenceName, "__invalid__")));
}

bool CECaddReference::checkState()
{
    // The selection is tested first because the level is read through the selected element's
    // pointer.
    return hasOneSelectedElement() && getSelectedElement()->getLevel() == kLevelSegment;
}

bool CECaddReference::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECaddReference::apply()");
        return false;
    }
    COperandRef operand;
    std::string name;
    if (!readOperand(kNewReference, operand) || !readText(kReferenceName, name)) {
        reportError(kErrorInvalidArguments, "CECaddReference::apply()");
        return false;
    }
    AElement& segment = *getSelectedElement();
    if (!operand) {
        reportError(kErrorInvalidArguments, "CECaddReference::setReference()   " + segment.describeForMessage());
        return false;
    }
    COperandRef old;
    // On a match the new operand is already in place when this returns. Otherwise nothing has
    // changed yet, and the checks below can still refuse.
    if (!swapGeometricReference(segment, name, operand, old)) {
        if (operand->getOperationKind() != kOpProperty) {
            reportError(kErrorInvalidArguments, "pNewReference->getOperationType() != USP::eProperty");
            return false;
        }
        const PARI::CParameterRef parameter = operand->getParameter();
        if (!parameter) {
            reportError(kErrorInvalidArguments,
                        "CECaddReference::setReference()  no parameter   " + segment.describeForMessage());
            return false;
        }
        // Read before the set, which puts the new operand under the same id. The id comes from the
        // operand's parameter; ReferenceName plays no part in it.
        old = segment.getRefProperty(parameter->getId());
        if (!segment.setRefProperty(parameter->getId(), operand)) {
            reportError(kErrorCommandFailed, "CECaddReference::setReference()   " + segment.describeForMessage());
            return false;
        }
    }
    // Stored only after the swap has worked, so a refused apply() leaves the argument from an
    // earlier run as it was.
    setArgument(CArgumentRef(new CArgument(kOldReference, old)));
    markChanged(segment);
    return true;
}

bool CECaddReference::undo()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "! canUndo()");
        return false;
    }
    COperandRef old;
    std::string name;
    if (!readOperand(kOldReference, old) || !readText(kReferenceName, name)) {
        reportError(kErrorInvalidArguments, "CECaddReference::restoreReference()");
        return false;
    }
    // A reference added where none stood cannot be taken back this way.
    if (!old) {
        reportError(kErrorInvalidArguments, "pOldReference.isNull()");
        return false;
    }
    AElement& segment = *getSelectedElement();
    // Receives the operand that apply() had set; it is dropped, as only the old one is kept.
    COperandRef replaced;
    if (!swapGeometricReference(segment, name, old, replaced)) {
        // The place is found from the old operand's own parameter, so an operand of another kind
        // cannot be put back here.
        const PARI::CParameterRef parameter =
            old->getOperationKind() == kOpProperty ? old->getParameter() : PARI::CParameterRef();
        if (!parameter) {
            reportError(kErrorInvalidArguments,
                        "pOldReference->getOperationType() != USP::eProperty   " + segment.describeForMessage());
            return false;
        }
        segment.setRefProperty(parameter->getId(), old);
    }
    setArgument(CArgumentRef(new CArgument(kOldReference, old)));
    markChanged(segment);
    return true;
}

}  // namespace USP
