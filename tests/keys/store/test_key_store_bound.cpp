// The key and LED stores' bound: states of key codes without subscribers and of LED ids are kept up to a limit, further ones are refused with an Error line, and the keys and LEDs the machine uses keep working.
// A process of its own: the stores live for the whole process and are full after these tests.
#include "KeyInputFixture.h"
#include "CLockedTraceRecorder.h"

#include "KICI/CMsgKICActivateLED.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "MSGI/IMsgChannel.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using keystest::CKeyListener;
using KICI::CMsgKICActivateLED;
using KICI::CMsgKICKeyStateChanged;
using Strings = std::vector<std::string>;

class KeyStoreBoundTest : public keystest::KeyInputFixture {
protected:
    KeyStoreBoundTest() : KeyInputFixture(m_trace) {}

    std::size_t storeFullErrors()
    {
        return m_trace.countLines(CMsgKICKeyStateChanged::getClassChannel().getTraceChannel(), TCSI::kError,
                                  "the key store is full");
    }
    std::size_t ledStoreFullErrors()
    {
        return m_trace.countLines(CMsgKICActivateLED::getClassChannel().getTraceChannel(), TCSI::kError,
                                  "LED state not stored, the LED store is full: LED id ");
    }
    // The LED's last state: 1 on, 0 off, -1 never stored.
    static int ledState(std::int32_t ledId)
    {
        // An LED never stored leaves both guesses as they are.
        bool fromOff = false;
        bool fromOn = true;
        CMsgKICActivateLED::getLEDState(ledId, fromOff);
        CMsgKICActivateLED::getLEDState(ledId, fromOn);
        if (fromOff != fromOn) {
            return -1;
        }
        return fromOff ? 1 : 0;
    }

    paramstest::CLockedTraceRecorder m_trace;
};

TEST_F(KeyStoreBoundTest, codesBeyondTheLimitAreRefused_theMachinesKeysKeepTheirStates)
{
    constexpr std::int32_t kKnown = 5;
    constexpr std::int32_t kSubscribed = 7;
    constexpr std::int32_t kFirstOutside = 0x40000000;
    auto listener = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { listener->subscribeKey(kSubscribed, true); });
    press(kKnown, true);

    // Codes from outside fill the store, and a few more are refused.
    const auto limit = static_cast<std::int32_t>(CMsgKICKeyStateChanged::kMaxStoredKeyCodes);
    for (std::int32_t code = kFirstOutside; code < kFirstOutside + limit + 10; ++code) {
        m_sender.sendMsgKICKeyStateChanged(code, true);
        if (code % 8 == 0) {
            settle();
        }
    }
    settle();
    EXPECT_TRUE(CMsgKICKeyStateChanged::isKeyPressed(kFirstOutside)) << "kept while there was room";
    EXPECT_FALSE(CMsgKICKeyStateChanged::isKeyPressed(kFirstOutside + limit + 9)) << "refused";
    EXPECT_EQ(storeFullErrors(), 1U) << "reported once, not per message";

    // A key already stored and a key someone subscribed to still work.
    press(kKnown, false);
    EXPECT_FALSE(CMsgKICKeyStateChanged::isKeyPressed(kKnown));
    press(kSubscribed, true);
    EXPECT_TRUE(CMsgKICKeyStateChanged::isKeyPressed(kSubscribed));
    EXPECT_EQ(listener->seen, Strings{"7:1"});
    auto late = makeOn<CKeyListener>(m_thread);
    runOn(m_thread, [&] { late->subscribeKey(kSubscribed, true, true); });
    EXPECT_EQ(late->seen, Strings{"7:1"}) << "a pressed subscribed key is replayed";

    destroyOn(m_thread, late);
    destroyOn(m_thread, listener);
}

TEST_F(KeyStoreBoundTest, ledIdsBeyondTheLimitAreRefused_storedLedsKeepSwitching)
{
    constexpr std::int32_t kMachineLed = 3;
    constexpr std::int32_t kFirstOutside = 0x40000000;
    CMsgKICActivateLED::CMsgKICActivateLEDSender sender;
    sender.sendMsgKICActivateLED(kMachineLed, true);
    settle();

    // Ids from outside fill the store (one place is the machine's LED), and
    // more than a report period's worth are refused.
    const auto limit = static_cast<std::int32_t>(CMsgKICActivateLED::kMaxStoredLedIds);
    const std::int32_t refused = 1024 + 2;
    for (std::int32_t id = kFirstOutside; id < kFirstOutside + limit - 1 + refused; ++id) {
        sender.sendMsgKICActivateLED(id, true);
        if (id % 8 == 0) {
            settle();
        }
    }
    settle();
    EXPECT_EQ(ledState(kFirstOutside + limit - 2), 1) << "the last one with room is kept";
    EXPECT_EQ(ledState(kFirstOutside + limit - 1), -1) << "the first one without room is refused";
    EXPECT_EQ(ledStoreFullErrors(), 2U) << "the first refusal and the 1025th are reported";

    // An LED already stored still switches.
    sender.sendMsgKICActivateLED(kMachineLed, false);
    sender.sendMsgKICActivateLED(kFirstOutside, false);
    settle();
    EXPECT_EQ(ledState(kMachineLed), 0);
    EXPECT_EQ(ledState(kFirstOutside), 0);
}

}  // namespace
