/*
 * Yields an element's width by resolving the reference anew on each call and passing on that
 * element's own answer.
 */
#include "USPModel/CWidthOfOperation.h"

#include "USPModel/AElement.h"

namespace USP {

const std::string& CWidthOfOperation::getDescription()
{
    return setDescription("returns the width of the referenced element, i.e. the x-range. this is always positive!");
}

bool CWidthOfOperation::getValue(double& value)
{
    // The local reference holds the element through the call; an unresolved pointer ends in false
    // before `getWidth` runs.
    const CElementRef element = getElement();
    return element && element->getWidth(value);
}

}  // namespace USP
