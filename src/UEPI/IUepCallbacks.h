// The callbacks of a long design operation: its progress, and the handle that stops it.
#pragma once

#include <cstdint>

namespace UEPI {

class IUepProgressCB {
public:
    virtual ~IUepProgressCB() = default;
    // Percent 0 to 100.
    virtual void progress(std::int32_t /*percent*/) {}
    virtual void finished(bool /*success*/) {}
};

class IUepStopWorkCB {
public:
    virtual ~IUepStopWorkCB() = default;
    // Aborts the work in progress.
    virtual void stopWork() {}
};

}  // namespace UEPI
