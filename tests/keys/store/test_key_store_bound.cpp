// The key store's bound: states of key codes without subscribers are kept up to a limit, further ones are refused with an Error line, and the keys the machine uses keep working.
// A process of its own: the key store lives for the whole process and is full after this test.
#include "KeyInputFixture.h"
#include "CLockedTraceRecorder.h"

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

}  // namespace
