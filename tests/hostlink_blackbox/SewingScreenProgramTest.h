// A program test that works the sewing screen as a user does: a pattern chosen by its number on the stitch
// selection's keypad, the presser foot lowered and the pedal pressed on the panel. The stitches sewn are read from
// the turns of the shaft: where the needle stepper was sent and the feed the stitch distributor moved the fabric by.
#pragma once

#include "MachineScreen.h"
#include "PanelSewingProgramTest.h"

#include "StitchLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hostlinkbb::sewing {

inline constexpr const char* kFeedMove = "CSwcAxisFabricFeedY::doMove( ";

// The stitch selection card stands at x 232 of the screen: its search button (160, 3, 39, 39) and, when it is
// open, the keypad (frame at 20, 43) with its digit keys 56 x 40 on a pitch of 57 x 42.
inline constexpr int kCardX = 232;
inline constexpr int kSearchX = kCardX + 160 + 19;
inline constexpr int kSearchY = 3 + 19;
inline constexpr int kKeypadX = kCardX + 20;
inline constexpr int kKeypadY = 43;
// The category bar at the card's right edge: a tab 48 wide for each category.
inline constexpr int kTabX = kCardX + 197 + 24;

inline int tabY(const std::string& category)
{
    const std::pair<const char*, int> tabs[] = {{"Practical", 2 + 22},     {"Decorative", 45 + 23},
                                                {"SewAlphabets", 91 + 23}, {"Buttonhole", 135 + 23},
                                                {"Quilt", 182 + 22},       {"Personal", 225 + 22}};
    for (const auto& [name, y] : tabs) {
        if (category == name) {
            return y;
        }
    }
    return 0;
}
// How often a number is typed at most, and how long its load is waited for.
inline constexpr int kTypings = 3;
inline constexpr int kLoadLimitMs = 8000;
// The slide-ins of the keypad and the lists take 400 ms.
inline constexpr int kSlideMs = 500;
// The card's search button, and the search card round its keypad (the keypad's frame at 20, 43, 170 x 222, and
// the button that closes it where the search button stands): each compared alone with the references of a list
// and of the keypad shown, the keypad's field empty as it is whenever the keypad shows.
inline constexpr SScreenArea kSearchButton{kCardX + 160, 3, 39, 39};
inline constexpr SScreenArea kSearchCard{kCardX + 20, 3, 179, 262};

// The machine screen but for `area`, left out of a comparison of `area` alone.
inline std::vector<SScreenArea> allBut(const SScreenArea& area)
{
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    return {{0, 0, CMachineScreen::kWidth, area.y},
            {0, area.y, area.x, area.height},
            {right, area.y, CMachineScreen::kWidth - right, area.height},
            {0, bottom, CMachineScreen::kWidth, CMachineScreen::kHeight - bottom}};
}

// How the sewing controller takes a pattern chosen on the screen: as the new pattern, or into the combination.
inline constexpr const char* kNewLoad = "CMsgSWCLoadNewCombination";
inline constexpr const char* kInsertLoad = "CMsgSWCLoadAndInsertCombination";

class SewingScreenProgramTest : public PanelSewingProgramTest {
protected:
    std::string traceLevels() const override
    {
        return "SYM=4 SWC=4 CMsgNPXMoveToPositionMm=4 CMsgFFYSetWorkFeedMm=4 CMsgUMSMoveToWindow=4 CMsgUMSResult=4 " +
               std::string(kInsertLoad) + "=4";
    }
    // The stitches of the turns of the shaft from the `from`-th line on: where the needle stepper was sent (it is
    // told only changes, so what it held before counts) and the feed the stitch distributor moved the fabric by.
    std::vector<stitchgen::SStitch> stitchesSince(std::size_t from)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        std::optional<double> needle;
        std::vector<std::pair<std::optional<double>, std::optional<double>>> turns;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::string& line = lines[index];
            if (line.find("CMsgNPXMoveToPositionMm/Info/Out>") != std::string::npos) {
                needle = numberAfter(line, " Mm=");
            }
            if (index < from) {
                continue;
            }
            if (line.find(kTurnLine) != std::string::npos) {
                turns.emplace_back(needle, std::nullopt);
            } else if (const std::size_t at = line.find(kFeedMove); at != std::string::npos && !turns.empty()) {
                turns.back().second = std::strtod(line.c_str() + at + std::string(kFeedMove).size(), nullptr);
            }
            if (!turns.empty()) {
                turns.back().first = needle;
            }
        }
        std::vector<stitchgen::SStitch> stitches;
        for (const auto& [x, feed] : turns) {
            if (x.has_value() && feed.has_value()) {
                stitches.push_back(stitchgen::SStitch{*x, *feed});
            }
        }
        return stitches;
    }
    // Sews with the pedal until the shaft turned `turns` times and answers the stitches sewn (the turn of the stop
    // sews none of its own).
    std::vector<stitchgen::SStitch> sew(std::size_t turns)
    {
        const std::size_t start = lineCount();
        sewWithThePedal(turns, 0);
        std::vector<stitchgen::SStitch> sewn = stitchesSince(start);
        if (!sewn.empty()) {
            sewn.pop_back();
        }
        return sewn;
    }
    // Types `number` on the stitch selection's keypad of `category` and confirms it; the sewing controller has
    // taken the pattern when it processed the load (`how`). The keypad stays open for the next number: a tap on
    // the category's tab closes it first (and opens the category's list, which the search button lies on).
    void chooseByNumber(CMachineScreen& screen, const std::string& category, int number, const char* how = kNewLoad)
    {
        const std::size_t loads = loadsTaken(how);
        // The selection takes no tap while the machine still counts as running after a seam; a number that
        // loaded nothing, or whose keypad did not come, is typed again, as a user does.
        ::testing::AssertionResult typed = ::testing::AssertionFailure() << "not typed";
        for (int attempt = 0; attempt < kTypings && loadsTaken(how) == loads; ++attempt) {
            typed = typeNumber(screen, category, number);
            if (typed) {
                listenUntil([&] { return loadsTaken(how) > loads; }, kLoadLimitMs);
            }
        }
        ASSERT_GT(loadsTaken(how), loads) << number << ": " << typed.message();
    }
    // Types `number` on the stitch selection's keypad of `category` and confirms it, once. Each tap waits for the
    // screen the one before it showed: the category's list with its search button, then the keypad at rest.
    ::testing::AssertionResult typeNumber(CMachineScreen& screen, const std::string& category, int number)
    {
        if (!screen.tap(kTabX, tabY(category))) {
            return ::testing::AssertionFailure() << "the tab of " << category << " was not tapped";
        }
        if (::testing::AssertionResult list =
                awaitScreenArea(screen, "stitch_selection_search_button.png", kSearchButton);
            !list) {
            return ::testing::AssertionFailure() << "no list of " << category << ": " << list.message();
        }
        if (!screen.tap(kSearchX, kSearchY)) {
            return ::testing::AssertionFailure() << "the search button was not tapped";
        }
        if (::testing::AssertionResult keypad = awaitScreenArea(screen, "stitch_selection_keypad.png", kSearchCard);
            !keypad) {
            return ::testing::AssertionFailure() << "no keypad: " << keypad.message();
        }
        for (const char digit : std::to_string(number)) {
            const int key = digit == '0' ? 10 : digit - '1';
            const int column = digit == '0' ? 1 : key % 3;
            const int row = digit == '0' ? 3 : key / 3;
            if (!screen.tap(kKeypadX + column * 57 + 28, kKeypadY + 48 + row * 42 + 20)) {
                return ::testing::AssertionFailure() << "the key " << digit << " was not tapped";
            }
        }
        if (!screen.tap(kKeypadX + 116 + 26, kKeypadY + 174 + 20)) {
            return ::testing::AssertionFailure() << "the keypad's confirm key was not tapped";
        }
        return ::testing::AssertionSuccess();
    }
    // Waits until the machine screen shows `area` as the reference picture `name` does (the rest of it left out).
    static ::testing::AssertionResult awaitScreenArea(CMachineScreen& screen, const std::string& name,
                                                      const SScreenArea& area)
    {
        return screen.waitFor(VXK_PROGRAM_REF_DIR, name, area.y + area.height, allBut(area));
    }
    // How many loads of the kind `how` the sewing controller has taken.
    std::size_t loadsTaken(const char* how = kNewLoad)
    {
        const std::string in = std::string(how) + "/Info/In>";
        return m_link.run().countLines([&](const std::string& line) {
            return line.find(in) != std::string::npos && line.find("SWC: processed") != std::string::npos;
        });
    }
    // Switches the machine off and on again: the same data directory and settings store, a new host connected
    // and told the same parameters; the sewing screen has loaded its pattern again.
    void restartTheMachine()
    {
        const std::size_t loads = loadsTaken();
        const std::size_t starts = startsSeen();
        m_host.reset();
        ASSERT_TRUE(m_link.run().restart());
        for (int wait = 0; wait < 1200 && startsSeen() == starts; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_GT(startsSeen(), starts) << "the machine did not start again";
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, hostlink::kSnapshotChannel}));
        keepNotifications();
        m_texts.clear();
        for (const std::int32_t id : notifiedIds()) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
        ASSERT_TRUE(listenUntil([&] { return loadsTaken() > loads; })) << "the sewing screen's pattern after the start";
    }

private:
    std::size_t startsSeen()
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find("SYM/Info/Master> ********** Start ***********") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

}  // namespace hostlinkbb::sewing
