#include "PARI/CVariantStreamer.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

constexpr const char* kTypeNameVariantStreamer = "VARIANT_TYPE";
constexpr const char* kValueNameVariantStreamer = "VARIANT_VALUE";

}  // namespace

CVariant::CStreamer::CStreamer(CVariantRef& slot) : m_slot(&slot)
{
}

SERI::IInputStreamer& CVariant::CStreamer::read(SERI::IInputStreamer& in)
{
    m_streamer = &in;
    m_reading = true;
    if (!VXK_CHECK(m_slot->isNull(), "CVariant", 31)) {
        m_slot->reset();
    }
    SERI::ISerContext& typeScope = in.beginObject();
    streamType(typeScope);
    in.endObject(typeScope);
    if (prepareValue()) {
        SERI::ISerContext& valueScope = in.beginObject();
        streamValue(valueScope);
        in.endObject(valueScope);
    }
    m_streamer = nullptr;
    return in;
}

SERI::IOutputStreamer& CVariant::CStreamer::write(SERI::IOutputStreamer& out)
{
    m_streamer = &out;
    m_reading = false;
    SERI::ISerContext& typeScope = out.beginObject();
    streamType(typeScope);
    out.endObject(typeScope);
    if (prepareValue()) {
        SERI::ISerContext& valueScope = out.beginObject();
        streamValue(valueScope);
        out.endObject(valueScope);
    }
    m_streamer = nullptr;
    return out;
}

void CVariant::CStreamer::describe(SERI::ISerContext& context)
{
    // Without `read` or `write` around it (a caller that describes directly)
    // the slot tells the direction: an empty one is to be read into.
    const bool direct = m_streamer == nullptr;
    if (direct) {
        m_reading = m_slot->isNull();
    }
    streamType(context);
    if (prepareValue()) {
        streamValue(context);
    }
}

void CVariant::CStreamer::streamValue(SERI::ISerContext& context, const char* name, CVariant& variant)
{
    Payload& payload = variant.m_payload;
    switch (variant.m_type) {
    case kVarBool:
        context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>(name, std::get<bool>(payload)));
        break;
    case kVarLong:
        context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>(name, std::get<std::int32_t>(payload)));
        break;
    case kVarFloat:
        context.streamSimpleAttribute(SERI::CSimpleAttribute<float>(name, std::get<float>(payload)));
        break;
    case kVarString:
        context.streamSimpleAttribute(
            SERI::CSimpleAttribute<std::string>(name, *std::get<std::unique_ptr<std::string>>(payload)));
        break;
    case kVarLongVector:
        context.streamCollection(
            SERI::CSimpleCollection<LongVector>(name, *std::get<std::unique_ptr<LongVector>>(payload)));
        break;
    case kVarDoubleVector:
        context.streamCollection(
            SERI::CSimpleCollection<DoubleVector>(name, *std::get<std::unique_ptr<DoubleVector>>(payload)));
        break;
    case kVarStringVector:
        context.streamCollection(
            SERI::CSimpleCollection<StringVector>(name, *std::get<std::unique_ptr<StringVector>>(payload)));
        break;
    case kVarByteArray:
        context.streamSimpleAttribute(
            SERI::CSimpleAttribute<BTI::CByteArray>(name, *std::get<std::unique_ptr<BTI::CByteArray>>(payload)));
        break;
    default:
        break;
    }
}

void CVariant::CStreamer::streamType(SERI::ISerContext& context)
{
    m_type = m_slot->isNull() ? std::uint16_t{kVarNull} : m_slot->get()->getType();
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>(kTypeNameVariantStreamer, m_type));
}

bool CVariant::CStreamer::prepareValue()
{
    if (!m_reading) {
        return !m_slot->isNull();
    }
    if (m_type == kVarNull || (m_streamer != nullptr && m_streamer->getState() != SERI::kStateGood)) {
        return false;
    }
    if (m_type > kVarTypeLast) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    std::string("VARIANT: unknown VARIANT_TYPE ") + std::to_string(m_type));
        if (m_streamer != nullptr) {
            m_streamer->setFormatError(kTypeNameVariantStreamer);
        }
        return false;
    }
    m_slot->reset(new CVariant(static_cast<EVariantType>(m_type)));
    return true;
}

void CVariant::CStreamer::streamValue(SERI::ISerContext& context)
{
    // A null variant has no value attribute.
    streamValue(context, kValueNameVariantStreamer, *m_slot->get());
}

}  // namespace PARI
