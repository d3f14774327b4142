/*
 * Keeps the child list of an inner element and carries operations down the tree. A new child is
 * checked for its level, taken by the list and only then linked to its owner; bindOwners and
 * initialize set those links again from the top down. Processing runs preProcess, the check cycle
 * and postProcess over the children as three separate passes, with the element's own check before
 * or after them. Rewinding unlinks elements and marks them inconsistent, which makes the next
 * processing link them again.
 */
#include "USPModel/AAdvancedElement.h"

#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IOperand.h"
#include "USPModel/IRepeatCondition.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <utility>

namespace USP {

namespace {

constexpr const char* kAAdvancedElementSource = "AAdvancedElement";

// The grid of stored extent values, halves away from zero.
float roundToGrid(double value)
{
    // Scales to thousandths, rounds and scales back: 0.0625 becomes 62.5, then 63, and is stored
    // as 0.063; -0.0625 gives -0.063.
    return static_cast<float>(std::round(value * 1000.0) / 1000.0);
}

}  // namespace

AAdvancedElement::AAdvancedElement(IElementFactory& factory, float x, float y, std::string title)
    : AElement(factory, x, y), m_children(&factory), m_title(std::move(title))
{
}

AAdvancedElement::~AAdvancedElement()
{
    m_remainderCondition.reset();
    m_repeatCondition.reset();
    m_translatorX.reset();
    m_title.clear();
    m_scalerY.reset();
    m_scalerX.reset();
    // A child held elsewhere must not keep a link to an owner that is gone.
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        // A child may have been bound to another element meanwhile, so only a link that still
        // points here is cleared. This runs before the list is cleared, because dropping the last
        // reference would end the child.
        if (child->getOwner() == this) {
            child->setOwner(nullptr);
        }
    }
    m_children.clear();
}

// The three checks report consecutive lines, so addChild with 265 yields 265, 266 or 267 and tells
// which rule failed. The last one ties the child to exactly one level below this element.
void AAdvancedElement::checkChildLevel(const AElement& child, std::int32_t firstLine)
{
    const std::int32_t level = child.getLevel();
    VXK_CHECK(level >= kLevelPattern, kAAdvancedElementSource, firstLine);
    VXK_CHECK(level <= kLevelAction, kAAdvancedElementSource, firstLine + 1);
    VXK_CHECK(level == getLevel() + 1, kAAdvancedElementSource, firstLine + 2);
}

bool AAdvancedElement::addChild(CElementRef child)
{
    if (!child) {
        return false;
    }
    checkChildLevel(*child, 265);
    // The plain pointer is taken before the move, since the reference no longer holds the child
    // afterwards.
    AElement* added = child.get();
    if (!m_children.append(std::move(child))) {
        return false;
    }
    // Reached only when the list took the child; a refused one keeps the owner it had.
    added->setOwner(this);
    return true;
}

bool AAdvancedElement::insertChild(CElementRef child, std::int32_t index)
{
    if (!child) {
        return false;
    }
    checkChildLevel(*child, 812);
    AElement* inserted = child.get();
    // A false answer from the list leaves the owner link untouched, as in addChild.
    if (!m_children.insertAt(std::move(child), index)) {
        return false;
    }
    inserted->setOwner(this);
    return true;
}

bool AAdvancedElement::removeChild(AElement* child)
{
    if (m_children.indexOf(child) < 0) {
        return false;
    }
    // The link is cleared while the list still counts the child; after the removal the pointer may
    // no longer be valid.
    child->setOwner(nullptr);
    m_children.remove(child);
    return true;
}

void AAdvancedElement::clearChildren()
{
    m_children.clear();
}

// Walks depth first, so the actions arrive in child order. They are appended to what the vector
// already holds, each as a counted reference.
void AAdvancedElement::collectActions(std::vector<CElementRef>& actions)
{
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        if (child->getLevel() == kLevelAction) {
            actions.emplace_back(child);
        } else {
            child->collectActions(actions);
        }
    }
}

AElement* AAdvancedElement::findElement(AElement* element)
{
    if (element == this) {
        return this;
    }
    return m_children.find(element);
}

std::int32_t AAdvancedElement::getDescendantCount() const
{
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        // Each child adds itself and its own descendants: two segments with three actions each
        // give (1 + 3) + (1 + 3) = 8, given that an action answers 0.
        count += 1 + m_children.at(i)->getDescendantCount();
    }
    return count;
}

std::int32_t AAdvancedElement::getElementCount(bool withChildren) const
{
    return withChildren ? 1 + m_children.size() : 1;
}

void AAdvancedElement::bindOwners()
{
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        child->setOwner(this);
        child->bindOwners();
    }
}

// Answers null for a child that is not itself an AAdvancedElement, such as an action; the
// traversals use this to tell inner elements from leaves.
AAdvancedElement* AAdvancedElement::childAt(std::int32_t index) const
{
    return dynamic_cast<AAdvancedElement*>(m_children.at(index));
}

// With segments A(1, 2) and B(3, 4), the plain call gives B(3, 4), A(1, 2), and the recursive one
// B(4, 3), A(2, 1).
void AAdvancedElement::reverseChildren(bool recursive)
{
    m_children.reverse();
    if (!recursive) {
        return;
    }
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        if (AAdvancedElement* child = childAt(i)) {
            child->reverseChildren(true);
        }
    }
}

void AAdvancedElement::setParameterNotifier(IParameterNotifier* notifier)
{
    AElement::setParameterNotifier(notifier);
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        m_children.at(i)->setParameterNotifier(notifier);
    }
}

void AAdvancedElement::acquireControlInputKeys(PARI::CParamIdKeySet& keys, bool recursive)
{
    AElement::acquireControlInputKeys(keys, recursive);
    // The flag sits in the loop condition, so without recursion only this element's own keys are
    // added to the set.
    for (std::int32_t i = 0; recursive && i < m_children.size(); ++i) {
        m_children.at(i)->acquireControlInputKeys(keys, true);
    }
}

void AAdvancedElement::acquireStateOutputKeys(PARI::CParamIdKeySet& keys, bool recursive)
{
    AElement::acquireStateOutputKeys(keys, recursive);
    for (std::int32_t i = 0; recursive && i < m_children.size(); ++i) {
        m_children.at(i)->acquireStateOutputKeys(keys, true);
    }
}

bool AAdvancedElement::findReferenceDependency(const CElementPointer& pointer, bool flag)
{
    bool found = false;
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        // The call stands left of the || so that an earlier hit does not skip the remaining
        // children. Without children the answer is false.
        found = m_children.at(i)->findReferenceDependency(pointer, flag) || found;
    }
    return found;
}

bool AAdvancedElement::updateReverseReferences(const CElementPointer& pointer, bool first, bool second)
{
    bool resolved = true;
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        // Calling before the && keeps one failure from leaving later children without their
        // update. An empty list counts as resolved.
        resolved = m_children.at(i)->updateReverseReferences(pointer, first, second) && resolved;
    }
    return resolved;
}

bool AAdvancedElement::resolveReverseReferences()
{
    bool resolved = true;
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        resolved = m_children.at(i)->resolveReverseReferences() && resolved;
    }
    return resolved;
}

void AAdvancedElement::initialize()
{
    initializeElement();
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        // The owner is bound before the child's own step runs, so that step can already reach
        // upwards.
        child->setOwner(this);
        child->initialize();
    }
}

bool AAdvancedElement::allChildrenPreProcess()
{
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AAdvancedElement* child = childAt(i);
        // Leaves have no preparation step and are passed over. The first failure ends the pass,
        // and process then skips everything that would follow.
        if (child != nullptr && !child->preProcess()) {
            return false;
        }
    }
    return true;
}

bool AAdvancedElement::allChildrenProcess(bool force, bool recursive, bool childrenFirst)
{
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        AAdvancedElement* inner = childAt(i);
        // Inner elements run their whole traversal; a leaf has only its check cycle, with the same
        // force flag.
        const bool processed =
            inner != nullptr ? inner->process(force, recursive, childrenFirst) : child->checkConsistency(force);
        if (!processed) {
            return false;
        }
    }
    return true;
}

bool AAdvancedElement::allChildrenPostProcess()
{
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AAdvancedElement* child = childAt(i);
        if (child != nullptr && !child->postProcess()) {
            return false;
        }
    }
    return true;
}

// Unlike the processing passes, this one goes on after a failure, so every child is unlinked and
// the answer only reports whether all succeeded.
bool AAdvancedElement::allChildrenRewind(bool recursive, bool childrenFirst)
{
    bool rewound = true;
    for (std::int32_t i = 0; i < m_children.size(); ++i) {
        AElement* child = m_children.at(i);
        AAdvancedElement* inner = childAt(i);
        bool answer = true;
        if (inner != nullptr) {
            answer = inner->rewind(recursive, childrenFirst);
        } else if (child != nullptr) {
            // An action unlinked, as an inner element, is linked again by the next processing.
            answer = child->unlinkAll();
            child->setConsistent(false);
        }
        rewound = answer && rewound;
    }
    return rewound;
}

bool AAdvancedElement::process(bool force, bool recursive, bool childrenFirst)
{
    if (!recursive) {
        return processOnce(force);
    }
    if (childrenFirst) {
        // The && chain fixes the order and stops at the first false: the element's own check runs
        // only after all three passes over its children succeeded.
        return allChildrenPreProcess() && allChildrenProcess(force, recursive, childrenFirst) &&
               allChildrenPostProcess() && processOnce(force);
    }
    // Here the element's own check comes first, and its failure leaves the children unprocessed.
    return processOnce(force) && allChildrenPreProcess() && allChildrenProcess(force, recursive, false) &&
           allChildrenPostProcess();
}

bool AAdvancedElement::rewind(bool recursive, bool childrenFirst)
{
    if (!recursive) {
        return rewindElement();
    }
    if (childrenFirst) {
        // Both results are stored before they are combined; joining the calls directly with &&
        // would skip the element's own unlinking after a failed child.
        const bool children = allChildrenRewind(recursive, childrenFirst);
        const bool own = rewindElement();
        return children && own;
    }
    const bool own = rewindElement();
    const bool children = allChildrenRewind(recursive, false);
    return own && children;
}

bool AAdvancedElement::getCurrentLength(double& length)
{
    // The number in the message is the value the caller passed in; it is not written here.
    traceElementError("AAdvancedElement::getCurrentLength( " + std::to_string(length) + " )  not provided");
    assertionFailed(kAAdvancedElementSource, 285);
    return false;
}

bool AAdvancedElement::getCurrentWidth(double& width)
{
    traceElementError("AAdvancedElement::getCurrentWidth( " + std::to_string(width) + " )  not provided");
    assertionFailed(kAAdvancedElementSource, 294);
    return false;
}

bool AAdvancedElement::getScaledExtendY(double& /*extent*/)
{
    reportWrongUse("AAdvancedElement::getScaledExtendY()  only valid for segments", kAAdvancedElementSource, 400);
    return false;
}

bool AAdvancedElement::getScaledExtendY(double& /*extent*/, double /*step*/)
{
    reportWrongUse("AAdvancedElement::getScaledExtendY()  only valid for segments", kAAdvancedElementSource, 410);
    return false;
}

bool AAdvancedElement::isRepeatPending()
{
    // Pending means the condition exists and does not yet evaluate to true; an element without one
    // is never pending.
    return m_repeatCondition && !m_repeatCondition->evaluate();
}

bool AAdvancedElement::isRepeatPendingForLength()
{
    // The length stays 0.0 unless a Y scaler exists and delivers its factor. A movement of 2.5
    // with a factor of 2.0 asks the condition about 5.0 ahead.
    double length = 0.0;
    if (m_scalerY) {
        double factor = 1.0;
        if (m_scalerY->getValue(factor)) {
            length = static_cast<double>(m_movement.y) * factor;
        }
    }
    return m_repeatCondition && !m_repeatCondition->evaluateAhead(length);
}

void AAdvancedElement::resetRepeatCondition()
{
    // Only the repeat condition is reset; the remainder condition keeps its state.
    if (m_repeatCondition) {
        m_repeatCondition->resetCondition();
    }
}

void AAdvancedElement::updateRepeatCondition()
{
    // The hook runs only when advance answers true, so overrides are not called on steps without a
    // change.
    if (m_repeatCondition && m_repeatCondition->advance()) {
        onRepeatConditionChanged();
    }
}

bool AAdvancedElement::isReverseYAllowed(std::int32_t propertyId)
{
    // Any other property id is allowed at once, without a search for a link.
    if (propertyId != Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED &&
        propertyId != Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED) {
        return true;
    }
    const COperandRef link = findInheritedSecondaryLink(propertyId);
    if (!link) {
        return true;
    }
    const PARI::CParameterRef parameter = link->getParameter();
    // A link whose parameter holds no value does not forbid reversing, and getValue is
    // dereferenced only past this check.
    if (!PARI::isParameterValueSet(parameter)) {
        return true;
    }
    // The parameter states a prohibition, hence the negation: true means Y may not be reversed.
    return !parameter->getValue()->getBool();
}

CElementExtent AAdvancedElement::getBoundingBox() const
{
    CElementExtent box;
    // Normalises into a new box, so the stored one stays exactly as setBoundingBox left it.
    box.assignNormalised(m_boundingBox);
    return box;
}

void AAdvancedElement::setMaxStepX(double value)
{
    m_maxStepX = roundToGrid(value);
}

void AAdvancedElement::setMaxStepY(double value)
{
    m_maxStepY = roundToGrid(value);
}

void AAdvancedElement::setOffsetRangeX(double value)
{
    m_offsetRangeX = roundToGrid(value);
}

void AAdvancedElement::setMaxAbsY(double value)
{
    m_maxAbsY = roundToGrid(value);
}

void AAdvancedElement::invalidateMaxSteps()
{
    // The -1.0 passes the rounding unchanged, and isMaxStepUndefined recognises it by its sign. A
    // real maximum step must therefore not be negative.
    setMaxStepX(-1.0);
    setMaxStepY(-1.0);
}

}  // namespace USP
