/*
 * Removes one of the selected element's own parameters by id and keeps what was removed for undo.
 * The parameter passed in serves only for its id; the object found in the element goes into an
 * argument, and undo() adds that object again. Both need the same element selected.
 */
#include "USP/CECremoveProperty.h"

#include "USPModel/AElement.h"
#include "TCSI/Assert.h"

namespace USP {

namespace {

constexpr const char* kSelectedProperty = "SelectedProperty";
constexpr const char* kOldProperty = "OldProperty";

}  // namespace

CECremoveProperty::CECremoveProperty(IUspManager& manager) : AEditCommand(manager, "remove property")
{
    setArgument(CArgumentRef(new CArgument(kSelectedProperty, PARI::CParameterRef())));
}

bool CECremoveProperty::checkState()
{
    return hasOneSelectedElement();
}

bool CECremoveProperty::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECremoveProperty::apply()");
        return false;
    }
    AElement* element = getSelectedElement();
    PARI::CParameterRef parameter;
    readParameter(kSelectedProperty, parameter);
    // The property names the id to remove.
    if (!VXK_CHECK(element != nullptr && parameter, "CCountedRef", 55)) {
        return false;
    }
    // Looked up before the removal, since the id finds nothing afterwards.
    setArgument(CArgumentRef(new CArgument(kOldProperty, element->findOwnParameter(parameter->getId()))));
    element->removeOwnParameter(parameter->getId());
    markChanged(*element);
    return true;
}

bool CECremoveProperty::undo()
{
    if (!checkState()) {
        return false;
    }
    AElement* element = getSelectedElement();
    if (element == nullptr) {
        return false;
    }
    PARI::CParameterRef oldProperty;
    readParameter(kOldProperty, oldProperty);
    // Empty when the element had no own parameter of this id; undo() then has nothing to add and
    // still succeeds.
    if (oldProperty) {
        element->addOwnParameter(oldProperty);
    }
    markChanged(*element);
    return true;
}

}  // namespace USP
