#include "AODI/CMsgAODPlayingWaveFileStateChanged.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(AODI::CMsgAODPlayingWaveFileStateChanged, "CMsgAODPlayingWaveFileStateChanged", 8);

namespace AODI {

void CMsgAODPlayingWaveFileStateChanged::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Playing", m_playing));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("SecondsTotal", m_secondsTotal));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("SecondsPlayed", m_secondsPlayed));
}

}  // namespace AODI
