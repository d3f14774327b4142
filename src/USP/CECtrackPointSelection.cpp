/*
 * Turns pairs of old and new step values into differences and adds them to one stitch, with the
 * negated differences going to its following sibling. track() does the work for apply() and undo()
 * alike; the direction is just a sign on the differences. The old values need not match what the
 * stitch holds, since nothing but the differences is used. apply() reports a failure, while undo()
 * just returns false.
 */
#include "USP/CECtrackPointSelection.h"

#include "USPModel/AElement.h"

#include <vector>

namespace USP {

namespace {

constexpr const char* kSingleElementMove = "SingleElementMove";
constexpr const char* kResolution = "Resolution";
constexpr const char* kOldPositionX = "OldPositionX";
constexpr const char* kOldFeedX = "OldFeedX";
constexpr const char* kOldFeedY = "OldFeedY";
constexpr const char* kNewPositionX = "NewPositionX";
constexpr const char* kNewFeedX = "NewFeedX";
constexpr const char* kNewFeedY = "NewFeedY";
// The texts name the command's older class name, which the logs keep.
constexpr const char* kStateFailed = "CECtrackSelection::apply() --> ! canApply()";
constexpr const char* kFailed = "CECtrackSelection::apply()";

void changeSteps(AElement& action, double dx, double dfx, double dfy)
{
    const float oldX = action.getX();
    action.setX(static_cast<float>(oldX + dx));
    // Npx follows the change X really took after rounding to float, not dx itself. With X 2.0, Npx
    // 10.0 and dx 0.5 they become 2.5 and 10.5, so their distance stays 8.
    action.setNpx(action.getNpx() + (static_cast<double>(action.getX()) - oldX));
    action.setFfx(static_cast<float>(action.getFfx() + dfx));
    action.setY(static_cast<float>(action.getY() + dfy));
}

}  // namespace

CECtrackPointSelection::CECtrackPointSelection(IUspManager& manager) : AEditCommand(manager, "track point selection")
{
    setArgument(CArgumentRef(new CArgument(kSingleElementMove, true)));
    setArgument(CArgumentRef(new CArgument(kResolution, 1e-6)));  // accepted, not read
    // Old and new defaults are equal, so a command run without further arguments changes the steps
    // by 0.
    setArgument(CArgumentRef(new CArgument(kOldPositionX, 0.0)));
    setArgument(CArgumentRef(new CArgument(kOldFeedX, 0.0)));
    setArgument(CArgumentRef(new CArgument(kOldFeedY, 1.0)));
    setArgument(CArgumentRef(new CArgument(kNewPositionX, 0.0)));
    setArgument(CArgumentRef(new CArgument(kNewFeedX, 0.0)));
    setArgument(CArgumentRef(new CArgument(kNewFeedY, 1.0)));
}

bool CECtrackPointSelection::checkState()
{
    return hasValidSelection();
}

bool CECtrackPointSelection::apply()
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

bool CECtrackPointSelection::undo()
{
    return checkState() && track(true);
}

bool CECtrackPointSelection::track(bool inverse)
{
    bool single = true;
    double oldX = 0.0;
    double oldFeedX = 0.0;
    double oldFeedY = 0.0;
    double newX = 0.0;
    double newFeedX = 0.0;
    double newFeedY = 0.0;
    // Nothing is changed until all seven arguments have been read, so a failure here leaves the
    // stitches as they were.
    if (!readBool(kSingleElementMove, single) || !readDouble(kOldPositionX, oldX) || !readDouble(kOldFeedX, oldFeedX) ||
        !readDouble(kOldFeedY, oldFeedY) || !readDouble(kNewPositionX, newX) || !readDouble(kNewFeedX, newFeedX) ||
        !readDouble(kNewFeedY, newFeedY)) {
        return false;
    }
    const double sign = inverse ? -1.0 : 1.0;
    // An old X of 1 and a new X of 3 give dx = 2 for apply() and -2 for undo().
    const double dx = sign * (newX - oldX);
    const double dfx = sign * (newFeedX - oldFeedX);
    const double dfy = sign * (newFeedY - oldFeedY);

    const std::vector<CElementRef> actions = collectSelectedActions();
    bool moved = false;
    // The stitch moved is the one collected: a selected segment or pattern
    // holding a single stitch moves that stitch. A selected element without
    // parent (the combination) has no place to move within.
    AElement* stitch =
        actions.size() == 1 && getSelectedElement()->getOwner() != nullptr ? actions.front().get() : nullptr;
    AElement* parent = stitch != nullptr ? stitch->getOwner() : nullptr;
    if (parent != nullptr) {
        // The first stitch of its parent starts where the parent starts: it
        // has no feed of its own to change.
        const bool first = parent->indexOfChild(stitch) == 0;
        // The zeroed feeds are also what the next stitch gets, so a first stitch passes on no feed
        // change either.
        const double fx = first ? 0.0 : dfx;
        const double fy = first ? 0.0 : dfy;
        changeSteps(*stitch, dx, fx, fy);
        AElement* next = siblingOf(*stitch, 1);
        // The two changes cancel, so the summed steps of both stitches stay the same; without
        // SingleElementMove the sum shifts by the difference.
        if (next != nullptr && single) {
            changeSteps(*next, -dx, -fx, -fy);
        }
        moved = true;
    }
    for (const CElementRef& action : actions) {
        markChanged(*action);
    }
    return moved;
}

}  // namespace USP
