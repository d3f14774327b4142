// A parameter change as the tests' request logs write it: "id=value", a text value in quotes, "none" without one.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <string>

namespace testsupport {

inline std::string parameterChangeLine(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    std::string text = "none";
    if (PARI::isParameterValueSet(parameter)) {
        const PARI::CVariant* value = parameter->getValue();
        text = value->isString() ? "'" + value->getString() + "'" : std::to_string(value->getLong());
    }
    return std::to_string(parameter->getId()) + "=" + text;
}

}  // namespace testsupport
