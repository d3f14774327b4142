// Objects that name the parameter groups a reset to factory values covers.
#pragma once

#include <cstdint>

namespace PARI {

// The default scope is the embroidery and the sewing settings (attribute
// bits 4 and 8). User-interface actions that reset parameters implement it.
class IAppScope {
public:
    static constexpr std::uint32_t kDefaultAppScope = 12;

    virtual ~IAppScope() = default;

    virtual std::uint32_t getAppScope() const { return kDefaultAppScope; }
    // Implementations that keep a scope take it here; the interface ignores it.
    virtual void setAppScope(std::uint32_t /*appScope*/) {}
};

}  // namespace PARI
