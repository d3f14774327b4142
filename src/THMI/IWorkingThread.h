// A working thread of the thread manager as the rest of the system sees it.
#pragma once

#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <string>

class OMThread;

namespace THMI {

class IWorkingThread {
public:
    virtual ~IWorkingThread() = default;

    // The owners' names joined by "_", or "No Owner".
    virtual std::string getName() const = 0;
    virtual OMOSThreadId getThreadId() const = 0;
    virtual std::int32_t getOsPriority() const = 0;
    // The configured owner priority (0 most urgent) of the owner that set the
    // OS priority: the first one.
    virtual std::uint32_t getOwnerPriority() const = 0;
    virtual OMThread* getThread() const = 0;
};

}  // namespace THMI
