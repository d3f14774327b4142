// The module generation's move parameters of a stitch, made for the move-parameter command.
#pragma once

#include <cstdint>

namespace EMMCmd {

class IModuleMoveParameters {
public:
    virtual ~IModuleMoveParameters() = default;

    // The value the move-parameter command stores under "EfRelease".
    virtual double getEfRelease(std::int32_t stitch) = 0;
};

}  // namespace EMMCmd
