// The first seconds of a stitch-out, as a user works it on the shipped machine: the module attached from the start,
// the hoop "Medor" put on at the panel, the heart of the "Motifs" folder opened and its stitch-out shown. What the
// screen says is read from the tree lister's lines (the texts of the time panels' models); what the machine does
// from the host's stitch index.
#include "EmbroideryEditView.h"
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// The heart: the "Motifs" folder's second design (its tile 1), one thread colour change.
constexpr int kHeartTile = 1;
constexpr const char* kHeart = "EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/Motifs/HEART.EXP";
constexpr int kFeedDogX = 1050;
constexpr int kFeedDogY = 700;
constexpr int kPedalX = 150;
constexpr int kPedalY = 650;
constexpr std::int32_t kStitchIndex = 557;  // EBY_STITCH_INDEX
using namespace embroidery;

// The stitches of an ".exp" design: records of two signed bytes; 0x80 leads a command (0x02 and 0x04 a move, whose
// offset follows, 0x01 a colour change, 0x10 the end).
std::size_t expStitchCount(const std::filesystem::path& path)
{
    const std::string bytes = testsupport::readFile(path);
    std::size_t stitches = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        if (static_cast<unsigned char>(bytes[at]) != 0x80) {
            ++stitches;
            continue;
        }
        const auto command = static_cast<unsigned char>(bytes[at + 1]);
        if (command == 0x02 || command == 0x04) {
            at += 2;
        }
    }
    return stitches;
}

class EmbroideryStitchOutFirstSeconds : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        attachModule();
        m_link.run().writeTraceLevels("SYM=4 UICEby=4 UICM2=4 CMsgPFEItemValueChanged=4");
    }
    void startProgram()
    {
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    }
    // With the program started: the hoop "Medor" put on at the panel and the heart in the edit view.
    void openHeart(CMachineScreen& screen)
    {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kStitchIndex})));
        ASSERT_TRUE(tapWindow(*m_host, kEmbroideryKeyX, kEmbroideryKeyY));
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
        ASSERT_TRUE(putOnHoop(m_link.run(), *m_host, kHoopCardX, kHoopCardY, kMedorHoopX, kMedorHoopY, 2));
        ASSERT_NO_FATAL_FAILURE(chooseMotif(screen, kHeartTile));
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    }
    // The text that the panels bound to the model `model` (its class with its namespaces) show now, from the tree
    // lister's lines; "" when no widget binds it or it gives no text.
    std::string shownText(const std::string& model)
    {
        const std::size_t before = m_link.run().lines().size();
        const auto keep = [this](const hostlink::SMessage& message) { heard(message); };
        EXPECT_EQ(runFile(*m_host, "list.xml", "<Element v=\"CCmdUICListTree\"></Element>", keep),
                  "onCmdExecuterSuccessful");
        runFile(*m_host, "end.xml", "<Element v=\"CCmdUICInspectLook\"><Name>endOfTheListing</Name></Element>", keep);
        EXPECT_TRUE(m_link.run().waitForLine("no look named endOfTheListing"));
        const std::vector<std::string> lines = m_link.run().lines();
        const std::string binding = "binds model " + model + " ";
        const std::string text = " text \"";
        for (std::size_t at = before; at < lines.size(); ++at) {
            const std::size_t bound = lines[at].find(binding);
            const std::size_t shown = bound == std::string::npos ? bound : lines[at].find(text, bound);
            if (shown != std::string::npos) {
                const std::size_t from = shown + text.size();
                return lines[at].substr(from, lines[at].rfind('"') - from);
            }
        }
        return "";
    }
    // The text of `model` once it gives whole minutes ("%d min."), or how it last stood after 10 s.
    std::string awaitMinutes(const std::string& model)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
        std::string text = shownText(model);
        int minutes = 0;
        while (std::sscanf(text.c_str(), "%d min.", &minutes) != 1 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            text = shownText(model);
        }
        return text;
    }
    // The stitch index the host heard last (parameter 557), -1 before any.
    void heard(const hostlink::SMessage& message)
    {
        if (message.channel != 1) {
            return;
        }
        for (const std::string& text : hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
            std::int32_t id = 0;
            std::int32_t value = 0;
            if (std::sscanf(text.c_str(), "4 %d %d", &id, &value) == 2 && id == kStitchIndex) {
                m_stitchIndexes.push_back(value);
            }
        }
    }
    // Reads what the host hears until it heard `count` stitch indexes, 20 s at most (stretched for a slowed
    // program); whether it did.
    bool hearStitchIndexes(std::size_t count)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(20));
        while (m_stitchIndexes.size() < count && std::chrono::steady_clock::now() < end) {
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50)) {
                heard(*message);
            }
        }
        return m_stitchIndexes.size() >= count;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::int32_t> m_stitchIndexes;
};

// The edit view says how long the heart takes at the set embroidery speed (its stitches, 580 a minute); the
// stitch-out's views say how long is left from the moment they show, before a stitch is sewn: the time that the
// machine estimated for the design, the one the running view then goes on with.
TEST_F(EmbroideryStitchOutFirstSeconds, theStitchOutShowsTheTimeLeft_fromTheMomentItOpens)
{
    const std::size_t stitches = expStitchCount(m_link.run().dataDirectory() / kHeart);
    ASSERT_GE(stitches, 1160U);
    std::optional<CMachineScreen> screen;
    ASSERT_NO_FATAL_FAILURE(startProgram());
    screen.emplace(*m_host);
    ASSERT_NO_FATAL_FAILURE(openHeart(*screen));
    EXPECT_EQ(shownText("UICEby::CUICEbyCombinedDesign::CModelStitchingTime"),
              std::to_string(stitches / 580) + " min.");

    ASSERT_TRUE(screen->tap(kStitchOutX, kStitchOutY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 7"));
    // The hoop goes to the design's first stitch as the view shows; then the time left shows.
    const std::string total = awaitMinutes("UICEby::CUICEbyControl::CModelTotalRemainingStitchingTime");
    const std::string layer = shownText("UICEby::CUICEbyControl::CModelLayerRemainingStitchingTime");
    int totalMinutes = 0;
    int layerMinutes = 0;
    ASSERT_EQ(std::sscanf(total.c_str(), "%d min.", &totalMinutes), 1) << total;
    ASSERT_EQ(std::sscanf(layer.c_str(), "%d min.", &layerMinutes), 1) << layer;
    // The whole design takes longer than its first colour, and no less than the edit view's figure, which leaves
    // out the colour change and the speed slider.
    EXPECT_GT(totalMinutes, layerMinutes);
    EXPECT_GE(totalMinutes, static_cast<int>(stitches / 580));

    // Stitching: the running view goes on from the same figure (a few stitches take less than a minute off).
    ASSERT_TRUE(tapWindow(*m_host, kFeedDogX, kFeedDogY));
    ASSERT_TRUE(tapWindow(*m_host, kPedalX, kPedalY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 8", std::chrono::seconds(20)));
    const std::size_t atStart = m_stitchIndexes.size();
    ASSERT_TRUE(hearStitchIndexes(atStart + 6));
    const std::string running = shownText("UICEby::CUICEbyControl::CModelTotalRemainingStitchingTime");
    int runningMinutes = 0;
    ASSERT_EQ(std::sscanf(running.c_str(), "%d min.", &runningMinutes), 1) << running;
    EXPECT_LE(runningMinutes, totalMinutes);
    EXPECT_GE(runningMinutes, totalMinutes - 1);
}

}  // namespace
}  // namespace hostlinkbb
