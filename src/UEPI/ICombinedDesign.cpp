/*
 * Finds one design or stop layer of a combined design by walking an iterator until the id or
 * position matches. The lookups rest on the walks that the derived class supplies, so their order
 * decides which entry an index means and which of two equal ids wins. A missing iterator gives the
 * same null as a search without a match.
 */
#include "UEPI/ICombinedDesign.h"

#include "UEPI/IDesignIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"

namespace UEPI {

CIteratorAccess<IDesignIterator*> ICombinedDesign::getHeldDesignIterator()
{
    return {};
}

IDesign* ICombinedDesign::findDesign(std::int32_t id)
{
    CIteratorAccess<IDesignIterator*> designs = getDesignIterator();
    if (designs.isNull()) {
        return nullptr;
    }
    for (IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        if (design->getId() == id) {
            return design;
        }
    }
    return nullptr;
}

IDesign* ICombinedDesign::getDesignAt(std::uint16_t index)
{
    CIteratorAccess<IDesignIterator*> designs = getDesignIterator();
    if (designs.isNull()) {
        return nullptr;
    }
    // Index 2 passes positions 0 and 1 and answers the third design; an index equal to the number
    // of designs runs off the end to null.
    std::uint16_t position = 0;
    for (IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        if (position == index) {
            return design;
        }
        ++position;
    }
    return nullptr;
}

IStopLayer* ICombinedDesign::getStopLayerAt(std::uint16_t index)
{
    CIteratorAccess<IStopLayerIterator*> layers = getStopLayerIterator();
    if (layers.isNull()) {
        return nullptr;
    }
    std::uint16_t position = 0;
    for (IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
        if (position == index) {
            return layer;
        }
        ++position;
    }
    return nullptr;
}

}  // namespace UEPI
