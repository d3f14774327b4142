// The fabric feed's script commands: its work feed and position to variables and the session's position store, the reverse-feed test and moves.
#pragma once

#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"
#include "CMDI/ICmd.h"
#include "CMDI/CPositionList.h"

#include <cstdint>
#include <string>

namespace FFYI {

// The session's step positions: appended at the end, taken from the front
// (first in, first out). Made by the first `CCmdFFYPushPosition`; the
// session owns it.
class CFFYPositionContext : public CMDI::CPositionList<std::int32_t> {};

// Every command ends within its execution; none waits for the feed.

// "WorkFeedMm": the name of the session variable that takes the latest work feed (mm).
class CCmdFFYWorkFeedMmToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFFYWorkFeedMmToVariable";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variable;
};

// Appends the latest step position to the session's position store.
class CCmdFFYPushPosition : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFFYPushPosition";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

// Succeeds when the latest step position is below 0; fails without a trace
// when it is 0 or more.
class CCmdFFYIsReverseFeed : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFFYIsReverseFeed";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

// "PositionMm": a session variable's name or a number (read from its
// beginning); sends it as the work feed.
class CCmdFFYMoveToVariableMm : public CMDI::ICmd, public CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmSender {
public:
    static constexpr const char* kClassName = "CCmdFFYMoveToVariableMm";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool resolve(double& value) const;

    std::string m_positionMm;
};

// "Behavior": moves to the oldest position of the session's store (nothing
// is sent when the feed stands there already).
class CCmdFFYPopPosition : public CMDI::ICmd, public CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsSender {
public:
    static constexpr const char* kClassName = "CCmdFFYPopPosition";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_behavior{0};
};

}  // namespace FFYI
