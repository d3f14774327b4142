#include "AODI/CMsgAODStartPlayingWaveFile.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(AODI::CMsgAODStartPlayingWaveFile, "CMsgAODStartPlayingWaveFile", 8);

namespace AODI {

std::uint32_t CMsgAODStartPlayingWaveFile::CMsgAODStartPlayingWaveFileSender::sendMsgAODStartPlayingWaveFile(
    std::int32_t soundEnum, std::uint32_t repeat)
{
    auto* message = new CMsgAODStartPlayingWaveFile();
    // The sender never names a file: the sound is chosen by its number.
    message->m_fileName.clear();
    message->m_soundEnum = soundEnum;
    message->m_repeat = repeat;
    return send(message);
}

void CMsgAODStartPlayingWaveFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SoundEnum", m_soundEnum));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("Repeat", m_repeat));
}

}  // namespace AODI
