// The trace monitor of the running program through the monitor tunnel: channel list, levels, trace records as text.
#include "CHostLinkRun.h"
#include "CTraceMonitor.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::optional<std::uint32_t> levelOf(const std::vector<hostlink::STraceChannel>& channels, const std::string& name)
{
    for (const hostlink::STraceChannel& channel : channels) {
        if (channel.name == name) {
            return channel.level;
        }
    }
    return std::nullopt;
}

std::uint32_t idOf(const std::vector<hostlink::STraceChannel>& channels, const std::string& name)
{
    for (const hostlink::STraceChannel& channel : channels) {
        if (channel.name == name) {
            return channel.id;
        }
    }
    return 0;
}

// Reads the channel list until `name` shows `level` or the limit has passed. A machine that answered slowly was
// asked for the list more than once, and the answers to those asks may still be on their way: the first list that
// comes can be older than the last command.
std::optional<std::uint32_t> awaitLevel(hostlink::CTraceMonitor& monitor, const std::string& name, std::uint32_t level)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * kReplyLimitMs);
    std::optional<std::uint32_t> seen;
    while (std::chrono::steady_clock::now() < end) {
        const auto channels = monitor.readChannels(kReplyLimitMs);
        if (!channels.has_value()) {
            return seen;
        }
        seen = levelOf(*channels, name);
        if (seen == level) {
            break;
        }
    }
    return seen;
}

TEST(TraceMonitorProgram, theClientRaisesALevelAndPrintsTheMachinesTraceLogAsText)
{
    CHostLinkRun link;
    ASSERT_TRUE(link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = link.connectHost();
    ASSERT_NE(host, nullptr);
    hostlink::CTraceMonitor monitor(*host);

    const auto before = monitor.readChannels(4 * kReplyLimitMs);
    ASSERT_TRUE(before.has_value()) << "status answer through the tunnel";
    EXPECT_EQ(levelOf(*before, "SYM"), 3U);
    EXPECT_EQ(levelOf(*before, "TCS"), 3U);
    for (const char* name : {"SWC", "SWCI", "SWC_Time"}) {
        EXPECT_EQ(levelOf(*before, name), 3U) << name;
    }

    ASSERT_TRUE(monitor.sendCommand({hostlink::kMonitorSetLevel, idOf(*before, "SYM"), 4}));
    ASSERT_TRUE(monitor.sendCommand({hostlink::kMonitorSendLog}));
    std::vector<std::string> printed;
    while (std::optional<hostlink::SMessage> message = monitor.receive(kQuietMs * 4)) {
        if (message->channel == hostlink::kTraceRecordChannel) {
            for (const hostlink::STraceRecord& record : hostlink::decodeTraceRecords(message->payload)) {
                printed.push_back(monitor.format(record));
            }
        }
    }
    const auto after = monitor.readChannels(kReplyLimitMs);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(levelOf(*after, "SYM"), 4U);

    bool logBanner = false;
    bool syncRecord = false;
    for (const std::string& line : printed) {
        logBanner =
            logBanner || (line.starts_with("TCS/Info/Master> ") &&
                          line.find("*** Trace Log File                                    ***") != std::string::npos);
        syncRecord = syncRecord || (line.starts_with("TCS/Info/Processing> ") && line.ends_with("+-*lOgSyNc*-+"));
    }
    EXPECT_TRUE(logBanner) << ::testing::PrintToString(printed);
    EXPECT_TRUE(syncRecord) << "the log's first record: " << ::testing::PrintToString(printed);

    host.reset();
    ASSERT_TRUE(link.run().sendSignal(SIGTERM));
    const auto status = link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    for (const std::string& line : link.run().lines()) {
        EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
    }
}

TEST(TraceMonitorProgram, aMonitorWhoseHostLeftIsGoneAtOnce_theNextHostFindsTheDefaultLevels)
{
    CHostLinkRun link;
    ASSERT_TRUE(link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = link.connectHost();
    ASSERT_NE(host, nullptr);
    {
        hostlink::CTraceMonitor monitor(*host);
        const auto channels = monitor.readChannels(4 * kReplyLimitMs);
        ASSERT_TRUE(channels.has_value());
        ASSERT_TRUE(monitor.sendCommand({hostlink::kMonitorSetLevel, idOf(*channels, "SYM"), 4}));
        ASSERT_EQ(awaitLevel(monitor, "SYM", 4), 4U);
    }
    host.reset();

    // The machine noticed the loss before it served the next host: its
    // monitor was disconnected and the levels went back to their defaults.
    host = link.connectHost();
    ASSERT_NE(host, nullptr);
    hostlink::CTraceMonitor monitor(*host);
    const auto after = monitor.readChannels(4 * kReplyLimitMs);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(levelOf(*after, "SYM"), 3U);
}

}  // namespace
}  // namespace hostlinkbb
