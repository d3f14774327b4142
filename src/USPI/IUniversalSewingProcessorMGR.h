// The process-wide stitch-pattern processor's manager, installed once by the start-up.
#pragma once

namespace USPI {

class IUniversalSewingProcessorMGR {
public:
    virtual ~IUniversalSewingProcessorMGR() = default;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUniversalSewingProcessorMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUniversalSewingProcessorMGR* getInstance();
};

}  // namespace USPI
