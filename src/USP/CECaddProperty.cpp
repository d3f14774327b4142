/*
 * Puts a parameter among the selected element's own parameters and keeps the one that stood there
 * under the same id. apply() stores that earlier parameter, which may be empty, in an argument;
 * undo() removes the new one by id and puts the earlier one back. Both work on the current
 * selection, so undo() needs the same element selected as apply() had.
 */
#include "USP/CECaddProperty.h"

#include "USPModel/AElement.h"
#include "TCSI/Assert.h"

namespace USP {

namespace {

constexpr const char* kSelectedProperty = "SelectedProperty";
constexpr const char* kOldProperty = "OldProperty";

}  // namespace

CECaddProperty::CECaddProperty(IUspManager& manager) : AEditCommand(manager, "add property")
{
    setArgument(CArgumentRef(new CArgument(kSelectedProperty, PARI::CParameterRef())));
}

bool CECaddProperty::checkState()
{
    return hasOneSelectedElement();
}

bool CECaddProperty::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECaddProperty::apply()");
        return false;
    }
    AElement* element = getSelectedElement();
    PARI::CParameterRef parameter;
    if (element == nullptr || !readParameter(kSelectedProperty, parameter)) {
        reportError(kErrorInvalidArguments, "( pE.isNull() ) || ( pNewArg.isNull()");
        return false;
    }
    if (!parameter) {
        return false;
    }
    // Looked up before the new parameter goes in, because afterwards the id would lead to the new
    // one.
    setArgument(CArgumentRef(new CArgument(kOldProperty, element->findOwnParameter(parameter->getId()))));
    element->addOwnParameter(parameter);
    markChanged(*element);
    return true;
}

bool CECaddProperty::undo()
{
    if (!checkState()) {
        return false;
    }
    AElement* element = getSelectedElement();
    if (element == nullptr) {
        return false;
    }
    PARI::CParameterRef parameter;
    PARI::CParameterRef oldProperty;
    readParameter(kSelectedProperty, parameter);
    readParameter(kOldProperty, oldProperty);
    if (!VXK_CHECK(parameter, "CCountedRef", 55)) {
        return false;
    }
    element->removeOwnParameter(parameter->getId());
    // Empty when the id was new to the element; removing the added parameter is then the whole
    // undo.
    if (oldProperty) {
        element->addOwnParameter(oldProperty);
    }
    markChanged(*element);
    return true;
}

}  // namespace USP
