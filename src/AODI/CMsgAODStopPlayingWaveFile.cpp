#include "AODI/CMsgAODStopPlayingWaveFile.h"

#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(AODI::CMsgAODStopPlayingWaveFile, "CMsgAODStopPlayingWaveFile", 8);

namespace AODI {

void CMsgAODStopPlayingWaveFile::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace AODI
