// The common part of the Corvel move commands: they end when the module's move-state report shows their target.
#pragma once

#include "EMMCmd/MoveStatus.h"
#include "EMMCmdCorvel/CModuleCorvel.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "TCSI/TraceTypes.h"

#include <cstdint>

namespace EMMCmdCorvel {

// `TGeneric` is the generic move command (with "PositionX", "PositionY" and
// the module status). Its receiver listens only while the command runs: it
// is attached before the generic execution and detached when the command
// ends. A move-state report while the command runs ends it successfully
// when the driver finds the target reached (the other reports keep it
// waiting), and as failed when there is no driver.
template <typename TGeneric>
class CMoveStateCmd : public TGeneric, public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver {
    using CReceiver = EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver;

public:
    // The generic name, which the command is registered under.
    const char* getClassName() const override { return TGeneric::kClassName; }

    void doExecute() override
    {
        CReceiver::attach();
        beforeMove();
        TGeneric::doExecute();
        if (this->isRunning()) {
            afterMoveRequested();
        } else {
            CReceiver::detach();
        }
    }

    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& /*message*/) override
    {
        if (!this->isRunning()) {
            return;
        }
        if (m_module == nullptr) {
            if (const char* text = getFailureText(); text != nullptr) {
                this->traceText(text, TCSI::kError);
            }
            this->setStatus(EMMCmd::eRefused);
            CReceiver::detach();
            this->endMove(false);
        } else if (m_module->isTargetReached(this->m_positionX, this->m_positionY)) {
            this->setStatus(EMMCmd::eDone);
            CReceiver::detach();
            this->endMove(true);
        }
    }

    void onTimeout() override
    {
        if (this->isRunning()) {
            CReceiver::detach();
        }
        TGeneric::onTimeout();
    }

    CModuleCorvel* getModule() const { return m_module; }

protected:
    CMoveStateCmd() : m_module(CModuleCorvel::getInstance()) { CReceiver::detach(); }

    void onCancel() override
    {
        CReceiver::detach();
        TGeneric::onCancel();
    }

    // Before the generic execution asks the module for the move.
    virtual void beforeMove() {}
    // The generic execution left the command running (a move was sent).
    virtual void afterMoveRequested() {}
    // The Error line of a report without driver; none by default.
    virtual const char* getFailureText() const { return nullptr; }

private:
    CModuleCorvel* m_module{nullptr};
};

}  // namespace EMMCmdCorvel
