// The main drive asks every start voter, right before the motor starts, whether the start may go ahead.
#pragma once

#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"
#include "MSGI/MessageClass.h"
#include "BTI/CMutex.h"

#include <cstdint>
#include <vector>

namespace UMSI {

class CMsgUMSImmediatelyBeforeStart : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgUMSImmediatelyBeforeStartSender : public MSGI::IMsgSender {
    public:
        CMsgUMSImmediatelyBeforeStartSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgUMSImmediatelyBeforeStart();
    };

    // A start voter: detached and not voting until it registers; it must
    // unregister before it is destroyed. Its handler answers, at once or
    // later, with confirm or deny.
    class CMsgUMSImmediatelyBeforeStartReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgUMSImmediatelyBeforeStartReceiver();
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgUMSImmediatelyBeforeStart(const CMsgUMSImmediatelyBeforeStart& message) = 0;

        void registerImmediatelyBeforeStart();
        void unregisterImmediatelyBeforeStart();
        void confirmImmediatelyBeforeStart();
        void denyImmediatelyBeforeStart();
    };

    // The process-wide collection of the voters' answers: one Ok when every
    // voter confirmed (at once without voters), Failed at the first deny.
    class CImmediatelyBeforeStartManager
        : public CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkSender,
          public CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedSender {
    public:
        static CImmediatelyBeforeStartManager& getInstance();

        // A voter already entered keeps its one entry.
        void addVoter(const MSGI::IMsgReceiver* voter);
        // Does not re-evaluate a question in progress.
        void removeVoter(const MSGI::IMsgReceiver* voter);
        void confirm(const MSGI::IMsgReceiver* voter);
        void deny(const MSGI::IMsgReceiver* voter);
        // The delivery step of a question: Ok at once without voters, else
        // every voter becomes pending.
        void startQuestion();
        std::size_t getVoterCount();

    private:
        struct SVoter {
            bool pending{false};
            const MSGI::IMsgReceiver* voter{nullptr};
        };

        CImmediatelyBeforeStartManager() = default;
        void traceAnswer(const char* what, const MSGI::IMsgReceiver* voter);

        BTI::CMutex m_lock;
        std::vector<SVoter> m_voters;
    };

    CMsgUMSImmediatelyBeforeStart() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgUMSImmediatelyBeforeStartReceiver&>(receiver).onMsgUMSImmediatelyBeforeStart(*this);
    }
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
};

}  // namespace UMSI
