// Hears that the machine parameter behind a control link changed.
#pragma once

#include <cstdint>

namespace USP {

class IControlLinkObserver {
public:
    virtual ~IControlLinkObserver() = default;

    virtual void onControlLinkChanged(std::uint16_t parameterId) = 0;
};

}  // namespace USP
