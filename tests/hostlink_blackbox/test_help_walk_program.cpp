// The context help of every area on the shipped data: in help mode a touch on each widget of each screen the walk reaches shows that widget's page, in the language set, with its text, never the "not found" page or an empty one.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// The page of every value dial.
constexpr const char* kDialPage = "w4744.htm";

// The close button of the help window.
constexpr int kCloseX = 456;
constexpr int kCloseY = 22;

// A widget of the shown screen that a touch in help mode reaches.
struct STarget {
    int x{0};
    int y{0};
    std::string page;
    std::string widget;
};

// A step of the way to a screen: a tap outside help mode (at a place, or on
// the widget whose help page is `key`), a change of the run mode (to its sub
// mode, empty: kept), or the regulator's foot put on.
struct SStep {
    int x{-1};
    int y{-1};
    const char* key{nullptr};
    const char* mode{nullptr};
    const char* subMode{""};
    bool regulatorFoot{false};
};

// A screen the walk shows and whose widgets it touches.
struct SScreen {
    const char* name;
    std::vector<SStep> way;
};

// One area of the machine: how the program starts and the screens walked there.
struct SArea {
    const char* name;
    bool module{false};
    std::vector<SScreen> screens;
    // Pages the walk of the area must have shown.
    std::vector<std::string> shown{};
};

class HelpWalkProgram : public HostLinkProgramTest, public ::testing::WithParamInterface<SArea> {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("UICM2=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory page not found: "), std::string::npos) << line;
        }
    }

    std::vector<STarget> targets()
    {
        std::vector<STarget> found;
        for (const std::string& line : askInspector(*m_host, "CCmdUICListHelpTargets", "targets ")) {
            STarget target;
            char page[128] = {};
            char widget[64] = {};
            if (std::sscanf(line.c_str(), "reach (%d,%d) page %127s widget %63s", &target.x, &target.y, page, widget) ==
                4) {
                target.page = page;
                target.widget = widget;
                found.push_back(target);
            }
        }
        return found;
    }
    // The targets once the screen has come to rest: the area's window is
    // built once its mode has started, and a screen that slides in moves its
    // widgets, so the listing counts when two in a row, a moment apart, and
    // the pictures taken with them are the same.
    std::vector<STarget> settledTargets()
    {
        std::vector<STarget> found = targets();
        std::optional<hostlink::SSnapshot> shot = m_screen->snapshot();
        const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(20));
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(blackbox::scaledLimit(std::chrono::milliseconds(300)));
            std::vector<STarget> again = targets();
            std::optional<hostlink::SSnapshot> shotAgain = m_screen->snapshot();
            if (!found.empty() && same(found, again) && shot.has_value() && shotAgain.has_value() &&
                shot->pixels == shotAgain->pixels) {
                return found;
            }
            found = std::move(again);
            shot = std::move(shotAgain);
        }
        return found;
    }
    static bool same(const std::vector<STarget>& one, const std::vector<STarget>& other)
    {
        return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](const STarget& a, const STarget& b) {
            return a.x == b.x && a.y == b.y && a.page == b.page && a.widget == b.widget;
        });
    }
    // A press and release of the simulator's key 0, the help key.
    bool pressHelpKey()
    {
        for (const char* state : {"1", "0"}) {
            if (!inject(*m_host, "CMsgUICSimKeyStateChanged",
                        std::string("<KeyCode>0 </KeyCode><PressedState>") + state + " </PressedState>")) {
                return false;
            }
        }
        return true;
    }
    static std::string entryName(const std::string& page)
    {
        return page.find('.') == std::string::npos ? page + ".htm" : page;
    }
    // Touches `target` in help mode; the page shown must be its page, with
    // text that is no "not found" notice; the help is closed again.
    void touch(const std::string& screen, const STarget& target)
    {
        const std::string where = screen + ": the widget " + target.widget + " touched at (" +
                                  std::to_string(target.x) + "," + std::to_string(target.y) + ")";
        ASSERT_TRUE(pressHelpKey()) << where;
        ASSERT_EQ(awaitHelp(*m_host, [](const std::string& state) { return state == "help choosing"; }),
                  "help choosing")
            << where;
        ASSERT_TRUE(m_screen->tap(target.x, target.y)) << where;
        const std::string shown = awaitHelp(*m_host, [](const std::string& state) {
            return state.rfind("help page ", 0) == 0 && state.find(" text -") == std::string::npos;
        });
        const std::string expected = "help page " + entryName(target.page) + " text ";
        EXPECT_EQ(shown.rfind(expected, 0), 0u) << where << " showed: " << shown;
        EXPECT_EQ(shown.find("not found!"), std::string::npos) << where << " showed: " << shown;
        EXPECT_GT(shown.size(), expected.size() + 1) << where << " showed an empty page";
        // The page of the value dials (stitch width and length among them)
        // tells about width and length.
        if (entryName(target.page) == kDialPage) {
            EXPECT_NE(shown.find("stitch width"), std::string::npos) << where << " showed: " << shown;
            EXPECT_NE(shown.find("stitch length"), std::string::npos) << where << " showed: " << shown;
        }
        m_pages.insert(entryName(target.page));
        ASSERT_TRUE(m_screen->tap(kCloseX, kCloseY)) << where;
        ASSERT_EQ(awaitHelp(*m_host, [](const std::string& state) { return state == "help closed"; }), "help closed")
            << where;
    }
    // A tap on the widget whose page is `key`; the screen must change.
    void tapWidgetOf(const std::string& screen, const std::string& key)
    {
        const std::vector<STarget> before = settledTargets();
        const auto widget = std::find_if(before.begin(), before.end(), [&](const STarget& target) {
            return entryName(target.page) == entryName(key);
        });
        ASSERT_TRUE(widget != before.end()) << screen << ": no widget with the page " << key << " to open it";
        ASSERT_TRUE(m_screen->tap(widget->x, widget->y)) << screen;
        EXPECT_FALSE(same(before, settledTargets())) << screen << ": the widget of " << key << " opened nothing";
    }
    void follow(const SScreen& screen)
    {
        for (const SStep& step : screen.way) {
            if (step.regulatorFoot) {
                ASSERT_TRUE(
                    inject(*m_host, "CMsgPFEChangeItemValue", "<itemId>\"ZrgFootSensor\"</itemId><value>1 </value>"))
                    << screen.name;
                ASSERT_EQ(awaitMode(*m_host, "StitchRegulator"), "onCmdExecuterSuccessful") << screen.name;
            } else if (step.mode != nullptr) {
                // Right after the start the machine may still be changing
                // into its first mode and refuse the change: it is asked again.
                std::string entered = enter(*m_host, step.mode, step.subMode);
                for (int attempt = 0;
                     attempt < 20 && entered != "onCmdExecuterSuccessful" &&
                     m_link.run().waitForLine("while a mode-change is in progress", std::chrono::milliseconds(1));
                     ++attempt) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    entered = enter(*m_host, step.mode, step.subMode);
                }
                ASSERT_EQ(entered, "onCmdExecuterSuccessful") << screen.name;
            } else if (step.key != nullptr) {
                ASSERT_NO_FATAL_FAILURE(tapWidgetOf(screen.name, step.key));
            } else {
                ASSERT_TRUE(m_screen->tap(step.x, step.y)) << screen.name;
            }
            // The screen the step opens has come to rest.
            m_screen->snapshot();
            std::this_thread::sleep_for(blackbox::scaledLimit(std::chrono::milliseconds(300)));
        }
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::unique_ptr<CMachineScreen> m_screen;
    std::set<std::string> m_pages;
};

TEST_P(HelpWalkProgram, everyWidgetTouchedInHelpMode_showsItsOwnPageWithText)
{
    const SArea& area = GetParam();
    if (area.module) {
        ASSERT_NO_FATAL_FAILURE(attachModule());
    }
    m_host = startAndConnect({2, 6, 85});
    ASSERT_NE(m_host, nullptr);
    m_screen = std::make_unique<CMachineScreen>(*m_host);
    ASSERT_TRUE(m_screen->snapshot().has_value());
    for (const SScreen& screen : area.screens) {
        ASSERT_NO_FATAL_FAILURE(follow(screen));
        std::vector<STarget> found = settledTargets();
        EXPECT_FALSE(found.empty()) << screen.name << " has no widget with a help page";
        for (const STarget& target : found) {
            ASSERT_NO_FATAL_FAILURE(touch(screen.name, target));
        }
        std::printf("%s: %zu widgets touched\n", screen.name, found.size());
    }
    std::printf("%s: %zu pages shown\n", area.name, m_pages.size());
    for (const std::string& page : area.shown) {
        EXPECT_EQ(m_pages.count(page), 1u) << area.name << ": the walk showed no page " << page;
    }
}

// The first screens of each area. The embroidery window needs its module.
const SArea kAreas[] = {
    // The thread tension screen has a value dial.
    {"sewing", false, {{"sewing screen", {}}, {"thread tension screen", {{.key = "w0230"}}}}, {kDialPage}},
    {"embroidery",
     true,
     {{"embroidery design selection", {{.mode = "Embroidery"}}}, {"embroidery home screen", {{.key = "w4971"}}}}},
    // The advisor's technique grid and fabric list name no page: the walk
    // goes through them, by the first technique ("Couching") and its first
    // fabric ("Denim", whose recommendations name every aid), to the
    // recommendations.
    {"embroideryAdvisor",
     true,
     {{"embroidery advisor recommendations",
       {{.mode = "Embroidery"}, {.mode = "Embroidery", .subMode = "Advisor"}, {.x = 50, .y = 93}, {.x = 60, .y = 70}}}},
     {"w4851.htm", "w4853.htm", "w5541.htm", "w5543.htm", "w5546.htm", "w5547.htm", "w5548.htm", "w0315.htm"}},
    {"setup",
     false,
     {{"setup screen", {{.mode = "Setup", .subMode = "Idle"}}},
      {"sewing settings", {{.key = "w4608"}}},
      {"sewing settings: programmable buttons", {{.key = "w5052"}}}}},
    // The service's start menu and its information menu name no page: their
    // information tiles lead on to the page of the machine's information.
    {"service",
     false,
     {{"service information", {{.mode = "Service", .subMode = "Idle"}, {.x = 90, .y = 68}, {.x = 60, .y = 66}}}}},
    {"regulator", false, {{"stitch regulator screen", {{.regulatorFoot = true}}}}},
};

INSTANTIATE_TEST_SUITE_P(Areas, HelpWalkProgram, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<SArea>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace hostlinkbb
