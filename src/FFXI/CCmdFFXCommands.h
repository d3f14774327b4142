// The fabric feed X's script commands: a move to a work feed in millimetres and the session's position store of millimetre values.
#pragma once

#include "FFXI/CMsgFFXMoveToPositionSteps.h"
#include "FFXI/CMsgFFXWorkFeedStateChanged.h"
#include "CMDI/CCmdParent.h"
#include "CMDI/ICmd.h"
#include "CMDI/CPositionList.h"

#include <cstdint>
#include <memory>

namespace FFXI {

// The session's work feeds in mm: appended at the end, taken from the front
// (first in, first out). Made by the first `CCmdFFXPushPositionMm`; the
// session owns it.
class CFFXPositionContext : public CMDI::CPositionList<float> {};

// "Mm": moves the feed to the step position of that work feed (`Behavior` 0)
// and succeeds when a state reports it there, at once when the feed stands
// there already. Without a state there is no conversion: the command fails
// with "FFX not yet initialized. Missing CMsgFFXWorkFeedStateChanged". A
// target never reached waits until the session cancels the command.
class CCmdFFXSetWorkFeedMm : public CMDI::ICmd, public CMsgFFXMoveToPositionSteps::CMsgFFXMoveToPositionStepsSender {
public:
    static constexpr const char* kClassName = "CCmdFFXSetWorkFeedMm";

    // Made detached on the session's thread at the first execution; attached
    // before the move is sent, so the answer cannot be missed.
    class CStateReceiver : public CMsgFFXWorkFeedStateChanged::CMsgFFXWorkFeedStateChangedReceiver {
    public:
        explicit CStateReceiver(CCmdFFXSetWorkFeedMm& command) : m_command(command) { detach(); }
        void onMsgFFXWorkFeedStateChanged(const CMsgFFXWorkFeedStateChanged& message) override;

    private:
        CCmdFFXSetWorkFeedMm& m_command;
    };

    CCmdFFXSetWorkFeedMm();
    ~CCmdFFXSetWorkFeedMm() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onState(const CMsgFFXWorkFeedStateChanged& state);

    void setMm(float mm) { m_mm = mm; }

protected:
    void onCancel() override;

private:
    float m_mm{0.0F};
    std::int32_t m_target{0};
    std::unique_ptr<CStateReceiver> m_receiver;
};

// Appends the latest position, in mm, to the session's position store;
// fails without a trace while there is no state or its position is null.
class CCmdFFXPushPositionMm : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdFFXPushPositionMm";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

// Moves to the oldest stored work feed with a `CCmdFFXSetWorkFeedMm` child
// and succeeds when the child ends, either way. Fails at once with "No
// Position-Context available. Missing CCmdFFXPushPositionMm" without a
// store and "No Position on Stack" when it is empty.
class CCmdFFXPopPositionMm : public CMDI::CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdFFXPopPositionMm";

    CCmdFFXPopPositionMm();
    ~CCmdFFXPopPositionMm() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;

protected:
    void onChildFailed() override { endWithChild(); }
    void onChildSucceeded() override { endWithChild(); }
    void onCancel() override;

private:
    void endWithChild();

    std::unique_ptr<CCmdFFXSetWorkFeedMm> m_child;
};

}  // namespace FFXI
