#include "USP/CECmirrorSelection.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"

#include <cstddef>
#include <vector>

namespace USP {

namespace {

constexpr const char* kVertical = "Vertical";
constexpr const char* kFailed = "CECmirrorSelection::apply()";

// Position X and feed X change sign; absolute X follows the new running sum.
void flipSideways(AElement& action, double& runningX)
{
    action.setX(static_cast<float>(-static_cast<double>(action.getX())));
    runningX += action.getX();
    action.setNpx(runningX);
    action.setFfx(static_cast<float>(-static_cast<double>(action.getFfx())));
}

}  // namespace

CECmirrorSelection::CECmirrorSelection(IUspManager& manager) : AEditCommand(manager, "mirror selection")
{
    setArgument(CArgumentRef(new CArgument(kVertical, false)));
}

bool CECmirrorSelection::checkState()
{
    return hasValidSelection();
}

bool CECmirrorSelection::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, kFailed);
        return false;
    }
    bool vertical = false;
    if (!readBool(kVertical, vertical)) {
        reportError(kErrorInvalidArguments, kFailed);
        return false;
    }
    if (!mirror(vertical)) {
        reportError(kErrorCommandFailed, kFailed);
        return false;
    }
    return true;
}

bool CECmirrorSelection::undo()
{
    bool vertical = false;
    return checkState() && readBool(kVertical, vertical) && mirror(vertical);
}

bool CECmirrorSelection::mirror(bool vertical)
{
    std::vector<CElementRef> actions = collectSelectedActions();
    double runningX = 0.0;
    if (!vertical) {
        for (const CElementRef& action : actions) {
            flipSideways(*action, runningX);
            markChanged(*action);
        }
        return true;
    }
    // Upside down: the last selected element's stitches run the other way.
    // The first stitch of the new order has no feed; the last one keeps the
    // feed Y the run ended with.
    const float lastFeedY = actions.empty() ? 0.0F : actions.back()->getY();
    AElement* last = getSelection().at(getSelection().size() - 1);
    if (auto* parent = dynamic_cast<AAdvancedElement*>(last)) {
        parent->reverseChildren(true);
    }
    actions.clear();
    last->collectActions(actions);
    for (std::size_t index = 0; index < actions.size(); ++index) {
        AElement& action = *actions[index];
        flipSideways(action, runningX);
        if (index == 0) {
            action.setFfx(0.0F);
            action.setY(0.0F);
        }
        if (index + 1 == actions.size()) {
            action.setY(lastFeedY);
        }
        markChanged(action);
    }
    return true;
}

}  // namespace USP
