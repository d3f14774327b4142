/*
 * Reads current parameters by id and hands their values out as plain C++ types. The typed readers
 * share one path: currentValue() fetches the parameter into a holder local to the reader,
 * getEffectiveValue() turns missing and null values into a null pointer, and a type check precedes
 * the assignment to the output.
 */
#include "CCV/ParameterValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace CCV {

namespace {

// The current parameter is kept by `holder` while its value is read.
const PARI::CVariant* currentValue(std::int32_t id, PARI::CParameterRef& holder)
{
    holder = PARI::getParameter(id);
    return getEffectiveValue(holder.get());
}

}  // namespace

const PARI::CVariant* getEffectiveValue(const PARI::CParameter* parameter)
{
    if (parameter == nullptr) {
        return nullptr;
    }
    const PARI::CVariant* value = parameter->getValue();
    return value != nullptr && !value->isNull() ? value : nullptr;
}

bool hasEffectiveValue(std::int32_t id)
{
    // No type is checked here, so true does not promise that a particular reader will succeed.
    PARI::CParameterRef holder;
    return currentValue(id, holder) != nullptr;
}

bool readBoolParameter(std::int32_t id, bool& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = currentValue(id, holder);
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = variant->getBool();
    return true;
}

bool readLongParameter(std::int32_t id, std::int32_t& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = currentValue(id, holder);
    // A string or vector is refused rather than converted.
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = variant->getLong();
    return true;
}

bool readStringParameter(std::int32_t id, std::string& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = currentValue(id, holder);
    if (variant == nullptr || !variant->isString()) {
        return false;
    }
    value = variant->getString();
    return true;
}

bool readDoubleVectorParameter(std::int32_t id, std::vector<double>& value)
{
    PARI::CParameterRef holder;
    const PARI::CVariant* variant = currentValue(id, holder);
    if (variant == nullptr || !variant->isDoubleVector()) {
        return false;
    }
    // The caller receives its own vector, which stays valid after the holder releases the
    // parameter.
    value = variant->getDoubleVector();
    return true;
}

}  // namespace CCV
