// A key listener, a key sender and the fixture of the key-state tests: an owner thread for the receivers, keys sent from the test thread.
#pragma once

#include "support/MessageThreadsFixture.h"

#include "KICI/CMsgKICKeyStateChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keystest {

// Records "<code>:<0|1>" for every key state it receives.
class CKeyListener : public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver {
public:
    void onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message) override
    {
        seen.push_back(std::to_string(message.getKeyCode()) + ":" + (message.getKeyPressed() ? "1" : "0"));
    }
    std::vector<std::string> seen;
};

class CKeySender : public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender {};

class KeyInputFixture : public testsupport::MessageThreadsFixture {
protected:
    KeyInputFixture() = default;
    // Trace lines and assertions go to `controller`, which must outlive the test.
    explicit KeyInputFixture(testsupport::CTestTraceController& controller) : MessageThreadsFixture(controller) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("KEYS", 15);
    }
    // Sends (code, pressed) from the test thread and lets the receivers run.
    void press(std::int32_t code, bool pressed)
    {
        m_sender.sendMsgKICKeyStateChanged(code, pressed);
        settle();
    }

    OMThread* m_thread{nullptr};
    CKeySender m_sender;
};

}  // namespace keystest
