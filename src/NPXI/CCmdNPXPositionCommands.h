// The script commands on the needle's position list and variables: push, pop and copy the current position in millimetres.
#pragma once

#include "CMDI/CCmdParent.h"
#include "CMDI/ICmd.h"
#include "CMDI/CPositionList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace NPXI {

class CCmdNPXMoveToPositionMm;

// Appends the current position (mm) to the session's position list; fails
// without a state or while the position is unknown.
class CCmdNPXPushPositionMm : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdNPXPushPositionMm";

    // The session's positions: pushed at the end, popped from the front
    // (first in, first out). Made by the first push; the session owns it.
    class CNPXPositionContext : public CMDI::CPositionList<float> {};

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

// "Behavior": moves to the oldest position of the list with a
// `CCmdNPXMoveToPositionMm` child and succeeds when the child ends, either
// way. Fails at once with "No Position-Context available. Missing
// CCmdNPXPushPositionMm" without a list and "No Position on Stack" when it
// is empty.
class CCmdNPXPopPositionMm : public CMDI::CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdNPXPopPositionMm";

    CCmdNPXPopPositionMm();
    ~CCmdNPXPopPositionMm() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onChildFailed() override { endWithChild(); }
    void onChildSucceeded() override { endWithChild(); }
    void onCancel() override;

private:
    void endWithChild();

    std::int32_t m_behavior{0};
    std::unique_ptr<CCmdNPXMoveToPositionMm> m_child;
};

// "Variable": sets that session variable to the current position (mm);
// fails with "NPX not yet initialized. Missing CMsgNPXStateChanged" without
// a name, a state or a known position.
class CCmdNPXPositionMmToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdNPXPositionMmToVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_variable;
};

}  // namespace NPXI
