// The machine embroiders, as a user works it: the module attached on the panel (the program restarted, or found while it
// runs), a design of two colours chosen and stitched out from the screen, the feed dog lowered and the pedal pressed on
// the panel. A host only watches: the hoop's positions, the stitching messages, the stitch index and the embroidery
// stitch counter.
#include "EmbroideryEditView.h"
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
constexpr const char* kDesign = "EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/Motifs/SQUARE.EXP";
using namespace embroidery;

// Panel places in the window's pixels: the feed dog, the pedal and the setup key.
constexpr int kFeedDogX = 1050;
constexpr int kFeedDogY = 700;
constexpr int kPedalX = 150;
constexpr int kPedalY = 650;
constexpr int kSetupKeyX = 860;
constexpr int kSetupKeyY = 300;
constexpr std::int32_t kStitchIndex = 557;         // EBY_STITCH_INDEX
constexpr std::int32_t kEmbroideryStitches = 476;  // VXK_STITCHES_TOTAL_EMBROIDERY
constexpr std::int32_t kPedalPosition = 141;       // SRC_FOOT_CONTROL_POSITION
// One step of the XY axes (20 steps a millimetre).
constexpr double kAxisResolutionMm = 0.05;
constexpr int kRunLimitMs = 90000;

// A point of the design, in tenths of a millimetre.
struct SPoint {
    std::int32_t x{0};
    std::int32_t y{0};
};

// The stitches of an ".exp" design by colour: each record is a pair of
// signed bytes (dx, dy); 0x80 leads a command: 0x01 a colour change, 0x02 and
// 0x04 a move without a stitch (its offset follows), 0x10 the end.
std::vector<std::vector<SPoint>> readExpLayers(const std::filesystem::path& path)
{
    const std::string bytes = testsupport::readFile(path);
    std::vector<std::vector<SPoint>> layers(1);
    SPoint at;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (first == 0x80 && second == 0x10) {
            break;
        }
        if (first == 0x80 && second == 0x01) {
            layers.emplace_back();
            i += 2;
            continue;
        }
        const bool jump = first == 0x80 && (second == 0x02 || second == 0x04);
        if (jump) {
            i += 2;
            if (i + 1 >= bytes.size()) {
                break;
            }
        }
        at.x += static_cast<signed char>(bytes[i]);
        at.y += static_cast<signed char>(bytes[i + 1]);
        if (!jump) {
            layers.back().push_back(at);
        }
    }
    return layers;
}

// The text inside the element `name` of a forwarded message, without the blanks after it.
std::optional<std::string> field(const std::string& message, const std::string& name)
{
    const std::size_t open = message.find("<" + name);
    const std::size_t begin = open == std::string::npos ? open : message.find('>', open);
    const std::size_t end = message.find("</" + name + ">");
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        return std::nullopt;
    }
    std::string text = message.substr(begin + 1, end - begin - 1);
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

// The value of a nullable coordinate ("<IsNull>", "<Value>") of a forwarded message.
std::optional<double> coordinate(const std::string& message, const std::string& name)
{
    const std::optional<std::string> text = field(message, name);
    const std::optional<std::string> isNull = text.has_value() ? field(*text, "IsNull") : std::nullopt;
    const std::optional<std::string> value = text.has_value() ? field(*text, "Value") : std::nullopt;
    if (!isNull.has_value() || *isNull != "0" || !value.has_value()) {
        return std::nullopt;
    }
    return std::stod(*value);
}

// Where an interrupted stitch-out stood and where it came back: the stitch index of the design's first stitch, the
// last the host heard before the machine ended, and the one the resumed stitch-out stood at.
struct SResume {
    std::int32_t firstIndex{0};
    std::int32_t reached{0};
    std::int32_t resumedAt{0};
};

class EmbroideryStitchOutProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICEby=4 UICM2=4 CMsgPFEItemValueChanged=4"); }
    void TearDown() override
    {
        m_host.reset();
        for (std::unique_ptr<CHostLinkRun>& later : m_later) {
            if (later->run().isRunning()) {
                later->run().sendSignal(SIGTERM);
                later->run().waitForExit(std::chrono::milliseconds(60000));
            }
            for (const std::string& line : later->run().lines()) {
                EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
                if (::testing::Test::HasFailure()) {
                    std::fprintf(stderr, "restarted: %s\n", line.c_str());
                }
            }
        }
        HostLinkProgramTest::TearDown();
    }
    // The run now: the first, or the last restart.
    CHostLinkRun& link() { return m_later.empty() ? m_link : *m_later.back(); }
    blackbox::CProgramRun& run() { return link().run(); }
    bool startProgram()
    {
        if (!link().start() || !run().waitForLine(kStartLine)) {
            return false;
        }
        m_host = link().connectHost();
        if (m_host == nullptr || !awaitChannels(*m_host, {1, 2, 5, 6, 85})) {
            return false;
        }
        // What arrives while a tap's or a picture's answer is awaited is not read: the design's place is the
        // first hoop status after the stitch-out key's answer, and the hoop's path what comes after.
        return true;
    }
    // The machine switched on again after the run ended: its data directory
    // and its settings (the panel's kept items live there); its host link gets a
    // port of its own.
    bool restart()
    {
        namespace fs = std::filesystem;
        m_host.reset();
        blackbox::CProgramRun& before = run();
        auto next = std::make_unique<CHostLinkRun>();
        std::error_code error;
        fs::remove_all(next->run().dataDirectory(), error);
        fs::copy(before.dataDirectory(), next->run().dataDirectory(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        fs::copy_file(before.settingsFile(), next->run().settingsFile(), fs::copy_options::overwrite_existing, error);
        if (error) {
            return false;
        }
        m_later.push_back(std::move(next));
        return startProgram();
    }
    bool stopProgram(int signalNumber)
    {
        m_host.reset();
        return run().sendSignal(signalNumber) && run().waitForExit(std::chrono::milliseconds(60000)).has_value();
    }
    bool tapWindow(int x, int y) { return HostLinkProgramTest::tapWindow(*m_host, x, y); }
    bool listenTo(std::int32_t id) { return m_host->sendMessage(1, hostlink::encodeLongs({1, id})); }
    // The picture of the whole window.
    std::optional<hostlink::SSnapshot> windowPicture()
    {
        if (!m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = m_host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs);
        std::string error;
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }
    // Keeps what the host heard: the values of channel 1 by id, the
    // forwarded messages of channel 5 in order.
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            m_forwarded.push_back(message.payload);
            return;
        }
        if (message.channel != 1) {
            return;
        }
        // One message may carry the notices of several ids.
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
        for (const std::string& text : texts.value_or(std::vector<std::string>{})) {
            std::int32_t id = 0;
            std::int32_t value = 0;
            if (std::sscanf(text.c_str(), "4 %d %d", &id, &value) == 2 &&
                !(id == kStitchIndex && isStartIndex(value))) {
                m_values[id].push_back(value);
            }
        }
    }
    // Reads the host's messages until `done` holds or the limit (stretched for a slowed program) passed.
    bool listenUntil(const std::function<bool()>& done, int limitMs = kRunLimitMs)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(limitMs));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50)) {
                keep(*message);
            }
        }
        return true;
    }
    // The stop reasons announced so far, in order.
    std::vector<std::string> stopReasons() const
    {
        std::vector<std::string> reasons;
        for (const std::string& message : m_forwarded) {
            if (message.find("CMsgEBYStitchingStopped") != std::string::npos) {
                reasons.push_back(field(message, "StopReason").value_or("?"));
            }
        }
        return reasons;
    }
    std::size_t countOf(const std::string& className) const
    {
        return static_cast<std::size_t>(
            std::count_if(m_forwarded.begin(), m_forwarded.end(),
                          [&](const std::string& m) { return m.find(className) != std::string::npos; }));
    }
    // The hoop's positions in millimetres from the move reports that carry
    // both axes, in order, a position repeated at once kept once.
    std::vector<std::pair<double, double>> hoopPositions() const
    {
        std::vector<std::pair<double, double>> positions;
        for (const std::string& message : m_forwarded) {
            if (message.find("CMsgEXYMoveStateChanged") == std::string::npos) {
                continue;
            }
            const std::optional<double> x = coordinate(message, "PositionX");
            const std::optional<double> y = coordinate(message, "PositionY");
            if (!x.has_value() || !y.has_value()) {
                continue;
            }
            const std::pair<double, double> at{*x, *y};
            if (positions.empty() || positions.back() != at) {
                positions.push_back(at);
            }
        }
        return positions;
    }
    // How many lines of the run now contain `text`.
    std::size_t lineCount(const std::string& text)
    {
        const std::vector<std::string> lines = run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    bool awaitLineCount(const std::string& text, std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        for (;;) {
            if (lineCount(text) >= count) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Where the module said the hoop stands (the last hoop status), in tenths of a millimetre.
    std::optional<SPoint> lastHoopAt() const
    {
        for (auto message = m_forwarded.rbegin(); message != m_forwarded.rend(); ++message) {
            if (message->find("CMsgEBYHoopStatus") == std::string::npos) {
                continue;
            }
            const std::optional<std::string> x = field(*message, "PosInHoopX");
            const std::optional<std::string> y = field(*message, "PosInHoopY");
            if (x.has_value() && y.has_value()) {
                return SPoint{std::stoi(*x), std::stoi(*y)};
            }
        }
        return std::nullopt;
    }
    // Whether the module said the hoop stands still (the last hoop status's "MovingStatus" 0).
    bool hoopAtRest() const
    {
        for (auto message = m_forwarded.rbegin(); message != m_forwarded.rend(); ++message) {
            if (message->find("CMsgEBYHoopStatus") != std::string::npos) {
                return lastHoopAt().has_value() && field(*message, "MovingStatus") == "0";
            }
        }
        return false;
    }
    // The hoop the module said it stands in (the last hoop status's "HoopType"), 0 before any.
    int lastHoopType() const
    {
        for (auto message = m_forwarded.rbegin(); message != m_forwarded.rend(); ++message) {
            if (message->find("CMsgEBYHoopStatus") != std::string::npos) {
                return std::atoi(field(*message, "HoopType").value_or("0").c_str());
            }
        }
        return 0;
    }
    std::int32_t lastValue(std::int32_t id) const
    {
        const auto found = m_values.find(id);
        return found == m_values.end() || found->second.empty() ? -1 : found->second.back();
    }

    // The module attached on the panel, the program restarted, the square (or the design of the "Motifs" tile
    // `tile`, counted from 0 after the folder's four folders) chosen and the stitch-out's stopped view shown; the host
    // hears the hoop, the stitching messages, 557 and 476 from then on. Fails the test otherwise.
    void openStitchOut(int tile = 0)
    {
        ASSERT_TRUE(startProgram());
        ASSERT_TRUE(tapWindow(kHoopCardX, kHoopCardY));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_TRUE(stopProgram(SIGTERM));
        ASSERT_TRUE(restart());
        ASSERT_TRUE(listenToStitching());
        // The user's work begins with the Embroidery key: what the machine writes as it takes the tap counts.
        m_working = run().lines().size();
        ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
        ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 0"));
        ASSERT_TRUE(putOnHoop(run(), *m_host, kHoopCardX, kHoopCardY, kMedorHoopX, kMedorHoopY, 2));

        CMachineScreen screen(*m_host);
        ASSERT_NO_FATAL_FAILURE(chooseMotif(screen, tile));
        ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 6"));
        // The stitch-out key: the hoop is detected, the stopped view shows with the hoop at the design's first
        // stitch.
        ASSERT_TRUE(screen.tap(kStitchOutX, kStitchOutY));
        awaitStoppedView();
    }
    // The stitch-out's stopped view, the hoop at the design's first stitch: what the host heard is kept from then on.
    void awaitStoppedView()
    {
        ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 7"));
        // The first hoop status may still tell the hoop moving from where it stood to the design's first stitch.
        ASSERT_TRUE(listenUntil([this] { return lastValue(kEmbroideryStitches) >= 0 && hoopAtRest(); }));
        m_countedBefore = lastValue(kEmbroideryStitches);
        m_designStart = *lastHoopAt();
        m_designHoop = lastHoopType();
        m_forwarded.clear();
        m_values[kStitchIndex].clear();
    }
    // From here on, what arrives while a tap's or a picture's answer is awaited is kept for the listening, for a test
    // that counts the hoop's positions, the stitch indexes or the counter across its taps: the pedal's tap may be
    // answered after the first stitch was reported, the module switch's after the stitch the hoop stood on. Before
    // the first stitch, the stitch-out tells the index of the place the hoop stands at as its stitching starts (more
    // than once), which is no stitch: with no stitch index heard yet, that index is not counted.
    void keepWhatComesDuringTaps()
    {
        m_host->keepMessagesOf(1);
        m_host->keepMessagesOf(5);
        m_startIndex.reset();
        m_awaitingStartIndex = m_values[kStitchIndex].empty();
    }
    // Whether `value` of the stitch index is the index told as the stitching starts (see `keepWhatComesDuringTaps`).
    bool isStartIndex(std::int32_t value)
    {
        if (!m_awaitingStartIndex) {
            return false;
        }
        if (!m_startIndex.has_value() || *m_startIndex == value) {
            m_startIndex = value;
            return true;
        }
        m_awaitingStartIndex = false;
        return false;
    }
    bool listenToStitching()
    {
        for (const char* name :
             {"CMsgEXYMoveStateChanged", "CMsgEBYStitchingStopped", "CMsgEBYStitchingStarted", "CMsgEBYHoopStatus"}) {
            if (!subscribe(*m_host, name)) {
                return false;
            }
        }
        if (!listenTo(kStitchIndex) || !listenTo(kEmbroideryStitches) || !listenTo(kPedalPosition)) {
            return false;
        }
        // The machine tells the embroidery stitch counter at once; the other channels' messages meanwhile are
        // dropped, as a tap's answer drops them (the counter comes again only at a stop or a minute later).
        m_values[kEmbroideryStitches].clear();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (m_values[kEmbroideryStitches].empty() && std::chrono::steady_clock::now() < end) {
            if (const std::optional<std::string> payload = m_host->receiveMessageOn(1, kReplyLimitMs)) {
                keep(hostlink::SMessage{1, *payload});
            }
        }
        return !m_values[kEmbroideryStitches].empty();
    }
    // The stopped view shown a second time, for the next colour, and the hoop at that colour's first stitch
    // `first` (the design placed at `designStart`).
    ::testing::AssertionResult awaitColourChangeView(const SPoint& designStart, const SPoint& first)
    {
        if (!awaitLineCount("CUICEbyControl: mode 7", 2)) {
            return ::testing::AssertionFailure() << "no stopped view for the next colour";
        }
        const bool there = listenUntil(
            [&] {
                const std::optional<SPoint> at = lastHoopAt();
                return at.has_value() && at->x == designStart.x + first.x && at->y == designStart.y + first.y;
            },
            10000);
        if (!there) {
            return ::testing::AssertionFailure()
                   << "hoop at " << lastHoopAt().value_or(SPoint{}).x << ", " << lastHoopAt().value_or(SPoint{}).y;
        }
        return ::testing::AssertionSuccess();
    }
    // Nothing went wrong while the user worked, and the design's stream was
    // read whole, as the machine wrote it for the stitch-out.
    void expectNoErrorLine()
    {
        const std::vector<std::string> lines = run().lines();
        for (std::size_t i = m_working; i < lines.size(); ++i) {
            // The step motors' time computation checks its own budget of a few milliseconds: a program slowed by a
            // sanitizer (a scaled run) misses it and says so, with the time it answered unaffected.
            if (blackbox::timeScale() > 1 &&
                lines[i].find("EXYCorvel/Error/Default> getMovingTime: ") != std::string::npos) {
                continue;
            }
            EXPECT_EQ(lines[i].find("/Error/"), std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].find("UEPExp/Warning/"), std::string::npos) << lines[i];
        }
    }

    // The tree lister's answer in the run now, its lines without their trace prefix; the host's other messages
    // that come meanwhile are kept.
    std::vector<std::string> listedTree()
    {
        const std::size_t before = run().lines().size();
        const auto other = [this](const hostlink::SMessage& message) { keep(message); };
        if (runFileIn(run(), *m_host, "list.xml", "<Element v=\"CCmdUICListTree\"></Element>", other) !=
                "onCmdExecuterSuccessful" ||
            runFileIn(run(), *m_host, "end.xml",
                      "<Element v=\"CCmdUICInspectLook\"><Name>endOfTheListing</Name></Element>", other)
                .empty() ||
            !run().waitForLine("no look named endOfTheListing")) {
            return {};
        }
        std::vector<std::string> listed;
        const std::vector<std::string> lines = run().lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            const std::size_t at = lines[i].find("UICM2/Info/");
            const std::size_t text = at == std::string::npos ? at : lines[i].find("> ", at);
            if (text != std::string::npos) {
                listed.push_back(lines[i].substr(text + 2));
            }
        }
        return listed;
    }

    void interruptAndFinish(int signalNumber, SResume& resume);

    std::vector<std::unique_ptr<CHostLinkRun>> m_later;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_forwarded;
    std::map<std::int32_t, std::vector<std::int32_t>> m_values;
    std::size_t m_working{0};
    std::int32_t m_countedBefore{0};
    SPoint m_designStart;
    int m_designHoop{0};
    bool m_awaitingStartIndex{false};
    std::optional<std::int32_t> m_startIndex;
};

TEST_F(EmbroideryStitchOutProgram, thePedalStitchesTheDesign_stopsAtTheColourChange_andStartAgainFinishesIt)
{
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    ASSERT_GE(layers[1].size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const std::int32_t countedBefore = m_countedBefore;
    const SPoint designStart = m_designStart;

    // Embroidery starts only with the feed dog down; the pedal pressed stitches the first colour.
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    EXPECT_EQ(stopReasons(), std::vector<std::string>{"0"});
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 8", std::chrono::seconds(0)));
    // The colour change: the stopped view again, for the next thread, with the hoop moved to its first stitch.
    ASSERT_TRUE(awaitColourChangeView(designStart, layers[1][0]));
    const std::vector<std::pair<double, double>> firstColour = hoopPositions();
    const std::vector<std::int32_t> firstIndexes = m_values[kStitchIndex];

    // Released and pressed again: the second colour, to the end of the design and its view.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    EXPECT_EQ(stopReasons(), (std::vector<std::string>{"0", "1"}));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(10)));
    EXPECT_EQ(countOf("CMsgEBYStitchingStarted"), 2U);

    // The hoop went from stitch to stitch of the design, in order, within one step of the axes (millimetres, Y
    // the other way round): the first colour's stitches, the second colour's first stitch (where it stood for
    // the thread change), then the rest of the second colour's.
    std::vector<SPoint> expected = layers[0];
    expected.insert(expected.end(), layers[1].begin(), layers[1].end());
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    ASSERT_EQ(firstColour.size(), layers[0].size() + 1);
    ASSERT_EQ(positions.size(), expected.size());
    const double originX = positions[0].first - layers[0][0].x / 10.0;
    const double originY = positions[0].second + layers[0][0].y / 10.0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].first, originX + expected[i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - expected[i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    // "EBY_STITCH_INDEX" rose one by one to the first colour's end and again to the design's end.
    ASSERT_GE(firstIndexes.size(), layers[0].size());
    for (std::size_t i = 1; i < layers[0].size(); ++i) {
        EXPECT_EQ(firstIndexes[i], firstIndexes[i - 1] + 1) << ::testing::PrintToString(firstIndexes);
    }
    const std::vector<std::int32_t>& indexes = m_values[kStitchIndex];
    ASSERT_GE(indexes.size(), layers[1].size());
    for (std::size_t i = indexes.size() - layers[1].size() + 2; i < indexes.size(); ++i) {
        EXPECT_EQ(indexes[i], indexes[i - 1] + 1) << ::testing::PrintToString(indexes);
    }
    // One stitch a turn of the shaft: the embroidery counter counts the design's start and its stitches. It is
    // published at each stop, the first colour's count among them, which may still be on its way.
    const auto designStitches = static_cast<std::int32_t>(1 + layers[0].size() + layers[1].size());
    listenUntil([&] { return lastValue(kEmbroideryStitches) - countedBefore >= designStitches; }, 10000);
    EXPECT_EQ(lastValue(kEmbroideryStitches) - countedBefore, designStitches);
    expectNoErrorLine();
}

// Started without the module, the machine says so at the stitch-out key; the module then attached on the panel (its
// card shown) is found without a restart: the same key detects the hoop put on, and the pedal stitches the design.
TEST_F(EmbroideryStitchOutProgram, theModuleAttachedAfterAStartWithoutIt_isFound_andThePedalStitchesTheDesign)
{
    // The embroidery component's lines too: it says when it has found the module.
    run().writeTraceLevels("SYM=4 UICEby=4 UICM2=4 EBY=4 CMsgPFEItemValueChanged=4");
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(listenToStitching());
    ASSERT_EQ(awaitMode(*m_host, "Sewing"), "onCmdExecuterSuccessful");
    m_working = run().lines().size();
    ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 0"));
    CMachineScreen screen(*m_host);
    ASSERT_NO_FATAL_FAILURE(chooseMotif(screen, 0));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 6"));

    // No module: the message in red over the edit view, which comes back after a while.
    ASSERT_TRUE(screen.tap(kStitchOutX, kStitchOutY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 9"));
    EXPECT_TRUE(awaitNoModuleMessage(screen)) << "no message that the module is missing";
    ASSERT_TRUE(awaitLineCount("CUICEbyControl: mode 6", 2));
    EXPECT_FALSE(run().waitForLine("CUICEbyControl: mode 10", std::chrono::seconds(0)));

    // The module attached and the hoop "Medor" put on, on the panel; the same key now detects it.
    ASSERT_TRUE(putOnHoop(run(), *m_host, kHoopCardX, kHoopCardY, kMedorHoopX, kMedorHoopY, 2));
    ASSERT_TRUE(run().waitForLine("Embroidery module attached: embroideryscripts.zip is loaded"));
    ASSERT_TRUE(screen.tap(kStitchOutX, kStitchOutY));
    awaitStoppedView();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const std::vector<std::string> lines = run().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("CUICEbyControl: mode 9") != line.npos; }),
              1);

    // The feed dog down and the pedal pressed: the first colour is stitched, stitch by stitch, to its stop.
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    EXPECT_EQ(stopReasons(), std::vector<std::string>{"0"});
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    // Each stitch of the first colour, then the second colour's first stitch for the thread change.
    ASSERT_EQ(positions.size(), layers[0].size() + 1);
    const double originX = positions[0].first - layers[0][0].x / 10.0;
    const double originY = positions[0].second + layers[0][0].y / 10.0;
    for (std::size_t i = 0; i < layers[0].size(); ++i) {
        EXPECT_NEAR(positions[i].first, originX + layers[0][i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - layers[0][i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    listenUntil([&] { return lastValue(kEmbroideryStitches) - m_countedBefore >= std::ssize(layers[0]); }, 10000);
    EXPECT_GE(lastValue(kEmbroideryStitches) - m_countedBefore, std::ssize(layers[0]));
    expectNoErrorLine();
}

// The panel's fabric area while the design is stitched: the hoop in use, as its description gives it, fitted into
// the area, the first colour's stitches drawn in white thread where the design puts them in the hoop, the second colour's places
// still bare fabric; at the design's end every stitch of both colours is drawn.
namespace fabricview {

constexpr std::uint32_t kThread = 0xFFFFFF;
constexpr std::uint32_t kRim = 0xD5DBE1;

struct SPixel {
    int x;
    int y;
};

// The fabric area (385, 530, 116 x 190) holds the whole hoop: its middle at the area's middle pixel (442, 624), as
// many pixels a tenth of a millimetre as fit the area less 6 pixels for the rim on each side, y upwards.
struct SHoopFrame {
    int width{0};
    int height{0};
    double scale{0.0};

    // The size of the hoop `hoopId` from its description in the shipped data; no size when it has none.
    explicit SHoopFrame(int hoopId)
    {
        const std::string text = testsupport::readFile(std::string(VXK_SOURCE_DATA_DIR) + "/hoops.zip/HoopData" +
                                                       std::to_string(hoopId) + ".xml");
        std::smatch size;
        if (std::regex_search(text, size, std::regex("<Size><X>([0-9]+)</X><Y>([0-9]+)</Y></Size>"))) {
            width = std::stoi(size[1]);
            height = std::stoi(size[2]);
            scale = std::min(104.0 / width, 178.0 / height);
        }
    }
    SPixel pixelOf(const SPoint& inHoop) const
    {
        return SPixel{static_cast<int>(std::lround(442 + (inHoop.x - width / 2.0) * scale)),
                      static_cast<int>(std::lround(624 + (height / 2.0 - inHoop.y) * scale))};
    }
};

std::uint32_t colourAt(const hostlink::SSnapshot& shot, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * shot.width + static_cast<std::size_t>(x)) * 4;
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at])) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16);
}

// Thread within a pixel of `at` (the thread's lines are one pixel wide).
bool threadNear(const hostlink::SSnapshot& shot, const SPixel& at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (colourAt(shot, at.x + dx, at.y + dy) == kThread) {
                return true;
            }
        }
    }
    return false;
}

// The thread's pixels in the fabric area, but for the clear button's cross in its upper right corner.
std::size_t threadPixels(const hostlink::SSnapshot& shot)
{
    std::size_t count = 0;
    for (int y = 530; y < 720; ++y) {
        for (int x = 385; x < 501; ++x) {
            const bool cross = x >= 470 && y < 562;
            count += !cross && colourAt(shot, x, y) == kThread ? 1 : 0;
        }
    }
    return count;
}

}  // namespace fabricview

TEST_F(EmbroideryStitchOutProgram, theFabricAreaShowsTheHoop_andTheDesignAsItIsStitched)
{
    using namespace fabricview;
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    const SHoopFrame hoop(m_designHoop);
    ASSERT_GT(hoop.scale, 0.0) << "no description of the hoop " << m_designHoop;
    const auto pixelInHoop = [&](const SPoint& p) {
        return hoop.pixelOf(SPoint{m_designStart.x + p.x, m_designStart.y + p.y});
    };
    // Every stitch of `layer` shows thread, but under the needle's mark (9 pixels round the place the hoop stands).
    const auto expectStitched = [&](const hostlink::SSnapshot& shot, const std::vector<SPoint>& layer) {
        const std::optional<SPoint> needle = lastHoopAt();
        ASSERT_TRUE(needle.has_value());
        const SPixel mark = hoop.pixelOf(*needle);
        for (const SPoint& p : layer) {
            const SPixel at = pixelInHoop(p);
            if (std::abs(at.x - mark.x) > 5 || std::abs(at.y - mark.y) > 5) {
                EXPECT_TRUE(threadNear(shot, at)) << "no thread at " << at.x << ", " << at.y;
            }
        }
    };

    // Before the first stitch: the hoop's rim (its lower edge and its sides) round bare fabric. The panel draws
    // the hoop a frame or so after the module told where it stands: pictures are taken until the rim shows.
    const std::vector<SPoint> edges{SPoint{hoop.width / 2, 0}, SPoint{0, hoop.height / 2},
                                    SPoint{hoop.width, hoop.height / 2}};
    const auto rimShown = [&](const hostlink::SSnapshot& picture) {
        return std::all_of(edges.begin(), edges.end(), [&](const SPoint& edge) {
            return colourAt(picture, hoop.pixelOf(edge).x, hoop.pixelOf(edge).y) == kRim;
        });
    };
    std::optional<hostlink::SSnapshot> shot;
    const auto drawn = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
    do {
        shot = windowPicture();
        ASSERT_TRUE(shot.has_value());
        ASSERT_GE(shot->width, 1124);
    } while (!rimShown(*shot) && std::chrono::steady_clock::now() < drawn);
    for (const SPoint& edge : edges) {
        EXPECT_EQ(colourAt(*shot, hoop.pixelOf(edge).x, hoop.pixelOf(edge).y), kRim) << edge.x << ", " << edge.y;
    }
    EXPECT_EQ(threadPixels(*shot), 0U);

    // The first colour stitched: its stitches in thread.
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    ASSERT_TRUE(awaitColourChangeView(m_designStart, layers[1][0]));
    shot = windowPicture();
    ASSERT_TRUE(shot.has_value());
    expectStitched(*shot, layers[0]);
    const std::size_t firstColour = threadPixels(*shot);
    EXPECT_GT(firstColour, 0U);

    // The second colour to the design's end: every stitch of both drawn, and more thread than before.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(10)));
    shot = windowPicture();
    ASSERT_TRUE(shot.has_value());
    expectStitched(*shot, layers[0]);
    expectStitched(*shot, layers[1]);
    EXPECT_GT(threadPixels(*shot), firstColour);
    expectNoErrorLine();
}

// The screen while the machine embroiders the heart (its first colour, of some 1600 stitches, lasts over a minute at
// full speed): the stitch-out view draws the design in the hoop, the colour being sewn in its red thread and the next
// colour, still to come, in grey (200, 200, 200), with the needle's black marker; not an empty view.
TEST_F(EmbroideryStitchOutProgram, whileTheMachineEmbroiders_theViewShowsTheDesign_theColourBeingSewn_andTheNeedle)
{
    constexpr int kHeartTile = 1;
    openStitchOut(kHeartTile);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 8"));

    // The design view (64, 46, 362 x 170) but for the endurance-test key on it (326, 49, 95 x 36).
    struct SCounts {
        int thread{0};
        int dimmed{0};
        int black{0};
    };
    const auto countIn = [](const hostlink::SSnapshot& shot) {
        SCounts counts;
        for (int y = 46; y < 46 + 170; ++y) {
            for (int x = 64; x < 64 + 362; ++x) {
                if (x >= 326 && x < 326 + 95 && y >= 49 && y < 49 + 36) {
                    continue;
                }
                const std::uint32_t rgb = CMachineScreen::pixel(shot, x, y);
                const int r = static_cast<int>(rgb >> 16);
                const int g = static_cast<int>((rgb >> 8) & 0xFF);
                const int b = static_cast<int>(rgb & 0xFF);
                counts.thread += r >= 120 && r > 2 * g && r > 2 * b ? 1 : 0;
                counts.dimmed += rgb == 0xC8C8C8 ? 1 : 0;
                counts.black += rgb == 0 ? 1 : 0;
            }
        }
        return counts;
    };
    // The view is drawn once the stitching has started; a picture is taken until it shows the design.
    SCounts counts;
    const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<hostlink::SSnapshot> shot = windowPicture();
        ASSERT_TRUE(shot.has_value());
        counts = countIn(*shot);
        if (counts.thread > 1000 && counts.dimmed > 100 && counts.black > 20) {
            break;
        }
    }
    EXPECT_GT(counts.thread, 1000);
    EXPECT_GT(counts.dimmed, 100);
    EXPECT_GT(counts.black, 20);
    // Those pictures were of the running machine: its view is still the stitch-out's.
    const std::vector<std::string> lines = run().lines();
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.find("CUICEbyControl: mode") != std::string::npos;
    });
    ASSERT_NE(last, lines.rend());
    EXPECT_NE(last->find("CUICEbyControl: mode 8"), std::string::npos) << *last;
    // The pedal released: the machine stops in the colour, on the stopped view.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    EXPECT_TRUE(awaitLineCount("CUICEbyControl: mode 7", 2));
    expectNoErrorLine();
}

// The Setup key pressed on the panel the first moment the window takes a tap after a start with the module
// attached: the press is not lost while the machine settles into Embroidery; it takes the machine to Setup, and no
// request is refused on the way.
TEST_F(EmbroideryStitchOutProgram, theSetupKeyPressedAtOnceAfterAStartInEmbroidery_takesTheMachineToSetup)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(tapWindow(kHoopCardX, kHoopCardY));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(stopProgram(SIGTERM));
    ASSERT_TRUE(restart());
    for (const char* name : {"CMsgMACSystemModeChanged", "CMsgMACRequestedSystemModeNotSet"}) {
        ASSERT_TRUE(subscribe(*m_host, name));
    }
    const auto announced = [this](const char* className, const std::string& runMode) {
        return std::any_of(m_forwarded.begin(), m_forwarded.end(), [&](const std::string& message) {
            return message.find(className) != std::string::npos && field(message, "RunMode") == runMode;
        });
    };
    ASSERT_TRUE(run().waitForLine("Entering Embroidery", std::chrono::seconds(0)));
    ASSERT_TRUE(tapWindow(kSetupKeyX, kSetupKeyY));
    EXPECT_TRUE(listenUntil([&] { return announced("CMsgMACSystemModeChanged", "3"); }, 30000))
        << "refused: " << announced("CMsgMACRequestedSystemModeNotSet", "3");
    EXPECT_TRUE(run().waitForLine("Entering Setup::Home", std::chrono::seconds(10)));
    EXPECT_FALSE(announced("CMsgMACRequestedSystemModeNotSet", "3"));
    for (const std::string& line : run().lines()) {
        EXPECT_EQ(line.find("is not possible while a mode-change is in progress"), std::string::npos) << line;
    }
}

// The colour change as the user sees it: the first colour sewn, the stopped view shows again for the next thread, the
// canvas with the second layer in its thread and the needle at its first stitch, the stop-layer row on the second
// layer with that layer's thread ("Studio" 1003, a red too dark for bright text, a normal stitch layer) in its colour,
// where before the start it stood on the first layer's navy 1010.
TEST_F(EmbroideryStitchOutProgram, theColourChangeView_showsTheNextLayersThreadInItsStopLayerRow)
{
    // A point of the row's background, which is the thread's colour, and the threads of the square's two layers in
    // the shipped chart.
    constexpr int kRowX = 280;
    constexpr int kRowY = 250;
    constexpr std::uint32_t kNavy = 0x14286E;      // 1010: 20, 40, 110
    constexpr std::uint32_t kPoppyRed = 0xDC1E28;  // 1003: 220, 30, 40
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    CMachineScreen screen(*m_host);
    // The row's colour shown, once the view has come to rest (or how it last stood).
    const auto rowShows = [&screen](std::uint32_t colour) {
        std::uint32_t shown = 0;
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        do {
            const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
            shown = shot.has_value() ? CMachineScreen::pixel(*shot, kRowX, kRowY) : 0;
            if (shown == colour) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        return shown;
    };
    EXPECT_EQ(rowShows(kNavy), kNavy);

    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    EXPECT_EQ(stopReasons(), std::vector<std::string>{"0"});
    ASSERT_TRUE(awaitColourChangeView(m_designStart, layers[1][0]));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_colour_change.png"));
    EXPECT_EQ(rowShows(kPoppyRed), kPoppyRed);
    // (Before the listing, whose end is the error line of a look asked for that does not exist.)
    expectNoErrorLine();

    // The row's models: the stop layers' selector, the selected layer's text not the bright one, the row's layer a
    // normal stitch layer (type 0, the type deck's first card).
    const std::vector<std::string> lines = listedTree();
    ASSERT_FALSE(lines.empty());
    const auto bound = [&lines](const std::string& widget, const std::string& model) -> std::string {
        for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
            if (lines[at].find(widget) != std::string::npos &&
                lines[at + 1].find("binds model UICEby::CUICEbyCombinedDesign::" + model + " ") != std::string::npos) {
                return lines[at + 1];
            }
        }
        return "";
    };
    EXPECT_NE(bound("CUIFList (62,219,298,44)", "CModelStopLayerSelector"), "");
    const std::string bright = bound("CUIFCardDeck (0,0,198,36)", "CModelBrightColor");
    EXPECT_NE(bright.find(" shows 0"), std::string::npos) << bright;
    const std::string type = bound("CUIFCardDeck (50,4,33,35)", "CModelColor");
    EXPECT_NE(type.find(" shows 0"), std::string::npos) << type;
}

// The pedal released and pressed again at once after a colour stop, before the stopped view for the next thread
// shows: the next colour begins at its first stitch, as when the user waits for the view, and no stitch is made
// at the first colour's last place.
TEST_F(EmbroideryStitchOutProgram, thePedalPressedAtOnceAfterAColourStop_goesOnFromTheNextColoursFirstStitch)
{
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const std::int32_t countedBefore = m_countedBefore;

    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    // Released: the machine reads the pedal five times a second, so the press follows as soon as it read the pedal
    // at rest (a release shorter than that goes unseen, as on the machine itself).
    m_values[kPedalPosition].clear();
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kPedalPosition) == 0; }, 10000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    EXPECT_EQ(stopReasons(), (std::vector<std::string>{"0", "1"}));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(10)));

    // The hoop went from stitch to stitch of the design, in order, and stood at the second colour's first stitch
    // before its run began.
    std::vector<SPoint> expected = layers[0];
    expected.insert(expected.end(), layers[1].begin(), layers[1].end());
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    ASSERT_EQ(positions.size(), expected.size());
    const double originX = positions[0].first - layers[0][0].x / 10.0;
    const double originY = positions[0].second + layers[0][0].y / 10.0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].first, originX + expected[i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - expected[i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    // A stitch a turn: the design's start and its stitches.
    const auto designStitches = static_cast<std::int32_t>(1 + layers[0].size() + layers[1].size());
    listenUntil([&] { return lastValue(kEmbroideryStitches) - countedBefore >= designStitches; }, 10000);
    EXPECT_EQ(lastValue(kEmbroideryStitches) - countedBefore, designStitches);
    expectNoErrorLine();
}

// A machine ended by `signalNumber` while it stitches its first colour, at a stitch past the first ten and well
// before the colour's end (chosen anew by each run's seed), comes back at its next start with the design in the
// hoop and the stitch-out at the stitch the EEPROM kept; the pedal finishes it from there as a run that was never
// interrupted: the colour stop with the hoop at the next colour's first stitch, the pedal again, the end.
void EmbroideryStitchOutProgram::interruptAndFinish(int signalNumber, SResume& resume)
{
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const SPoint designStart = m_designStart;
    // The signal goes right after the host heard the 12th to 15th or the 22nd to 25th stitch: the machine is a few
    // stitches on, and not at one of the tens the EEPROM keeps while it stitches.
    const auto seed = static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed());
    const std::size_t stopAt = 11 + seed % 4 + 10 * (seed / 4 % 2);
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([&] { return m_values[kStitchIndex].size() > stopAt; }));
    // The first colour's first stitch has the index the module gave it.
    resume.firstIndex = m_values[kStitchIndex].front();
    const std::vector<std::pair<double, double>> before = hoopPositions();
    ASSERT_FALSE(before.empty());
    const double originX = before[0].first - layers[0][0].x / 10.0;
    const double originY = before[0].second + layers[0][0].y / 10.0;
    // Ended; what the machine had sent before it ended is still read.
    ASSERT_TRUE(run().sendSignal(signalNumber));
    ASSERT_TRUE(run().waitForExit(std::chrono::milliseconds(60000)).has_value());
    while (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200)) {
        keep(*message);
    }
    resume.reached = m_values[kStitchIndex].back();
    // Its end went without an Error line.
    expectNoErrorLine();

    ASSERT_TRUE(restart());
    ASSERT_TRUE(listenToStitching());
    m_forwarded.clear();
    m_values.clear();
    m_working = run().lines().size();
    ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
    // The stitch-out is back by itself, the stitch index at the stitch kept and the hoop there.
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 7", std::chrono::seconds(20)));
    const std::int32_t firstIndex = resume.firstIndex;
    const auto atKeptStitch = [&] {
        const std::int32_t index = lastValue(kStitchIndex);
        const std::optional<SPoint> at = lastHoopAt();
        if (!at.has_value() || index < firstIndex ||
            index - firstIndex >= static_cast<std::int32_t>(layers[0].size())) {
            return false;
        }
        const SPoint& stitch = layers[0][static_cast<std::size_t>(index - firstIndex)];
        return at->x == designStart.x + stitch.x && at->y == designStart.y + stitch.y;
    };
    ASSERT_TRUE(listenUntil(atKeptStitch, 10000))
        << "stitch index " << lastValue(kStitchIndex) << ", hoop at " << lastHoopAt().value_or(SPoint{}).x << ", "
        << lastHoopAt().value_or(SPoint{}).y;
    resume.resumedAt = lastValue(kStitchIndex);
    const std::size_t from = static_cast<std::size_t>(resume.resumedAt - firstIndex);
    m_forwarded.clear();
    keepWhatComesDuringTaps();

    // The hoop card looked at, the feed dog lowered again (it is up after a start); the pedal, a colour stop
    // with the hoop moved to the next colour's first stitch, the pedal again.
    ASSERT_TRUE(tapWindow(kHoopCardX, kHoopCardY));
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    ASSERT_TRUE(awaitColourChangeView(designStart, layers[1][0]));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    EXPECT_EQ(stopReasons(), (std::vector<std::string>{"0", "1"}));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(10)));

    // The hoop went on from the kept stitch (made again in place) as an uninterrupted run does from there.
    std::vector<SPoint> expected(layers[0].begin() + static_cast<std::ptrdiff_t>(from) + 1, layers[0].end());
    expected.insert(expected.end(), layers[1].begin(), layers[1].end());
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    ASSERT_EQ(positions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].first, originX + expected[i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - expected[i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    expectNoErrorLine();
}

// The EEPROM keeps the tenth stitch of every ten while the machine stitches: the stitch-out comes back at one of
// the last kept before the machine ended (the host hears the stitches and the EEPROM is written on threads of
// their own, so either may be a little behind).
void expectResumedAtAKeptStitch(const SResume& resume)
{
    EXPECT_EQ((resume.resumedAt - resume.firstIndex) % 10, 9) << resume.resumedAt;
    EXPECT_LE(resume.resumedAt, resume.reached + 10);
    EXPECT_GT(resume.resumedAt, resume.reached - 20);
}

TEST_F(EmbroideryStitchOutProgram, aKillWhileStitching_resumesAtTheKeptStitch_andFinishesAsAnUninterruptedRun)
{
    SResume resume;
    ASSERT_NO_FATAL_FAILURE(interruptAndFinish(SIGKILL, resume));
    expectResumedAtAKeptStitch(resume);
}

// Switched off in order (SIGTERM) while it stitches, the machine ends its stitch loop on the way down, keeps the stitch
// it reached, whichever of ten it is, and comes back there; its end and the rest of the design go without an Error
// line.
TEST_F(EmbroideryStitchOutProgram, aShutDownWhileStitching_resumesAtTheStitchReached_andFinishesAsAnUninterruptedRun)
{
    SResume resume;
    ASSERT_NO_FATAL_FAILURE(interruptAndFinish(SIGTERM, resume));
    EXPECT_EQ(resume.resumedAt, resume.reached) << "first stitch " << resume.firstIndex;
}

// The user stops the stitch-out in the middle of a colour by the pedal: the machine stops at the stitch it reached
// with the user's stop, shows the stopped view, and the pedal goes on from there to the colour stop and, pressed
// again, to the end; the hoop goes through the design's stitches as in a run that was never stopped.
TEST_F(EmbroideryStitchOutProgram, thePedalReleasedInAColour_stopsThere_andThePedalGoesOnFromTheStitchReached)
{
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const std::int32_t countedBefore = m_countedBefore;
    const SPoint designStart = m_designStart;
    const std::size_t stopAt = 5 + static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed()) % 20;

    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([&] { return m_values[kStitchIndex].size() > stopAt; }));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }));
    EXPECT_EQ(stopReasons(), std::vector<std::string>{"3"});
    // The stopped view again, the hoop where the stitch-out stopped, within the first colour.
    ASSERT_TRUE(awaitLineCount("CUICEbyControl: mode 7", 2));
    const std::int32_t firstIndex = m_values[kStitchIndex].front();
    listenUntil([] { return false; }, 1000);
    const std::int32_t stoppedAt = lastValue(kStitchIndex);
    ASSERT_GE(stoppedAt, firstIndex);
    ASSERT_LT(static_cast<std::size_t>(stoppedAt - firstIndex) + 1, layers[0].size());
    const SPoint& stitch = layers[0][static_cast<std::size_t>(stoppedAt - firstIndex)];
    const std::optional<SPoint> at = lastHoopAt();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->x, designStart.x + stitch.x);
    EXPECT_EQ(at->y, designStart.y + stitch.y);

    // The pedal again: the rest of the colour, its stop; once more: the second colour to the end.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    ASSERT_TRUE(awaitColourChangeView(designStart, layers[1][0]));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 3; }));
    EXPECT_EQ(stopReasons(), (std::vector<std::string>{"3", "0", "1"}));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 15", std::chrono::seconds(10)));

    std::vector<SPoint> expected = layers[0];
    expected.insert(expected.end(), layers[1].begin(), layers[1].end());
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    EXPECT_EQ(positions.size(), expected.size()) << "stopped at " << stoppedAt - firstIndex;
    const double originX = positions[0].first - layers[0][0].x / 10.0;
    const double originY = positions[0].second + layers[0][0].y / 10.0;
    for (std::size_t i = 0; i < std::min(expected.size(), positions.size()); ++i) {
        EXPECT_NEAR(positions[i].first, originX + expected[i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - expected[i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    // The design's start and each of its stitches, and one more: the start after the stop makes the stitch it
    // stopped at again, in its hole.
    const auto designStitches = static_cast<std::int32_t>(2 + layers[0].size() + layers[1].size());
    listenUntil([&] { return lastValue(kEmbroideryStitches) - countedBefore >= designStitches; }, 10000);
    EXPECT_EQ(lastValue(kEmbroideryStitches) - countedBefore, designStitches);
    expectNoErrorLine();
}

// The module taken off on the panel while the machine embroiders: the shaft stops at once and no stitch is sewn any
// more, though the pedal stays pressed; the screen says that no module is attached. Put back, the stopped view shows
// again, and the pedal released and pressed goes on from the stitch reached: the hoop goes through the colour's
// stitches in order, none left out, to the colour's end.
TEST_F(EmbroideryStitchOutProgram, theModuleTakenOffWhileItEmbroiders_stopsTheStitches_andOnceBackThePedalGoesOn)
{
    const std::vector<std::vector<SPoint>> layers = readExpLayers(m_link.run().dataDirectory() / kDesign);
    ASSERT_EQ(layers.size(), 2U);
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    keepWhatComesDuringTaps();
    const SPoint designStart = m_designStart;
    const std::size_t offAt = 5 + static_cast<std::size_t>(::testing::UnitTest::GetInstance()->random_seed()) % 20;
    ASSERT_LT(offAt + 10, layers[0].size());

    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([&] { return m_values[kStitchIndex].size() > offAt; }));
    const std::size_t stoppedViews = lineCount("CUICEbyControl: mode 7");
    ASSERT_TRUE(tapWindow(kModuleSwitchX, kModuleSwitchY));
    ASSERT_TRUE(listenUntil([this] { return !stopReasons().empty(); }, 10000));
    EXPECT_EQ(stopReasons(), std::vector<std::string>{"3"});
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 9", std::chrono::seconds(10)));
    EXPECT_TRUE(awaitNoModuleMessage(screen)) << "no message that the module is missing";

    // Nothing more is sewn: the hoop stands, the stitch index and the embroidery counter (published at the stop)
    // stay.
    listenUntil([] { return false; }, 2000);
    const std::size_t moves = hoopPositions().size();
    const std::int32_t reached = lastValue(kStitchIndex);
    const std::int32_t counted = lastValue(kEmbroideryStitches);
    listenUntil([] { return false; }, 2000);
    EXPECT_EQ(hoopPositions().size(), moves);
    EXPECT_EQ(lastValue(kStitchIndex), reached);
    EXPECT_EQ(lastValue(kEmbroideryStitches), counted);
    EXPECT_EQ(countOf("CMsgEBYStitchingStarted"), 1U);
    const std::int32_t firstIndex = m_values[kStitchIndex].front();
    ASSERT_GE(reached, firstIndex);
    ASSERT_LT(static_cast<std::size_t>(reached - firstIndex) + 1, layers[0].size());

    // Put back: the stopped view (once the message has gone, at once or after its time); the pedal released and
    // pressed again sews the rest of the colour.
    ASSERT_TRUE(tapWindow(kModuleSwitchX, kModuleSwitchY));
    ASSERT_TRUE(awaitLineCount("CUICEbyControl: mode 7", stoppedViews + 1));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(listenUntil([this] { return stopReasons().size() >= 2; }));
    EXPECT_EQ(stopReasons(), (std::vector<std::string>{"3", "0"}));
    ASSERT_TRUE(awaitColourChangeView(designStart, layers[1][0]));
    const std::vector<std::pair<double, double>> positions = hoopPositions();
    ASSERT_EQ(positions.size(), layers[0].size() + 1) << "stopped at " << reached - firstIndex;
    const double originX = positions[0].first - layers[0][0].x / 10.0;
    const double originY = positions[0].second + layers[0][0].y / 10.0;
    for (std::size_t i = 0; i < layers[0].size(); ++i) {
        EXPECT_NEAR(positions[i].first, originX + layers[0][i].x / 10.0, kAxisResolutionMm) << "stitch " << i;
        EXPECT_NEAR(positions[i].second, originY - layers[0][i].y / 10.0, kAxisResolutionMm) << "stitch " << i;
    }
    // "EBY_STITCH_INDEX" went on from the stitch reached.
    const std::vector<std::int32_t>& indexes = m_values[kStitchIndex];
    const auto resumed = std::find_if(indexes.begin(), indexes.end(), [&](std::int32_t i) { return i > reached; });
    ASSERT_NE(resumed, indexes.end());
    EXPECT_EQ(*resumed, reached + 1) << ::testing::PrintToString(indexes);
    // The stop in the needle's top window, over the shaft's zero mark, measured the way left in the window wherever
    // the shaft stood in it.
    for (const std::string& line : run().lines()) {
        EXPECT_EQ(line.find("distance calculation wrong"), std::string::npos) << line;
    }
}

// A machine killed while it stitches and switched on again: with the stitch-out back by itself, the panel's feed-dog
// button lowers and raises the feed dog at its owner at once, before any other card of the panel (the hoops) was
// looked at.
TEST_F(EmbroideryStitchOutProgram, afterAResume_theFeedDogButtonSetsTheFeedDog)
{
    constexpr std::int32_t kFeedDogIsUp = 55;  // VXK_FEED_DOG_IS_UP
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    // Killed well past the first stitches the EEPROM keeps (every tenth, written on a thread of its own).
    ASSERT_TRUE(listenUntil([this] { return m_values[kStitchIndex].size() > 30; }));
    ASSERT_TRUE(run().sendSignal(SIGKILL));
    ASSERT_TRUE(run().waitForExit(std::chrono::milliseconds(60000)).has_value());

    ASSERT_TRUE(restart());
    ASSERT_TRUE(listenToStitching());
    ASSERT_TRUE(listenTo(kFeedDogIsUp));
    m_values.clear();
    m_working = run().lines().size();
    ASSERT_TRUE(tapWindow(kEmbroideryKeyX, kEmbroideryKeyY));
    ASSERT_TRUE(run().waitForLine("CUICEbyControl: mode 7", std::chrono::seconds(20)));

    // The feed dog is up after a start (the host hears that only when it was raised after the host listened):
    // the button lowers it, and raises it again.
    for (const std::int32_t expected : {0, 1}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
        EXPECT_TRUE(listenUntil([&] { return lastValue(kFeedDogIsUp) == expected; }, 10000))
            << "55 is " << ::testing::PrintToString(m_values[kFeedDogIsUp]);
    }
    expectNoErrorLine();
}

// The stitch-out opened with the feed dog up (as after every start): the pedal is refused and the machine asks for
// the feed dog lowered, but it cannot lower it itself, as the user does that with the lever. So the feed dog stays up
// (55 stays 1) and the panel's feed-dog button goes on showing it up. Lowered with the button, 55 follows, and the
// pedal pressed again stitches.
TEST_F(EmbroideryStitchOutProgram, withTheFeedDogUp_thePedalWaits_andTheFeedDogStaysUpUntilItsButtonLowersIt)
{
    constexpr std::int32_t kFeedDogIsUp = 55;  // VXK_FEED_DOG_IS_UP
    openStitchOut();
    ASSERT_FALSE(HasFatalFailure());
    // Subscribing ends with a refused message of its own: the lines from then on are the user's.
    const std::size_t refused = lineCount("Refused injected message");
    ASSERT_TRUE(subscribe(*m_host, "CMsgCCVConditionItemViolated"));
    ASSERT_TRUE(awaitLineCount("Refused injected message", refused + 1));
    m_working = run().lines().size();
    ASSERT_TRUE(listenTo(kFeedDogIsUp));
    // The feed-dog button inside its deck (1000, 680, 100, 40 on the panel), as the window shows it.
    const auto button = [this]() -> std::optional<std::string> {
        const std::optional<hostlink::SSnapshot> picture = windowPicture();
        if (!picture.has_value() || picture->width < 1100 || picture->height < 720) {
            return std::nullopt;
        }
        std::string pixels;
        for (std::size_t y = 682; y < 718; ++y) {
            pixels += picture->pixels.substr((y * picture->width + 1002) * 4, 96 * 4);
        }
        return pixels;
    };
    const std::optional<std::string> up = button();
    ASSERT_TRUE(up.has_value());

    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    const auto askedToLower = [this] {
        return std::any_of(m_forwarded.begin(), m_forwarded.end(), [](const std::string& message) {
            return message.find("CMsgCCVConditionItemViolated") != std::string::npos &&
                   message.find("FeedDogLowered") != std::string::npos;
        });
    };
    ASSERT_TRUE(listenUntil(askedToLower, 10000)) << "the machine did not ask for the feed dog lowered";
    // Longer than the machine ever took to answer the request (well under a second).
    listenUntil([] { return false; }, 2000);
    EXPECT_EQ(m_values[kFeedDogIsUp], std::vector<std::int32_t>{}) << "the feed dog moved without its lever";
    EXPECT_EQ(countOf("CMsgEBYStitchingStarted"), 0U);
    EXPECT_EQ(button(), up) << "the panel's feed-dog button no longer shows the feed dog up";

    // The pedal released, the feed dog lowered with its button, the pedal pressed again: the design is stitched.
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    ASSERT_TRUE(tapWindow(kFeedDogX, kFeedDogY));
    EXPECT_TRUE(listenUntil([&] { return lastValue(kFeedDogIsUp) == 0; }, 10000))
        << "55 is " << ::testing::PrintToString(m_values[kFeedDogIsUp]);
    EXPECT_NE(button(), up) << "the panel's feed-dog button still shows the feed dog up";
    ASSERT_TRUE(tapWindow(kPedalX, kPedalY));
    EXPECT_TRUE(listenUntil([this] { return m_values[kStitchIndex].size() > 5; }))
        << "stitch indexes " << ::testing::PrintToString(m_values[kStitchIndex]);
    EXPECT_EQ(countOf("CMsgEBYStitchingStarted"), 1U);
    expectNoErrorLine();
}

}  // namespace
}  // namespace hostlinkbb
