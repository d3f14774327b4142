// Copies the aliased fields of every arriving message of a class into session variables.
#pragma once

#include "CMDI/CCmdWithMessage.h"
#include "MSGI/IMsgReceiver.h"

#include <memory>

namespace CMDI {

// Completes at once; its receiver goes on for as long as the command lives
// (cancelling does not stop it).
class CCmdReceiveMsgToVariable : public CCmdWithMessage {
public:
    static constexpr const char* kClassName = "CCmdReceiveMsgToVariable";

    class CReceiver : public MSGI::IMsgReceiver {
    public:
        CReceiver(CCmdReceiveMsgToVariable& command, MSGI::IMsgChannel* channel)
            : IMsgReceiver(channel), m_command(command)
        {
        }
        void receive(const MSGI::IMessage& message) override;
        const char* getClassName() const override { return "CCmdReceiveMsgToVariable"; }

    private:
        CCmdReceiveMsgToVariable& m_command;
    };

    CCmdReceiveMsgToVariable();
    ~CCmdReceiveMsgToVariable() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override { streamMessage(context); }
    void doExecute() override;
    // The aliases go the other way here: from the message to the variables.
    bool copyVariablesToAttributes() override { return true; }
    void onReceived(const MSGI::IMessage& message);

private:
    std::unique_ptr<CReceiver> m_receiver;
};

}  // namespace CMDI
