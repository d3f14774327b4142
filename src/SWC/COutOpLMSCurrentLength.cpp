/*
 * Starts and ends the record of a measured length as the scope comes and goes. Change and entry
 * share one reset, which clears the correction, then the length, and enters the segment last, so
 * that the updater begins with both at 0. The base handler publishes after that.
 */
#include "SWC/COutOpLMSCurrentLength.h"

#include "SWC/CSwcLMSUpdater.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

PARI::CParameterRef makeZero(std::int32_t paramId)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(0.0F)));
}

}  // namespace

COutOpLMSCurrentLength::COutOpLMSCurrentLength(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpLMSCurrentLength::resetLength()
{
    writeControlLink(makeZero(Param::SEW_LMS_CORRECTION));
    // The distributor is asked to refresh after the correction is cleared, so that it does not
    // work with the old one.
    if (m_controller->isLengthControlModeActive()) {
        m_controller->requestDistributorRefresh();
    }
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->setControlLinkValue(makeZero(Param::SEW_LMS_CURRENT_LENGTH), nullptr, true, true, false, PARI::kLayerTemp);
    }
    // The updater may not exist; then the lengths are still cleared and just the segment notice is
    // left out.
    if (CSwcLMSUpdater* updater = CSwcLMSUpdater::findInstance()) {
        updater->enterRecordableSegment();
    }
}

void COutOpLMSCurrentLength::onCLChangeScope(std::int32_t paramId)
{
    resetLength();
    COutOperation::onCLChangeScope(paramId);
}

void COutOpLMSCurrentLength::onCLEnterScope(std::int32_t paramId)
{
    resetLength();
    COutOperation::onCLEnterScope(paramId);
}

void COutOpLMSCurrentLength::onCLExitScope(std::int32_t paramId)
{
    if (CSwcLMSUpdater* updater = CSwcLMSUpdater::findInstance()) {
        updater->exitRecordableSegment();
    }
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
