#include "EBYI/CMsgEBYTriggerThreadTensionStrategy.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYTriggerThreadTensionStrategy, "CMsgEBYTriggerThreadTensionStrategy", 8);

namespace EBYI {

void CMsgEBYTriggerThreadTensionStrategy::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace EBYI
