/*
 * Provides the combination for a fresh start and leaves it in the argument NewCombination. A
 * combination passed in there is checked and used; if there is none, apply() builds a small tree
 * with the element factory. No selected element is needed and no existing tree is changed, so
 * undo() has nothing to take back.
 */
#include "USP/CECreset.h"

#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/IElementFactory.h"
#include "TCSI/Assert.h"

namespace USP {

namespace {

constexpr const char* kCECresetSource = "CECreset";
constexpr const char* kNewCombination = "NewCombination";

}  // namespace

CECreset::CECreset(IUspManager& manager) : AEditCommand(manager, "reset")
{
    setArgument(CArgumentRef(new CArgument("Owner", CElementRef())));  // accepted, not read
    setArgument(CArgumentRef(new CArgument(kNewCombination, CElementRef())));
}

bool CECreset::checkState()
{
    return true;
}

bool CECreset::apply()
{
    VXK_CHECK(getElementFactory() != nullptr, kCECresetSource, 49);
    CElementRef combination;
    if (!readElement(kNewCombination, combination)) {
        reportError(kErrorInvalidArguments, "CECreset::apply()");
        return false;
    }
    if (!combination && getElementFactory() != nullptr) {
        // A new empty tree: one pattern holding one segment without actions.
        IElementFactory& factory = *getElementFactory();
        combination = CElementRef(factory.createCombination());
        const CElementRef pattern(factory.createPattern());
        const CElementRef segment(factory.createSegment());
        // All three are tested before they are linked, so a failed creation leaves no half-built
        // tree; the references release what was made.
        if (!combination || !pattern || !segment) {
            reportError(kErrorCommandFailed, "CECreset::apply()");
            return false;
        }
        VXK_CHECK(combination->getRefCount() == 1, kCECresetSource, 75);
        VXK_CHECK(pattern->getRefCount() == 1, kCECresetSource, 77);
        VXK_CHECK(segment->getRefCount() == 1, kCECresetSource, 79);
        combination->addChild(pattern);
        pattern->addChild(segment);
        // Still one after a child was added: the child does not hold a counted reference to its
        // owner, which would keep both alive for good.
        VXK_CHECK(combination->getRefCount() == 1, kCECresetSource, 80);
    }
    // Covers both ways here: a passed element of another level, and an empty one when there is no
    // factory.
    if (!combination || combination->getLevel() != kLevelCombination) {
        reportError(kErrorInvalidArguments, "CECreset::apply()");
        return false;
    }
    setArgument(CArgumentRef(new CArgument(kNewCombination, combination)));
    // One count is the local reference, the other the argument, which keeps the tree alive after
    // the return.
    VXK_CHECK(combination->getRefCount() >= 2, kCECresetSource, 97);
    return true;
}

bool CECreset::undo()
{
    return true;
}

}  // namespace USP
