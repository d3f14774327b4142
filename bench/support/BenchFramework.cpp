#include "support/BenchFramework.h"

#include "oxf/OMClock.h"
#include "oxf/OXF.h"

namespace benchsupport {

void startFramework()
{
    OMClock::useReal();
    OXF::initialize(10, 100, true);
    OXF::start(true);
}

}  // namespace benchsupport
