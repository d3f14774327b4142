/*
 * Takes the selected element out of its owner and can put it back at the same index. apply()
 * stores element, owner and index in arguments, adds the element's steps to its follower and then
 * resolves the combination's reverse references. undo() works from those arguments; the selection
 * only decides whether it may run.
 */
#include "USP/CECremoveElement.h"

#include "USPModel/AElement.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kDeletedElement = "DeletedElement";
constexpr const char* kOwner = "Owner";
constexpr const char* kPosition = "Position";

// Adds `sign` times the steps of `from` to `to`.
void addSteps(AElement& to, const AElement& from, float sign)
{
    to.setX(to.getX() + sign * from.getX());
    to.setFfx(to.getFfx() + sign * from.getFfx());
    to.setY(to.getY() + sign * from.getY());
}

}  // namespace

CECremoveElement::CECremoveElement(IUspManager& manager) : AEditCommand(manager, "remove element")
{
}

bool CECremoveElement::checkState()
{
    // A combination is refused, as it is the top of the tree. The selection is tested first
    // because the level is read through its pointer.
    return hasOneSelectedElement() && getSelectedElement()->getLevel() > kLevelCombination;
}

bool CECremoveElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECremoveElement::apply()");
        return false;
    }
    // This counted reference, and later the argument, keep the element alive once its owner has
    // let go of it.
    CElementRef element(getSelectedElement());
    AElement* owner = element->getOwner();
    if (owner == nullptr) {
        reportError(kErrorInvalidState,
                    "CECremoveElement::apply()  pParent is Null  --> das selektierte Element ist "
                    "weg, neu selektieren und nochmals probieren");
        return false;
    }
    // The index must be taken while the element is still a child; undo() inserts at this index.
    const std::int32_t position = owner->indexOfChild(element.get());
    setArgument(CArgumentRef(new CArgument(kDeletedElement, element)));
    setArgument(CArgumentRef(new CArgument(kOwner, CElementRef(owner))));
    setArgument(CArgumentRef(new CArgument(kPosition, position)));
    // What follows keeps its place.
    AElement* following = owner->getChild(position + 1);
    if (following != nullptr) {
        // With steps of 2 for the element and 3 for its follower, the follower gets 5 and ends at
        // the same place.
        addSteps(*following, *element, 1.0F);
    }
    owner->removeChild(element.get());
    markChanged(*owner);
    return getCombination()->resolveReverseReferences();
}

bool CECremoveElement::undo()
{
    if (!checkState()) {
        return false;
    }
    CElementRef element;
    CElementRef owner;
    std::int32_t position = -1;
    readElement(kDeletedElement, element);
    readElement(kOwner, owner);
    readLong(kPosition, position);
    if (!VXK_CHECK(element && owner, "CCountedRef", 55)) {
        return false;
    }
    // An element that has found an owner in the meantime is not inserted a second time.
    if (element->getOwner() != nullptr || !owner->insertChild(element, position)) {
        reportError(kErrorCommandFailed, "CECremoveElement::undo()  the element cannot go back to its place");
        return false;
    }
    AElement* following = owner->getChild(position + 1);
    if (following != nullptr) {
        // The element is back at `position`, so its follower is one further on and gives the steps
        // back: 5 - 2 = 3.
        addSteps(*following, *element, -1.0F);
    }
    const bool updated = updateReferencesAt(*owner, position);
    markChanged(*owner);
    return updated;
}

}  // namespace USP
