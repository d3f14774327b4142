// The receivers that the parameter commands own: each hands the parameter of a message of its command's id to its command.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "TCSI/Assert.h"

namespace PARI {

// Bound to the thread that makes it, the thread executing its command.
// Destroying it takes it out of every list, so no message reaches a
// destroyed command. `Command` has `onParameterBroadcast(const CParameterRef&)`.
template <typename Command>
class CCmdPARBroadcastReceiver : public CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    explicit CCmdPARBroadcastReceiver(Command* command) : m_command(command)
    {
        VXK_CHECK(command != nullptr, "CCmdPARBroadcastReceiver", 1);
    }
    void onMsgPARParameterChanged(const CMsgPARParameterChanged& message) override
    {
        if (m_command != nullptr) {
            m_command->onParameterBroadcast(message.getParameter());
        }
    }

private:
    Command* m_command;
};

// The same for change requests: `Command` has `onParameterRequest(const CParameterRef&)`.
template <typename Command>
class CCmdPARRequestReceiver : public CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CCmdPARRequestReceiver(Command* command) : m_command(command)
    {
        VXK_CHECK(command != nullptr, "CCmdPARRequestReceiver", 1);
    }
    void onMsgPARChangeParameter(const CMsgPARChangeParameter& message) override
    {
        if (m_command != nullptr) {
            m_command->onParameterRequest(message.getParameter());
        }
    }

private:
    Command* m_command;
};

}  // namespace PARI
