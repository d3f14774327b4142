// Script command: checks the State of the session's last move, now or at its next result.
#pragma once

#include "UMSI/CUMSCmdContext.h"
#include "CMDI/ICmd.h"

#include <cstdint>

namespace UMSI {

// Before the first result of the session's moves there is no last State:
// the command then waits (or fails with "TimeoutMs" 0).
class CCmdUMSCheckResult : public CMDI::ICmd, public IUMSCmdContextCB {
public:
    static constexpr const char* kClassName = "CCmdUMSCheckResult";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onMoveResult(std::int32_t state, std::int32_t reason) override;

protected:
    void onCancel() override { release(); }

private:
    void release();

    CUMSCmdContext* m_context{nullptr};
    std::int32_t m_result{0};
    std::int32_t m_timeoutMs{0};
};

}  // namespace UMSI
