/*
 * Streams a parameter through SERI in one of two forms, chosen by the context's dialect. A caller
 * binds the streamer to a slot and calls read or write; both set the direction flag and the
 * current stream, then hand over to the base class, and describe picks the matching half. Reading
 * gathers the id and the values in members first and fills the parameter once the input has proved
 * good. The id has to arrive before the values, because its type decides how they are read or
 * converted.
 */
#include "PARI/CParameterStreamer.h"

#include "PARI/CParamInfo.h"
#include "PARI/CVariantStreamer.h"
#include "PARI/ParameterValueFit.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

// The compact names, in the order they are written and read.
constexpr const char* kCompactId = "ID";
constexpr const char* kCompactMin = "Min";
constexpr const char* kCompactMax = "Max";
constexpr const char* kCompactDefault = "Def";
constexpr const char* kCompactUser = "Usr";
constexpr const char* kCompactTemp = "Tmp";

constexpr const char* kPlainId = "PARAM_ID";
constexpr const char* kPlainMin = "MIN_VALUE";
constexpr const char* kPlainDefault = "VALUE";
constexpr const char* kPlainMax = "MAX_VALUE";

// An unset layer leaves no element behind, which the hasElement test in describeForRead relies on:
// a parameter with only a default yields just "ID" and "Def".
void writeCompactValue(SERI::ISerContext& context, const char* name, CVariant* value)
{
    if (value != nullptr && !value->isNull()) {
        CVariant::CStreamer::streamValue(context, name, *value);
    }
}

// A null value is streamed too, so the three names come in a fixed sequence that the reader
// follows without asking which are there. The local slot has to live until the attribute is
// streamed, since the streamer is bound to it.
void writeEmbeddedVariant(SERI::ISerContext& context, const char* name, CVariant* value)
{
    CVariantRef slot(value);
    CVariant::CStreamer streamer(slot);
    context.streamComplexAttribute(SERI::CComplexAttribute(name, streamer));
}

}  // namespace

// Keeps the address of the caller's slot, so the slot must outlive the streamer.
CParameter::CStreamer::CStreamer(CParameterRef& slot) : m_slot(&slot)
{
}

SERI::IInputStreamer& CParameter::CStreamer::read(SERI::IInputStreamer& in)
{
    m_streamer = &in;
    m_reading = true;
    // Cleared so that an id from an earlier read cannot pass for this one when the input brings
    // none.
    m_readId = kNoId;
    m_slot->reset(new CParameter(SUnsetTag{}));
    SERI::IComplexType::read(in);

    CParameter* parameter = m_slot->get();
    if (in.getState() == SERI::kStateGood && CParamInfo::isValidId(m_readId)) {
        parameter->takeReadId(m_readId);
        parameter->takeReadLayers(m_readMin.get(), m_readMax.get(), m_readDefault.get(), m_readUser.get(),
                                  m_readTemp.get());
    } else {
        m_slot->reset();
    }
    // Emptied after success and failure alike: the compact read leaves the slot of an absent
    // element untouched, so a layer kept here would turn up in the next parameter read with this
    // streamer.
    m_readMin.reset();
    m_readMax.reset();
    m_readDefault.reset();
    m_readUser.reset();
    m_readTemp.reset();
    m_streamer = nullptr;
    return in;
}

SERI::IOutputStreamer& CParameter::CStreamer::write(SERI::IOutputStreamer& out)
{
    // An empty slot writes an empty object: a message made by name from bad
    // input carries no parameter, and writing it must not be an assertion.
    m_streamer = &out;
    m_reading = false;
    SERI::IComplexType::write(out);
    m_streamer = nullptr;
    return out;
}

void CParameter::CStreamer::describe(SERI::ISerContext& context)
{
    if (m_reading) {
        describeForRead(context);
    } else if (!m_slot->isNull()) {
        describeForWrite(context);
    }
}

void CParameter::CStreamer::describeForWrite(SERI::ISerContext& context)
{
    CParameter& parameter = *m_slot->get();
    std::uint16_t id = parameter.m_id;
    if (context.getDialect() == SERI::kDialectFileWriter) {
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kCompactId, id));
        writeCompactValue(context, kCompactMin, parameter.m_min);
        writeCompactValue(context, kCompactMax, parameter.m_max);
        writeCompactValue(context, kCompactDefault, parameter.m_default);
        writeCompactValue(context, kCompactUser, parameter.m_user);
        writeCompactValue(context, kCompactTemp, parameter.m_temp);
        return;
    }
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kPlainId, id));
    writeEmbeddedVariant(context, kPlainMin, parameter.m_min);
    writeEmbeddedVariant(context, kPlainDefault, parameter.m_default);
    writeEmbeddedVariant(context, kPlainMax, parameter.m_max);
}

void CParameter::CStreamer::describeForRead(SERI::ISerContext& context)
{
    if (context.getDialect() == SERI::kDialectFileRoot) {
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kCompactId, m_readId));
        if (!acceptReadId()) {
            return;
        }
        const auto type = static_cast<EVariantType>(CParamInfo::getType(m_readId));
        const std::pair<const char*, CVariantRef*> layers[] = {
            {kCompactMin, &m_readMin},   {kCompactMax, &m_readMax},   {kCompactDefault, &m_readDefault},
            {kCompactUser, &m_readUser}, {kCompactTemp, &m_readTemp},
        };
        for (const auto& [name, slot] : layers) {
            if (context.hasElement(name)) {
                // The compact form takes the type from the id, so the variant is made with that
                // type before its value is streamed into it.
                slot->reset(new CVariant(type));
                CVariant::CStreamer::streamValue(context, name, *slot->get());
            }
        }
        return;
    }
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kPlainId, m_readId));
    if (!acceptReadId()) {
        return;
    }
    const std::pair<const char*, CVariantRef*> values[] = {
        {kPlainMin, &m_readMin}, {kPlainDefault, &m_readDefault}, {kPlainMax, &m_readMax}};
    for (const auto& [name, slot] : values) {
        CVariant::CStreamer streamer(*slot);
        context.streamComplexAttribute(SERI::CComplexAttribute(name, streamer));
        if (!fitReadValue(*slot, name)) {
            return;
        }
    }
}

// The stream's state is looked at first, so input that has failed already is not reported a second
// time as a bad id.
bool CParameter::CStreamer::acceptReadId()
{
    if (m_streamer->getState() != SERI::kStateGood) {
        return false;
    }
    if (!CParamInfo::isValidId(m_readId)) {
        reportReadError("Parameter: no valid ParamId: " + std::to_string(m_readId));
        return false;
    }
    return true;
}

bool CParameter::CStreamer::fitReadValue(CVariantRef& value, const char* name)
{
    if (m_streamer->getState() != SERI::kStateGood) {
        return false;
    }
    // Null is an accepted result, the counterpart of what writeEmbeddedVariant puts out for an
    // unset layer.
    if (value.isNull()) {
        return true;
    }
    const CVariantRef fitted = fitValueToParameter(m_readId, value, (std::string("Parameter ") + name).c_str());
    if (fitted.isNull()) {
        m_streamer->setFormatError("Parameter");
        return false;
    }
    value = fitted;
    return true;
}

// The format error takes the stream out of its good state, which makes read drop the parameter.
void CParameter::CStreamer::reportReadError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault, text);
    m_streamer->setFormatError("Parameter");
}

}  // namespace PARI
