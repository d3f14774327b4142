#include "SPDI/IProtokollCB.h"

namespace SPDI {

IProtokollCB::~IProtokollCB() = default;

void IProtokollCB::protokollError()
{
}

}  // namespace SPDI
