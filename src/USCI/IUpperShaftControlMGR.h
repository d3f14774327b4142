// The process-wide upper-shaft control manager, installed once by the start-up.
#pragma once

namespace USCI {

class IUpperShaftControlMGR {
public:
    virtual ~IUpperShaftControlMGR() = default;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUpperShaftControlMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUpperShaftControlMGR* getInstance();
};

}  // namespace USCI
