/*
 * Binds a command getter to its host and distributor; the constructor checks both pointers, and
 * the destructor deletes neither.
 */
#include "SWC/ISwcCommandGetter.h"

#include "TCSI/Assert.h"

namespace SWC {

ISwcCommandGetter::ISwcCommandGetter(ISwcMotionHost* host, ISwcCoordDistributor* distributor)
    : myHost(host), myDistributor(distributor)
{
    // The numbers 1 and 2 tell the two checks apart.
    VXK_CHECK(host != nullptr, "ISwcCommandGetter", 1);
    VXK_CHECK(distributor != nullptr, "ISwcCommandGetter", 2);
}

ISwcCommandGetter::~ISwcCommandGetter() = default;

}  // namespace SWC
