// Script command: starts the shaft with the fading speed as limit and waits until it runs.
#pragma once

#include "USCI/IUpperShaftControlCB.h"
#include "CMDI/ICmd.h"

#include <cstdint>

namespace USCI {

// "TimeoutMs": 0 gives up at once after the request (failed), a positive
// value waits that long, a negative one waits however long. Successful when
// the shaft starts, failed when it stops first or the time runs out. The
// command is the controller's started and stopped callback only while it runs.
class CCmdUSCStartFading : public CMDI::ICmd, public IUpperShaftControlCB {
public:
    static constexpr const char* kClassName = "CCmdUSCStartFading";

    CCmdUSCStartFading() = default;
    ~CCmdUSCStartFading() override;
    CCmdUSCStartFading(const CCmdUSCStartFading&) = delete;
    CCmdUSCStartFading& operator=(const CCmdUSCStartFading&) = delete;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void upperShaftStarted() override;
    void upperShaftStopped(bool softStop) override;

protected:
    void onCancel() override { withdrawCallbacks(); }

private:
    void withdrawCallbacks();
    void end(bool successful);

    std::int32_t m_timeoutMs{1};
    bool m_registered{false};
};

}  // namespace USCI
