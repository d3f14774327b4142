#include "EBYI/CMsgEBYWriteStitchIndexToEeprom.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYWriteStitchIndexToEeprom, "CMsgEBYWriteStitchIndexToEeprom", 8);

namespace EBYI {

void CMsgEBYWriteStitchIndexToEeprom::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
