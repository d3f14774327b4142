// Echo on and off: the session's commands trace their "executing:", "successful:" and "failed:" lines, or stop doing so.
#pragma once

#include "CMDI/ICmd.h"

namespace CMDI {

// Sets the level of the session's own trace channel to "Info"; fails when
// the session has none (a script run from a string).
class CCmdEchoOn : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdEchoOn";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

// Sets the channel back to its default level.
class CCmdEchoOff : public ICmd {
public:
    static constexpr const char* kClassName = "CCmdEchoOff";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace CMDI
