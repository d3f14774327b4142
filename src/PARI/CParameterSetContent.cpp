#include "PARI/CParameterSetContent.h"

#include "PARI/CParameterStreamer.h"
#include "PARI/IParameterSet.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <string>

namespace PARI {

namespace {

constexpr const char* kContentName = "Content";
constexpr const char* kElementName = "Element";

}  // namespace

CParameterSetContent::CParameterSetContent(IParameterSet& set)
    : SERI::ICollectionAttribute(kContentName, static_cast<std::int32_t>(set.size())), m_set(&set)
{
}

SERI::IOutputStreamer& CParameterSetContent::write(SERI::IOutputStreamer& out)
{
    for (const auto& [id, parameter] : m_set->getParameters()) {
        CParameterRef slot(parameter);
        CParameter::CStreamer streamer(slot);
        SERI::ISerContext& context = out.beginObject();
        context.streamComplexAttribute(SERI::CComplexAttribute(kElementName, streamer));
        out.endObject(context);
    }
    return out;
}

SERI::IInputStreamer& CParameterSetContent::read(SERI::IInputStreamer& in)
{
    m_set->clear();
    for (std::int32_t i = 0; i < getElementCount(); ++i) {
        if (!canReadItem(in, i)) {
            break;
        }
        CParameterRef slot;
        CParameter::CStreamer streamer(slot);
        SERI::ISerContext& context = in.beginObject();
        context.streamComplexAttribute(SERI::CComplexAttribute(kElementName, streamer));
        in.endObject(context);
        if (slot.isNull()) {
            // Reported where it failed; a streamer that is no longer good ends the loop.
            continue;
        }
        if (m_set->contains(slot->getId())) {
            TCSI::trace(
                TCSI::Channel::PARI, TCSI::kWarning, TCSI::kDefault,
                std::string("ParameterSet: second element of id ") + std::to_string(slot->getId()) + " dropped");
            continue;
        }
        m_set->insertShared(slot);
    }
    setElementCount(static_cast<std::int32_t>(m_set->size()));
    return in;
}

}  // namespace PARI
