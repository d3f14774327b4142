#include "EXYI/XYPositionQueries.h"

#include "EXYI/IEmbroideryXYPositionMGR.h"

namespace EXYI {

namespace {

// The face is looked up at each call rather than kept: a kept pointer would
// outlive a manager that tests replace.
IMinMaxPosition* minMax()
{
    IEmbroideryXYPositionMGR* manager = IEmbroideryXYPositionMGR::getInstance();
    return manager != nullptr ? manager->getMinMaxPosition() : nullptr;
}

IMovingTime* movingTime()
{
    IEmbroideryXYPositionMGR* manager = IEmbroideryXYPositionMGR::getInstance();
    return manager != nullptr ? manager->getMovingTime() : nullptr;
}

template <typename Query> PARI::CNullableValue<double> ask(Query query)
{
    IMinMaxPosition* face = minMax();
    return face != nullptr ? PARI::CNullableValue<double>((face->*query)()) : PARI::CNullableValue<double>();
}

}  // namespace

PARI::CNullableValue<double> getMaxPositionX()
{
    return ask(&IMinMaxPosition::getMaxPositionX);
}

PARI::CNullableValue<double> getMaxPositionY()
{
    return ask(&IMinMaxPosition::getMaxPositionY);
}

PARI::CNullableValue<double> getMinPositionX()
{
    return ask(&IMinMaxPosition::getMinPositionX);
}

PARI::CNullableValue<double> getMinPositionY()
{
    return ask(&IMinMaxPosition::getMinPositionY);
}

PARI::CNullableValue<double> getPositionResolution()
{
    return ask(&IMinMaxPosition::getPositionResolution);
}

std::int32_t getMovingTimeX(double distance)
{
    IMovingTime* face = movingTime();
    return face != nullptr ? face->getMovingTimeX(distance) : 0;
}

std::int32_t getPartialMovingTimeX(double part, double distance)
{
    IMovingTime* face = movingTime();
    return face != nullptr ? face->getPartialMovingTimeX(part, distance) : 0;
}

std::int32_t getMovingTimeY(double distance)
{
    IMovingTime* face = movingTime();
    return face != nullptr ? face->getMovingTimeY(distance) : 0;
}

std::int32_t getPartialMovingTimeY(double part, double distance)
{
    IMovingTime* face = movingTime();
    return face != nullptr ? face->getPartialMovingTimeY(part, distance) : 0;
}

}  // namespace EXYI
