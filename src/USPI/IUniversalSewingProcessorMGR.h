// The process-wide stitch-pattern processor's manager, installed once by the start-up.
#pragma once

namespace USPI {

class IUniversalSewingProcessor;

// Not a subsystem manager: no life-cycle steps and no thread of its own.
class IUniversalSewingProcessorMGR {
public:
    // Deletes the shared processor.
    virtual ~IUniversalSewingProcessorMGR() = default;

    // The one shared processor, made on the first call.
    virtual IUniversalSewingProcessor* getUniversalSewingProcessor() = 0;
    // A further, independent processor on every call; the caller owns it.
    virtual IUniversalSewingProcessor* createUniversalSewingProcessor() = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUniversalSewingProcessorMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUniversalSewingProcessorMGR* getInstance();
};

}  // namespace USPI
