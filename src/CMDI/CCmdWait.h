// A pause: succeeds after "TimeoutMs" milliseconds; 0 succeeds at once, a negative value fails at once.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace CMDI {

class CCmdWait : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdWait";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override { notifySuccessful(); }

    void setTimeoutMs(std::int32_t ms) { m_timeoutMs = ms; }

private:
    std::int32_t m_timeoutMs{1};
};

}  // namespace CMDI
