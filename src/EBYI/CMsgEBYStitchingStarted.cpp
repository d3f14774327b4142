#include "EBYI/CMsgEBYStitchingStarted.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYStitchingStarted, "CMsgEBYStitchingStarted", 8);

namespace EBYI {

void CMsgEBYStitchingStarted::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
