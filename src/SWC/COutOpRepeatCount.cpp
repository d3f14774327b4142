#include "SWC/COutOpRepeatCount.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

namespace SWC {

namespace {

constexpr std::int32_t kWholeSnapshot = -1;

}  // namespace

COutOpRepeatCount::COutOpRepeatCount(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpRepeatCount::onCLChangeRange(std::int32_t paramId)
{
    COutOperation::onCLChangeRange(paramId);
    refreshSnapshot(kWholeSnapshot);
}

void COutOpRepeatCount::onCLChangeScope(std::int32_t paramId)
{
    COutOperation::onCLChangeScope(paramId);
    refreshSnapshot(kWholeSnapshot);
}

void COutOpRepeatCount::onCLChangeValue(std::int32_t paramId)
{
    COutOperation::onCLChangeValue(paramId);
    refreshSnapshot(kWholeSnapshot);
    m_controller->forceNotification();
}

void COutOpRepeatCount::onCLEnterScope(std::int32_t paramId)
{
    COutOperation::onCLEnterScope(paramId);
    refreshSnapshot(kWholeSnapshot);
}

void COutOpRepeatCount::onCLExitScope(std::int32_t paramId)
{
    COutOperation::onCLExitScope(paramId);
    refreshSnapshot(CSWCHelper::getCurrentPatternIndex());
}

}  // namespace SWC
