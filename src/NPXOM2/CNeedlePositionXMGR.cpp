/*
 * On a fatal error, cuts the stepper current through the handler, if one exists at that moment.
 */
#include "NPXOM2/CNeedlePositionXMGR.h"

#include "NPXOM2/CNPXHandler.h"

namespace NPXOM2 {

CNeedlePositionXMGR::CNeedlePositionXMGR() = default;

CNeedlePositionXMGR::~CNeedlePositionXMGR() = default;

void CNeedlePositionXMGR::onFatalError()
{
    if (getHandler() != nullptr) {
        getHandler()->switchCurrentOff();
    }
}

}  // namespace NPXOM2
