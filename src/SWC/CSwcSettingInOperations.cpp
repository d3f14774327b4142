#include "SWC/CSwcSettingInOperations.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

using namespace Param;

// The presser foot's logical position after it was lowered onto new fabric.
constexpr std::int32_t kPresserFootLoweredOnNewFabric = 5;
constexpr float kTensionMinWithoutLimit = 0.0F;
constexpr float kTensionMaxWithoutLimit = 1.0F;

float limitOr(const PARI::CVariant* limit, float fallback)
{
    return limit != nullptr && limit->isScalar() ? limit->getFloat() : fallback;
}

}  // namespace

bool CInOpThreadTension::notifyChange(const PARI::CParameterRef& parameter)
{
    bool written = false;
    if (!parameter.isNull()) {
        written = CInOperation::notifyChange(PARI::CParameterRef(parameter->clone()));
    }
    m_controller->changeThreadTension(parameter);
    return written;
}

bool CInOpThreadTensionCorrection::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const float correction = parameter->getValue()->getFloat();
    const PARI::CParameterRef tension = readControlLink(SEW_THREAD_TENSION);
    if (!PARI::isParameterValueSet(tension)) {
        return false;
    }
    const PARI::CVariant* base = tension->getValue(PARI::kLayerDefault, false);
    const float value = (base != nullptr && !base->isNull() ? base->getFloat() : 0.0F) + correction;
    const float min = limitOr(tension->getMin(), kTensionMinWithoutLimit);
    const float max = limitOr(tension->getMax(), kTensionMaxWithoutLimit);
    return CInOperation::notifyChange(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_THREAD_TENSION), new PARI::CVariant(value),
                             new PARI::CVariant(min), new PARI::CVariant(max))));
}

bool CInOpThreadTensionOffsetChanged::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    m_controller->updateThreadTension();
    return true;
}

bool CInOpPresserFootChangeObserver::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    return m_controller->restartAtActualPosition();
}

bool CInOpPresserFootPositionObserver::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || !PARI::isParameterValueSet(parameter) ||
        parameter->getValue()->getLong() != kPresserFootLoweredOnNewFabric) {
        return false;
    }
    const bool restarted = m_controller->restartAtActualPosition();
    m_controller->setNewCombinationLoaded(true);
    return restarted;
}

bool CInOpPresserFootPressure::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CParameterRef dedicated = readControlLink(SEW_DEDICATED_PRESSER_FOOT_PRESSURE);
    if (dedicated.isNull()) {
        return CInOperation::notifyChange(parameter);
    }
    bool written = true;
    if (!dedicated->hasLayer(PARI::kLayerUser)) {
        written = CInOperation::notifyChange(parameter);
    }
    const PARI::CParameterRef pressure(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_DEDICATED_PRESSER_FOOT_PRESSURE),
                             new PARI::CVariant(parameter->getValue()->getFloat())));
    return CInOperation::notifyChange(pressure) && written;
}

bool CInOpUpperFeedIsActivatedObserver::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    if (processor() == nullptr) {
        return false;
    }
    updatePresserFootRecommendation();
    return true;
}

bool CInOpMachineUpperFeedYFactorChanged::notifyChange(const PARI::CParameterRef& parameter)
{
    m_controller->updateUpperFeedY(PARI::isParameterValueSet(parameter) ? parameter->getValue()->getFloat() : 0.0F);
    return true;
}

bool CInOpSewingToolNeedleName::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    updatePresserFootRecommendation();
    return true;
}

bool CInOpSewingToolStitchPlateName::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    updatePresserFootRecommendation();
    return true;
}

bool CInOpThreadlessStitching::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    if (parameter->getValue()->getBool()) {
        m_controller->setConditionsForThreadlessStitchingMode();
    } else {
        m_controller->revokeConditionsForThreadlessStitchingMode();
    }
    return true;
}

}  // namespace SWC
