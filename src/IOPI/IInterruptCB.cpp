#include "IOPI/IInterruptCB.h"

namespace IOPI {

IInterruptCB::~IInterruptCB() = default;

void IInterruptCB::onPosition(std::int32_t /*position*/, bool /*forward*/)
{
}

}  // namespace IOPI
