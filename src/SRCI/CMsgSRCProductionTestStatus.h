// The state of one production test as the production-test controller offers it to the service screens.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace SRCI {

// "Test": a sub-mode id (the production tests are the sub modes of the run
// mode ProductionTest); "IsEnabled": whether the test is offered; "Status":
// 0 not yet done, 1 passed, 2 failed. No component of the machine sends it:
// it arrives made by name (a script or a host).
class CMsgSRCProductionTestStatus : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    static constexpr std::int32_t kStatusNotYetDone = 0;
    static constexpr std::int32_t kStatusPassed = 1;
    static constexpr std::int32_t kStatusFailed = 2;

    class CMsgSRCProductionTestStatusSender : public MSGI::IMsgSender {
    public:
        CMsgSRCProductionTestStatusSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgSRCProductionTestStatus(std::int32_t test, bool isEnabled, std::int32_t status);
    };

    class CMsgSRCProductionTestStatusReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgSRCProductionTestStatusReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgSRCProductionTestStatus(const CMsgSRCProductionTestStatus& message) = 0;
    };

    CMsgSRCProductionTestStatus() = default;

    // "Test", "IsEnabled", "Status".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgSRCProductionTestStatusReceiver&>(receiver).onMsgSRCProductionTestStatus(*this);
    }
    // " >>> <sender>: Test: <sub-mode name>  Enabled: True|False  Status: <word>";
    // a status outside its table writes no word, a test outside the sub-mode
    // table its number.
    void traceSend(const TCSI::CTraceChannel& traceChannel) const override;

    std::int32_t getTest() const { return m_test; }
    void setTest(std::int32_t test) { m_test = test; }
    bool getIsEnabled() const { return m_isEnabled; }
    void setIsEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    std::int32_t getStatus() const { return m_status; }
    void setStatus(std::int32_t status) { m_status = status; }

private:
    std::int32_t m_test{0};
    bool m_isEnabled{false};
    std::int32_t m_status{kStatusNotYetDone};
};

}  // namespace SRCI
