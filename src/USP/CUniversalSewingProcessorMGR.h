// The stitch-pattern processor's manager: owns the one shared processor and makes private ones on request.
#pragma once

#include "USPI/IUniversalSewingProcessorMGR.h"

#include <atomic>

namespace SERI {
class IComplexType;
}

namespace USP {

class CUniversalSewingProcessor;

// Not a subsystem manager: the bootstrap makes and installs it before the
// subsystem managers, and it runs no thread. The shared processor is made by
// the first `getUniversalSewingProcessor` (the sewing controller's, during
// start-up) without a lock.
class CUniversalSewingProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    CUniversalSewingProcessorMGR() = default;
    // Deletes the shared processor.
    ~CUniversalSewingProcessorMGR() override;
    CUniversalSewingProcessorMGR(const CUniversalSewingProcessorMGR&) = delete;
    CUniversalSewingProcessorMGR& operator=(const CUniversalSewingProcessorMGR&) = delete;

    // Made on the first call, which also registers the creator of
    // "ElementTreePacker" objects with the global factory (once in the
    // process): a new packer of the shared processor.
    USPI::IUniversalSewingProcessor* getUniversalSewingProcessor() override;
    USPI::IUniversalSewingProcessor* createUniversalSewingProcessor() override;

private:
    static SERI::IComplexType* createSharedPacker();

    // Read by the packer creator on whatever thread makes a message by name.
    static std::atomic<CUniversalSewingProcessor*> theSharedProcessor;
};

}  // namespace USP
