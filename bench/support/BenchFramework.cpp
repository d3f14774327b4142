#include "support/BenchFramework.h"

#include "MMU/CUntypedMemPool.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

namespace benchsupport {

void startFramework()
{
    // The benchmarks keep more messages in flight than the class pools hold
    // on purpose; the blocks beyond them come from the heap, which is no
    // fault to report here.
    MMU::CUntypedMemPool::setPoolEmptyCallback([](const char* /*name*/) {});
    OMClock::useReal();
    OXF::initialize(10, 100, true);
    OXF::start(true);
}

}  // namespace benchsupport
