/*
 * Reads the height of the referenced element under a counted reference; without an element the
 * value is not touched.
 */
#include "USPModel/CHeightOfOperation.h"

#include "USPModel/AElement.h"

namespace USP {

const std::string& CHeightOfOperation::getDescription()
{
    return setDescription("returns the height of the referenced element, i.e. the y-extent.");
}

bool CHeightOfOperation::getValue(double& value)
{
    const CElementRef element = getElement();
    return element && element->getHeight(value);
}

}  // namespace USP
