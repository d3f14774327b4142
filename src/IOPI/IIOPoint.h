// The root of every named I/O point: the identity the point registry keeps and hands out.
#pragma once

#include <string>

namespace IOPI {

// Users look a point up by name, cast it to the kind they need (see
// `IOPointCasts.h`), then call `isAvailable` and `open` before its own
// operations. The defaults are those of the simulated points.
class IIOPoint {
public:
    IIOPoint() = default;
    virtual ~IIOPoint();

    IIOPoint(const IIOPoint&) = delete;
    IIOPoint& operator=(const IIOPoint&) = delete;

    // Takes the point out of use. Default: true.
    virtual bool close();
    // Makes the point usable; answers whether it is open. Default: true.
    virtual bool open();
    // Default: the empty text.
    virtual std::string getDescription() const;
    // Default: true.
    virtual bool isAvailable();
};

}  // namespace IOPI
