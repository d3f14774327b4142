/*
 * Reverses the children of the element in the "Element" argument, while the selection serves just
 * as a gate: it must be one segment, but nothing here compares it with the argument.
 */
#include "USP/CECreverseElement.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"

namespace USP {

namespace {

constexpr const char* kElement = "Element";
constexpr const char* kFailed = "CECreverseElement::apply()";

}  // namespace

CECreverseElement::CECreverseElement(IUspManager& manager) : AEditCommand(manager, "reverse element")
{
    setArgument(CArgumentRef(new CArgument(kElement, CElementRef())));
}

bool CECreverseElement::checkState()
{
    return hasOneSelectedElement() && getSelectedElement()->getLevel() == kLevelSegment && hasArgument(kElement);
}

bool CECreverseElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, kFailed);
        return false;
    }
    CElementRef element;
    if (!readElement(kElement, element)) {
        reportError(kErrorInvalidArguments, kFailed);
        return false;
    }
    // A reference read as empty ends the command without an error report, unlike the two checks
    // above; the constructor's default is an empty one.
    if (!element) {
        return false;
    }
    if (auto* parent = dynamic_cast<AAdvancedElement*>(element.get())) {
        parent->reverseChildren(false);
    }
    markChanged(*element);
    return true;
}

}  // namespace USP
