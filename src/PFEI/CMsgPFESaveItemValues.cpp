#include "PFEI/CMsgPFESaveItemValues.h"

MSGI_DEFINE_MESSAGE_CLASS(PFEI::CMsgPFESaveItemValues, "CMsgPFESaveItemValues", 8);

namespace PFEI {

void CMsgPFESaveItemValues::describe(SERI::ISerContext& /*context*/)
{
}

}  // namespace PFEI
