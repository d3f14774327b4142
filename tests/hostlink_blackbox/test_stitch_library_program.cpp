// The shipped stitch library sewn as a user sews it: each pattern chosen on the sewing screen (its number typed on
// the stitch selection's keypad, or its letter tapped in the alphabet's list), the presser foot lowered by the
// panel's button, the pedal pressed for a pass of the pattern and its join into the next. The needle positions and
// feeds the steppers get, turn by turn, are those of the pattern's definition in data/stitches (a segment that the
// operator ends repeats), and the machine writes no Error and no warning about a property the pattern lacks.
#include "SewingScreenProgramTest.h"

#include "CStitchDefinitionReader.h"
#include "StitchLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

// The same place to the steppers' resolution: a stepper is told a new position or stroke only when it differs
// by more than that from the one it holds.
constexpr double kToleranceMm = 0.01;
// Further stitches of the next pass sewn after a whole one, to see it join on.
constexpr std::size_t kJoinStitches = 4;
// What the processor says of a pattern that lacks a property its functions need.
constexpr const char* kPatternWarning = "USP warning";
const stitchgen::SLibrary& shippedLibrary()
{
    static const stitchgen::SLibrary library = [] {
        stitchgen::SLibrary read;
        stitchgen::CStitchDefinitionReader reader(read);
        std::vector<std::filesystem::path> sources;
        for (const auto& entry : std::filesystem::directory_iterator(VXK_STITCH_DEFINITIONS_DIR)) {
            if (entry.path().extension() == ".stitches") {
                sources.push_back(entry.path());
            }
        }
        std::sort(sources.begin(), sources.end());
        for (const std::filesystem::path& source : sources) {
            std::ifstream in(source);
            std::ostringstream text;
            text << in.rdbuf();
            reader.read(text.str(), source.filename().string());
        }
        reader.finish();
        EXPECT_EQ(reader.errors(), std::vector<std::string>{});
        return read;
    }();
    return library;
}

// What a pattern sews from its start, as its definition gives it: the segments before the first one that the
// operator ends, once, then that segment again and again; a pattern without such a segment repeats whole.
struct SExpected {
    std::vector<stitchgen::SStitch> prefix;
    std::vector<stitchgen::SStitch> cycle;

    const stitchgen::SStitch& at(std::size_t index) const
    {
        return index < prefix.size() ? prefix[index] : cycle[(index - prefix.size()) % cycle.size()];
    }
};

SExpected expectedOf(const stitchgen::SPattern& pattern)
{
    SExpected expected;
    for (const stitchgen::SSegment& segment : pattern.segments) {
        if (segment.untilChange) {
            expected.cycle = segment.stitches;
            return expected;
        }
        expected.prefix.insert(expected.prefix.end(), segment.stitches.begin(), segment.stitches.end());
    }
    expected.cycle.swap(expected.prefix);
    return expected;
}

// Whether the stitches sewn follow the expected ones from some stitch of the first pass on.
::testing::AssertionResult followsTheDefinition(const std::vector<stitchgen::SStitch>& sewn, const SExpected& expected)
{
    const auto same = [](const stitchgen::SStitch& a, const stitchgen::SStitch& b) {
        return std::fabs(a.x - b.x) < kToleranceMm && std::fabs(a.feed - b.feed) < kToleranceMm;
    };
    for (std::size_t offset = 0; offset < expected.prefix.size() + expected.cycle.size(); ++offset) {
        bool follows = true;
        for (std::size_t index = 0; index < sewn.size() && follows; ++index) {
            follows = same(sewn[index], expected.at(offset + index));
        }
        if (follows) {
            return ::testing::AssertionSuccess();
        }
    }
    std::ostringstream text;
    text << "sewn (needle, feed):";
    for (const stitchgen::SStitch& stitch : sewn) {
        text << " (" << stitch.x << ", " << stitch.feed << ")";
    }
    text << "\ndefined:";
    for (std::size_t index = 0; index < expected.prefix.size() + expected.cycle.size(); ++index) {
        text << " (" << expected.at(index).x << ", " << expected.at(index).feed << ")";
    }
    return ::testing::AssertionFailure() << text.str();
}

class StitchLibraryProgram : public SewingScreenProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    void chooseByNumber(CMachineScreen& screen, const stitchgen::SPattern& pattern)
    {
        SewingScreenProgramTest::chooseByNumber(screen, pattern.category, pattern.number);
    }
    // Loads the letter of `number` from the alphabets' device by a host's script: the alphabet's list shows a
    // screenful of its letters at a time.
    void chooseByHost(std::int32_t number)
    {
        const std::size_t loads = loadsTaken();
        ASSERT_EQ(runFile("letter.xml",
                          element("CCmdSWCLoadNewCombination",
                                  "<DeviceName>SewAlphabets</DeviceName><ParamName>SEW_COMBINATION_NUMBER</ParamName>" +
                                      variant("ParamValue", 2, std::to_string(number)))),
                  "onCmdExecuterSuccessful");
        ASSERT_TRUE(listenUntil([&] { return loadsTaken() > loads; })) << number;
    }
    // Sews the chosen pattern for a pass and its join, and compares the stitches with its definition.
    void sewAndCompare(const stitchgen::SPattern& pattern) { sewAndCompare(expectedOf(pattern)); }
    void sewAndCompare(const SExpected& expected, std::vector<stitchgen::SStitch>* sewnOut = nullptr)
    {
        const std::size_t wanted =
            expected.prefix.size() + expected.cycle.size() + std::min(expected.cycle.size(), kJoinStitches) + 3;
        const std::size_t start = lineCount();
        std::vector<stitchgen::SStitch> sewn;
        ASSERT_NO_FATAL_FAILURE(sewn = sew(wanted));
        if (sewn.size() < wanted - 3 && watchdogStopped()) {
            GTEST_SKIP() << kTooLoaded;
        }
        EXPECT_GE(sewn.size() + 1, expected.prefix.size() + expected.cycle.size()) << "a whole pass";
        EXPECT_TRUE(followsTheDefinition(sewn, expected));
        if (sewnOut != nullptr) {
            *sewnOut = sewn;
        }
        std::vector<std::string> problems = errorLines(start);
        for (const std::string& line : linesSince(start)) {
            if (line.find(kPatternWarning) != std::string::npos) {
                problems.push_back(line);
            }
        }
        EXPECT_EQ(problems, std::vector<std::string>{});
    }
};

TEST_P(StitchLibraryProgram, everyPatternOfTheCategory_chosenByItsNumber_sewsItsDefinedStitches)
{
    // A category, or an alphabet's letters of some kinds ("SewAlphabets:12": capitals and small letters), or one
    // of the equal shares of a category, in order ("Practical/2of2": its second half): under thirty patterns a
    // run, since the simulated main drive's brake heats up with every stop, and a slowed program brakes longer.
    std::string chosen = GetParam();
    std::size_t share = 1;
    std::size_t shares = 1;
    if (const std::size_t slash = chosen.find('/'); slash != std::string::npos) {
        ASSERT_EQ(std::sscanf(chosen.c_str() + slash, "/%zuof%zu", &share, &shares), 2) << chosen;
        ASSERT_TRUE(share >= 1 && share <= shares) << chosen;
        chosen.erase(slash);
    }
    const std::string category = chosen.substr(0, chosen.find(':'));
    const std::string kinds = chosen.find(':') == std::string::npos ? "" : chosen.substr(chosen.find(':') + 1);
    const std::vector<const stitchgen::SPattern*> patterns = [&] {
        std::vector<const stitchgen::SPattern*> all;
        for (const stitchgen::SPattern& pattern : shippedLibrary().patterns) {
            const bool kind =
                !pattern.character.has_value() ||
                kinds.find(static_cast<char>('0' + static_cast<int>(pattern.character->kind))) != std::string::npos;
            if (pattern.category == category && kind) {
                all.push_back(&pattern);
            }
        }
        const std::size_t from = all.size() * (share - 1) / shares;
        const std::size_t to = all.size() * share / shares;
        return std::vector<const stitchgen::SPattern*>(all.begin() + static_cast<std::ptrdiff_t>(from),
                                                       all.begin() + static_cast<std::ptrdiff_t>(to));
    }();
    ASSERT_FALSE(patterns.empty());
    ASSERT_TRUE(awaitChannels(*m_host, {hostlink::kSnapshotChannel}));
    CMachineScreen screen(*m_host);
    // Where the machine screen lies in the window, for the taps.
    ASSERT_TRUE(screen.snapshot().has_value());
    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    for (const stitchgen::SPattern* pattern : patterns) {
        SCOPED_TRACE(std::to_string(pattern->number) + " " + pattern->title);
        // The sewing screen starts with the first practical pattern loaded; choosing it again loads nothing.
        if (pattern == patterns.front() && pattern == &shippedLibrary().patterns.front()) {
            ASSERT_NO_FATAL_FAILURE(sewAndCompare(*pattern));
            continue;
        }
        if (pattern->character.has_value()) {
            ASSERT_NO_FATAL_FAILURE(chooseByHost(pattern->number));
        } else {
            ASSERT_NO_FATAL_FAILURE(chooseByNumber(screen, *pattern));
        }
        ASSERT_NO_FATAL_FAILURE(sewAndCompare(*pattern));
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StitchLibraryProgram,
                         ::testing::Values("Practical/1of2", "Practical/2of2", "Buttonhole", "Decorative/1of2",
                                           "Decorative/2of2", "Quilt", "SewAlphabets:1", "SewAlphabets:2",
                                           "SewAlphabets:34"));

// The alphabets' category on the selection card: the folder list's first folder, the alphabet's
// list of letters (54 x 64 on a pitch of 56 x 68, three in a row) from the list's frame at (17, 45).
constexpr int kFirstFolderX = kCardX + 17 + 6 + 38;
constexpr int kFirstFolderY = 45 + 5 + 30;
constexpr int kFirstLetterX = kCardX + 17 + 6 + 27;
constexpr int kFirstLetterY = 45 + 5 + 32;
constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION

class BlockLetteringProgram : public StitchLibraryProgram {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        std::vector<std::int32_t> ids = StitchLibraryProgram::notifiedIds();
        ids.push_back(kCombinationMode);
        return ids;
    }
    std::string traceLevels() const override
    {
        return StitchLibraryProgram::traceLevels() + " CMsgSWCStitchSnapShot=4";
    }
    // Whether, after line `from`, the sewing controller inserted a letter and the sewing screen took a stitch
    // snapshot made after it (a tap while it waits for the snapshot is not taken). A message's line of processing
    // is written once its receiver is done with it, so the screen may have taken the snapshot the insert sent
    // before the controller's line of the insert: the snapshot's number, given when it was made, tells.
    bool insertShown(std::size_t from)
    {
        const auto sequenceIn = [](const std::string& line, const char* message, const char* receiver) {
            const std::string in = std::string(message) + "/Info/In>";
            const std::size_t at = line.find(in);
            unsigned long sequence = 0;
            if (at == std::string::npos || line.find(receiver) == std::string::npos ||
                !(std::istringstream(line.substr(at + in.size())) >> sequence)) {
                return std::optional<unsigned long>{};
            }
            return std::optional<unsigned long>{sequence};
        };
        std::optional<unsigned long> inserted;
        std::optional<unsigned long> shown;
        for (const std::string& line : linesSince(from)) {
            if (const auto insert = sequenceIn(line, kInsertLoad, "SWC: processed")) {
                inserted = inserted.has_value() ? std::min(*inserted, *insert) : *insert;
            } else if (const auto snapshot = sequenceIn(line, "CMsgSWCStitchSnapShot", "WinThread: processed")) {
                shown = shown.has_value() ? std::max(*shown, *snapshot) : *snapshot;
            }
        }
        return inserted.has_value() && shown.has_value() && *shown > *inserted;
    }
    // A tap at (x, y) that changes the screen, and the screen once it has come to rest.
    std::optional<hostlink::SSnapshot> tapAndRest(CMachineScreen& screen, int x, int y)
    {
        const std::optional<hostlink::SSnapshot> before = screen.snapshot();
        if (!before.has_value() || !screen.tap(x, y)) {
            return std::nullopt;
        }
        return screen.waitForChangeFrom(*before);
    }
    // In combination mode (the alphabets are chosen from for a combination of letters), the block alphabet's
    // letters on the selection card, the list at rest. The sewing screen is shown first: a tap while the window
    // still draws it would land on nothing.
    void showTheBlockAlphabet(CMachineScreen& screen)
    {
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
        ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }));
        ASSERT_TRUE(tapAndRest(screen, kTabX, tabY("SewAlphabets")).has_value()) << "the alphabets' folders";
        ASSERT_TRUE(tapAndRest(screen, kFirstFolderX, kFirstFolderY).has_value()) << "the block alphabet";
    }
};

// In combination mode the word "BEACH" is typed with taps on the block alphabet's letters: the machine sews the
// letters one after the other, each with the needle positions and feeds of its definition, so that all of them
// stand on the alphabet's baseline and reach its full height.
TEST_F(BlockLetteringProgram, aWordTypedWithTheBlockAlphabet_sewsItsLettersInOrderOnOneBaseline)
{
    // The block alphabet's baseline and the height of its capitals, across the seam (data/stitches).
    constexpr double kBaseline = -1.5;
    constexpr double kCapitalTop = 4.5;
    const std::string word = "BEACH";
    std::vector<const stitchgen::SPattern*> letters = shippedLibrary().patternsIn("SewAlphabets", "Block");
    ASSERT_GT(letters.size(), 9u);
    CMachineScreen screen(*m_host);
    ASSERT_NO_FATAL_FAILURE(showTheBlockAlphabet(screen));
    SExpected expected;
    for (const char character : word) {
        // The list shows the letters in the alphabet's order; those of the word lie on its first screen.
        const auto place = std::find_if(letters.begin(), letters.end(), [character](const stitchgen::SPattern* p) {
            return p->character->code == character;
        });
        ASSERT_NE(place, letters.end()) << character;
        // Each capital of the word is drawn from the baseline to the capitals' top.
        EXPECT_DOUBLE_EQ((*place)->minX(), kBaseline) << character;
        EXPECT_DOUBLE_EQ((*place)->maxX(), kCapitalTop) << character;
        const auto index = static_cast<int>(place - letters.begin());
        ASSERT_LT(index, 9) << character;
        const std::size_t from = lineCount();
        ASSERT_TRUE(screen.tap(kFirstLetterX + (index % 3) * 56, kFirstLetterY + (index / 3) * 68)) << character;
        ASSERT_TRUE(listenUntil([&] { return insertShown(from); })) << character;
        // In a combination each pattern begins with a stitch at its start, where the one before it ended.
        expected.cycle.push_back(stitchgen::SStitch{(*place)->startX(), 0.0});
        for (const stitchgen::SSegment& segment : (*place)->segments) {
            expected.cycle.insert(expected.cycle.end(), segment.stitches.begin(), segment.stitches.end());
        }
    }
    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> sewn;
    ASSERT_NO_FATAL_FAILURE(sewAndCompare(expected, &sewn));
    ASSERT_FALSE(sewn.empty());
    const auto [lowest, highest] = std::minmax_element(
        sewn.begin(), sewn.end(), [](const stitchgen::SStitch& a, const stitchgen::SStitch& b) { return a.x < b.x; });
    EXPECT_NEAR(lowest->x, kBaseline, kToleranceMm);
    EXPECT_NEAR(highest->x, kCapitalTop, kToleranceMm);
}

// The block alphabet's first nine letters on the selection card: each tile (54 x 64) writes its four-digit number at
// its top right in dark grey and shows its letter's stitches in the thread's blue, none of them under the number, and
// no two tiles' letters alike.
TEST_F(BlockLetteringProgram, theLetterTiles_showEachLetterClearOfItsNumber)
{
    constexpr std::uint32_t kNumberInk = 0x1E1E1E;
    constexpr int kTileWidth = 54;
    constexpr int kTileHeight = 64;
    constexpr int kNumberRows = 24;
    constexpr int kLeastStitches = 20;
    CMachineScreen screen(*m_host);
    ASSERT_NO_FATAL_FAILURE(showTheBlockAlphabet(screen));
    const auto thread = [](std::uint32_t rgb) {
        return static_cast<int>(rgb & 0xFF) - static_cast<int>(rgb >> 16) > 40;
    };
    // The tiles are drawn once the list has come to rest; on a busy computer they may follow a little later.
    const auto allDrawn = [&](const hostlink::SSnapshot& shot) {
        for (int index = 0; index < 9; ++index) {
            const int left = kFirstLetterX - 27 + (index % 3) * 56;
            const int top = kFirstLetterY - 32 + (index / 3) * 68;
            bool number = false;
            int stitches = 0;
            for (int y = top; y < top + kTileHeight; ++y) {
                for (int x = left; x < left + kTileWidth; ++x) {
                    const std::uint32_t rgb = CMachineScreen::pixel(shot, x, y);
                    number = number || (y < top + kNumberRows && rgb == kNumberInk);
                    stitches += thread(rgb) ? 1 : 0;
                }
            }
            if (!number || stitches <= kLeastStitches) {
                return false;
            }
        }
        return true;
    };
    std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    const auto until =
        std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(CMachineScreen::kWaitMs));
    while (shot.has_value() && !allDrawn(*shot) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = screen.snapshot();
    }
    ASSERT_TRUE(shot.has_value());
    // Each tile's stitches, where they lie within it.
    std::vector<std::vector<bool>> drawn;
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        const int left = kFirstLetterX - 27 + (index % 3) * 56;
        const int top = kFirstLetterY - 32 + (index / 3) * 68;
        int numberLeft = left + kTileWidth;
        int numberBottom = -1;
        for (int y = top; y < top + kNumberRows; ++y) {
            for (int x = left; x < left + kTileWidth; ++x) {
                if (CMachineScreen::pixel(*shot, x, y) == kNumberInk) {
                    numberLeft = std::min(numberLeft, x);
                    numberBottom = std::max(numberBottom, y);
                }
            }
        }
        ASSERT_GE(numberBottom, top) << "no number";
        int stitches = 0;
        int underNumber = 0;
        drawn.emplace_back();
        for (int y = top; y < top + kTileHeight; ++y) {
            for (int x = left; x < left + kTileWidth; ++x) {
                drawn.back().push_back(thread(CMachineScreen::pixel(*shot, x, y)));
                if (drawn.back().back()) {
                    ++stitches;
                    underNumber += x >= numberLeft - 1 && y <= numberBottom + 1 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(stitches, kLeastStitches);
        EXPECT_EQ(underNumber, 0);
    }
    // No two letters look alike: "E" and "F" differ by "E"'s foot, "B" and "D" by "B"'s waist, and so on (a stroke
    // of 3 mm on a tile is some ten pixels).
    constexpr int kLeastDifference = 10;
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            int differing = 0;
            for (std::size_t i = 0; i < drawn[a].size(); ++i) {
                differing += drawn[a][i] != drawn[b][i] ? 1 : 0;
            }
            EXPECT_GE(differing, kLeastDifference) << "tiles " << a << " and " << b;
        }
    }
}

// The alphabets' category in single mode: the block alphabet's letters, of which only the chosen pattern is framed.
class LetterFrameProgram : public StitchLibraryProgram {
protected:
    static constexpr int kTileWidth = 54;
    static constexpr int kTileHeight = 64;
    // The band along a tile's edge that its frame is drawn in.
    static constexpr int kBand = 4;
    // The pixels of the band of the tile at `index` of the first screen (56 x 68 apart, three in a row).
    static std::vector<std::uint32_t> band(const hostlink::SSnapshot& shot, int index)
    {
        const int left = kFirstLetterX - 27 + (index % 3) * 56;
        const int top = kFirstLetterY - 32 + (index / 3) * 68;
        std::vector<std::uint32_t> pixels;
        for (int y = top; y < top + kTileHeight; ++y) {
            for (int x = left; x < left + kTileWidth; ++x) {
                const bool inside = x >= left + kBand && x < left + kTileWidth - kBand && y >= top + kBand &&
                                    y < top + kTileHeight - kBand;
                if (!inside) {
                    pixels.push_back(CMachineScreen::pixel(shot, x, y));
                }
            }
        }
        return pixels;
    }
    // The framed tiles among the first nine: in each row of three the tile whose band differs from its two
    // neighbours, which are alike (the list's backdrop changes from row to row only). A row of three different
    // bands answers -1.
    static std::vector<int> framedTiles(const hostlink::SSnapshot& shot)
    {
        std::vector<int> framed;
        for (int row = 0; row < 3; ++row) {
            const std::vector<std::uint32_t> bands[] = {band(shot, row * 3), band(shot, row * 3 + 1),
                                                        band(shot, row * 3 + 2)};
            if (bands[0] == bands[1] && bands[1] == bands[2]) {
                continue;
            }
            int odd = -1;
            for (int column = 0; column < 3; ++column) {
                if (bands[(column + 1) % 3] == bands[(column + 2) % 3]) {
                    odd = row * 3 + column;
                }
            }
            framed.push_back(odd);
        }
        return framed;
    }
    // The tap on the alphabets' tab (its first level: the alphabets' folders, the keypad closed), then, with that
    // list at rest, on its first folder: the block alphabet's letters as they are shown.
    std::optional<hostlink::SSnapshot> openTheAlphabet(CMachineScreen& screen)
    {
        if (!screen.tap(kTabX, tabY("SewAlphabets")) ||
            !awaitScreenArea(screen, "stitch_selection_search_button.png", kSearchButton) ||
            !restingSnapshot(screen).has_value() || !screen.tap(kFirstFolderX, kFirstFolderY)) {
            return std::nullopt;
        }
        return restingSnapshot(screen);
    }
    // The screen once it is at rest: the same picture twice, a frame of a slide apart.
    std::optional<hostlink::SSnapshot> restingSnapshot(CMachineScreen& screen)
    {
        std::optional<hostlink::SSnapshot> last = screen.snapshot();
        for (int attempt = 0; attempt < 100 && last.has_value(); ++attempt) {
            listen(100);
            std::optional<hostlink::SSnapshot> shot = screen.snapshot();
            if (shot.has_value() && shot->pixels == last->pixels) {
                return shot;
            }
            last = std::move(shot);
        }
        return std::nullopt;
    }
};

// A practical stitch and a letter share their stored numbers (the narrow zigzag is the ninth practical stitch, "I"
// the block alphabet's ninth letter): with the zigzag chosen no letter is framed; with "C" chosen, after a visit to
// the practical stitches, "C" alone is.
TEST_F(LetterFrameProgram, theAlphabetsLetters_frameOnlyTheChosenPattern)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.snapshot().has_value());
    ASSERT_NO_FATAL_FAILURE(SewingScreenProgramTest::chooseByNumber(screen, "Practical", 9));
    std::optional<hostlink::SSnapshot> letters = openTheAlphabet(screen);
    ASSERT_TRUE(letters.has_value());
    EXPECT_EQ(framedTiles(*letters), std::vector<int>{}) << "with the narrow zigzag chosen";

    const std::size_t loads = loadsTaken();
    ASSERT_TRUE(screen.tap(kFirstLetterX + 2 * 56, kFirstLetterY));
    ASSERT_TRUE(listenUntil([&] { return loadsTaken() > loads; }));
    ASSERT_TRUE(screen.tap(kTabX, tabY("Practical")));
    ASSERT_TRUE(restingSnapshot(screen).has_value()) << "the practical stitches";
    letters = openTheAlphabet(screen);
    ASSERT_TRUE(letters.has_value());
    EXPECT_EQ(framedTiles(*letters), std::vector<int>{2}) << "with \"C\" chosen";
}

}  // namespace
}  // namespace hostlinkbb
