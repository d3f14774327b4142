#include "PARI/ParameterValueFit.h"

#include "PARI/CParamInfo.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

bool isScalarType(std::uint32_t type)
{
    return type == kVarBool || type == kVarLong || type == kVarFloat;
}

}  // namespace

CVariantRef fitValueToParameter(std::int32_t id, const CVariantRef& value, const char* context)
{
    if (value.isNull()) {
        return value;
    }
    const std::uint32_t type = CParamInfo::getType(id);
    if (type == kVarNull || value->isNull() || value->getType() == type) {
        return value;
    }
    if (isScalarType(type) && value->isScalar()) {
        switch (type) {
        case kVarBool:
            return CVariantRef(new CVariant(value->getBool()));
        case kVarLong:
            return CVariantRef(new CVariant(value->getLong()));
        default:
            return CVariantRef(new CVariant(value->getFloat()));
        }
    }
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                std::string(context) + ": value of type " + std::to_string(value->getType()) + " for " +
                    CParamInfo::getName(id) + " (type " + std::to_string(type) + ") dropped");
    return CVariantRef();
}

}  // namespace PARI
