#include "SWC/COutOpPermanentReverseY.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

PARI::CParameterRef withoutValue(std::int32_t paramId)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId)));
}

}  // namespace

COutOpPermanentReverseY::COutOpPermanentReverseY(ISewingController* controller) : COutOperation(controller)
{
}

bool COutOpPermanentReverseY::isAllowed()
{
    const PARI::CParameterRef notAllowed = readStateOutput(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED);
    return !PARI::isParameterValueSet(notAllowed) || !notAllowed->getValue()->getBool();
}

void COutOpPermanentReverseY::publishIteration(bool reverse)
{
    m_controller->queueParameterChanged(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_PERMANENT_REVERSE_ITERATION),
                             new PARI::CVariant(reverse), new PARI::CVariant(0), new PARI::CVariant(1))));
}

void COutOpPermanentReverseY::publishIterationLost()
{
    m_controller->queueParameterChanged(withoutValue(Param::SEW_PERMANENT_REVERSE_ITERATION));
}

void COutOpPermanentReverseY::clear()
{
    m_controller->queueParameterChanged(withoutValue(Param::SEW_PERMANENT_REVERSE_Y));
    publishIterationLost();
}

void COutOpPermanentReverseY::publishIterationOfCurrent()
{
    if (PARI::isParameterValueSet(getCurrent())) {
        publishIteration(getCurrent()->getValue()->getBool());
    }
}

void COutOpPermanentReverseY::onCLChangeValue(std::int32_t paramId)
{
    if (!isAllowed()) {
        clear();
        return;
    }
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLChangeValue(paramId);
    publishIterationOfCurrent();
}

void COutOpPermanentReverseY::onCLEnterScope(std::int32_t paramId)
{
    if (!isAllowed()) {
        clear();
        return;
    }
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLEnterScope(paramId);
    publishIterationOfCurrent();
}

void COutOpPermanentReverseY::onCLExitScope(std::int32_t paramId)
{
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLExitScope(paramId);
    publishIterationLost();
}

void COutOpPermanentReverseY::followStateOutput(std::int32_t paramId)
{
    if (!isAllowed()) {
        clear();
    } else if (const PARI::CParameterRef reverse = readControlLink(Param::SEW_PERMANENT_REVERSE_Y); !reverse.isNull()) {
        m_controller->queueParameterChanged(reverse);
        if (PARI::isParameterValueSet(reverse)) {
            publishIteration(reverse->getValue()->getBool());
        }
    }
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
}

void COutOpPermanentReverseY::onSOChangeValue(std::int32_t paramId)
{
    followStateOutput(paramId);
    publishStateOutput(paramId);
}

void COutOpPermanentReverseY::onSOEnterScope(std::int32_t paramId)
{
    followStateOutput(paramId);
    publishStateOutput(paramId);
}

void COutOpPermanentReverseY::onSOExitScope(std::int32_t paramId)
{
    clear();
    COutOperation::onSOExitScope(paramId);
    publishIterationLost();
}

}  // namespace SWC
