// The reference counting of every bus message.
#pragma once

#include "MSBI/IMsg.h"

#include <atomic>
#include <cstdint>

namespace MSBI {

class CMsg : public IMsg {
public:
    CMsg() = default;
    // Asserts when references are still held.
    ~CMsg() override;

    void addRef() const override;
    void destroy() const override;
    void release() const override;
    std::int32_t getRefCount() const { return std::atomic_ref<std::int32_t>(m_refCount).load(); }

private:
    mutable std::int32_t m_refCount{0};
};

}  // namespace MSBI
