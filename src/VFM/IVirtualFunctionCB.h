// The callback of everything that wants to be told that a virtual function fired.
#pragma once

#include <cstdint>

namespace VFM {

// Carries its delegator index: 0 while not registered, otherwise the
// position + 1 of its delegator in the table of the key-code handler it was
// first registered with. A callback object is registered with one handler only.
class IVirtualFunctionCB {
public:
    virtual ~IVirtualFunctionCB() = default;

    // The function fired; called on the handler's thread.
    virtual void onVirtualFunction() = 0;
    virtual std::uint32_t getIndex() const { return m_index; }
    virtual void setIndex(std::uint32_t index) { m_index = index; }

private:
    std::uint32_t m_index{0};
};

}  // namespace VFM
