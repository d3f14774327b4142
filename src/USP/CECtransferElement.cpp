/*
 * Moves an element, or a deep copy of it, into another owner of the same level or to another place
 * in its own. apply() first checks and prepares, then detaches and inserts, and finally records
 * the inserted element, the old owner and the old position as arguments. undo() depends on those
 * records, so it needs an apply() before it. The selection just has to be one element; the element
 * moved comes from the arguments.
 */
#include "USP/CECtransferElement.h"

#include "USPModel/AElement.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kPosition = "Position";
constexpr const char* kCopy = "Copy";
constexpr const char* kElement = "Element";
constexpr const char* kNewOwner = "NewOwner";
constexpr const char* kNewElement = "NewElement";
constexpr const char* kOldOwner = "OldOwner";
constexpr const char* kOldPosition = "OldPosition";

bool insertAt(AElement& owner, const CElementRef& element, std::int32_t position)
{
    // A negative position, which is the default, means the end of the owner's children.
    return position >= 0 ? owner.insertChild(element, position) : owner.addChild(element);
}

}  // namespace

CECtransferElement::CECtransferElement(IUspManager& manager) : AEditCommand(manager, "transfer element")
{
    setArgument(CArgumentRef(new CArgument(kPosition, std::int32_t{-1})));
    setArgument(CArgumentRef(new CArgument(kCopy, false)));
    setArgument(CArgumentRef(new CArgument(kElement, CElementRef())));
    setArgument(CArgumentRef(new CArgument(kNewOwner, CElementRef())));
}

bool CECtransferElement::checkState()
{
    return hasOneSelectedElement() && getArgumentType(kCopy) == CArgument::kBool &&
           getArgumentType(kPosition) == CArgument::kLong && getArgumentType(kElement) == CArgument::kElement &&
           getArgumentType(kNewOwner) == CArgument::kElement;
}

bool CECtransferElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECtransferElement::apply()");
        return false;
    }
    std::int32_t position = -1;
    bool copy = false;
    CElementRef element;
    CElementRef newOwner;
    // The results are not tested: checkState() has already matched the four types, and empty
    // references are caught below.
    readLong(kPosition, position);
    readBool(kCopy, copy);
    readElement(kElement, element);
    readElement(kNewOwner, newOwner);
    AElement* oldOwner = element ? element->getOwner() : nullptr;
    if (!element || !newOwner || oldOwner == nullptr || oldOwner->getLevel() != newOwner->getLevel()) {
        reportError(kErrorInvalidArguments, "CECtransferElement::apply()");
        return false;
    }
    // The new owner's children once the element has left, when it leaves.
    const std::int32_t room = newOwner->getChildCount() - (!copy && oldOwner == newOwner.get() ? 1 : 0);
    // An owner of four children has room 3 for a move within itself, so position 3 puts the
    // element last and 4 is refused; for a copy 4 is still valid.
    if (position > room) {
        reportError(kErrorInvalidArguments, "CECtransferElement::apply()  Position beyond the last child");
        return false;
    }
    const CElementRef moved = copy ? element->makeDeepCopy() : element;
    if (!moved) {
        reportError(kErrorCommandFailed, "CECtransferElement::apply()  makeDeepCopy");
        return false;
    }
    // Must be read before removeChild(), after which the old owner no longer holds the element.
    const std::int32_t oldPosition = oldOwner->indexOfChild(element.get());
    if (!copy) {
        oldOwner->removeChild(element.get());
        markChanged(*oldOwner);
    }
    insertAt(*newOwner, moved, position);
    markChanged(*newOwner);
    // For a move this is the element itself, for a copy the duplicate that undo() has to take out
    // again.
    setArgument(CArgumentRef(new CArgument(kNewElement, moved)));
    setArgument(CArgumentRef(new CArgument(kOldOwner, CElementRef(oldOwner))));
    setArgument(CArgumentRef(new CArgument(kOldPosition, oldPosition)));
    return true;
}

bool CECtransferElement::undo()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECtransferElement::undo() --> ! checkState()");
        return false;
    }
    bool copy = false;
    std::int32_t oldPosition = -1;
    CElementRef element;
    CElementRef newOwner;
    CElementRef moved;
    CElementRef oldOwner;
    readBool(kCopy, copy);
    readLong(kOldPosition, oldPosition);
    readElement(kElement, element);
    readElement(kNewOwner, newOwner);
    readElement(kNewElement, moved);
    readElement(kOldOwner, oldOwner);
    if (!VXK_CHECK(element && newOwner && moved && oldOwner, "CCountedRef", 55)) {
        return false;
    }
    if (copy) {
        newOwner->removeChild(moved.get());
    } else {
        // Removing comes first so that the old position counts without the element. With children
        // A B C D, moving B to 3 gives A C D B; the undo takes B out and puts it back at 1. If the
        // removal fails nothing is inserted, as the element could then sit under two owners.
        if (!newOwner->removeChild(element.get())) {
            reportError(kErrorCommandFailed, "CECtransferElement::undo()  the element is no longer in its new owner");
            return false;
        }
        // A place the old owner no longer has: the element goes to its end.
        if (!insertAt(*oldOwner, element, oldPosition)) {
            oldOwner->addChild(element);
        }
    }
    markChanged(*newOwner);
    markChanged(*oldOwner);
    return true;
}

}  // namespace USP
