/*
 * Converts the angle argument to radians and turns each collected stitch in polar form, from its X
 * and Y to a radius and an angle and back. Both apply() and undo() go through rotate() and read
 * the same argument, so it must not change between them. The steps are stored as float, so an undo
 * restores them up to rounding.
 */
#include "USP/CECrotateSelection.h"

#include "USPModel/AElement.h"

#include <cmath>
#include <vector>

namespace USP {

namespace {

constexpr const char* kAngle = "Angle";
constexpr const char* kFailed = "CECrotateSelection::apply()";

double pi()
{
    // asin(1) is half of pi, hence the doubling.
    static const double value = 2.0 * std::asin(1.0);
    return value;
}

}  // namespace

CECrotateSelection::CECrotateSelection(IUspManager& manager) : AEditCommand(manager, "rotate selection")
{
    setArgument(CArgumentRef(new CArgument(kAngle, 0.0)));
}

bool CECrotateSelection::checkState()
{
    return hasValidSelection();
}

bool CECrotateSelection::apply()
{
    if (!checkState()) {
        reportError(kErrorInvalidState, kFailed);
        return false;
    }
    double angle = 0.0;
    if (!readDouble(kAngle, angle)) {
        reportError(kErrorInvalidArguments, kFailed);
        return false;
    }
    if (!rotate(angle)) {
        reportError(kErrorCommandFailed, kFailed);
        return false;
    }
    return true;
}

bool CECrotateSelection::undo()
{
    double angle = 0.0;
    return checkState() && readDouble(kAngle, angle) && rotate(-angle);
}

bool CECrotateSelection::rotate(double degrees)
{
    // For 90 degrees the turn is pi/2, so a stitch at (3, 0) has radius 3 and angle 0 and ends at
    // about (0, 3).
    const double turn = degrees * 2.0 * pi() / 360.0;
    for (const CElementRef& action : collectSelectedActions()) {
        const double x = action->getX();
        const double y = action->getY();
        const double radius = std::sqrt(y * y + x * x);
        const double angle = std::atan2(y, x) + turn;
        action->setX(static_cast<float>(radius * std::cos(angle)));
        action->setY(static_cast<float>(radius * std::sin(angle)));
        markChanged(*action);
    }
    return true;
}

}  // namespace USP
