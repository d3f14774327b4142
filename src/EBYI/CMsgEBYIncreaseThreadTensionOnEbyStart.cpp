#include "EBYI/CMsgEBYIncreaseThreadTensionOnEbyStart.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart, "CMsgEBYIncreaseThreadTensionOnEbyStart", 8);

namespace EBYI {

void CMsgEBYIncreaseThreadTensionOnEbyStart::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
