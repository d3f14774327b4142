// A program test that sews from the simulator panel: the panel's presser-foot button lowers the foot, its pedal
// sews, and the console's lines tell each turn of the shaft with the needle's position and the feed's stroke.
#pragma once

#include "SnapshotPicture.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb::sewing {

// Where the panel's controls lie in the window (the channel-85 picture and taps).
inline constexpr int kFootButtonX = 40, kFootButtonY = 700;
inline constexpr int kPedalX = 150, kPedalY = 650;

inline constexpr std::int32_t kPresserFootIsUp = 54;
// How long the stitch counter is waited for once the shaft stands, how long a press of the pedal may take to start
// the shaft, and how often the pedal is pressed at most when it starts nothing.
inline constexpr int kStopLimitMs = 10000;
inline constexpr int kStartLimitMs = 10000;
inline constexpr int kPresses = 3;
inline constexpr const char* kTooLoaded = "the thread watchdog stopped the machine: this computer is too loaded for it";
inline constexpr const char* kTurnLine = "CSwcClockGenerator::relativeCoordsActiveEnter()";

// One turn of the shaft as the console tells it: the needle's position and the feed's stroke (the stitch length)
// the steppers hold in it. The devices are told only changes, so a turn keeps what the turn before it held.
struct STurn {
    std::optional<double> needleMm;
    std::optional<double> feedMm;
};

inline std::optional<double> numberAfter(const std::string& line, const std::string& key)
{
    const std::string text = valueAfter(line, key);
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() ? std::optional<double>(value) : std::nullopt;
}

inline std::vector<STurn> turnsIn(const std::vector<std::string>& lines)
{
    std::vector<STurn> turns;
    STurn held;
    for (const std::string& line : lines) {
        if (line.find(kTurnLine) != std::string::npos) {
            turns.push_back(held);
        } else if (line.find("CMsgNPXMoveToPositionMm/Info/Out>") != std::string::npos) {
            held.needleMm = numberAfter(line, " Mm=");
        } else if (line.find("CMsgFFYSetWorkFeedMm/Info/Out>") != std::string::npos) {
            held.feedMm = numberAfter(line, " FeedMm=");
        }
        if (!turns.empty()) {
            turns.back() = held;
        }
    }
    return turns;
}

class PanelSewingProgramTest : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(awaitChannels(*m_host, {hostlink::kSnapshotChannel}));
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kSpeed, kSewingStitches, kPresserFootIsUp}; }
    // The forwarded messages the tests need subscribe themselves.
    std::vector<std::string> subscriptions() const override { return {}; }

    // The answer on the snapshot channel; what the other channels bring meanwhile is kept as `listen` keeps it.
    std::optional<std::string> awaitSnapshotAnswer()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == hostlink::kSnapshotChannel) {
                return message->payload;
            }
            keep(*message);
        }
        return std::nullopt;
    }
    // A tap on the panel at (x, y) of the window.
    bool tapPanel(int x, int y)
    {
        return m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
               awaitSnapshotAnswer().has_value();
    }
    std::optional<hostlink::SSnapshot> snapshot()
    {
        if (!m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = awaitSnapshotAnswer();
        std::string error;
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }
    bool footIs(const char* value) { return lastValue(kPresserFootIsUp) == value; }
    // The presser-foot button of the panel, and the machine hears the foot down (54 false).
    void lowerTheFoot()
    {
        ASSERT_TRUE(listenUntil([this] { return footIs("1"); })) << "the foot starts up";
        ASSERT_TRUE(tapPanel(kFootButtonX, kFootButtonY));
        ASSERT_TRUE(listenUntil([this] { return footIs("0"); }));
    }
    // Whether the shaft stands: the last move the shaft control asked for since the `from`-th line has ended (or
    // none was asked for).
    bool shaftStandsSince(std::size_t from)
    {
        std::string move;
        bool ended = true;
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgUMSMoveToWindow/Info/Out>") != std::string::npos) {
                move = valueAfter(line, "Out> ");
                ended = false;
            } else if (!move.empty() && line.find("CMsgUMSResult/Info/Out>") != std::string::npos &&
                       line.find("Id=" + move + " ") != std::string::npos &&
                       (line.find("State=0 ") != std::string::npos || line.find("State=-1 ") != std::string::npos)) {
                ended = true;
            }
        }
        return ended;
    }
    bool shaftMovedSince(std::size_t from) { return countLinesSince(from, "CMsgUMSMoveToWindow/Info/Out>") > 0; }
    // The thread watchdog found a thread late (the computer is loaded far beyond its cores) and stopped the shaft:
    // the machine's safety circuit lets it sew no more.
    bool watchdogStopped() { return countLines("has missed his deadline") > 0; }
    // Sews with the panel's pedal: presses it, holds it `holdMs` and until the shaft has turned `turns` times (or
    // stopped by itself), releases it and waits until the shaft stands. A press that starts nothing at all is
    // made again, as a user does (on a computer loaded far beyond its cores the foot control's sensor may miss
    // one).
    void sewWithThePedal(std::size_t turns, int holdMs)
    {
        for (int press = 0; press < kPresses; ++press) {
            const std::size_t run = lineCount();
            ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
            listen(holdMs);
            const bool started =
                listenUntil([&] { return shaftMovedSince(run) || watchdogStopped(); }, kStartLimitMs) &&
                shaftMovedSince(run);
            if (started) {
                listenUntil([&] { return turnsSince(run) >= turns || shaftStandsSince(run) || watchdogStopped(); });
            }
            ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
            ASSERT_TRUE(listenUntil([&] { return shaftStandsSince(run); }));
            if (started || watchdogStopped()) {
                return;
            }
            // The foot control's sensor takes the pedal at rest before it takes a new press.
            listen(600);
        }
    }
    // The stitch counter, published whenever the machine comes to stand, has risen from `before` by the turns the
    // sewing clock made: the stitch window (at 36) counts where the needle goes in, the clock's turn begins where it
    // comes out (104), and a run ends at the needle stop above them. Only a stop by the watchdog may leave the
    // shaft between the two: that stitch is counted and its turn not begun.
    ::testing::AssertionResult counterRoseByTheTurns(std::int32_t before, std::size_t turns)
    {
        const auto wanted = static_cast<std::int32_t>(turns);
        listenUntil([&] { return stitchCounter() - before >= wanted; }, kStopLimitMs);
        // Anything more would come at once.
        listen(300);
        const std::int32_t rise = stitchCounter() - before;
        if (rise == wanted || (rise == wanted + 1 && watchdogStopped())) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the counter rose by " << rise << " in " << turns << " turns "
                                             << ::testing::PrintToString(m_stitchCounts);
    }
    std::size_t turnsSince(std::size_t line) { return countLinesSince(line, kTurnLine); }
    std::size_t countLinesSince(std::size_t index, const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : linesSince(index)) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::int32_t stitchCounter() const { return m_stitchCounts.empty() ? 0 : m_stitchCounts.back(); }
    // The Error lines from the `from`-th line on, but those a machine writes when the computer is too loaded for
    // its deadlines: the thread watchdog's (it stops the shaft) and the steppers' own timing against their windows.
    std::vector<std::string> errorLines(std::size_t from = 0)
    {
        static const char* const kAllowed[] = {
            "has missed his deadline",
            "Exception: VXK_ThreadWatchdogDeadlineMissed",
            "UHD/Error/Default> Stepper used ",
            "UHD/Error/Default> Stepper running since ",
            "UHD/Error/Default> Stepper is still moving since ",
        };
        std::vector<std::string> errors;
        for (const std::string& line : linesSince(from)) {
            if (line.find("/Error/") == std::string::npos && line.find("/FatalError/") == std::string::npos) {
                continue;
            }
            bool allowed = false;
            for (const char* text : kAllowed) {
                allowed = allowed || line.find(text) != std::string::npos;
            }
            if (!allowed) {
                errors.push_back(line);
            }
        }
        return errors;
    }
};

}  // namespace hostlinkbb::sewing
