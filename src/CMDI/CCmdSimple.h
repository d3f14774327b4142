// The commands without work of their own: one that fails, one that succeeds, one that aborts the whole script.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace CMDI {

class CCmdFail : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdFail";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override { notifyFailed(); }
};

// Succeeds at once; "MyArgument" has no effect.
class CCmdXXXYYY : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdXXXYYY";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override { notifySuccessful(); }

private:
    std::int32_t m_myArgument{1};
};

// Asks the session's owner to abort the script and reports nothing itself;
// without a session it fails, with an owner-less session it waits until it
// is cancelled.
class CCmdAbortSession : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdAbortSession";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace CMDI
