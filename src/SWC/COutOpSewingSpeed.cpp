/*
 * Turns the processor's speed limit into a restriction on the controller and publishes the limit
 * as a parameter. Changes, entry and exit all meet in publishSpeedLimit, which clones the limit,
 * lets adjustValue send the restriction, and then publishes what adjustValue left in the
 * reference. The last restriction sent is remembered so that an unchanged one is not sent twice.
 */
#include "SWC/COutOpSewingSpeed.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace SWC {

namespace {

// What the combination's characteristic answers when it has nothing to say.
constexpr std::int32_t kCharacteristicPreset = 3000;

}  // namespace

COutOpSewingSpeed::COutOpSewingSpeed(ISewingController* controller) : COutOpControlLinkChange(controller)
{
}

void COutOpSewingSpeed::adjustValue(PARI::CParameterRef& parameter)
{
    if (parameter.isNull() || parameter->getMax() == nullptr || parameter->getMax()->isNull() ||
        !PARI::isParameterValueSet(parameter)) {
        ::assertionFailed("COutOpSewingSpeed", 52);
        return;
    }
    std::int32_t value = parameter->getValue()->getLong();
    // Max has to be read before the combination branch, because the parameter that replaces this
    // one there is built from an id and a value alone.
    const std::int32_t max = parameter->getMax()->getLong();
    USPI::IUniversalSewingProcessor* usp = processor();
    if (m_controller->isCombinationMode() && usp != nullptr) {
        std::int32_t first = kCharacteristicPreset;
        std::int32_t second = kCharacteristicPreset;
        usp->getCombinationCharacteristic(first, second);
        value = first;
        // The reference belongs to the caller, so publishSpeedLimit goes on to publish this
        // replacement.
        parameter = PARI::CParameterRef(new PARI::CParameter(parameter->getId(), new PARI::CVariant(value)));
    }
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    if (configuration != nullptr && configuration->getIgnoreSpeedRestrictions()) {
        onValueLost(parameter->getId());
        return;
    }
    // A value of 800 with a Max of 600 restricts to 600, while the parameter to be published keeps
    // its 800.
    const std::int32_t restriction = std::min(value, max);
    if (restriction == m_lastRestriction) {
        return;
    }
    m_lastRestriction = restriction;
    m_controller->setSpeedRestriction(restriction);
}

void COutOpSewingSpeed::onValueLost(std::int32_t /*paramId*/)
{
    m_controller->revokeSpeedRestriction();
    m_lastRestriction = 0;
}

bool COutOpSewingSpeed::publishSpeedLimit()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    const PARI::CParameterRef limit = usp->getControlLinkParameter(Param::SEW_MAX_SPEED, -1, -1, -1);
    if (limit.isNull()) {
        return false;
    }
    PARI::CParameterRef published(limit->clone());
    // A limit without a value is still published below, but it leaves the restriction as it was.
    if (PARI::isParameterValueSet(published)) {
        adjustValue(published);
    }
    setCurrent(published);
    publishCurrent();
    return true;
}

void COutOpSewingSpeed::onCLChange(std::int32_t /*paramId*/)
{
    publishSpeedLimit();
}

void COutOpSewingSpeed::onCLExitScope(std::int32_t paramId)
{
    // This already runs onValueLost, which resets the remembered restriction, so a nonzero limit
    // that the processor still answers counts as new below even if its number is the same.
    exitControlLinkScope(paramId);
    if (!publishSpeedLimit()) {
        onValueLost(paramId);
    }
}

}  // namespace SWC
