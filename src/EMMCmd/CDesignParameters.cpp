#include "EMMCmd/CDesignParameters.h"

#include "EBYI/CMsgEBYStitchingStatus.h"
#include "MSGI/CMsgRef.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace EMMCmd {

namespace {

constexpr std::int32_t kSpeedLimitFallback = 1000;
constexpr std::int32_t kSpeedLimitMinFallback = 100;
constexpr std::int32_t kSliderFallback = 100;

const PARI::CVariant* scalarOrNull(const PARI::CVariant* variant)
{
    return variant != nullptr && !variant->isNull() && variant->isScalar() ? variant : nullptr;
}

const PARI::CVariant* effectiveValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter) ? scalarOrNull(parameter->getValue()) : nullptr;
}

}  // namespace

bool CDesignParameters::readLong(std::int32_t id, std::int32_t& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* effective = effectiveValue(parameter);
    if (effective == nullptr) {
        return false;
    }
    value = effective->getLong();
    return true;
}

bool CDesignParameters::readBool(std::int32_t id, bool& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* effective = effectiveValue(parameter);
    if (effective == nullptr) {
        return false;
    }
    value = effective->getBool();
    return true;
}

bool CDesignParameters::readFloat(std::int32_t id, double& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    const PARI::CVariant* effective = effectiveValue(parameter);
    if (effective == nullptr) {
        return false;
    }
    value = effective->getFloat();
    return true;
}

bool CDesignParameters::readMaxLong(std::int32_t id, std::int32_t& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (parameter.isNull()) {
        return false;
    }
    const PARI::CVariant* limit = scalarOrNull(parameter->getMax());
    if (limit == nullptr) {
        return false;
    }
    value = limit->getLong();
    return true;
}

bool CDesignParameters::readMinLong(std::int32_t id, std::int32_t& value)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (parameter.isNull()) {
        return false;
    }
    const PARI::CVariant* limit = scalarOrNull(parameter->getMin());
    if (limit == nullptr) {
        return false;
    }
    value = limit->getLong();
    return true;
}

std::int32_t CDesignParameters::longOr(std::int32_t id, std::int32_t fallback)
{
    std::int32_t value = fallback;
    readLong(id, value);
    return value;
}

bool CDesignParameters::boolOr(std::int32_t id, bool fallback)
{
    bool value = fallback;
    readBool(id, value);
    return value;
}

std::int32_t CDesignParameters::getSpeedLimit()
{
    return longOr(kSpeedLimitId, kSpeedLimitFallback);
}

std::int32_t CDesignParameters::getSpeedLimitMax()
{
    std::int32_t value = kSpeedLimitFallback;
    readMaxLong(kSpeedLimitId, value);
    return value;
}

std::int32_t CDesignParameters::getSpeedLimitMin()
{
    std::int32_t value = kSpeedLimitMinFallback;
    readMinLong(kSpeedLimitId, value);
    return value;
}

std::int32_t CDesignParameters::getSliderPos()
{
    return longOr(kSliderPosId, kSliderFallback);
}

std::int32_t CDesignParameters::getSliderPosMax()
{
    std::int32_t value = kSliderFallback;
    readMaxLong(kSliderPosId, value);
    return value;
}

double CDesignParameters::getThreadTensionSum()
{
    double tension = 0.0;
    if (!readFloat(kThreadTensionId, tension)) {
        return 0.0;
    }
    double offset = 0.0;
    if (readFloat(kSrcThreadTensionOffsetId, offset)) {
        tension += offset;
    }
    offset = 0.0;
    if (readFloat(kThreadTensionOffsetId, offset)) {
        tension += offset;
    }
    return tension;
}

bool CDesignParameters::isBastingRequested()
{
    if (longOr(kInsertBastingStitchesId, 0) < 1) {
        return false;
    }
    const MSGI::CMsgRef last = EBYI::CMsgEBYStitchingStatus::getLastMessage();
    const auto* status = dynamic_cast<const EBYI::CMsgEBYStitchingStatus*>(last.get());
    return status != nullptr && status->getLayerIndex() == 0;
}

}  // namespace EMMCmd
