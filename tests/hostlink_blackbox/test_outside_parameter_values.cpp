// Parameter values from a host while the machine sews: every parameter a host can change gets the ends of its range and beyond, the 32-bit extremes, non-numbers and long texts over the parameter channel and the data exchange (and a set of them through scripts and injected messages); every request is answered, a refusal keeps the value, and sewing goes on.
#include "SwcSewingProgramTest.h"

#include "AdxFormat.h"
#include "PARI/CParamInfo.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb::sewing {
namespace {

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr int kAnswerLimitMs = 10000;
const std::string kRefusedStatus = "Status { Result \"false\" Message 6 }";
const std::string kTakenStatus = "Status { Result \"true\" Message 0 }";
const std::string kNoOwnerStatus = "Status { Result \"false\" Message 8 }";

struct SRange {
    double min;
    double max;
};

// The ranges the machine builds in for parameters whose owners keep none
// (docs/parameters.md, "Parameter ranges").
const std::map<std::int32_t, SRange>& builtInRanges()
{
    constexpr double kCounterMax = (1 << 28) - 1;
    static const std::map<std::int32_t, SRange> ranges = {
        {161, {-30, 30}},        {257, {-800, 800}},      {300, {0, 1}},           {468, {0, kCounterMax}},
        {471, {0, kCounterMax}}, {472, {0, kCounterMax}}, {473, {0, kCounterMax}}, {475, {0, kCounterMax}},
        {476, {0, kCounterMax}}, {477, {0, kCounterMax}}, {629, {-800, 800}},      {630, {-800, 800}},
        {632, {-800, 800}},
    };
    return ranges;
}

// The limits the owners' sets in the shipped data directory give
// ("<ID>n</ID><Min>a</Min><Max>b</Max>"; the running program keeps them in
// its object archive).
std::map<std::int32_t, SRange> storedRanges(const std::filesystem::path& dataDirectory)
{
    std::map<std::int32_t, SRange> ranges;
    const std::regex limited(R"(<ID>(\d+)</ID><Min>([^<]+)</Min><Max>([^<]+)</Max>)");
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") {
            continue;
        }
        const std::string text = testsupport::readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), limited), end; it != end; ++it) {
            ranges[std::stoi((*it)[1])] = {std::stod((*it)[2]), std::stod((*it)[3])};
        }
    }
    return ranges;
}

// A whole number as the parameter channel and the texts write it.
std::string whole(double value)
{
    return std::to_string(static_cast<long long>(value));
}

// One value for a parameter: as a 32-bit number for channel 1 (when it is
// one) and as text for the data exchange, with whether it must be refused.
struct SProbe {
    std::optional<std::int32_t> number;
    std::string text;
    bool refused;
};

class OutsideParameterValues : public SwcSewingProgramTest {
protected:
    // Few lines: a machine that sews slowly for minutes while every line is kept.
    std::string traceLevels() const override { return "SYM=4"; }
    std::vector<std::int32_t> notifiedIds() const override { return {kSpeed}; }
    std::vector<std::string> subscriptions() const override { return {"CMsgNPXMoveToPositionMm"}; }

    // The machine sews the zigzag slowly, without end.
    void startSewing()
    {
        ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
        ASSERT_TRUE(inject(seamMessage()));
        ASSERT_EQ(runFile("start.xml", setItem("StartStopUnitSensor", "0.1") + setItem("FootControlSensor", "0") +
                                           element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") +
                                           setItem("FootControlSensor", "0.8")),
                  "onCmdExecuterSuccessful");
        ASSERT_TRUE(expectSewing());
    }
    // Needle moves keep coming.
    bool expectSewing()
    {
        const std::size_t moves = forwardedOf("CMsgNPXMoveToPositionMm");
        return listenUntil([&] { return forwardedOf("CMsgNPXMoveToPositionMm") >= moves + 3; });
    }

    // The data exchange answers: its start notification may have gone by
    // unanswered while the host sewed, which leaves the service offline for
    // a while, so the first request is repeated until it is answered.
    void openDataExchange()
    {
        ASSERT_TRUE(m_host->awaitChannel(hostlink::kDataExchangeChannel, kAnnounceLimitMs));
        for (int attempt = 0; attempt < 10; ++attempt) {
            const std::optional<std::string> mode = adx(hostlink::adxRecord("GetMachineMode", ""), 3000);
            if (mode.has_value() && mode->rfind("Status", 0) != 0) {
                return;
            }
        }
        FAIL() << "the data exchange does not answer";
    }
    // Sends the channel-4 message with `body` and answers
    // the first reply that is not a notification; notifications are
    // acknowledged, messages of other channels kept.
    std::optional<std::string> adx(const std::string& body, int limitMs = kAnswerLimitMs)
    {
        if (!m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::frameAdx(body))) {
            return std::nullopt;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel != hostlink::kDataExchangeChannel) {
                keep(*message);
                continue;
            }
            const std::optional<hostlink::SAdxMessage> reply = hostlink::describeAdx(message->payload);
            if (!reply.has_value()) {
                return std::nullopt;
            }
            if (hostlink::isAdxNotification(reply->name)) {
                m_host->sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
                continue;
            }
            return reply->tree;
        }
        return std::nullopt;
    }
    std::optional<std::string> changeByAdx(std::int32_t id, const std::string& text)
    {
        return adx(hostlink::adxRecord("ChangeParameter",
                                       hostlink::adxIntRecord("Id", id) + hostlink::adxRecord("Value", text)));
    }
    // Channel 1 change; the first notification of `id` after it.
    std::optional<std::string> changeByChannel1(std::int32_t id, std::int32_t value)
    {
        const std::size_t before = m_texts[id].size();
        if (!m_host->sendMessage(1, hostlink::encodeLongs({3, id, value})) ||
            !awaitNotice(id, before, kAnswerLimitMs)) {
            return std::nullopt;
        }
        return m_texts[id][before];
    }
    // The value the host hears for `id` at once on listening; none without a value.
    std::optional<std::string> listenTo(std::int32_t id)
    {
        const std::size_t before = m_texts[id].size();
        if (!m_host->sendMessage(1, hostlink::encodeLongs({1, id})) || !awaitNotice(id, before, 2000)) {
            return std::nullopt;
        }
        return m_texts[id].back();
    }
    // What the host hears for `id` once it heard `expected`, or when the answer limit passed: the data exchange
    // answers a change once the request went to the owner, which tells the value it took a moment later.
    std::optional<std::string> heardOnceSettled(std::int32_t id, const std::string& expected)
    {
        std::optional<std::string> heard = listenTo(id);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerLimitMs);
        while (heard != expected && std::chrono::steady_clock::now() < end) {
            if (const std::size_t before = m_texts[id].size(); awaitNotice(id, before, 100)) {
                heard = m_texts[id].back();
            }
        }
        return heard;
    }
    // Reads the host's messages until a notification of `id` beyond the `before`-th came (true) or `limitMs`
    // passed: each message is looked at as it comes, so an answer costs only its round trip.
    bool awaitNotice(std::int32_t id, std::size_t before, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (m_texts[id].size() <= before) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(20)) {
                keep(*message);
            }
        }
        return true;
    }

    // The probes of a parameter of `type` whose known range is `range`.
    static std::vector<SProbe> probesOf(std::uint32_t type, const std::optional<SRange>& range)
    {
        std::vector<SProbe> probes;
        const auto outside = [&range](double value) {
            return range.has_value() && (value < range->min || value > range->max);
        };
        switch (type) {
        case PARI::kVarBool:
            for (const std::int32_t value : {-1, 2, kInt32Min, kInt32Max}) {
                probes.push_back({value, std::to_string(value), true});
            }
            probes.push_back({std::nullopt, "yes", true});
            break;
        case PARI::kVarLong:
            if (range.has_value() && range->min > kInt32Min) {
                probes.push_back({static_cast<std::int32_t>(range->min - 1), whole(range->min - 1), true});
            }
            if (range.has_value() && range->max < kInt32Max) {
                probes.push_back({static_cast<std::int32_t>(range->max + 1), whole(range->max + 1), true});
            }
            for (const std::int32_t value : {kInt32Min, kInt32Max}) {
                probes.push_back({value, std::to_string(value), outside(value)});
            }
            for (const char* text : {"12abc", "2147483648"}) {
                probes.push_back({std::nullopt, text, true});
            }
            break;
        case PARI::kVarFloat:
            if (range.has_value()) {
                probes.push_back(
                    {static_cast<std::int32_t>(std::floor(range->min) - 1), whole(std::floor(range->min) - 1), true});
                probes.push_back(
                    {static_cast<std::int32_t>(std::ceil(range->max) + 1), whole(std::ceil(range->max) + 1), true});
            }
            for (const std::int32_t value : {kInt32Min, kInt32Max}) {
                probes.push_back({value, std::to_string(value), outside(value)});
            }
            for (const char* text : {"nan", "-inf", "1e300", "12abc"}) {
                probes.push_back({std::nullopt, text, true});
            }
            break;
        case PARI::kVarString:
            probes.push_back({kInt32Max, std::string(65536, 'x'), true});
            probes.push_back({std::nullopt, std::string(1025, 'x'), true});
            break;
        default:
            probes.push_back({kInt32Min, "1", true});
            break;
        }
        return probes;
    }

    // Gives `id` every probe over channel 1 and the data exchange and checks
    // the answers; a value taken is set back to `original`.
    void probe(std::int32_t id, const std::optional<std::string>& original, const std::optional<SRange>& range)
    {
        const std::string name = std::string(PARI::CParamInfo::getName(id)) + " (" + std::to_string(id) + ")";
        for (const SProbe& probe : probesOf(PARI::CParamInfo::getType(id), range)) {
            // The protocol answers a refusal with the kept value: only an id with one can be asked.
            if (probe.number.has_value() && original.has_value()) {
                const std::optional<std::string> answer = changeByChannel1(id, *probe.number);
                ASSERT_TRUE(answer.has_value()) << name << " channel 1: " << *probe.number << " not answered";
                if (probe.refused) {
                    EXPECT_EQ(*answer, *original) << name << " channel 1: " << *probe.number << " taken";
                } else if (*answer != *original) {
                    setBack(id, *original);
                }
            }
            const std::optional<std::string> status = changeByAdx(id, probe.text);
            ASSERT_TRUE(status.has_value())
                << name << " data exchange: \"" << probe.text.substr(0, 20) << "\" not answered";
            if (probe.refused) {
                EXPECT_EQ(*status, kRefusedStatus) << name << " data exchange: \"" << probe.text.substr(0, 20) << "\"";
            } else if (*status == kTakenStatus) {
                // A value the test knows no range for: the owner's run-time limits decide.
                if (original.has_value()) {
                    setBack(id, *original);
                }
            } else {
                EXPECT_EQ(*status, kRefusedStatus) << name << " data exchange: \"" << probe.text.substr(0, 20) << "\"";
            }
        }
        if (original.has_value()) {
            EXPECT_EQ(heardOnceSettled(id, *original).value_or("none"), *original) << name << " did not keep its value";
        }
    }
    void setBack(std::int32_t id, const std::string& original)
    {
        EXPECT_EQ(changeByAdx(id, original).value_or("no answer"), kTakenStatus)
            << PARI::CParamInfo::getName(id) << " not set back to \"" << original << "\"";
    }

    // Injects `message` on channel 6 and answers the machine's answer
    // ("no answer" when none came); other channels' messages are kept.
    std::string injectAndAwait(const std::string& message)
    {
        if (!inject(message)) {
            return "not sent";
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> received = m_host->receiveMessage(100);
            if (!received.has_value()) {
                continue;
            }
            if (received->channel == 6) {
                const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(received->payload);
                return texts.has_value() && !texts->empty() ? texts->front() : received->payload;
            }
            keep(*received);
        }
        return "no answer";
    }

    // The machine's lines that must never come.
    void expectNoBreakdown()
    {
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad : {"Assertion failed", "Fatal Error", "MemoryPoolEmpty"}) {
                EXPECT_EQ(line.find(bad), std::string::npos) << line;
            }
        }
    }
};

// The values a new user tried first: the feed balance beyond its range and
// at the 32-bit end, the thread tension beyond its scale, a counter given
// no number.
TEST_F(OutsideParameterValues, whileSewing_theFirstValuesTried_areRefused_andSewingGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(startSewing());
    ASSERT_NO_FATAL_FAILURE(openDataExchange());

    const std::optional<std::string> balance = listenTo(161);
    ASSERT_TRUE(balance.has_value());
    for (const std::int32_t value : {-99999, 2147483647, -31, 31}) {
        EXPECT_EQ(changeByChannel1(161, value).value_or("no answer"), *balance) << value;
    }
    for (const std::int32_t value : {99999, -5}) {
        EXPECT_EQ(changeByAdx(300, std::to_string(value)).value_or("no answer"), kRefusedStatus) << value;
    }
    // Neither the counter nor the total change.
    const std::optional<std::string> sewn = listenTo(475);
    const std::optional<std::string> total = listenTo(474);
    for (const char* text : {"", "12abc"}) {
        EXPECT_EQ(changeByAdx(475, text).value_or("no answer"), kRefusedStatus) << text;
    }
    EXPECT_EQ(listenTo(475), sewn);
    EXPECT_EQ(listenTo(474), total);
    // One Error line a second for each door, with the count since the last.
    EXPECT_TRUE(
        m_link.run().waitForLine("PAC/Error/Default> Host parameter change refused: "
                                 "SEW_FEED_DOG_BALANCE_ADJUSTMENT (161): -99999 is outside -30..30"));
    EXPECT_TRUE(
        m_link.run().waitForLine("ADX/Error/Default> Host parameter change refused: "
                                 "VXK_THREAD_TENSION (300): 99999 is outside 0..1"));

    ASSERT_TRUE(expectSewing()) << "sewing stopped";
    expectNoBreakdown();
}

// Every parameter a host can change, a part of the key table at a time (each
// part starts the program and sews; the parts take about equally long).
struct SIdRange {
    std::int32_t first;
    std::int32_t last;
};

class OutsideParameterValuesById : public OutsideParameterValues, public ::testing::WithParamInterface<SIdRange> {};

TEST_P(OutsideParameterValuesById, whileSewing_everyValueIsAnswered_refusalsKeepTheValue_andSewingGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(startSewing());
    ASSERT_NO_FATAL_FAILURE(openDataExchange());

    // Which parameters a host can change: the data exchange answers 8 for an
    // id nobody owns, 6 for a value the owner's parameter cannot take.
    std::vector<std::int32_t> owned;
    for (std::int32_t id = GetParam().first; id <= GetParam().last; ++id) {
        if (!PARI::CParamInfo::isValidId(id)) {
            continue;
        }
        const std::uint32_t type = PARI::CParamInfo::getType(id);
        const std::string refusedText = type == PARI::kVarString ? std::string(65536, 'x') : "\x01";
        const std::optional<std::string> status = changeByAdx(id, refusedText);
        ASSERT_TRUE(status.has_value()) << id << " not answered";
        if (*status == kRefusedStatus) {
            owned.push_back(id);
        } else {
            EXPECT_EQ(*status, kNoOwnerStatus) << PARI::CParamInfo::getName(id);
        }
    }
    // Every range of the table holds at least ten parameters a host can change.
    EXPECT_GE(owned.size(), 10U);

    const std::map<std::int32_t, SRange> stored = storedRanges(VXK_SOURCE_DATA_DIR);
    for (const std::int32_t id : owned) {
        std::optional<SRange> range;
        if (const auto found = stored.find(id); found != stored.end()) {
            range = found->second;
        }
        if (const auto found = builtInRanges().find(id); found != builtInRanges().end()) {
            range = found->second;
        }
        ASSERT_NO_FATAL_FAILURE(probe(id, listenTo(id), range));
    }

    ASSERT_TRUE(expectSewing()) << "sewing stopped";
    expectNoBreakdown();
}

INSTANTIATE_TEST_SUITE_P(KeyTable, OutsideParameterValuesById,
                         ::testing::Values(SIdRange{1, 54}, SIdRange{55, 108}, SIdRange{109, 216}, SIdRange{217, 270},
                                           SIdRange{271, 324}, SIdRange{325, 432}, SIdRange{433, 540},
                                           SIdRange{541, 648}, SIdRange{649, PARI::kParamIdMax}),
                         [](const ::testing::TestParamInfo<SIdRange>& range) {
                             return "ids" + std::to_string(range.param.first) + "to" + std::to_string(range.param.last);
                         });

// Scripts and injected messages pass the same door: a change request or a
// broadcast beyond the range fails the script or is answered -1, and the
// parameter keeps its value.
TEST_F(OutsideParameterValues, whileSewing_scriptsAndInjectedMessagesBeyondTheRange_areRefused)
{
    ASSERT_NO_FATAL_FAILURE(startSewing());
    // A value beyond the range, with limits of its own inside it (a
    // broadcast carries limits; a request's are not used).
    struct SCase {
        std::int32_t id;
        int type;
        std::string value;
        std::string min;
        std::string max;
    };
    const std::string longText(2000, 'x');
    const std::vector<SCase> cases = {
        {161, 2, "-99999", "-30", "30"}, {161, 2, "2147483647", "-30", "30"}, {300, 3, "99999", "0", "1"},
        {300, 3, "-5", "0", "1"},        {300, 3, "nan", "0", "1"},           {475, 2, "-1", "0", "100"},
        {259, 4, longText, "a", "a"},
    };
    for (const SCase& c : cases) {
        const std::string name = PARI::CParamInfo::getName(c.id);
        const std::optional<std::string> before = listenTo(c.id);
        for (const char* command : {"CCmdPARChangeParameter", "CCmdPARParameterChanged"}) {
            const bool broadcast = std::string(command) == "CCmdPARParameterChanged";
            EXPECT_EQ(
                runFile("change.xml", element(command, "<ParamName>" + name + "</ParamName>" +
                                                           variant("ParamValue", c.type, c.value) +
                                                           (broadcast ? variant("ParamMinValue", c.type, c.min) +
                                                                            variant("ParamMaxValue", c.type, c.max)
                                                                      : std::string()))),
                "onCmdExecuterFailed")
                << command << " " << name << " " << c.value.substr(0, 20);
        }
        const auto injected = [&c](const std::string& tag, const std::string& value) {
            return "<" + tag + " TYPE=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(c.type) +
                   " </VARIANT_TYPE><VARIANT_VALUE>" + (c.type == 4 ? "\"" + value + "\"" : value + " ") +
                   "</VARIANT_VALUE></" + tag + ">";
        };
        for (const char* message : {"CMsgPARChangeParameter", "CMsgPARParameterChanged"}) {
            const std::string parameter = "<Parameter TYPE=\"Parameter\"><PARAM_ID>" + std::to_string(c.id) +
                                          " </PARAM_ID>" + injected("MIN_VALUE", c.min) + injected("VALUE", c.value) +
                                          injected("MAX_VALUE", c.max) + "</Parameter>";
            const std::string answer =
                injectAndAwait("<Message TYPE=\"" + std::string(message) + "\">" + parameter + "</Message>");
            EXPECT_NE(answer.find("MessageId>-1 <"), std::string::npos)
                << message << " " << name << " " << c.value.substr(0, 20) << ": " << answer;
        }
        EXPECT_EQ(listenTo(c.id), before) << name;
    }
    EXPECT_TRUE(
        m_link.run().waitForLine("PARI/Error/Default> Parameter message refused: "
                                 "SEW_FEED_DOG_BALANCE_ADJUSTMENT (161): -99999 is outside -30..30"));
    // Stitch data with coordinates that are no numbers is refused when read.
    for (const char* x : {"nan", "1e300"}) {
        const std::string answer = injectAndAwait(seamMessage({{"0", "0"}, {x, "1"}, {"0", "-1"}}));
        EXPECT_NE(answer.find("MessageId>-1 <"), std::string::npos) << x << ": " << answer;
    }
    EXPECT_TRUE(m_link.run().waitForLine("USP/Error/Default> Action refused: X"));

    ASSERT_TRUE(expectSewing()) << "sewing stopped";
    expectNoBreakdown();
}

// The parameters a host changes to act, not to set: the sewing controller
// takes them as the keys and selections of the machine (a pattern selected
// starts the seam again there, the reverse keys turn the feed, any change of
// a break at the end presses its key, the foot's recognition asks for a new
// foot). A host that echoes every value it heard
// would press them; the storm leaves them out.
bool isActionParameter(std::int32_t id)
{
    static const std::vector<std::int16_t> actions = [] {
        std::vector<std::int16_t> ids;
        for (const char* name :
             {"SEW_ELEMENT_PATTERN_INDEX", "SEW_MODE_IS_COMBINATION", "SEW_PERMANENT_REVERSE_Y",
              "SEW_PERMANENT_REVERSE_ITERATION", "SEW_TEMPORARY_REVERSE_Y", "SEW_BACK_STEPPING",
              "SEW_MULTI_PATTERN_MOVE", "SEW_SEGMENT_TEMPORARY_BREAK_AT_END", "SEW_PATTERN_TEMPORARY_BREAK_AT_END",
              "SEW_COMBINATION_TEMPORARY_BREAK_AT_END", "VXK_PRESSER_FOOT_RECOGNIZED"}) {
            ids.push_back(PARI::CParamInfo::getId(name));
        }
        return ids;
    }();
    return std::find(actions.begin(), actions.end(), id) != actions.end();
}

// A parameter storm while the machine sews, six times over: the host listens
// to every id and asks for every setting it heard at once, as it heard it
// (each owner answers with its broadcasts, a published set with all of its
// parameters), in one write; then it listens to them again. Every listen is
// answered with the parameter's value (an owner that takes a change without
// a new value need not broadcast), the machine sews on, and no queue or pool
// runs full.
TEST_F(OutsideParameterValues, whileSewing_aParameterStorm_isAnswered_andNoQueueRunsFull)
{
    ASSERT_NO_FATAL_FAILURE(startSewing());
    std::string listens;
    for (std::int32_t id = 0; id <= PARI::kParamIdMax; ++id) {
        listens += hostlink::encodeMessage(1, hostlink::encodeLongs({1, id}));
    }
    for (int storm = 0; storm < 6; ++storm) {
        m_texts.clear();
        ASSERT_TRUE(m_host->sendRawReading(listens)) << "storm " << storm;
        listen(2000);
        // The whole numbers (a channel-1 change carries one), each asked for as it is.
        const std::regex wholeNumber("-?[0-9]+");
        std::string changes;
        std::string listensAgain;
        std::vector<std::int32_t> asked;
        for (const auto& [id, texts] : m_texts) {
            if (!isActionParameter(id) && std::regex_match(texts.back(), wholeNumber)) {
                changes += hostlink::encodeMessage(1, hostlink::encodeLongs({3, id, std::stoi(texts.back())}));
                listensAgain += hostlink::encodeMessage(1, hostlink::encodeLongs({1, id}));
                asked.push_back(id);
            }
        }
        ASSERT_GE(asked.size(), 100U) << "storm " << storm << ": the host heard few values";
        m_values.clear();
        ASSERT_TRUE(m_host->sendRawReading(changes + listensAgain)) << "storm " << storm;
        const auto unanswered = [&] {
            std::string ids;
            for (const std::int32_t id : asked) {
                if (!m_values.contains(id)) {
                    ids += " " + std::to_string(id);
                }
            }
            return ids;
        };
        EXPECT_TRUE(listenUntil([&] { return unanswered().empty(); }))
            << "storm " << storm << ": of " << asked.size() << " ids unanswered:" << unanswered();
        ASSERT_TRUE(expectSewing()) << "storm " << storm << ": sewing stopped";
        for (const std::string& line : m_link.run().lines()) {
            for (const char* bad : {"/FatalError/", "is FULL", "MemoryPoolEmpty"}) {
                ASSERT_EQ(line.find(bad), std::string::npos) << "storm " << storm << ": " << line;
            }
        }
    }
    expectNoBreakdown();
}

}  // namespace
}  // namespace hostlinkbb::sewing
