// The embroidery window in the running program, the embroidery module attached: entering embroidery builds the window's tree once (listed by the tree lister), shows it instead of the stand-in, and sewing and back shows it again, without an error or an assertion; the machine's designs show their previews; a finger drags the loaded design as one undo step; a design is stitched out from the screen and resumed after a restart.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";
// The view deck's line in the tree lister's answer.
constexpr const char* kViewDeck =
    "CUIFCardDeck (0,0,480,272) look styleNormalFrameFlat name - help - value 0 0x8000 id 0 "
    "style 0x0000 deck mode 1 cards 31";
constexpr const char* kAreaDeck = "deck mode 2 cards 2";
// The design the machine comes with, in the user designs' "Motifs" folder.
constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";

// The edit view's canvas below its undo and redo keys and above its zoom key
// and texts; the undo and the redo key.
constexpr CMachineScreen::SBox kCanvas{66, 54, 326, 222};
constexpr CMachineScreen::SBox kUndoKey{56, 3, 108, 53};
constexpr CMachineScreen::SBox kRedoKey{108, 2, 160, 54};
// Where the drag begins: on the canvas, in the hoop below the design.
constexpr int kDragX = 200;
constexpr int kDragY = 190;

class EmbroideryWindowProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4 UICM2=4 UICEby=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }
    // Changes to `mode` and waits until it is the current one.
    std::string changeMode(const std::string& mode) { return changeRunMode(*m_host, mode); }
    // How many lines of the tree lister's answer, asked now, hold `text`.
    // The window thread writes the answer after the command has ended: the
    // lines are counted once the first one came and the rest had time.
    std::ptrdiff_t listedLinesWith(const std::string& text)
    {
        const std::size_t before = m_link.run().lines().size();
        EXPECT_EQ(runFile(*m_host, "list.xml", "<Element v=\"CCmdUICListTree\"></Element>"), "onCmdExecuterSuccessful");
        auto count = [&] {
            const std::vector<std::string> lines = m_link.run().lines();
            return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())),
                                 lines.end(), [&](const std::string& line) {
                                     return line.find("UICM2/Info/") != std::string::npos &&
                                            line.find(text) != std::string::npos;
                                 });
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return count();
    }
    // The lines of the tree lister's whole answer, asked now: a look asked
    // for right after it answers behind it, with one error line.
    std::vector<std::string> listedTree()
    {
        const std::size_t before = m_link.run().lines().size();
        EXPECT_EQ(runFile(*m_host, "list.xml", "<Element v=\"CCmdUICListTree\"></Element>"), "onCmdExecuterSuccessful");
        runFile(*m_host, "end.xml", "<Element v=\"CCmdUICInspectLook\"><Name>endOfTheListing</Name></Element>");
        EXPECT_TRUE(m_link.run().waitForLine("no look named endOfTheListing"));
        std::vector<std::string> lines = m_link.run().lines();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())));
        std::erase_if(lines, [](const std::string& line) { return line.find("UICM2/Info/") == std::string::npos; });
        return lines;
    }
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            return line.find("/FatalError/") != std::string::npos ||
                   line.find("Assertion failed") != std::string::npos || line.find("Memory Pool") != std::string::npos;
        });
        return found;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryWindowProgram, enteringEmbroidery_buildsTheWindowOnce_andShowsItAgainAfterSewing)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 85});
    ASSERT_NE(m_host, nullptr);

    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    CMachineScreen screen(*m_host);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    EXPECT_EQ(listedLinesWith(kViewDeck), 1);
    EXPECT_GE(listedLinesWith(kAreaDeck), 1);

    ASSERT_EQ(changeMode("Sewing"), "onCmdExecuterSuccessful");
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));
    // Built once: the second entry only redraws it.
    EXPECT_EQ(listedLinesWith(kViewDeck), 1);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// A widget of the embroidery window and the class of the model it binds.
struct SBinding {
    const char* what;
    const char* widget;
    const char* model;
};
// The views' widgets that show or change the area's state, each with the
// model its view binds: the design choice, the stitch-out stopped view, the
// edit view, the outline check, the bounding box, the thread colours, the
// foot card and the status side panel.
constexpr SBinding kBindings[] = {
    {"the design choice's search key", "CUIFActionButton (391,3,39,39) look ebyStyle072",
     "UICUtil::CUIStorageDeviceCatalog::CModelHasEntries"},
    {"the design choice's free-space bar", "CUIFBarGraph (0,0,93,31) look ebyStyle163",
     "UICUtil::CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage"},
    {"the design choice's parent-folder key", "CUIFValueButton (94,3,93,38) look styleNormalSelectedFlat",
     "UICUtil::CUIStorageDeviceCatalog::CGoToParentFolderModel"},
    {"the machine's designs", "CUIFActionButton (0,0,55,37) look ebyStyle161",
     "UICUtil::CUIStorageDeviceCatalog::CModelDeviceState"},
    {"the stick's designs", "CUIFActionButton (55,0,55,37) look ebyStyle162",
     "UICUtil::CUIStorageDeviceCatalog::CModelDeviceState"},
    {"the stopped view's total time", "CUIFPanel (63,174,100,20) look ebyStyle098",
     "UICEby::CUICEbyControl::CModelTotalRemainingStitchingTime"},
    {"the stopped view's colour time", "CUIFPanel (63,196,100,20) look ebyStyle099",
     "UICEby::CUICEbyControl::CModelLayerRemainingStitchingTime"},
    {"the basting key", "CUIFValueButton (0,0,56,48) look ebyStyle285",
     "UICEby::CUICEbyControl::CModelAddBastingStitches"},
    {"the skip key", "CUIFActionButton (3,104,56,48) look ebyStyle233", "UICEby::CUICEbyControl::CModelSkipStitches"},
    {"the cut-on-trim key", "CUIFValueButton (3,154,56,48) look ebyStyle234", "UICI::CUIParamAdapter"},
    {"the resequence key", "CUIFValueButton (0,0,56,48) look ebyStyle286",
     "UICEby::CUICEbyControl::CModelResequenceColorLayers"},
    {"the endless-fill key", "CUIFActionButton (3,354,56,48) look ebyStyle235",
     "UICEby::CUICEbyCombinedDesign::CModelCanDeleteSelectedDesign"},
    {"the stop-layer row", "CUIFList (62,219,298,44) look styleNormalFrameThin",
     "UICEby::CUICEbyCombinedDesign::CModelStopLayerSelector"},
    {"the stop layer's thread brand", "CUIFPanel (54,3,147,16) look ebyStyle369",
     "UICEby::CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand"},
    {"the stop layer's thread code", "CUIFPanel (54,18,35,16) look ebyStyle370",
     "UICEby::CUICEbyCombinedDesign::CModelCurrentStopLayerThreadCode"},
    {"the edit canvas's undo key", "CUIFActionButton (56,3,52,50) look ebyStyle309",
     "UICEby::CUICEbyCombinedDesign::CModelUndoCounter"},
    {"the edit canvas's redo key", "CUIFActionButton (108,2,52,52) look ebyStyle308",
     "UICEby::CUICEbyCombinedDesign::CModelRedoCounter"},
    {"the i-dialog's open key", "CUIFActionButton (284,14,47,47) look ebyStyle190",
     "UICEby::CUICEbyCombinedDesign::CModelSelectedDesignChanged"},
    {"the i-dialog's close key", "CUIFActionButton (206,14,47,47) look ebyStyle192",
     "UICEby::CUICEbyCombinedDesign::CModelSelectedDesignChanged"},
    {"the outline check's undo symbol", "CUIFPanel (56,3,52,50) look ebyStyle061",
     "UICEby::CUICEbyCombinedDesign::CModelUndoCounter"},
    {"the outline check's redo symbol", "CUIFPanel (108,2,52,52) look ebyStyle062",
     "UICEby::CUICEbyCombinedDesign::CModelRedoCounter"},
    {"the outline check's design chooser", "CUIFList (256,51,74,170) look styleNormalFrameThin",
     "UICEby::CUICEbyModelDesignStackAdd"},
    {"the bounding-box key", "CUIFValueButton (15,7,106,48) look ebyStyle199", "UICEby::CModelBoundingBox"},
    {"the selection-points key", "CUIFValueButton (15,57,106,48) look ebyStyle200", "UICEby::CModelSelectionPoints"},
    {"the positioning-change key", "CUIFValueButton (41,113,52,48) look ebyStyle201",
     "UICEby::CModelDesignPositioningSelectedDesignChanged"},
    {"the thread list", "CUIFList (0,0,257,177) look styleNormalFrameFlat", "UICEby::CUICEbyThreadBrand::CThreadList"},
    {"the thread chart's next key", "CUIFValueButton (203,1,58,41) look ebyStyle252", "UICUtil::CUIModelFileContainer"},
    {"the thread chart's name", "CUIFActionButton (61,6,140,32) look ebyStyle253",
     "UICUtil::CUIModelFileContainer::CModelSelectedFile"},
    {"the colour wheel", "CUIFPanel (45,45,80,80) look styleNormalFrameFlat", "UICEby::CUICEbyColorWheel"},
    {"the colour wheel's dial", "CUIFPanel (0,0,170,170) look ebyStyle256", "UICEby::CUICEbyColorWheel"},
    {"the colour wheel's degree key", "CUIFActionButton (50,50,70,70) look ebyStyle257",
     "UIF::CUIFNumericTextPresentationModel"},
    {"the brightness value", "CUIFPanel (42,0,35,40) look ebyStyle258", "UIF::CUIFMultipliedValueModel"},
    {"the foot card's grid", "CUIFList (0,0,404,222) look styleNormalFrameThin", "UICUtil::CUIModelVectorParam"},
    {"the recommended-foot key", "CUIFActionButton (7,9,190,91) look ebyStyle278",
     "UICUtil::CUIModelFoot::CModelRecommendedFoot"},
    {"the recommended foot's picture", "CUIFPanel (0,0,115,91) look ebyStyle328",
     "UICUtil::CUIModelFoot::CModelRecommendedFoot"},
    {"the side panel's tension key", "CUIFActionButton (0,0,54,45) look ebyStyle210", "UIF::CUIFValueStateModel"},
    {"the side panel's tension icons", "CUIFCardDeck (0,0,48,45) look styleNormalFrameFlat",
     "UICUtil::CUIModelModifiedPercentage"},
    {"the side panel's foot key", "CUIFActionButton (0,45,54,44) look ebyStyle211",
     "UICUtil::CUIModelFoot::CModelRealFoot"},
    {"the side panel's foot letter", "CUIFPanel (0,0,54,44) look ebyStyle280", "UICUtil::CUIModelFoot"},
    {"the side panel's hoop key", "CUIFActionButton (0,89,54,44) look ebyStyle212", "UICEby::CUICEbyModelHoop"},
    {"the side panel's needle key", "CUIFActionButton (0,133,54,50) look ebyStyle213",
     "UICUtil::CUIBitmapStreamFactory::CModelParamToBitmap"},
};

// With a shipped design in the edit view every view of the window is bound
// to the embroidery area's own models and actions: each widget of the table
// binds its model, and the stitch-out view's stop-layer row shows the
// selected stop layer's thread brand, code, brightness and type.
TEST_F(EmbroideryWindowProgram, withADesign_everyViewIsBoundToTheAreasModels_noStandInIsListed)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));

    const std::vector<std::string> lines = listedTree();
    const auto with = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_GT(with(" binds model "), 1000);
    // Each row: the widget (class, place in its parent and look) binds the
    // model the area gives it; a widget of that place and look elsewhere in
    // the tree may bind another.
    for (const SBinding& row : kBindings) {
        std::vector<std::string> bound;
        for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
            if (lines[at].find(row.widget) != std::string::npos) {
                const std::size_t model = lines[at + 1].find("binds model ");
                bound.push_back(
                    model == std::string::npos
                        ? std::string("no binding")
                        : lines[at + 1].substr(model + 12, lines[at + 1].find(' ', model + 12) - model - 12));
            }
        }
        EXPECT_NE(std::find(bound.begin(), bound.end(), row.model), bound.end())
            << row.what << " (" << row.widget << ") binds " << ::testing::PrintToString(bound);
    }
    EXPECT_GE(with("binds model UICEby::CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand "), 2);
    EXPECT_GE(with("binds model UICEby::CUICEbyCombinedDesign::CModelCurrentStopLayerThreadCode "), 2);
    EXPECT_GE(with("binds model UICEby::CUICEbyCombinedDesign::CModelBrightColor "), 1);
    EXPECT_GE(with("binds model UICEby::CUICEbyCombinedDesign::CModelStopLayerType "), 1);
    EXPECT_GE(with("binds model UICEby::CUICEbyCombinedDesign::CModelCanDeleteSelectedDesign "), 1);
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// The screen follows the controller's mode: the design choice (mode 0) without a
// design; a shipped design a host has loaded through the stitch catalog
// (`CMsgEBYLoadStitchData` to the screens) is taken over and edited (mode 6):
// the edit canvas shows it in the hoop, with its stitching time and its size
// ("30x30 mm") below.
TEST_F(EmbroideryWindowProgram, withoutADesign_theDesignChoiceShows_aShippedDesignLoadedByAHostIsEdited)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));

    EXPECT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    // Taken over (28), then edited (6).
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 28"));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// The machine's designs on the design choice: the machine's source opens the
// user designs' folders, and the "Motifs" folder shows a tile with the
// preview of each design the machine comes with (the square's two outlines).
TEST_F(EmbroideryWindowProgram, theMachinesSource_showsItsFolders_andTheMotifsShowTheShippedDesignsPreviews)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));

    // The source buttons at (185, 4): the machine's first.
    ASSERT_TRUE(screen.tap(212, 22));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_folders.png"));
    // Left of the tiles, from below the crumbs down to the list's end, only the screen's own picture shows: each row
    // of that margin is of one colour (no icon lies there, beside the first row or elsewhere).
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());
    for (int y = 42; y < 42 + 223; ++y) {
        for (int x = 2; x < 11; ++x) {
            ASSERT_EQ(CMachineScreen::pixel(*shot, x, y), CMachineScreen::pixel(*shot, 1, y)) << x << ", " << y;
        }
    }
    // The tiles of 102 x 102 pixels from (11, 48): "EbyAlphabets", "Motifs", "MyDesign".
    ASSERT_TRUE(screen.tap(11 + 102 + 51, 48 + 51));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_motifs.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// A stitch-out started on the screen: the tap on the edit view's stitch-out
// key has the hoop detected (the module reports the panel's hoop), the
// stitches sent and running allowed; a host listening on channel 5 sees the
// three in that order, and the screen stops at the stopped screen (mode 7).
TEST_F(EmbroideryWindowProgram, aTappedStitchOut_detectsTheHoop_sendsTheStitches_andAllowsRunning)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 5, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    for (const char* name : {"CMsgEBYDetectHoop", "CMsgEBYStitchData", "CMsgEBYRunningIsAllowed"}) {
        ASSERT_TRUE(subscribe(*m_host, name)) << name;
    }
    m_host->keepMessagesOf(5);
    EXPECT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    // Hoop code 5 on the panel: the module reports the shipped hoop "Medium"
    // (hardware id 5) when the stitch-out asks for it.
    ASSERT_TRUE(inject(*m_host, "CMsgPFEChangeItemValue", "<itemId>\"EmbroideryHoopType\"</itemId><value>5 </value>"));

    // The stitch-out key at the bottom of the edit view's menu bar.
    ASSERT_TRUE(screen.tap(455, 235));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 10"));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 7"));

    // What the screens sent the module, in order: detection, the stitches, running allowed.
    std::vector<std::string> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline &&
           (seen.empty() || seen.back() != "CMsgEBYRunningIsAllowed 1")) {
        const std::optional<std::string> message = m_host->receiveMessageOn(5, 500);
        if (!message.has_value()) {
            continue;
        }
        for (const char* name : {"CMsgEBYDetectHoop", "CMsgEBYStitchData", "CMsgEBYRunningIsAllowed"}) {
            if (message->find(name) == std::string::npos) {
                continue;
            }
            std::string line = name;
            if (line == "CMsgEBYRunningIsAllowed") {
                line += message->find("<IsAllowed>1") != std::string::npos ? " 1" : " 0";
            }
            if (seen.empty() || seen.back() != line) {
                seen.push_back(line);
            }
        }
    }
    const auto at = [&seen](const std::string& line) { return std::find(seen.begin(), seen.end(), line); };
    ASSERT_NE(at("CMsgEBYDetectHoop"), seen.end()) << ::testing::PrintToString(seen);
    ASSERT_NE(at("CMsgEBYStitchData"), seen.end()) << ::testing::PrintToString(seen);
    ASSERT_NE(at("CMsgEBYRunningIsAllowed 1"), seen.end()) << ::testing::PrintToString(seen);
    EXPECT_LT(at("CMsgEBYDetectHoop"), at("CMsgEBYStitchData"));
    EXPECT_LT(at("CMsgEBYStitchData"), at("CMsgEBYRunningIsAllowed 1"));
    // The stopped stitch-out view: the design in its hoop, the threads and the keys that start and leave it.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_stitch_out.png"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// Without the embroidery module the stitch-out key asks nothing of a module that is not there: the message that no
// module is attached (mode 9), instead of the hoop detection's screen (mode 10), and a while later the edit view with
// the design again, by itself (no key of the screen or the panel needed); a second stitch-out says the same.
TEST_F(EmbroideryWindowProgram, theStitchOutWithoutTheModule_saysSo_andGoesBackToTheEditView)
{
    m_host = startAndConnectOnceStarted({2, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    EXPECT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    for (std::size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The stitch-out key at the bottom of the edit view's menu bar.
        ASSERT_TRUE(screen.tap(455, 235));
        ASSERT_EQ(m_link.run().waitForLines("CUICEbyControl: mode 9", round), round);
        ASSERT_EQ(m_link.run().waitForLines("CUICEbyControl: mode 6", round + 1, std::chrono::seconds(10)), round + 1);
        EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    }
    EXPECT_EQ(m_link.run().linesFrom("CUICEbyControl: mode 10"), std::vector<std::string>{});
    EXPECT_EQ(m_link.run().linesFrom("CUICEbyControl: mode 7"), std::vector<std::string>{});
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// A finger drags the loaded design on the edit view's canvas: pressed on the
// canvas, moved 30 pixels to the right and released (pointing messages
// injected on channel 6, in the program window's pixels, where the machine
// screen lies inside the simulator panel). The design moves with it, as one
// undo step: the undo key then brings it back and is disabled again. A tap
// there first makes the stitch nearest to it current, which no undo changes.
TEST_F(EmbroideryWindowProgram, aDragOnTheCanvas_movesTheDesign_asOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    m_host = startAndConnectOnceStarted({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    ASSERT_EQ(runFile(*m_host, "load.xml",
                      "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    // The needle goes to the design's stitch nearest to the tap; no undo step.
    ASSERT_TRUE(screen.tap(kDragX, kDragY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_stitch_picked.png"));
    const std::optional<hostlink::SSnapshot> before = screen.snapshot();
    ASSERT_TRUE(before.has_value());

    // 1 pressed, 2 moved, 0 released.
    ASSERT_TRUE(screen.point(1, kDragX, kDragY));
    ASSERT_TRUE(screen.point(2, kDragX + 15, kDragY));
    ASSERT_TRUE(screen.point(2, kDragX + 30, kDragY));
    ASSERT_TRUE(screen.point(0, kDragX + 30, kDragY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_dragged.png"));
    const std::optional<hostlink::SSnapshot> dragged = screen.snapshot();
    ASSERT_TRUE(dragged.has_value());
    // The design moved on the canvas; the undo key is enabled.
    EXPECT_FALSE(CMachineScreen::differences(*before, *dragged, kCanvas).empty());
    EXPECT_FALSE(CMachineScreen::differences(*before, *dragged, kUndoKey).empty());

    // One undo: the canvas and the undo key are as before the drag (nothing
    // left to undo); the redo key is enabled.
    ASSERT_TRUE(screen.tap((kUndoKey.left + kUndoKey.right) / 2, (kUndoKey.top + kUndoKey.bottom) / 2));
    const auto undone = [&](const hostlink::SSnapshot& shot) {
        return CMachineScreen::differences(*before, shot, kCanvas).empty() &&
               CMachineScreen::differences(*before, shot, kUndoKey).empty() &&
               !CMachineScreen::differences(*before, shot, kRedoKey).empty();
    };
    std::optional<hostlink::SSnapshot> last = screen.snapshot();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (last.has_value() && !undone(*last) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        last = screen.snapshot();
    }
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(undone(*last));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
}

// A program of a resume run: started over a copy of the data directory of the
// run before, with a host; the scripts go into its own folder. The fixture
// shows the lines of its own run only: a failed test shows this run's lines
// and how it ended, each line behind "restarted program: ".
class CResumeRun {
public:
    explicit CResumeRun(blackbox::CProgramRun& before)
    {
        namespace fs = std::filesystem;
        fs::remove_all(m_link.run().dataDirectory());
        fs::copy(before.dataDirectory(), m_link.run().dataDirectory(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // The EEPROM's file is in the data directory; the run keeps its own settings.
        m_link.run().writeTraceLevels("SYM=4 UICEby=4");
    }
    ~CResumeRun()
    {
        m_host.reset();
        const bool endedBefore = !m_link.run().isRunning();
        if (!endedBefore) {
            m_link.run().sendSignal(SIGTERM);
        }
        const std::optional<blackbox::CExitStatus> status = m_link.run().waitForExit(std::chrono::milliseconds(60000));
        if (::testing::Test::HasFailure()) {
            printProgramLines(m_link.run(), "restarted program: ");
            const std::string end =
                m_link.run().pid() <= 0 ? std::string("did not start") : describeEnd(endedBefore, status);
            std::fprintf(stderr, "restarted program: %s\n", end.c_str());
        }
    }
    CResumeRun(const CResumeRun&) = delete;
    CResumeRun& operator=(const CResumeRun&) = delete;

    bool start()
    {
        if (!m_link.start() || !m_link.run().waitForLine(kStartLine)) {
            return false;
        }
        m_host = m_link.connectHost();
        return m_host != nullptr && m_host->awaitChannel(2, kAnnounceLimitMs) &&
               m_host->awaitChannel(6, kAnnounceLimitMs) && m_host->awaitChannel(85, kAnnounceLimitMs);
    }
    // As the fixture's `runFile`, in this run's data directory.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        std::ofstream(m_link.run().dataDirectory() / name)
            << "<root><CCmdComposite><Commands>" << commands << "</Commands></CCmdComposite></root>";
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"" +
            name + "\"</FileName></Element></Commands></CCmdComposite></OBJECT>";
        if (!m_host->sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        const std::optional<std::string> answer = m_host->receiveMessageOn(2, 6 * kReplyLimitMs);
        const std::optional<std::string> result =
            answer.has_value() ? hostlink::unframeScriptResponse(*answer) : std::nullopt;
        if (!result.has_value()) {
            return "no answer";
        }
        for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
            if (result->find(ending) != std::string::npos) {
                return ending;
            }
        }
        return *result;
    }
    std::string changeMode(const std::string& mode)
    {
        std::string result;
        for (int attempt = 0; attempt < 20; ++attempt) {
            result = runFile("mode.xml", "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>" + mode +
                                             "</RunMode><SubMode></SubMode></Element>");
            if (result == "onCmdExecuterSuccessful") {
                return result;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return result;
    }

    blackbox::CProgramRun& run() { return m_link.run(); }
    hostlink::CHostLinkClient& host() { return *m_host; }

private:
    static std::string describeEnd(bool endedBefore, const std::optional<blackbox::CExitStatus>& status)
    {
        if (!status.has_value()) {
            return "did not end";
        }
        const std::string how = status->exited ? "exited with code " + std::to_string(status->exitCode)
                                               : "ended by signal " + std::to_string(status->signal);
        return endedBefore ? how + " before the test ended it" : how + " once the test ended it";
    }

    CHostLinkRun m_link;
    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

// Named points of the edit view's canvas that show where the design lies in
// the hoop: the outline of SQUARE.EXP and its selection frame once a turn of
// knob 1 moved it 200 units (20 pixels) to the right, and where its left edge
// was before the move.
struct SNamedPoint {
    const char* name;
    int x;
    int y;
};
constexpr SNamedPoint kMovedDesignPoints[] = {
    {"design left edge", 206, 135},          {"design right edge", 224, 135}, {"design top edge", 215, 126},
    {"design bottom edge", 215, 144},        {"frame left edge", 200, 135},   {"frame right edge", 230, 135},
    {"left edge before the move", 186, 135},
};
constexpr std::uint32_t kCanvasWhite = 0xFFFFFF;

// The colours at the named points, "name=RRGGBB" each; empty without a picture.
std::vector<std::string> namedColours(CMachineScreen& screen)
{
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    std::vector<std::string> colours;
    if (!shot.has_value()) {
        return colours;
    }
    for (const SNamedPoint& point : kMovedDesignPoints) {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(CMachineScreen::pixel(*shot, point.x, point.y)));
        colours.push_back(std::string(point.name) + "=" + text);
    }
    return colours;
}

// Takes pictures until the named points show the design moved (its left
// edge drawn, the place it left white) or not yet moved (the other way
// round); those colours, empty when it never did.
std::vector<std::string> awaitDesign(CMachineScreen& screen, bool moved)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
    char white[16];
    std::snprintf(white, sizeof white, "%06X", static_cast<unsigned>(kCanvasWhite));
    const std::string leftWhite = std::string(kMovedDesignPoints[0].name) + "=" + white;
    const std::string formerWhite =
        std::string(kMovedDesignPoints[std::size(kMovedDesignPoints) - 1].name) + "=" + white;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<std::string> colours = namedColours(screen);
        if (colours.size() == std::size(kMovedDesignPoints) && (colours.front() != leftWhite) == moved &&
            (colours.back() == formerWhite) == moved) {
            return colours;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// Waits until `count` lines of `run` hold `text`.
bool awaitCount(blackbox::CProgramRun& run, const std::string& text, std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<std::string> lines = run.lines();
        if (static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(text) != std::string::npos;
            })) >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A stitch-out ended by the program's stop comes back after a restart: the
// preparation wrote the snapshot files, the module's stop (at its
// `EBY_STITCH_INDEX` 5) the resume index into the EEPROM; entering embroidery
// again restores the design where it lay (moved by a knob turn before the
// stitch-out) and its stitch-out goes on at stitch 5. A design stitched to its
// end leaves nothing to resume.
TEST_F(EmbroideryWindowProgram, anInterruptedStitchOut_comesBackAtItsPlaceAfterARestart_andResumesAtItsStitch)
{
    const std::string load =
        "<Element v=\"CCmdEBYLoadDesign\"><Path>" + std::string(kShippedDesign) + "</Path></Element>";
    // Hoop code 5 on the panel: the module reports the shipped hoop "Medium".
    const std::string hoop = "<itemId>\"EmbroideryHoopType\"</itemId><value>5 </value>";
    const std::string detect = "<Element v=\"CCmdEBYDetectHoop\"></Element>";
    // A turn of knob 1 (two rotations) moves the design 200 units in X.
    const std::string turn = "<EncoderCode>1 </EncoderCode><Delta>8 </Delta><TicksPerRotation>4 </TicksPerRotation>";
    ASSERT_NO_FATAL_FAILURE(attachModule());
    // The module's stitching status shows when it has made a stitch the current one.
    ASSERT_TRUE(m_link.run().writeTraceLevels("SYM=4 UICM2=4 UICEby=4 CMsgEBYStitchingStatus=4"));
    m_host = startAndConnectOnceStarted({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
    // The hoop is known before the design comes: the stitch-out keeps it and the design's place.
    ASSERT_TRUE(inject(*m_host, "CMsgPFEChangeItemValue", hoop));
    ASSERT_EQ(runFile(*m_host, "detect.xml", detect), "onCmdExecuterSuccessful");
    ASSERT_EQ(runFile(*m_host, "load.xml", load), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    std::vector<std::string> before;
    std::size_t statuses = 0;
    {
        CMachineScreen screen(*m_host);
        ASSERT_FALSE(awaitDesign(screen, false).empty()) << ::testing::PrintToString(namedColours(screen));
        ASSERT_TRUE(inject(*m_host, "CMsgMIEEncoderValueChanged", turn));
        before = awaitDesign(screen, true);
        ASSERT_FALSE(before.empty()) << ::testing::PrintToString(namedColours(screen));
        statuses = m_link.run().countLines("CMsgEBYStitchingStatus");
        // The stitch-out key at the bottom of the edit view's menu bar.
        ASSERT_TRUE(screen.tap(455, 235));
    }
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 7"));
    // The opened stitch-out moves the hoop to its first stitch, which the
    // module then makes the current one and reports with its status; the
    // module reaches stitch 5 after that, or its first stitch would replace 5.
    ASSERT_GT(m_link.run().waitForLines("CMsgEBYStitchingStatus", statuses + 1), statuses);
    // The module reached stitch 5 and was stopped: its stop writes the index.
    ASSERT_EQ(runFile(*m_host, "reached.xml", testsupport::broadcast("EBY_STITCH_INDEX", 2, "5", "-1", "1000000")),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(inject(*m_host, "CMsgEBYStitchingStopped", "<StopReason>3 </StopReason>"));
    EXPECT_EQ(complaints(), std::vector<std::string>{});
    m_host.reset();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    ASSERT_TRUE(m_link.run().waitForExit(std::chrono::milliseconds(60000)).has_value());
    // The snapshot's position file begins with its count 3.
    {
        std::ifstream in(m_link.run().dataDirectory() / "ebysnapshot.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().rfind("<root>\r\n<Count>3 </Count>", 0), 0U) << text.str();
        EXPECT_TRUE(std::filesystem::exists(m_link.run().dataDirectory() / "ebysnapshot.dat"));
    }

    // After the restart: the design is back and its stitch-out goes on at
    // stitch 5; the edit view shows it where it lay.
    {
        CResumeRun again(m_link.run());
        ASSERT_TRUE(again.start());
        ASSERT_TRUE(inject(again.host(), "CMsgPFEChangeItemValue", hoop));
        ASSERT_EQ(again.changeMode("Embroidery"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(again.run().waitForLine("CUICEbyControl: stitch-out resumed at stitch 5"));
        ASSERT_TRUE(again.run().waitForLine("CUICEbyControl: mode 7"));
        EXPECT_FALSE(again.run().waitForLine("CUICEbyControl: mode 0", std::chrono::milliseconds(0)));
        CMachineScreen screen(again.host());
        // The menu bar's edit key.
        ASSERT_TRUE(screen.snapshot().has_value());
        ASSERT_TRUE(screen.tap(455, 100));
        ASSERT_TRUE(again.run().waitForLine("CUICEbyControl: mode 6"));
        EXPECT_EQ(awaitDesign(screen, true), before) << ::testing::PrintToString(namedColours(screen));

        // Stitched to its end (its second stitch-out goes on at stitch 5 too):
        // nothing to resume.
        ASSERT_TRUE(screen.tap(455, 235));
        ASSERT_TRUE(awaitCount(again.run(), "CUICEbyControl: mode 7", 2));
        ASSERT_TRUE(inject(again.host(), "CMsgEBYStitchingStopped", "<StopReason>1 </StopReason>"));
        again.host().receiveMessageOn(2, kQuietMs);
        again.run().sendSignal(SIGTERM);
        ASSERT_TRUE(again.run().waitForExit(std::chrono::milliseconds(60000)).has_value());

        CResumeRun last(again.run());
        ASSERT_TRUE(last.start());
        ASSERT_TRUE(inject(last.host(), "CMsgPFEChangeItemValue", hoop));
        ASSERT_EQ(last.changeMode("Embroidery"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(last.run().waitForLine("CUICEbyControl: mode 0"));
        EXPECT_FALSE(last.run().waitForLine("stitch-out resumed", std::chrono::milliseconds(2000)));
        for (blackbox::CProgramRun* run : {&again.run(), &last.run()}) {
            for (const std::string& line : run->lines()) {
                EXPECT_EQ(line.find("/FatalError/"), std::string::npos) << line;
                EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
                // A mode change tried before the mode master's first mode is refused and tried again.
                if (line.find("the current SubMode is not known yet!") == std::string::npos) {
                    EXPECT_EQ(line.find("/Error/"), std::string::npos) << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace hostlinkbb
