#include "SYMI/IChangeRunModeCB.h"

namespace SYMI {

void IChangeRunModeCB::onRunModeSet(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
}

}  // namespace SYMI
