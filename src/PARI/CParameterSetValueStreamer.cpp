#include "PARI/CParameterSetValueStreamer.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariantStreamer.h"
#include "PARI/ParameterValueFit.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

#include <vector>

namespace PARI {

namespace {

constexpr const char* kIdName = "Id";
constexpr const char* kValueNameParameterSetValueStreamer = "Value";
constexpr std::int16_t kFillerId = -1;

bool hasAll(std::uint32_t attributes, std::uint32_t bits)
{
    return (attributes & bits) == bits;
}

}  // namespace

CParameterSetValueStreamer::CParameterSetValueStreamer(EParamLayer layer, CRwParamSet& set)
    : SERI::ICollectionAttribute(nameOf(layer), static_cast<std::int32_t>(set.countWithLayer(layer))),
      m_layer(layer),
      m_set(&set)
{
}

const char* CParameterSetValueStreamer::nameOf(EParamLayer layer)
{
    switch (layer) {
    case kLayerUser:
        return kUserName;
    case kLayerTemp:
        return kTempName;
    default:
        return kDefaultName;
    }
}

bool CParameterSetValueStreamer::isWritten(std::uint32_t attributes)
{
    return (attributes & (kParamAttrPersistent | kParamAttrEeprom)) != 0;
}

SERI::IOutputStreamer& CParameterSetValueStreamer::write(SERI::IOutputStreamer& out)
{
    std::int32_t written = 0;
    bool stored = false;
    for (const auto& [id, parameter] : m_set->getParameters()) {
        CVariant* value = parameter->getValue(m_layer, false);
        if (value == nullptr || written >= getElementCount()) {
            continue;
        }
        const std::uint32_t attributes = parameter->getAttributes();
        if (!isWritten(attributes)) {
            continue;
        }
        m_id = static_cast<std::int16_t>(id);
        m_value = CVariantRef(value);
        writeElement(out);
        ++written;
        if (m_layer == kLayerUser && (attributes & kParamAttrEeprom) != 0) {
            CParameterEEPromArchive::getInstance().setValue(id, parameter->getValue());
            stored = true;
        }
    }
    // The count announced the parameters that hold the layer; those left out
    // become fillers, so the stream still has that many elements.
    for (; written < getElementCount(); ++written) {
        m_id = kFillerId;
        m_value = CVariantRef(new CVariant());
        writeElement(out);
    }
    m_value.reset();
    if (m_layer == kLayerUser) {
        finishUserWrite(stored);
    }
    return out;
}

SERI::IInputStreamer& CParameterSetValueStreamer::read(SERI::IInputStreamer& in)
{
    for (std::int32_t i = 0; i < getElementCount(); ++i) {
        if (!canReadItem(in, i) || !readElement(in)) {
            break;
        }
        applyElement();
    }
    m_value.reset();
    if (m_layer == kLayerUser) {
        takeArchivedUserValues();
    }
    return in;
}

void CParameterSetValueStreamer::writeElement(SERI::IOutputStreamer& out)
{
    CVariant::CStreamer streamer(m_value);
    SERI::ISerContext& context = out.beginObject();
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>(kIdName, m_id));
    context.streamComplexAttribute(SERI::CComplexAttribute(kValueNameParameterSetValueStreamer, streamer));
    out.endObject(context);
}

bool CParameterSetValueStreamer::readElement(SERI::IInputStreamer& in)
{
    m_id = kFillerId;
    m_value.reset();
    CVariant::CStreamer streamer(m_value);
    SERI::ISerContext& context = in.beginObject();
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int16_t>(kIdName, m_id));
    context.streamComplexAttribute(SERI::CComplexAttribute(kValueNameParameterSetValueStreamer, streamer));
    in.endObject(context);
    return in.getState() == SERI::kStateGood;
}

void CParameterSetValueStreamer::applyElement()
{
    if (m_id == kFillerId || m_value.isNull()) {
        return;
    }
    if (m_layer == kLayerDefault) {
        if (!CParamInfo::isValidId(m_id)) {
            return;
        }
        const CVariantRef value = fitValueToParameter(m_id, m_value, "ParameterSet values");
        if (!value.isNull()) {
            m_set->insertParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), value.get())));
        }
        return;
    }
    CParameter* parameter = m_set->find(m_id);
    if (parameter == nullptr) {
        return;
    }
    const CVariantRef value = fitValueToParameter(m_id, m_value, "ParameterSet values");
    if (value.isNull()) {
        return;
    }
    if (m_layer == kLayerUser) {
        parameter->setUserValue(value.get());
    } else {
        // Clamping may change the variant: give the parameter one of its own.
        parameter->setValue(value == m_value ? value->clone() : value.get());
    }
}

void CParameterSetValueStreamer::finishUserWrite(bool stored)
{
    bool removed = false;
    for (const auto& [id, parameter] : m_set->getParameters()) {
        if (hasAll(parameter->getAttributes(), kParamAttrUserClearable | kParamAttrEeprom) &&
            !parameter->hasLayer(kLayerUser)) {
            removed = CParameterEEPromArchive::getInstance().removeValue(id) || removed;
        }
    }
    // A removal is written too: otherwise a cleared value would come back
    // from the EEPROM at the next start.
    if (stored || removed) {
        CParameterEEPromArchive::getInstance().synchronizeEEProm();
    }
}

void CParameterSetValueStreamer::takeArchivedUserValues()
{
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    // Setting USER tells the set's observers, which may touch the set: walk a copy.
    std::vector<CParameterRef> resident;
    for (const auto& [id, parameter] : m_set->getParameters()) {
        if ((parameter->getAttributes() & kParamAttrEeprom) != 0) {
            resident.push_back(parameter);
        }
    }
    for (const CParameterRef& parameter : resident) {
        const CVariantRef archived = archive.getValue(parameter->getId());
        if (archived.isNull()) {
            continue;
        }
        const CVariantRef value = fitValueToParameter(parameter->getId(), archived, "EEPROM parameter");
        if (!value.isNull()) {
            parameter->setUserValue(value == archived ? value->clone() : value.get());
        }
    }
}

}  // namespace PARI
