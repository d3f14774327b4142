#include "PFE/CIicDeviceOutputPoint.h"

namespace PFE {

void CIicDeviceOutputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    CExpression::registerIOPoints();
}

void CIicDeviceOutputPoint::resolve()
{
    m_point.loadFromExpression(*this);
}

}  // namespace PFE
