#include "SWC/COutOpPatternSiblingIndex.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

// The processor's flag for a rewind that is reported like a selection.
constexpr std::int32_t kRewindReported = 1;

}  // namespace

COutOpPatternSiblingIndex::COutOpPatternSiblingIndex(ISewingController* controller)
    : COutOperation(controller), m_starter(controller->getCombinationStarter())
{
}

void COutOpPatternSiblingIndex::selectSiblingSegment(const PARI::CParameterRef& sibling)
{
    const PARI::CVariant* max = sibling->getMax();
    if (max == nullptr || !max->isScalar()) {
        return;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    const std::int32_t last = max->getLong();
    if (last + 1 != segments) {
        return;
    }
    const std::int32_t value = sibling->getValue()->getLong();
    const std::int32_t segment = isPatternMirroredVertically() ? last - value : value;
    const std::int32_t pattern = CSWCHelper::getCurrentPatternIndex();
    if (pattern < 0) {
        return;
    }
    if (m_controller->isCombinationMode()) {
        processor()->rewind(pattern, segment, -1, kRewindReported);
    } else if (m_starter != nullptr) {
        m_starter->releaseRewind(pattern, segment, -1);
    }
}

void COutOpPatternSiblingIndex::applySiblingIndex(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef sibling = readControlLink(paramId);
    if (PARI::isParameterValueSet(sibling)) {
        if (!readControlLink(Param::SEW_ZOOM_X).isNull()) {
            const float zoom = sibling->getValue()->getLong() == 1 ? kSmallZoom : kFullZoom;
            usp->setControlLinkValue(PARI::CParameterRef(new PARI::CParameter(
                                         static_cast<std::uint16_t>(Param::SEW_ZOOM_X), new PARI::CVariant(zoom))),
                                     nullptr, true, true, true, PARI::kLayerTemp);
            updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
        } else {
            selectSiblingSegment(sibling);
        }
    }
    if (!sibling.isNull()) {
        setCurrent(sibling);
        publishCurrent();
    }
}

void COutOpPatternSiblingIndex::onCLChangeScope(std::int32_t paramId)
{
    applySiblingIndex(paramId);
}

void COutOpPatternSiblingIndex::onCLChangeValue(std::int32_t paramId)
{
    applySiblingIndex(paramId);
}

void COutOpPatternSiblingIndex::onCLEnterScope(std::int32_t paramId)
{
    applySiblingIndex(paramId);
    m_controller->activateVirtualFunction(paramId, true);
}

}  // namespace SWC
