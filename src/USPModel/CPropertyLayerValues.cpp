#include "USPModel/CPropertyLayerValues.h"

#include "PARI/CParamInfo.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariantStreamer.h"
#include "PARI/ParameterValueFit.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

namespace USP {

namespace {

constexpr const char* kCollectionName = "dummy";
constexpr const char* kContext = "Element property values";

}  // namespace

CPropertyLayerValues::CPropertyLayerValues(PARI::CRwParamSet& set, PARI::EParamLayer layer)
    : SERI::ICollectionAttribute(kCollectionName, static_cast<std::int32_t>(set.countWithLayer(layer))),
      m_set(&set),
      m_layer(layer)
{
}

SERI::IOutputStreamer& CPropertyLayerValues::write(SERI::IOutputStreamer& out)
{
    for (const auto& [id, parameter] : m_set->getParameters()) {
        PARI::CVariant* value = parameter->getValue(m_layer, false);
        if (value == nullptr) {
            continue;
        }
        m_id = static_cast<std::int16_t>(id);
        m_value = PARI::CVariantRef(value);
        SERI::ISerContext& context = out.beginObject();
        streamItem(out, context);
        out.endObject(context);
    }
    m_value.reset();
    return out;
}

SERI::IInputStreamer& CPropertyLayerValues::read(SERI::IInputStreamer& in)
{
    for (std::int32_t i = 0; i < getElementCount(); ++i) {
        if (!canReadItem(in, i)) {
            break;
        }
        m_id = -1;
        m_value.reset();
        SERI::ISerContext& context = in.beginObject();
        streamItem(in, context);
        in.endObject(context);
        if (in.getState() != SERI::kStateGood) {
            break;
        }
        applyItem();
    }
    m_value.reset();
    return in;
}

void CPropertyLayerValues::streamItem(SERI::IStreamer& /*streamer*/, SERI::ISerContext& context)
{
    PARI::CVariant::CStreamer valueStreamer(m_value);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>("Id", m_id));
    context.streamComplexAttribute(SERI::CComplexAttribute("Value", valueStreamer));
}

void CPropertyLayerValues::applyItem()
{
    if (m_value.isNull() || !PARI::CParamInfo::isValidId(m_id)) {
        return;
    }
    const PARI::CVariantRef value = PARI::fitValueToParameter(m_id, m_value, kContext);
    if (value.isNull()) {
        return;
    }
    if (m_layer == PARI::kLayerDefault) {
        m_set->insertParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(m_id), value.get())));
        return;
    }
    PARI::CParameter* parameter = m_set->find(m_id);
    if (parameter == nullptr) {
        return;
    }
    if (m_layer == PARI::kLayerUser) {
        parameter->setUserValue(value.get());
    } else {
        parameter->setValue(value == m_value ? value->clone() : value.get());
    }
}

}  // namespace USP
