/*
 * Builds a selection from the present one and the named elements, according to the text in "Mode",
 * and leaves the result in the "NewSelection" argument. The editor's own selection is read but not
 * set here, so the result has to be taken from that argument. For the same reason undo() has
 * nothing to restore.
 */
#include "USP/CECselectElement.h"

#include "USPModel/AElement.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace USP {

namespace {

constexpr const char* kMode = "Mode";
constexpr const char* kSelectElement = "SelectElement";
constexpr const char* kSelectElementVector = "SelectElementVector";
constexpr const char* kNewSelection = "NewSelection";
constexpr const char* kFailed = "CECselectElement::apply()";

}  // namespace

CECselectElement::CECselectElement(IUspManager& manager) : AEditCommand(manager, "select element")
{
    setArgument(CArgumentRef(new CArgument(kMode, "set")));
    setArgument(CArgumentRef(new CArgument(kSelectElement, CElementRef())));
    setArgument(CArgumentRef(new CArgument(kSelectElementVector, CElementVector(getElementFactory()))));
}

bool CECselectElement::checkState()
{
    return getCombination() != nullptr;
}

bool CECselectElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, kFailed);
        return false;
    }
    std::string mode;
    CElementRef element;
    const CArgumentRef named = getArgument(kSelectElementVector);
    // The type and the pointer are tested here because "set" and "toggle" dereference the vector
    // without a further check.
    if (!readText(kMode, mode) || !readElement(kSelectElement, element) || !named ||
        named->getType() != CArgument::kElementVector || named->getElementVector() == nullptr) {
        reportError(kErrorInvalidArguments, kFailed);
        return false;
    }
    CElementVector selection(getSelection());
    if (mode == "set") {
        selection = *named->getElementVector();
        selection.append(element);
    } else if (mode == "toggle") {
        CElementVector toggled(*named->getElementVector());
        toggled.append(element);
        selection.toggle(toggled);
    } else if (mode == "fill") {
        // The first selected element is one end of the range and the named element the other; both
        // need the same owner, since the range runs over child indexes.
        AElement* first = selection.at(0);
        AElement* owner = first != nullptr ? first->getOwner() : nullptr;
        if (owner == nullptr || !element || element->getOwner() != owner) {
            reportError(kErrorInvalidArguments, kFailed);
            return false;
        }
        const std::int32_t from = owner->indexOfChild(first);
        const std::int32_t to = owner->indexOfChild(element.get());
        // Both indexes are taken before the clear, as first comes from the selection being
        // emptied. From 5 to 2 the loop runs over 2, 3, 4 and 5, so the result is in child order
        // whichever end was named.
        selection.clear();
        for (std::int32_t index = std::min(from, to); index <= std::max(from, to); ++index) {
            selection.append(CElementRef(owner->getChild(index)));
        }
    } else {
        reportError(kErrorInvalidArguments, kFailed);
        return false;
    }
    setArgument(CArgumentRef(new CArgument(kNewSelection, selection)));
    return true;
}

bool CECselectElement::undo()
{
    return canUndo();
}

}  // namespace USP
