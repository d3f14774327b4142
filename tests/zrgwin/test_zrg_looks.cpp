// The stitch-regulator window's looks through the look inspector: every look against its transcribed lines, the
// notation's derived states and transparent fills, and every look over the shipped pictures.
#include "LooksFixture.h"

#include "support/CTempFolder.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"

#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/CUIFPanel.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zrgwintest {
namespace {

using Lines = std::vector<std::string>;
using lookstest::LooksFixture;
using testsupport::withoutVerdict;
using namespace UIM43;

// Look records are turned into text lines here and compared with reference lines. transcribedLooks
// reads the reference file into one block per look, and the ZrgLooks tests hold describeLook's
// output and the names in zrgLooks() against those blocks. Other tests put a record on a bare
// panel, through a style function or applyLook, and read it back with describeAspects. The last
// fixture describes the table's looks again on a window thread, with a copied picture archive and
// a bitmap factory in place, and searches the lines for pictures that were not found.
std::vector<std::pair<std::string, Lines>> transcribedLooks()
{
    std::vector<std::pair<std::string, Lines>> looks;
    std::ifstream in(VXK_ZRG_LOOKS_FILE);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A "look " line opens a block: its name is the text after the five characters, and the
        // line itself stays as the block's first entry because describeLook also starts with it.
        // "look styleZrgHelpPageNext" gives the name styleZrgHelpPageNext.
        if (line.rfind("look ", 0) == 0) {
            looks.emplace_back(line.substr(5), Lines{line});
        } else if (!looks.empty()) {
            // Lines ahead of the first header belong to no look and are dropped.
            looks.back().second.push_back(line);
        }
    }
    return looks;
}

using ZrgLooks = LooksFixture;

TEST_F(ZrgLooks, everyLook_matchesItsTranscribedLines_andTheTableHoldsEachOnce)
{
    const auto looks = transcribedLooks();
    std::set<std::string> transcribed;
    for (const auto& look : looks) {
        // A set's insert reports false for a name it already holds, so a look transcribed twice
        // fails here.
        EXPECT_TRUE(transcribed.insert(look.first).second) << look.first;
        EXPECT_EQ(withoutVerdict(describeLook(look.first)), look.second) << look.first;
    }
    std::set<std::string> table;
    for (const SLook& look : zrgLooks()) {
        EXPECT_TRUE(table.insert(look.name).second) << look.name;
        // The address is compared, not the content: findLook must return the table's own record.
        // The loop therefore binds by reference, as a copy would have another address.
        EXPECT_EQ(findLook(look.name), &look) << look.name;
    }
    // The first loop starts from the file and cannot notice a table entry that was never
    // transcribed. Comparing the two sets catches that, and also a reference file that gave no
    // looks while the table has some.
    EXPECT_EQ(table, transcribed);
}

TEST_F(ZrgLooks, styleFunctions_applyTheirOwnRecord)
{
    using Style = void (*)(UIF::CUIFWidget*);
    const std::pair<Style, const char*> cases[] = {
        {styleZrgWindowBackground, "styleZrgWindowBackground"},
        {styleZrgHelpPageNext, "styleZrgHelpPageNext"},
        {styleZrgBreadcrumbIdialog, "styleZrgBreadcrumbIdialog"},
        {styleZrgBackAlertButtonHeld, "styleZrgBackAlertButtonHeld"},
        {styleZrgCloseAlertButton, "styleZrgCloseAlertButton"},
    };
    for (const auto& [style, name] : cases) {
        UIF::CUIFPanel panel(0, 0, 56, 39);
        style(&panel);
        EXPECT_STREQ(panel.lookName(), name);
        Lines expected = describeLook(name);
        // describeLook puts the header line "look <name>" before the aspects, while
        // describeAspects gives the aspects alone, so the header goes before the comparison.
        expected.erase(expected.begin());
        EXPECT_EQ(describeAspects(&panel), expected) << name;
    }
}

TEST_F(ZrgLooks, sewingLooksUnderTheirSecondNames_applyTheSewingRecords)
{
    using Style = void (*)(UIF::CUIFWidget*);
    // Function and record have different names here, so the record is listed apart:
    // styleZrgDebugPanel, for one, must leave "sewStyle138" as the panel's look name.
    struct SCase {
        Style style;
        const char* record;
    };
    const SCase cases[] = {
        {styleModelPictureTop3, "sewStyle036"},         {styleModelTextLeftTwoStates, "sewStyle225"},
        {styleFlatNormalSelectedAlert, "sewStyle308"},  {styleThinModelTextFont1, "sewStyle453"},
        {styleAlertTextFont5, "stylePressedTextFont5"}, {styleZrgDebugPanel, "sewStyle138"},
    };
    for (const SCase& c : cases) {
        UIF::CUIFPanel panel(0, 0, 54, 50);
        c.style(&panel);
        EXPECT_STREQ(panel.lookName(), c.record);
        Lines expected = describeLook(c.record);
        // At least one aspect must follow the header; otherwise two empty lists could compare
        // equal below.
        ASSERT_GT(expected.size(), 1u) << c.record;
        expected.erase(expected.begin());
        EXPECT_EQ(describeAspects(&panel), expected) << c.record;
    }
}

// The notation's cases: a derived copy whose background is replaced, a
// state 5 that lands in the state-1 aspect, a fill with a transparency.
TEST_F(ZrgLooks, notationCases_deriveCopiesAndBlendFillsAsWritten)
{
    // The state-1 clause names nothing but a background, so the frame 1, the foreground and the
    // text expected in aspect 1 all come from state 0.
    constexpr SLookClause kReplacedBackground[] = {
        {.state = 0,
         .frame = 1,
         .fill = rgb(200, 10, 10),
         .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL"),
         .foreground = bitmap("I_SMALL_ALERT"),
         .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
        {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    };
    constexpr SLookClause kStateFiveOverDisabled[] = {
        {.state = 0, .frame = 1},
        {.state = 1, .frame = 2},
        {.state = 5, .line = rgb(255, 0, 0)},
    };
    // The fourth colour number is the transparency and comes back as the fill's last number,
    // 0,0,0,51; colours written with three numbers come back with 0 there.
    constexpr SLookClause kShadedFill[] = {
        {.state = 0, .frame = 1, .fill = rgb(0, 0, 0, 51)},
    };
    struct SCase {
        const char* name;
        SLook look;
        Lines lines;
    };
    const SCase cases[] = {
        // s1=s0: the copy keeps the foreground dimmed and the text, drops
        // the fill, and the background it installs is drawn undimmed.
        {"s1=s0 with a new background",
         {"replaced", kReplacedBackground},
         {"aspect 0 frame 1 fill 200,10,10,0 line none bg \"BUTTONPAGINGTUTORIALNEXTNORMAL\" C0/M0 key 255,255,255 "
          "mode 0 fg \"I_SMALL_ALERT\" C0/M0 key 255,255,255 mode 0 text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 1 frame 1 fill none line none bg \"BUTTONPAGINGTUTORIALNEXTDISABLED\" C0/M0 cut key 255,255,255 "
          "mode 0 fg \"I_SMALL_ALERT\" C0/M0 key 255,255,255 mode 2 text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
        // s5 without a state-4 aspect but with a state-1 one: no state-5
        // aspect, the line lands in state 1.
        {"s5 over s1",
         {"stateFive", kStateFiveOverDisabled},
         {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 none",
          "aspect 1 frame 2 fill none line 255,0,0,0 bg none fg none text1 none text2 "
          "none"}},
        {"fill a51",
         {"shaded", kShadedFill},
         {"aspect 0 frame 1 fill 0,0,0,51 line none bg none fg none text1 none text2 none"}},
    };
    for (const SCase& c : cases) {
        UIF::CUIFPanel panel(0, 0, 42, 40);
        applyLook(&panel, c.look);
        EXPECT_EQ(withoutVerdict(describeAspects(&panel)), c.lines) << c.name;
    }
}

// Every look over the shipped pictures: the program's resource factory over
// the built archive, on a window thread of the test.
class ZrgLooksShippedPictures : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(std::filesystem::path(VXK_BUILT_DATA_DIR) / "ui_graphics.zip",
                                   data / "ui_graphics.zip");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = makeOwnerThread("WinThread", 30);
        m_factory = makeOn<UICUtil::CUIBitmapStreamFactory>(m_thread);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the bitmap factory goes first, on the thread
        // it was made on, so the base class must not have its turn before that.
        destroyOn(m_thread, m_factory);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    // Holds the copied archive. Declared first, it is destroyed after the members below it.
    testsupport::CTempFolder m_folder;
    OMThread* m_thread{nullptr};
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_factory;
};

TEST_F(ZrgLooksShippedPictures, everyLook_namesOnlyPicturesTheArchivesHold)
{
    for (const SLook& look : zrgLooks()) {
        Lines lines;
        // Described on the thread that made the bitmap factory, and kept without withoutVerdict,
        // since the remarks about pictures are what the search below looks at.
        runOn(m_thread, [&] { lines = describeLook(look.name); });
        ASSERT_GT(lines.size(), 1u) << look.name;
        EXPECT_EQ(lines.front(), std::string("look ") + look.name);
        for (const std::string& line : lines) {
            // The leading blank makes this match the separate word, not a name that merely
            // contains it.
            EXPECT_EQ(line.find(" missing"), std::string::npos) << line;
            EXPECT_EQ(line.find("Error"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace zrgwintest
