// The state of the running production test, answered by the component that runs it.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SRCI {

// "Response": 0 not yet started, 1 running, 2 stepping, 3 passed, 4 failed.
// Inside the program a response also tells whose page's test it answers (not
// sent on: a host and a script answer for any page).
class CMsgSRCTestResponse : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The test's page (its sub mode) is not known: any page may show it.
    static constexpr std::int32_t kAnyPage = -1;
    // The test's page was left before it answered: no page shows it.
    static constexpr std::int32_t kLeftPage = -2;

    class CMsgSRCTestResponseSender : public MSGI::IMsgSender {
    public:
        CMsgSRCTestResponseSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSRCTestResponse(std::uint32_t response, std::int32_t page = kAnyPage);
    };

    class CMsgSRCTestResponseReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSRCTestResponseReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSRCTestResponse(const CMsgSRCTestResponse& message) = 0;
    };

    CMsgSRCTestResponse() = default;

    // "Response", mandatory.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSRCTestResponseReceiver&>(receiver).onMsgSRCTestResponse(*this);
    }
    // Records the Response as the last test state, then hands the message on.
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;
    // " >>> <sender>: " and the value's word.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::uint32_t getResponse() const { return m_response; }
    void setResponse(std::uint32_t response) { m_response = response; }
    std::int32_t getPage() const { return m_page; }
    // Whether the page of sub mode `page` (`kAnyPage`: a screen of no page)
    // shows this response: not when its test's page was left, nor when it is
    // another page's.
    bool isForPage(std::int32_t page) const
    {
        return m_page != kLeftPage && (m_page == kAnyPage || page == kAnyPage || m_page == page);
    }

private:
    std::uint32_t m_response{0};
    std::int32_t m_page{kAnyPage};
    // Set by the typed send: a value outside the table is then the program's fault.
    bool m_sentByProgram{false};
};

// The Response of the last `CMsgSRCTestResponse` delivered in the process
// (0 before the first). It is stored on the sending thread as one atomic
// 32-bit value and may be read from any thread.
std::int32_t getLastTestResponse();

}  // namespace SRCI
