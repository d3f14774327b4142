#include "IOPI/IIOPoint.h"

namespace IOPI {

IIOPoint::~IIOPoint() = default;

bool IIOPoint::close()
{
    return true;
}

bool IIOPoint::open()
{
    return true;
}

std::string IIOPoint::getDescription() const
{
    return {};
}

bool IIOPoint::isAvailable()
{
    return true;
}

}  // namespace IOPI
