// The machine's keys and the sounds of the user interface in the running program, as a host injects keys and changes a beep.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>

namespace hostlinkbb {
namespace {

// The parameter protocol of channel 1: numbers 32-bit little-endian.
std::string parameterCommand(std::initializer_list<std::int32_t> numbers)
{
    // For example, {3, 85, 3} becomes twelve bytes: 03 00 00 00, 55 00 00 00, 03 00 00 00.
    std::string bytes;
    for (std::int32_t number : numbers) {
        // Shifting the unsigned value keeps negative numbers well defined: -1 gives four FF bytes.
        const auto value = static_cast<std::uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
        }
    }
    return bytes;
}

class MachineFunctionsProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        // The base class is named because this method hides its namesake; unqualified, the call
        // would find only the version without arguments.
        return HostLinkProgramTest::startAndConnect({1, 5, 6, 85});
    }
    // Sends one edge of a key, so a full stroke takes two calls, pressed and then released.
    static bool key(hostlink::CHostLinkClient& host, int code, bool pressed)
    {
        return inject(host, "CMsgUICSimKeyStateChanged",
                      "<KeyCode>" + std::to_string(code) + " </KeyCode><PressedState>" + (pressed ? "1" : "0") +
                          " </PressedState>");
    }
    // The subscription is in place once the refused injection after it is answered.
    // The next message on channel 5 that contains `pattern`, within ten messages.
    static std::optional<std::string> awaitOn5(hostlink::CHostLinkClient& host, const std::regex& pattern)
    {
        // Messages that do not match are consumed and lost. The count keeps a steady stream of
        // other messages from holding the test, while a single silent wait ends the search at
        // once.
        for (int message = 0; message < 10; ++message) {
            const std::optional<std::string> forwarded = host.receiveMessageOn(5, kReplyLimitMs);
            if (!forwarded.has_value()) {
                return std::nullopt;
            }
            if (std::regex_search(*forwarded, pattern)) {
                return forwarded;
            }
        }
        return std::nullopt;
    }
};

TEST_F(MachineFunctionsProgram, theSetupKeyInTheSewingArea_showsTheSetupHomeScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    // The key is meant for the sewing area, so its picture must be on the screen before the key is
    // pressed.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(key(*host, 507, true));
    ASSERT_TRUE(key(*host, 507, false));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_home.png"));
}

TEST_F(MachineFunctionsProgram, aHostChangingTheStitchBeep_hearsTheChosenBeepOnce)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CMachineScreen(*host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // Subscribed before the change is asked for, otherwise the sound's message could pass unheard.
    ASSERT_TRUE(subscribe(*host, "CMsgAODStartPlayingWaveFile"));
    // The numbers are the change request 3, the parameter id 85 and the new value 3, which is
    // expected again below as the SoundEnum. Here 85 is not the channel of that number.
    ASSERT_TRUE(host->sendMessage(1, parameterCommand({3, 85, 3})));
    const std::optional<std::string> sound = awaitOn5(*host, std::regex("CMsgAODStartPlayingWaveFile"));
    ASSERT_TRUE(sound.has_value());
    // Blanks around the number are allowed, but the closing bracket must follow, so 30 would not
    // pass for 3.
    EXPECT_TRUE(std::regex_search(*sound, std::regex("<SoundEnum>\\s*3\\s*<"))) << *sound;
    EXPECT_TRUE(std::regex_search(*sound, std::regex("<Repeat>\\s*1\\s*<"))) << *sound;
    // The name may be absent or a bare pair of quotes; the sound is told by its number, not by a
    // file.
    EXPECT_TRUE(std::regex_search(*sound, std::regex("<FileName>\\s*(\"\")?\\s*<"))) << *sound;
    // A second message within the quiet time would mean that the beep was started twice.
    EXPECT_FALSE(host->receiveMessageOn(5, kQuietMs).has_value());
}

}  // namespace
}  // namespace hostlinkbb
