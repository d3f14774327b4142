// Trace channels: ids, levels and kinds, the registry and the module channels.
#include "TCSI/CTraceChannel.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "test_trace_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// lookup2 as Bob Jenkins published it (1996), kept in its original shape
// (the mix macro, the byte pointer and the fall-through switch) as the
// reference for the channel ids.
using ub4 = std::uint32_t;
using ub1 = unsigned char;

#define REFERENCE_MIX(a, b, c) \
    {                          \
        a -= b;                \
        a -= c;                \
        a ^= (c >> 13);        \
        b -= c;                \
        b -= a;                \
        b ^= (a << 8);         \
        c -= a;                \
        c -= b;                \
        c ^= (b >> 13);        \
        a -= b;                \
        a -= c;                \
        a ^= (c >> 12);        \
        b -= c;                \
        b -= a;                \
        b ^= (a << 16);        \
        c -= a;                \
        c -= b;                \
        c ^= (b >> 5);         \
        a -= b;                \
        a -= c;                \
        a ^= (c >> 3);         \
        b -= c;                \
        b -= a;                \
        b ^= (a << 10);        \
        c -= a;                \
        c -= b;                \
        c ^= (b >> 15);        \
    }

ub4 referenceLookup2(const ub1* k, ub4 length, ub4 initval)
{
    ub4 a, b, c, len;
    len = length;
    a = b = 0x9e3779b9;
    c = initval;
    while (len >= 12) {
        a += (k[0] + ((ub4)k[1] << 8) + ((ub4)k[2] << 16) + ((ub4)k[3] << 24));
        b += (k[4] + ((ub4)k[5] << 8) + ((ub4)k[6] << 16) + ((ub4)k[7] << 24));
        c += (k[8] + ((ub4)k[9] << 8) + ((ub4)k[10] << 16) + ((ub4)k[11] << 24));
        REFERENCE_MIX(a, b, c);
        k += 12;
        len -= 12;
    }
    c += length;
    switch (len) {
    case 11:
        c += ((ub4)k[10] << 24);
        [[fallthrough]];
    case 10:
        c += ((ub4)k[9] << 16);
        [[fallthrough]];
    case 9:
        c += ((ub4)k[8] << 8);
        [[fallthrough]];
    case 8:
        b += ((ub4)k[7] << 24);
        [[fallthrough]];
    case 7:
        b += ((ub4)k[6] << 16);
        [[fallthrough]];
    case 6:
        b += ((ub4)k[5] << 8);
        [[fallthrough]];
    case 5:
        b += k[4];
        [[fallthrough]];
    case 4:
        a += ((ub4)k[3] << 24);
        [[fallthrough]];
    case 3:
        a += ((ub4)k[2] << 16);
        [[fallthrough]];
    case 2:
        a += ((ub4)k[1] << 8);
        [[fallthrough]];
    case 1:
        a += k[0];
        [[fallthrough]];
    default:
        break;
    }
    REFERENCE_MIX(a, b, c);
    return c;
}

#undef REFERENCE_MIX

ub4 referenceId(const std::string& name)
{
    return referenceLookup2(reinterpret_cast<const ub1*>(name.data()), static_cast<ub4>(name.size()), 1);
}

TEST(TraceChannelId, equalsLookup2WithInitialValueOne)
{
    std::vector<std::string> names = {
        "", "TCS", " StepperPos", "UMS_CDrive", "TTANG1_DynamicFFX", "\xff\x80\x7f high bytes"};
    // Every length from 0 to 30, so each tail length and the 12-byte loop
    // (once and twice) are met.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123";
    for (std::size_t length = 0; length <= alphabet.size(); ++length) {
        names.push_back(alphabet.substr(0, length));
    }
    for (const auto& name : names) {
        EXPECT_EQ(TCSI::CTraceChannel::computeId(name.c_str()), referenceId(name)) << '"' << name << '"';
    }
    // Different names give different ids here (a sanity check of the mixing).
    EXPECT_NE(TCSI::CTraceChannel::computeId("SYM"), TCSI::CTraceChannel::computeId("SYMI"));
}

// Fixed ids: the monitor and the log files name channels by them, so they
// must never change with the code.
TEST(TraceChannelId, knownNamesKeepTheirIds)
{
    const struct {
        const char* name;
        std::uint32_t id;
    } cases[] = {
        {"", 0x6ddfb8c9u},
        {"TCS", 0x0eb1b1bcu},
        {"SYM", 0xaad50889u},
        {" StepperPos", 0x1592a6bbu},
        {"TTANG1_DynamicFFX", 0xdb09ea4eu},
        {"Four score and seven years ago", 0x89deae7eu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCSI::CTraceChannel::computeId(c.name), c.id) << '"' << c.name << '"';
        EXPECT_EQ(referenceId(c.name), c.id) << '"' << c.name << '"';
    }
}

TEST(TraceChannel, constructionSetsLevelsAndId)
{
    TCSI::CTraceChannel channel("TestChannelA", TCSI::kError);
    EXPECT_STREQ(channel.getName(), "TestChannelA");
    EXPECT_EQ(channel.getDefaultLevel(), TCSI::kError);
    EXPECT_EQ(channel.getCurrentLevel(), TCSI::kError);
    EXPECT_EQ(channel.getDepth(), 0);
    EXPECT_EQ(channel.getId(), referenceId("TestChannelA"));
}

TEST(TraceChannel, levelTest_showsLevelsOneToTheCurrentLevel)
{
    TCSI::CTraceChannel channel("TestChannelLevels", TCSI::kWarning);
    struct Case {
        std::int32_t current;
        std::int32_t asked;
        bool shown;
    };
    const Case cases[] = {
        {3, 1, true},  {3, 2, true},  {3, 3, true}, {3, 4, false}, {3, 0, false},
        {0, 1, false}, {0, 0, false}, {4, 4, true}, {1, 2, false},
    };
    for (const auto& c : cases) {
        channel.setCurrentLevel(c.current);
        EXPECT_EQ(TCSI::isTraceLevelEnabled(channel, c.asked), c.shown) << c.current << " asks " << c.asked;
    }
}

TEST(TraceNames, levelAndKindNames)
{
    const std::pair<std::int32_t, const char*> levels[] = {
        {0, "Off"}, {1, "FatalError"}, {2, "Error"}, {3, "Warning"}, {4, "Info"}, {5, "Off"}, {7, "Off"}, {-1, "Off"},
    };
    for (const auto& [level, name] : levels) {
        EXPECT_STREQ(TCSI::traceLevelName(level), name) << level;
    }
    const std::pair<std::int32_t, const char*> kinds[] = {
        {1, "Default"}, {2, "In"},         {4, "Out"},       {8, "Processing"}, {16, "Master"},     {32, "Slave"},
        {64, "Manual"}, {128, "Hardware"}, {0, "Undefined"}, {3, "Undefined"},  {256, "Undefined"},
    };
    for (const auto& [kind, name] : kinds) {
        EXPECT_STREQ(TCSI::traceKindName(kind), name) << kind;
    }
}

// Every channel made here is removed again; module channel levels are reset.
class RegistryFixture : public ::testing::Test {
protected:
    void TearDown() override { TCSI::CTraceChannelRegistry::resetTraceLevels(); }

    // (id, name, level) triples of `writeTraceChannels`.
    struct Entry {
        std::uint32_t id;
        std::string name;
        std::uint32_t level;
    };
    static std::vector<Entry> listChannels()
    {
        std::vector<std::string> log;
        {
            frametest::CRecordingWriter writer(log);
            TCSI::CTraceChannelRegistry::writeTraceChannels(writer);
        }
        std::vector<Entry> entries;
        for (std::size_t i = 0; i + 2 < log.size(); i += 3) {
            entries.push_back({static_cast<std::uint32_t>(std::stoul(log[i].substr(6))), log[i + 1].substr(5),
                               static_cast<std::uint32_t>(std::stoul(log[i + 2].substr(6)))});
        }
        return entries;
    }
};

TEST_F(RegistryFixture, lookupsById_reachTheFirstRegisteredChannel)
{
    TCSI::CTraceChannel first("TestTwin", TCSI::kWarning);
    TCSI::CTraceChannel second("TestTwin", TCSI::kInfo);
    ASSERT_EQ(first.getId(), second.getId());

    TCSI::CTraceChannelRegistry::setTraceLevel(first.getId(), TCSI::kFatalError);
    EXPECT_EQ(first.getCurrentLevel(), TCSI::kFatalError);
    EXPECT_EQ(second.getCurrentLevel(), TCSI::kInfo);
    EXPECT_EQ(TCSI::CTraceChannelRegistry::findChannel(first.getId()), &first);
}

TEST_F(RegistryFixture, unknownId_yieldsQuestionMarksAndChangesNothing)
{
    TCSI::CTraceChannel channel("TestKnown", TCSI::kWarning);
    std::uint32_t unknown = channel.getId() + 1;
    while (TCSI::CTraceChannelRegistry::findChannel(unknown) != nullptr) {
        ++unknown;
    }
    EXPECT_STREQ(TCSI::CTraceChannelRegistry::getTraceChannelName(unknown), "???");
    EXPECT_STREQ(TCSI::CTraceChannelRegistry::getTraceChannelName(channel.getId()), "TestKnown");

    const auto before = listChannels();
    TCSI::CTraceChannelRegistry::setTraceLevel(unknown, TCSI::kInfo);
    const auto after = listChannels();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].level, after[i].level) << before[i].name;
    }
}

TEST_F(RegistryFixture, setAllAndReset_changeEveryChannel)
{
    TCSI::CTraceChannel channel("TestAll", TCSI::kError);
    TCSI::CTraceChannelRegistry::setAllTraceLevels(TCSI::kInfo);
    EXPECT_EQ(channel.getCurrentLevel(), TCSI::kInfo);
    EXPECT_EQ(TCSI::Channel::CMDI.getCurrentLevel(), TCSI::kInfo);
    for (const auto& entry : listChannels()) {
        EXPECT_EQ(entry.level, 4u) << entry.name;
    }

    TCSI::CTraceChannelRegistry::resetTraceLevels();
    EXPECT_EQ(channel.getCurrentLevel(), TCSI::kError);
    EXPECT_EQ(TCSI::Channel::CMDI.getCurrentLevel(), TCSI::kError);
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::kWarning);
}

TEST_F(RegistryFixture, channelsComeAndGoInRegistrationOrder)
{
    const std::uint32_t count = TCSI::CTraceChannelRegistry::getChannelCount();
    {
        TCSI::CTraceChannel a("TestOrderA", TCSI::kWarning);
        TCSI::CTraceChannel b("TestOrderB", TCSI::kInfo);
        b.setCurrentLevel(TCSI::kError);
        const auto entries = listChannels();
        ASSERT_EQ(entries.size(), count + 2u);
        EXPECT_EQ(entries[count].name, "TestOrderA");
        EXPECT_EQ(entries[count].id, a.getId());
        EXPECT_EQ(entries[count].level, 3u);
        EXPECT_EQ(entries[count + 1].name, "TestOrderB");
        EXPECT_EQ(entries[count + 1].level, 2u);  // the current level, not the default
    }
    EXPECT_EQ(TCSI::CTraceChannelRegistry::getChannelCount(), count);
}

TEST_F(RegistryFixture, moduleChannels_areRegisteredInTheirOrderWithTheirLevels)
{
    const std::vector<std::string> expected = {
        "ADX",          "ASL",    "CCV",         "CMDI",     "CSI",       "DSS",    "EBY",    "EBYI",     "EMMCmd",
        "EMMCmdCorvel", "ESP",    "EXM",         "EXMI",     "EXYCorvel", "FFYOM2", "FSACmd", "FSAWin32", "IOPI",
        "IOPMgr",       "LMS",    "MAC",         "MGC",      "MSB",       "MSBI",   "MSGI",   "MSSOM2",   "NPXOM2",
        "PAC",          "PARI",   "PDOOM2",      "PFE",      "PFRMorvu2", "PLA",    "SDD",    "SDDI",     "SDDWin32",
        "SERI",         "SWC",    "SWCI",        "SWC_Time", "SYM",       "SYMI",   "TCS",    "TTANG1",   "TWD",
        "UCSWin32",     "UEPExp", " StepperPos", "UHD",      "UICEby",    "UICI",   "UICM2",  "UICSew",   "UICSim",
        "UICSrc",       "UICStp", "UICUtil",     "UIF",      "UMS",       "UMSI",   "USC",    "USP",      "USP_Time",
        "USS",          "USSI",   "UUIWin32",    "VFM",
    };
    const auto entries = listChannels();
    // The module channels appear in this order (other channels may come between).
    std::size_t next = 0;
    for (const auto& entry : entries) {
        if (next < expected.size() && entry.name == expected[next]) {
            std::uint32_t level = 3;
            if (entry.name == "CMDI") {
                level = 2;
            } else if (entry.name == "MGC") {
                level = 4;
            } else if (entry.name == "PDOOM2") {
                level = 1;
            }
            EXPECT_EQ(entry.level, level) << entry.name;
            EXPECT_EQ(entry.id, referenceId(entry.name)) << entry.name;
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << "missing or out of order: " << (next < expected.size() ? expected[next] : "");
}

}  // namespace
