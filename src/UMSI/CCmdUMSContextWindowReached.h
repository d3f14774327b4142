// Script command: waits for a report of the session's registered windows with the given in-window state.
#pragma once

#include "UMSI/CUMSCmdWindowContext.h"
#include "CMDI/ICmd.h"

#include <cstdint>

namespace UMSI {

// "TimeoutMs" 0 or negative waits without limit.
class CCmdUMSContextWindowReached : public CMDI::ICmd, public IUMSCmdWindowContextCB {
public:
    static constexpr const char* kClassName = "CCmdUMSContextWindowReached";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onWindowState(bool inWindow) override;

protected:
    void onCancel() override { release(); }

private:
    void release();

    CUMSCmdWindowContext* m_context{nullptr};
    bool m_inWindow{false};
    std::int32_t m_timeoutMs{0};
};

}  // namespace UMSI
