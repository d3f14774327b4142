// The upper-shaft control manager: one controller at a time, bound to the thread that made it.
#pragma once

#include "USCI/IUpperShaftControlMGR.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace USC {

class CUpperShaftControlMGR : public USCI::IUpperShaftControlMGR {
public:
    CUpperShaftControlMGR() = default;
    // A controller still held at shut-down is left alone.
    ~CUpperShaftControlMGR() override = default;
    CUpperShaftControlMGR(const CUpperShaftControlMGR&) = delete;
    CUpperShaftControlMGR& operator=(const CUpperShaftControlMGR&) = delete;

    USCI::IUpperShaftControl* createUpperShaftControl(std::uint32_t type, OMThread* thread) override;
    USCI::IUpperShaftControl* getUpperShaftControl(OMThread* thread) override;
    bool releaseUpperShaftControl(OMThread* thread) override;

    // Whether `type` names a controller kind this manager knows.
    static bool isKnownType(std::uint32_t type);

protected:
    // Makes the controller of a known type on the calling thread, its state
    // machine on `thread`; null when that kind is not available.
    virtual std::unique_ptr<USCI::IUpperShaftControl> makeController(std::uint32_t type, OMThread* thread);

private:
    // Read without the mutex by lookups on any thread; the controller stays
    // set while it is deleted, so that no other one is made meanwhile.
    std::atomic<OMThread*> m_ownerThread{nullptr};
    std::atomic<USCI::IUpperShaftControl*> m_controller{nullptr};
};

}  // namespace USC
