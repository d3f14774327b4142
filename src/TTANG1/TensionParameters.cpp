#include "TTANG1/TensionParameters.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <limits>

namespace TTANG1 {

namespace {

const PARI::CVariant* findValue(std::int32_t id, PARI::CParameterRef& holder)
{
    holder = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(holder)) {
        return nullptr;
    }
    return holder.get()->getValue();
}

}  // namespace

bool readParameter(std::int32_t id, std::int32_t& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = findValue(id, holder);
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = variant->getLong();
    return true;
}

bool readParameter(std::int32_t id, double& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = findValue(id, holder);
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = variant->getDouble();
    return true;
}

bool readParameter(std::int32_t id, bool& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = findValue(id, holder);
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = variant->getBool();
    return true;
}

bool readParameter(std::int32_t id, std::string& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = findValue(id, holder);
    if (variant == nullptr || !variant->isString()) {
        return false;
    }
    value = variant->getString();
    return true;
}

bool toSteps(double value, std::int32_t& steps)
{
    const double rounded = std::trunc(value + 0.5);
    if (!std::isfinite(rounded) || rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max()) ||
        rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return false;
    }
    steps = static_cast<std::int32_t>(rounded);
    return true;
}

}  // namespace TTANG1
