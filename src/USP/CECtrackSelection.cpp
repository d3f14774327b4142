/*
 * Derives from two rectangles either an offset or a pair of factors and applies it to the selected
 * stitches and their neighbours. apply() and undo() both run track(), which reads the arguments,
 * picks the case and hands the collected stitches to move() or scale(); undo() negates the offset
 * or inverts the factors. Those two compare list neighbours with siblings, so the list must be in
 * sibling order. Refusals come before the first change, so a failed run leaves the steps
 * untouched.
 */
#include "USP/CECtrackSelection.h"

#include "USPModel/AElement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace USP {

namespace {

constexpr const char* kSingleElementMove = "SingleElementMove";
// The texts name the command's older class name, which the logs keep.
constexpr const char* kStateFailed = "CECtrackFeedSelection::apply() --> ! canApply()";
constexpr const char* kFailed = "CECtrackFeedSelection::apply()";
// Sizes below this count as this.
constexpr double kMinExtent = 0.001;

void setPositionX(AElement& action, double x)
{
    const float oldX = action.getX();
    action.setX(static_cast<float>(x));
    // Adds the change X really took after rounding to float, so that Npx and X move by the same
    // amount.
    action.setNpx(action.getNpx() + (static_cast<double>(action.getX()) - oldX));
}

// Ffx is left alone here, unlike in scaleSteps(); a null action, such as a missing sibling, is
// ignored.
void shift(AElement* action, double dx, double dy)
{
    if (action == nullptr) {
        return;
    }
    setPositionX(*action, action->getX() + dx);
    action->setY(static_cast<float>(action->getY() + dy));
}

void scaleSteps(AElement* action, double sx, double sy)
{
    if (action == nullptr) {
        return;
    }
    setPositionX(*action, action->getX() * sx);
    action->setFfx(static_cast<float>(action->getFfx() * sx));
    action->setY(static_cast<float>(action->getY() * sy));
}

// A new extent that scales by 0 or turns the stitches over cannot be undone.
bool isScalable(double oldExtent, double newExtent)
{
    // The substitute is positive, so a nearly flat old extent of either sign accepts just a
    // positive new one. From 10 to -5 is refused for the sign, from 10 to 0.0005 for the size.
    const double effectiveOld = std::fabs(oldExtent) < kMinExtent ? kMinExtent : oldExtent;
    return std::fabs(newExtent) >= kMinExtent && (newExtent < 0.0) == (effectiveOld < 0.0);
}

double factor(double oldExtent, double newExtent)
{
    // An old extent of 10 and a new one of 25 give 2.5; an old one of 0 counts as 0.001, so a new
    // one of 2 gives 2000 instead of a division by zero.
    return newExtent / (std::fabs(oldExtent) < kMinExtent ? kMinExtent : oldExtent);
}

}  // namespace

CECtrackSelection::CECtrackSelection(IUspManager& manager) : AEditCommand(manager, "track selection")
{
    setArgument(CArgumentRef(new CArgument(kSingleElementMove, true)));
    // Accepted and not read: the point values belong to "track point selection".
    setArgument(CArgumentRef(new CArgument("Resolution", 0.001)));
    setArgument(CArgumentRef(new CArgument("OldPositionX", 0.0)));
    setArgument(CArgumentRef(new CArgument("OldFeedX", 0.0)));
    setArgument(CArgumentRef(new CArgument("OldFeedY", 1.0)));
    setArgument(CArgumentRef(new CArgument("NewPositionX", 0.0)));
    setArgument(CArgumentRef(new CArgument("NewFeedX", 0.0)));
    setArgument(CArgumentRef(new CArgument("NewFeedY", 1.0)));
    setArgument(CArgumentRef(new CArgument("OldLeft", -1.0)));
    setArgument(CArgumentRef(new CArgument("OldTop", -1.0)));
    setArgument(CArgumentRef(new CArgument("OldRight", 1.0)));
    setArgument(CArgumentRef(new CArgument("OldBottom", 1.0)));
    setArgument(CArgumentRef(new CArgument("NewLeft", -1.0)));
    setArgument(CArgumentRef(new CArgument("NewTop", -1.0)));
    setArgument(CArgumentRef(new CArgument("NewRight", 1.0)));
    setArgument(CArgumentRef(new CArgument("NewBottom", 1.0)));
}

bool CECtrackSelection::checkState()
{
    return hasValidSelection();
}

bool CECtrackSelection::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, kStateFailed);
        return false;
    }
    if (!track(false)) {
        reportError(kErrorCommandFailed, kFailed);
        return false;
    }
    return true;
}

bool CECtrackSelection::undo()
{
    return checkState() && track(true);
}

bool CECtrackSelection::readRect(const char* left, const char* top, const char* right, const char* bottom,
                                 SRect& rect) const
{
    return readDouble(left, rect.left) && readDouble(top, rect.top) && readDouble(right, rect.right) &&
           readDouble(bottom, rect.bottom);
}

bool CECtrackSelection::track(bool inverse)
{
    SRect from{};
    SRect to{};
    bool single = true;
    if (!readRect("OldLeft", "OldTop", "OldRight", "OldBottom", from) ||
        !readRect("NewLeft", "NewTop", "NewRight", "NewBottom", to) || !readBool(kSingleElementMove, single)) {
        return false;
    }
    const double oldWidth = from.right - from.left;
    const double oldHeight = from.bottom - from.top;
    const double newWidth = to.right - to.left;
    const double newHeight = to.bottom - to.top;
    // Sizes that differ by less than 0.001 in both directions count as the same, so small rounding
    // differences do not turn a move into a scale.
    const bool isMove =
        std::fabs(static_cast<float>(newWidth) - static_cast<float>(oldWidth)) < static_cast<float>(kMinExtent) &&
        std::fabs(static_cast<float>(newHeight) - static_cast<float>(oldHeight)) < static_cast<float>(kMinExtent);
    // Both extents must pass even if just one changes: a rectangle with no width cannot be scaled
    // in height alone.
    if (!isMove && (!isScalable(oldWidth, newWidth) || !isScalable(oldHeight, newHeight))) {
        return false;
    }

    const std::vector<CElementRef> actions = collectSelectedActions();
    for (const CElementRef& action : actions) {
        markChanged(*action);
    }
    if (actions.empty()) {
        return true;
    }
    if (isMove) {
        const double sign = inverse ? -1.0 : 1.0;
        // The offset comes from the right and bottom edges: a right edge going from 4 to 6 gives
        // dx = 2, and -2 for the undo.
        move(actions, sign * (to.right - from.right), sign * (to.bottom - from.bottom), single);
        return true;
    }
    double sx = factor(oldWidth, newWidth);
    double sy = factor(oldHeight, newHeight);
    if (inverse) {
        // A factor of 2.5 is undone by 0.4. The sign needs no care here, as isScalable() has
        // refused negative factors.
        sx = 1.0 / std::max(kMinExtent, sx);
        sy = 1.0 / std::max(kMinExtent, sy);
    }
    scale(actions, sx, sy, single);
    return true;
}

void CECtrackSelection::move(const std::vector<CElementRef>& actions, double dx, double dy, bool single)
{
    // Only the first stitch of each run of selected stitches moves: the run's
    // other stitches follow it. The stitch after a run takes the opposite
    // change, so the stitches after the run keep their place.
    const std::size_t count = actions.size();
    for (std::size_t index = 0; index < count; ++index) {
        AElement* action = actions[index].get();
        AElement* previous = siblingOf(*action, -1);
        AElement* next = siblingOf(*action, 1);
        // With B and C selected among siblings A to E, B starts the run and is shifted, C is not,
        // and D takes the opposite change if single is set.
        const bool startsRun = index == 0 || previous == nullptr || previous != actions[index - 1].get();
        const bool isLast = index + 1 == count;
        if (!isLast || count == 1) {
            if (startsRun) {
                shift(action, dx, dy);
            }
            // Testing count == 1 first keeps actions[index + 1] within the list. The single flag
            // is not asked here; it counts for the last of several stitches alone.
            if (next != nullptr && (count == 1 || next != actions[index + 1].get())) {
                shift(next, -dx, -dy);
            }
            continue;
        }
        if (next == nullptr) {
            if (single) {
                shift(action, -dx, -dy);
            }
            continue;
        }
        if (startsRun) {
            shift(action, dx, dy);
        }
        if (single) {
            shift(next, -dx, -dy);
        }
    }
}

void CECtrackSelection::scale(const std::vector<CElementRef>& actions, double sx, double sy, bool single)
{
    const std::size_t count = actions.size();
    for (std::size_t index = 0; index < count; ++index) {
        AElement* action = actions[index].get();
        AElement* next = siblingOf(*action, 1);
        const bool isLast = index + 1 == count;
        if (!isLast || count == 1) {
            scaleSteps(action, sx, sy);
            // The follower outside the selection is scaled by the same factors; the comparison
            // with the next list entry keeps a selected follower from being scaled twice.
            if (next != nullptr && (count == 1 || next != actions[index + 1].get())) {
                scaleSteps(next, sx, sy);
            }
            continue;
        }
        if (next == nullptr) {
            continue;
        }
        scaleSteps(action, sx, sy);
        if (single) {
            scaleSteps(next, sx, sy);
        }
    }
}

}  // namespace USP
