/*
 * Looks up an element by its three numbers through a CElementPointer over the combination and puts
 * it alone into the "NewSelection" argument. The numbers are handed over as they are, and
 * setNumbers() decides what they address. The editor's selection is not set here, so undo() just
 * reports whether the command could run.
 */
#include "USP/CECselectIndexedElement.h"

#include "USPModel/AElement.h"
#include "USPModel/CElementPointer.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kPatternIndex = "PatternIndex";
constexpr const char* kSegmentIndex = "SegmentIndex";
constexpr const char* kActionIndex = "ActionIndex";

}  // namespace

CECselectIndexedElement::CECselectIndexedElement(IUspManager& manager) : AEditCommand(manager, "select indexed element")
{
    setArgument(CArgumentRef(new CArgument(kPatternIndex, std::int32_t{-1})));
    setArgument(CArgumentRef(new CArgument(kSegmentIndex, std::int32_t{-1})));
    setArgument(CArgumentRef(new CArgument(kActionIndex, std::int32_t{-1})));
}

bool CECselectIndexedElement::checkState()
{
    return getCombination() != nullptr;
}

bool CECselectIndexedElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECselectIndexedElement::apply()");
        return false;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    if (!readLong(kPatternIndex, pattern) || !readLong(kSegmentIndex, segment) || !readLong(kActionIndex, action)) {
        reportError(kErrorInvalidArguments, "CECselectIndexedElement::apply()");
        return false;
    }
    CElementPointer pointer(getCombination(), false);
    AElement* element = pointer.setNumbers(pattern, segment, action);
    // Numbers that address nothing fail without an error report, and "NewSelection" keeps whatever
    // it held before.
    if (element == nullptr) {
        return false;
    }
    // A fresh vector is used, so the earlier selection is replaced and not extended.
    CElementVector selection(getElementFactory());
    selection.append(CElementRef(element));
    setArgument(CArgumentRef(new CArgument("NewSelection", selection)));
    return true;
}

bool CECselectIndexedElement::undo()
{
    return canUndo();
}

}  // namespace USP
