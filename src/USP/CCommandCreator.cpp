#include "USP/CCommandCreator.h"

#include "USP/CCommand.h"
#include "USPModel/AElement.h"

namespace USP {

void CCommandCreator::setElement(AElement* element)
{
    if (element != myElement) {
        myElement = element;
        myDelivered = false;
    }
}

RcCommandPtr CCommandCreator::getNext(bool /*update*/, std::int32_t /*arg*/)
{
    if (myElement == nullptr || myDelivered) {
        return {};
    }
    myDelivered = true;
    std::int32_t type = CCommand::eSew;
    switch (myElement->getLevel()) {
    case kLevelCombination:
        type = CCommand::eCombinationOrigin;
        break;
    case kLevelPattern:
        type = CCommand::ePatternOrigin;
        break;
    case kLevelSegment:
        type = CCommand::eSegmentOrigin;
        break;
    default: {
        const AElement* segment = myElement->getOwner();
        const std::int32_t index = segment != nullptr ? segment->indexOfChild(myElement) : -1;
        if (index == 0) {
            type = CCommand::eStartSkip;
        } else if (segment != nullptr && index == segment->getChildCount() - 1) {
            type = CCommand::eStopSkip;
        }
        return CCommand::create(type, myElement->getX(), 0.0, myElement->getY(), myLowerX, myUpperX,
                                myElement->getFfx());
    }
    }
    return CCommand::create(type, 0.0, 0.0, 0.0, myLowerX, myUpperX, 0.0);
}

AElement* CCommandCreator::getCurrentSegment() const
{
    if (myElement == nullptr) {
        return nullptr;
    }
    switch (myElement->getLevel()) {
    case kLevelSegment:
        return myElement;
    case kLevelAction:
        return myElement->getOwner();
    default:
        return nullptr;
    }
}

void CCommandCreator::setXRange(double lower, double upper)
{
    myLowerX = lower;
    myUpperX = upper;
}

void CCommandCreator::setCombinationMode(bool flag)
{
    myCombinationMode = flag;
    myElement = nullptr;
    myDelivered = true;
}

}  // namespace USP
