// The client of a script run: counts what the executer told it, from any thread.
#pragma once

#include "CMDI/CCmdExecuter.h"

#include <atomic>
#include <string>

namespace testsupport {

class CScriptClient : public CMDI::CCmdExecuter::ICmdExecuterCB {
public:
    void onScriptFailed() override { m_failed.fetch_add(1); }
    void onScriptSuccessful() override { m_succeeded.fetch_add(1); }

    void reset()
    {
        m_failed = 0;
        m_succeeded = 0;
    }
    int getFailed() const { return m_failed.load(); }
    int getSucceeded() const { return m_succeeded.load(); }
    // "running", "successful", "failed", or "reported twice".
    std::string getResult() const
    {
        const int failed = getFailed();
        const int succeeded = getSucceeded();
        if (failed + succeeded > 1) {
            return "reported twice";
        }
        return failed == 1 ? "failed" : succeeded == 1 ? "successful" : "running";
    }

private:
    std::atomic<int> m_failed{0};
    std::atomic<int> m_succeeded{0};
};

}  // namespace testsupport
