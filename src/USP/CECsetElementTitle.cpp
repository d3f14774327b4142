/*
 * Swaps the title of the one selected element and keeps the previous title in the "OldTitle"
 * argument for undo(). The element itself is not remembered: undo() writes to the present
 * selection, which must be the same element as at apply(). The constructor creates no "OldTitle",
 * so an apply() has to come first.
 */
#include "USP/CECsetElementTitle.h"

#include "USPModel/AAdvancedElement.h"

#include <string>

namespace USP {

namespace {

constexpr const char* kNewTitle = "NewTitle";
constexpr const char* kOldTitle = "OldTitle";

}  // namespace

CECsetElementTitle::CECsetElementTitle(IUspManager& manager) : AEditCommand(manager, "set element title")
{
    setArgument(CArgumentRef(new CArgument(kNewTitle, "(default element title)")));
}

bool CECsetElementTitle::checkState()
{
    if (!hasOneSelectedElement()) {
        return false;
    }
    const std::int32_t level = getSelectedElement()->getLevel();
    // The range test relies on the level constants of combination, pattern and segment lying in
    // one unbroken range.
    return level >= kLevelCombination && level <= kLevelSegment;
}

bool CECsetElementTitle::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECsetElementTitle::apply()");
        return false;
    }
    std::string title;
    if (!readText(kNewTitle, title)) {
        reportError(kErrorInvalidArguments, "CECsetElementTitle::apply()");
        return false;
    }
    // Combinations, patterns and segments are the elements with children.
    auto* element = dynamic_cast<AAdvancedElement*>(getSelectedElement());
    if (element == nullptr) {
        return false;
    }
    // Stored before setTitle() overwrites it, and after the last check that can fail, so a failed
    // apply leaves an earlier "OldTitle" in place.
    setArgument(CArgumentRef(new CArgument(kOldTitle, element->getTitle())));
    element->setTitle(title);
    return true;
}

bool CECsetElementTitle::undo()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECsetElementTitle::undo() --> ! canApply()");
        return false;
    }
    std::string title;
    if (!readText(kOldTitle, title)) {
        reportError(kErrorInvalidArguments, "CECsetElementTitle::undo()");
        return false;
    }
    auto* element = dynamic_cast<AAdvancedElement*>(getSelectedElement());
    if (element == nullptr) {
        return false;
    }
    element->setTitle(title);
    return true;
}

}  // namespace USP
