#include "EMMCmdCorvel/CEbyStartPositionIsInHoopAreaCorvel.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyDesign.h"
#include "EBYI/IEbyHoop.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "MSGI/CMsgRef.h"

#include <string>
#include <vector>

namespace EMMCmdCorvel {

namespace {

constexpr const char* kGrandorHoopName = "Grandor";

}  // namespace

HGD::CHoop* CEbyStartPositionIsInHoopAreaCorvel::getStatusHoop()
{
    const MSGI::CMsgRef last = EBYI::CMsgEBYHoopStatus::getLastMessage();
    const auto* status = dynamic_cast<const EBYI::CMsgEBYHoopStatus*>(last.get());
    if (status == nullptr) {
        return nullptr;
    }
    HGD::CHoop* hoop = HGD::CHoopMgr::getInstance().getHoop(status->getHoopType());
    if (hoop == nullptr || hoop->getFirstLinkedHoop() == nullptr || hoop->getSecondLinkedHoop() == nullptr) {
        return nullptr;
    }
    return hoop;
}

bool CEbyStartPositionIsInHoopAreaCorvel::isInArea(std::int32_t x, std::int32_t y)
{
    EBYI::IEbyHoop* hoopInterface = EBYI::IEbyHoop::getInstance();
    HGD::CHoop* hoop = getStatusHoop();
    if (hoopInterface == nullptr || hoop == nullptr) {
        return false;
    }
    const std::vector<std::string>& feet = hoop->getPresserFootNames();
    const std::string foot = feet.empty() ? std::string() : feet.front();
    HGD::CHoop* grandor = HGD::CHoopMgr::getInstance().getHoopByName(kGrandorHoopName, foot);
    if (grandor == nullptr) {
        return false;
    }
    return hoopInterface->isPositionInHoop(grandor->getObjectId(), x, y);
}

std::uint16_t CEbyStartPositionIsInHoopAreaCorvel::getHoopPosition(std::int32_t x, std::int32_t y,
                                                                   std::uint32_t startIndex)
{
    EBYI::IEbyHoop* hoopInterface = EBYI::IEbyHoop::getInstance();
    if (hoopInterface == nullptr || !isInArea(x, y)) {
        return 0;
    }
    const auto start = static_cast<std::int32_t>(startIndex);
    if (start < 0) {
        return hoopInterface->getGrandorPart(x, y);
    }
    return getBestNeighbour(x, y, start);
}

std::uint16_t CEbyStartPositionIsInHoopAreaCorvel::getBestNeighbour(std::int32_t x, std::int32_t y,
                                                                    std::int32_t startIndex)
{
    EBYI::IEbyHoop* hoopInterface = EBYI::IEbyHoop::getInstance();
    EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance();
    HGD::CHoop* hoop = getStatusHoop();
    if (hoopInterface == nullptr || hoop == nullptr) {
        return 0;
    }
    const std::int32_t count = design != nullptr ? design->getStitchCount() : 0;
    const std::uint16_t candidates[] = {hoop->getFirstLinkedHoop()->getObjectId(),
                                        hoop->getSecondLinkedHoop()->getObjectId()};
    std::uint16_t best = 0;
    std::int32_t bestEnd = startIndex;
    for (const std::uint16_t candidate : candidates) {
        std::int32_t px = x;
        std::int32_t py = y;
        std::int32_t i = startIndex;
        while (i < count && hoopInterface->isPositionInHoop(candidate, px, py)) {
            px = design->getStitchX(i);
            py = design->getStitchY(i);
            ++i;
        }
        if (i > bestEnd) {
            best = candidate;
            bestEnd = i;
        }
    }
    return best;
}

}  // namespace EMMCmdCorvel
