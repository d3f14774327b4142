/*
 * Puts an element below the one selected element and takes it out again on undo. Input and result
 * both travel through named arguments: apply() reads the new element, its steps and its place,
 * then writes back the inserted element and its owner, which undo() reads. So undo() needs an
 * earlier successful apply() and unchanged arguments. An action put in front of another can take
 * over half of that action's step, which undo() reverses by doubling.
 */
#include "USP/CECaddElement.h"

#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/IElementFactory.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCECaddElementSource = "CECaddElement";
constexpr const char* kNewElement = "NewElement";
// Set by apply() alone, after the insertion has worked, so undo() finds no owner before that.
constexpr const char* kOwner = "Owner";
constexpr const char* kPositionX = "UsdPositionX";
constexpr const char* kFeedX = "UsdFeedX";
constexpr const char* kFeedY = "UsdFeedY";
constexpr const char* kPosition = "Position";
constexpr const char* kInsertBetween = "InsertBetween";

void scaleSteps(AElement& element, float factor)
{
    element.setX(element.getX() * factor);
    element.setFfx(element.getFfx() * factor);
    element.setY(element.getY() * factor);
}

// A new empty child for an element of `level`; null below a segment.
CElementRef createChildFor(IElementFactory& factory, std::int32_t level)
{
    switch (level) {
    case kLevelCombination:
        return CElementRef(factory.createPattern());
    case kLevelPattern:
        return CElementRef(factory.createSegment());
    case kLevelSegment:
        return CElementRef(factory.createAction());
    default:
        return {};
    }
}

}  // namespace

CECaddElement::CECaddElement(IUspManager& manager) : AEditCommand(manager, "add element")
{
    setArgument(CArgumentRef(new CArgument(kNewElement, CElementRef())));
    setArgument(CArgumentRef(new CArgument(kPositionX, 0.0)));
    setArgument(CArgumentRef(new CArgument("UsdPositionY", 0.0)));  // accepted, not used
    setArgument(CArgumentRef(new CArgument(kFeedX, 0.0)));
    setArgument(CArgumentRef(new CArgument(kFeedY, 0.0)));
    // A negative place appends; zero or more is an index among the parent's children.
    setArgument(CArgumentRef(new CArgument(kPosition, std::int32_t{-1})));
    setArgument(CArgumentRef(new CArgument(kInsertBetween, true)));
}

bool CECaddElement::checkState()
{
    // Undo passes through this test too, so it also needs one selected element. The types of the
    // remaining arguments are tested when apply() reads them.
    return hasOneSelectedElement() && getArgumentType(kPositionX) == CArgument::kDouble &&
           getArgumentType(kFeedY) == CArgument::kDouble;
}

bool CECaddElement::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, "CECaddElement::apply()");
        return false;
    }
    VXK_CHECK(getElementFactory() != nullptr, kCECaddElementSource, 69);
    AElement* parent = getSelectedElement();
    if (parent == nullptr) {
        reportError(kErrorInvalidState, "CECaddElement::apply()  selection.isNull()");
        return false;
    }
    CElementRef element;
    if (!readElement(kNewElement, element)) {
        reportError(kErrorInvalidArguments, "CECaddElement::apply()  NewElement");
        return false;
    }
    if (element) {
        // Levels rise by one from owner to child: a segment is accepted below a pattern and
        // refused below a combination.
        if (element->getLevel() != parent->getLevel() + 1) {
            reportError(kErrorInvalidArguments, "pNewElement->getType() != ( pParent->getType() + 1 )");
            return false;
        }
        // An element that stands in a tree already would be in two places at once.
        if (element->getOwner() != nullptr) {
            reportError(kErrorInvalidArguments, "CECaddElement::apply()  pNewElement has an owner");
            return false;
        }
    } else if (getElementFactory() != nullptr) {
        element = createChildFor(*getElementFactory(), parent->getLevel());
    }
    // Still empty when there is no factory or when the selected element is an action, which has no
    // child kind.
    if (!element) {
        reportError(kErrorInvalidArguments, "pNewElement.isNull()");
        return false;
    }

    double positionX = 0.0;
    double feedX = 0.0;
    double feedY = 0.0;
    std::int32_t position = -1;
    bool insertBetween = true;
    // Everything is read before the tree is touched, so a wrong type leaves the steps of the
    // neighbours unchanged.
    if (!readDouble(kPositionX, positionX) || !readDouble(kFeedX, feedX) || !readDouble(kFeedY, feedY) ||
        !readLong(kPosition, position) || !readBool(kInsertBetween, insertBetween)) {
        reportError(kErrorInvalidArguments, "CECaddElement::apply()  argument types");
        return false;
    }
    // The child count itself is a valid place: with 3 children, 0 to 3 pass and 4 is refused.
    if (position > parent->getChildCount()) {
        reportError(kErrorInvalidArguments, "CECaddElement::apply()  Position beyond the last child");
        return false;
    }

    // An append carries a negative position, so an empty segment is recognised by its child count
    // and not by position 0.
    const bool isAction = element->getLevel() == kLevelAction;
    // The first action of a segment has no feed.
    if (isAction && (parent->getChildCount() == 0 || position == 0)) {
        feedX = 0.0;
        feedY = 0.0;
    }
    if (position >= 0 && isAction && insertBetween) {
        // The step of the action that will follow is split in two equal steps.
        AElement* following = parent->getChild(position);
        if (following != nullptr) {
            // Halve first, then copy, so that both hold the same half: an X step of 4 becomes 2
            // and 2, and the sum still leads to the old place. The position and feed arguments are
            // not used in this case.
            scaleSteps(*following, 0.5F);
            element->setX(following->getX());
            element->setFfx(following->getFfx());
            element->setY(following->getY());
        }
    } else {
        element->setX(static_cast<float>(positionX));
        element->setFfx(static_cast<float>(feedX));
        element->setY(static_cast<float>(feedY));
    }

    const bool inserted = position >= 0 ? parent->insertChild(element, position) : parent->addChild(element);
    if (!inserted) {
        reportError(kErrorCommandFailed, "CECaddElement::apply()  insert");
        return false;
    }
    markChanged(*parent);
    // A created element is stored as well, so undo() takes out this very object and a later
    // apply() reads it instead of creating another.
    setArgument(CArgumentRef(new CArgument(kNewElement, element)));
    setArgument(CArgumentRef(new CArgument(kOwner, CElementRef(parent))));
    // The place is known: searching the owner's children for it would make
    // a run of insertions into a long segment quadratic.
    const std::int32_t index = position >= 0 ? position : parent->getChildCount() - 1;
    return updateReferencesAt(*parent, index);
}

bool CECaddElement::undo()
{
    if (!checkState()) {
        return false;
    }
    CElementRef element;
    CElementRef owner;
    readElement(kNewElement, element);
    readElement(kOwner, owner);
    // Nothing was inserted by this command.
    if (!VXK_CHECK(element && owner, "CCountedRef", 55)) {
        return false;
    }
    std::int32_t position = -1;
    bool insertBetween = true;
    readLong(kPosition, position);
    readBool(kInsertBetween, insertBetween);
    // Taken before the removal, while the element can still be found among the children; for an
    // append the position argument holds no index.
    const std::int32_t index = owner->indexOfChild(element.get());
    if (!owner->removeChild(element.get())) {
        reportError(kErrorCommandFailed, "CECaddElement::undo()  the element is no longer in its owner");
        return false;
    }
    markChanged(*owner);
    if (position >= 0 && element->getLevel() == kLevelAction) {
        AElement* following = owner->getChild(position);
        if (following != nullptr) {
            // With the element gone, the action that was halved stands at `position` again. Its
            // step of 2 becomes 4 if it was split; the factor 1 leaves the steps as they are.
            scaleSteps(*following, insertBetween ? 2.0F : 1.0F);
        }
    }
    updateReferencesAt(*owner, index);
    return true;
}

}  // namespace USP
