#include "PARI/CParameterArchiveValues.h"

#include "PARI/CParamInfo.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariantStreamer.h"
#include "PARI/ParameterValueFit.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

constexpr const char* kIdName = "Id";
constexpr const char* kTypeNameParameterArchiveValues = "VARIANT_TYPE";
constexpr const char* kValueNameParameterArchiveValues = "VARIANT_VALUE";

}  // namespace

CParameterArchiveValues::CParameterArchiveValues(CRwParamSet& set, const char* name)
    : SERI::ICollectionAttribute(name, static_cast<std::int32_t>(set.size())), m_set(&set)
{
}

SERI::IOutputStreamer& CParameterArchiveValues::write(SERI::IOutputStreamer& out)
{
    for (const auto& [id, parameter] : m_set->getParameters()) {
        std::int16_t writtenId = static_cast<std::int16_t>(id);
        CVariant* effective = parameter->getValue();
        std::uint16_t type = effective != nullptr ? effective->getType() : std::uint16_t{kVarNull};
        SERI::ISerContext& context = out.beginObject();
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>(kIdName, writtenId));
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kTypeNameParameterArchiveValues, type));
        if (type != kVarNull) {
            CVariant::CStreamer::streamValue(context, kValueNameParameterArchiveValues, *effective);
        }
        out.endObject(context);
    }
    return out;
}

SERI::IInputStreamer& CParameterArchiveValues::read(SERI::IInputStreamer& in)
{
    for (std::int32_t i = 0; i < getElementCount(); ++i) {
        if (!canReadItem(in, i) || !readElement(in)) {
            break;
        }
    }
    return in;
}

bool CParameterArchiveValues::readElement(SERI::IInputStreamer& in)
{
    std::int16_t id = -1;
    std::uint16_t type = kVarNull;
    SERI::ISerContext& context = in.beginObject();
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>(kIdName, id));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kTypeNameParameterArchiveValues, type));
    CVariantRef value;
    if (in.getState() == SERI::kStateGood) {
        value = CVariantRef(CVariant::createEmpty(type));
        if (value.isNull()) {
            in.setFormatError(kTypeNameParameterArchiveValues);
        } else if (type != kVarNull) {
            CVariant::CStreamer::streamValue(context, kValueNameParameterArchiveValues, *value);
        }
    }
    in.endObject(context);
    if (in.getState() != SERI::kStateGood) {
        return false;
    }
    if (!CParamInfo::isValidId(id)) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "No valid ParamId: " + std::to_string(id) + ". Stop!");
        in.setFormatError(getName());
        return false;
    }
    const CVariantRef fitted = fitValueToParameter(id, value, "CParameterEEPromArchive");
    if (fitted.isNull()) {
        return true;
    }
    const CParameterRef parameter(new CParameter(static_cast<std::uint16_t>(id)));
    parameter->setValue(fitted.get());
    m_set->insertParameter(parameter);
    return true;
}

}  // namespace PARI
