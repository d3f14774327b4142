// The style records and the one routine that applies them, seen through the look inspector: the derived states of
// the worked example, colours, keys, fixed texts and placements of named looks, and every record of each window.
#include "LooksFixture.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lookstest {
namespace {

using Lines = std::vector<std::string>;
using namespace UIM43;

// A button of the sewing window's pattern list: the disabled plate replaces
// only the background, and the selected plate is a look of its own.
constexpr SLookClause kPatternButton[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBIDIMMED"),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L17/T12"), rgb(0, 0, 0), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIDISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBISEL"),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L17/T12"), rgb(0, 0, 0), 1)},
};
// The name is what lookName() must return once the look has been applied. The look is passed
// straight to applyLook() below, so the test does not depend on any window's table.
constexpr SLook kPatternButtonLook{"patternButton", kPatternButton};

using LooksRecords = LooksFixture;

// State 1's clause names only a background, so everything else in its aspect has to come from
// state 0: frame 1, the model bitmap at L40/M0 and the black text at L17/T12. The inherited bitmap
// turns from mode 0 to mode 2, the dimmed mode, while the plate the clause brings itself stays at
// mode 0.
TEST_F(LooksRecords, derivedDisabledState_copiesTheNormalLookDimmed_andTakesItsOwnPlateUndimmed)
{
    UIF::CUIFPanel panel(0, 0, 100, 50);
    applyLook(&panel, kPatternButtonLook);
    // Adjacent string literals join, so the six source lines are three elements, one per state.
    // Clauses 0 and 2 give no key and their lines read 255,255,255, while clause 1 passes black
    // and reads 0,0,0.
    const Lines expected{
        "aspect 0 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBIDIMMED\" C0/M0 key 255,255,255 mode 0 "
        "held fg model L40/M0 mode 0 text1 none text2 model L17/T12 ink 0,0,0,0 font 1",
        "aspect 1 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBIDISABLED\" C0/M0 key 0,0,0 mode 0 "
        "missing fg model L40/M0 mode 2 text1 none text2 model L17/T12 ink 0,0,0,0 font 1",
        "aspect 2 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBISEL\" C0/M0 key 255,255,255 mode 0 "
        "missing fg model L40/M0 mode 0 text1 none text2 model L17/T12 ink 0,0,0,0 font 1",
    };
    EXPECT_EQ(describeAspects(&panel), expected);
    EXPECT_STREQ(panel.lookName(), "patternButton");
    // Selected and disabled: derived from the selected look on first use, dimmed.
    EXPECT_EQ(describeAspects(&panel).size(), 3u);
    // Called for its side effect: asking for state 3 (disabled 1 plus selected 2) makes the
    // aspect. The size check just before shows that describing a panel creates nothing, so the
    // order of these steps matters.
    panel.visualAspect(3);
    // State 3 has no clause and therefore no plate of its own. It takes the selected plate from
    // state 2, and here the background is dimmed to mode 2 as well, unlike in state 1.
    EXPECT_EQ(describeAspects(&panel).back(),
              "aspect 3 frame 1 fill none line none bg \"BUTTONPATTERNPERSONALCOMBISEL\" C0/M0 key 255,255,255 mode 2 "
              "missing fg model L40/M0 mode 2 text1 none text2 model L17/T12 ink 0,0,0,0 font 1");
}

TEST_F(LooksRecords, namedLooks_showTheirRecordsLineByLine)
{
    // The lines leave out the "look <name>" heading, which the loop puts back in front.
    struct SCase {
        const char* name;
        Lines lines;
    };
    // Colours are written as red, green, blue and a fourth number for transparency. The 51 in
    // ebyStyle257 means that 51 of 255 of what lies below is kept: a channel of 200 ends at 200 *
    // 51 / 255 = 40. For sewStyle295 the doubled backslash makes the expected text the four
    // characters \xB0, since the inspector writes that byte as an escape and not raw.
    const SCase cases[] = {
        // The pale cyan of a selected thread-type key is stored as the toolkit's cyan.
        {"sewStyle226",
         {"aspect 0 frame 4 fill none line none bg none fg none text1 \"Normal\" C0/M0 ink 0,0,0,0 font 5 text2 none",
          "aspect 2 frame 6 fill 160,240,245,0 line none bg none fg none text1 \"Normal\" C0/M0 ink 0,0,0,0 font 5 "
          "text2 none"}},
        // The degree sign is the one byte 0xB0.
        {"sewStyle295",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 \"\\xB0\" R0/M0 cut ink 0,0,0,0 font 5 text2 "
          "model R3/M0 cut ink 0,0,0,0 font 5",
          "aspect 2 frame 1 fill none line none bg none fg none text1 \"\\xB0\" R0/M0 cut ink 0,0,0,0 font 5 text2 "
          "model R3/M0 cut ink 0,0,0,0 font 5"}},
        // A fill with a transparency.
        {"ebyStyle257",
         {"aspect 0 frame 8 fill none line none bg \"BUTTONPANELCOLORWHEELDEGREENORMAL\" C0/M0 key 255,255,255 mode 0 "
          "held fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 8 fill 0,0,0,51 line none bg none fg none text1 none text2 model C0/M0 ink 255,255,255,0 "
          "font 5",
          "aspect 6 frame 8 fill none line none bg \"BUTTONPANELCOLORWHEELDEGREEPRESSED\" C0/M0 key 255,255,255 mode "
          "0 missing fg none text1 none text2 model C0/M0 ink 255,255,255,0 font 5"}},
        // The one look with a state beyond 6.
        {"ebyStyle256",
         {"aspect 0 frame 1 fill none line none bg \"COLORWHEELNORMAL\" C0/M0 key 255,255,255 mode 0 missing fg none "
          "text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 8 frame 1 fill none line none bg none fg \"BUTTONIDIALOGSLIDERHANDLE\" C0/M0 key 255,255,255 mode 0 "
          "missing text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
        {"styleGreyPanel",
         {"aspect 0 frame 2 fill 192,192,192,0 line 128,128,128,0 bg none fg none text1 none text2 none"}},
        {"sewStyle187",
         {"aspect 0 frame 7 fill none line 128,128,128,0 bg none fg none text1 \"Setup Offset:\" L1/M0 cut ink "
          "0,0,0,0 font 5 text2 model L6/M0 cut ink 0,0,0,0 font 5"}},
        // A text that is never drawn, a bold font and a key colour other than white.
        {"ebyStyle024",
         {"aspect 0 frame 4 fill 192,192,192,0 line none bg none fg none text1 \"Endurance Test\" C0/M0 ink 0,0,0,0 "
          "font 5 text2 none",
          "aspect 2 frame 6 fill 160,240,245,0 line none bg none fg none text1 \"Endurance Test\" C0/M0 cut ink "
          "0,0,0,0 font 8 text2 none"}},
        {"ebyStyle427",
         {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" L0/T0 key none mode 0 missing fg none "
          "text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg none fg \"_RASTER\" C0/M0 key 255,255,255 mode 0 missing text1 "
          "none text2 none"}},
        {"ebyStyle029",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" L0/M0 key 0,0,0 mode 0 missing fg "
          "\"ICONBREADCRUMBCOLORPENNORMAL\" L11/M0 key 255,255,255 mode 0 missing text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg none fg \"BC_FOLDER\" C0/M0 key 255,255,255 mode 0 missing text1 "
          "none text2 none"}},
        {"applyCentredTextStyle",
         {"aspect 0 frame 2 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
        {"styleTextFont5ThreeStates",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 4 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 cut ink 255,255,255,0 "
          "font 5"}},
        {"styleNormalFrame7", {"aspect 0 frame 7 fill none line none bg none fg none text1 none text2 none"}},
        {"sewStyle294", {"aspect 0 frame 1 fill none line 255,255,255,0 bg none fg none text1 none text2 none"}},
    };
    for (const SCase& c : cases) {
        Lines expected{std::string("look ") + c.name};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        // The whole vector is compared, so a surplus or absent aspect fails just as a changed one
        // does.
        EXPECT_EQ(describeLook(c.name), expected) << c.name;
    }
}

TEST_F(LooksRecords, textNeverDrawnAndDeepOffsets_keepTheirRecords)
{
    // A text without ink keeps its fixed text; negative offsets stay negative.
    const Lines lines = describeLook("sewStyle444");
    // One heading and one aspect line. This has to be an ASSERT, because the next check indexes
    // lines[1].
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              "aspect 0 frame 1 fill none line none bg none fg none text1 \"x\" C1/M-1 ink 0,0,0,0 font 3 text2 none");
}

// Both states of the look show the same words, so they are expected to share one provider object.
TEST_F(LooksRecords, fixedText_isOneProviderPerApplication_referringToTheRecordsText)
{
    UIF::CUIFPanel panel(0, 0, 100, 30);
    CUIWinSewing::sewStyle227(&panel);
    UIF::IUIFTextProvider* normal = panel.findVisualAspect(0)->findPrimaryText()->textProvider();
    UIF::IUIFTextProvider* selected = panel.findVisualAspect(2)->findPrimaryText()->textProvider();
    // Without this the equality below would also hold for two null pointers, and the later calls
    // go through the pointer.
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal, selected);
    // Held by the two descriptors only: nothing leaks, nothing is copied.
    EXPECT_EQ(normal->referenceCount(), 2);
    // Compares the characters. The line after it compares the addresses returned by two calls,
    // which would differ if each call built a fresh copy.
    EXPECT_STREQ(normal->text(), "Metallic");
    EXPECT_EQ(normal->text(), normal->text());
}

// Applying a look to a widget that already has it must neither add aspects nor replace the
// existing ones. The panel styled once serves as the yardstick for the one styled twice.
TEST_F(LooksRecords, lookAppliedTwice_givesTheSameLines_andReusesTheAspects)
{
    for (const char* name : {"ebyStyle001", "sewStyle138", "ebyStyle415", "styleWhiteSelectedThreeStates"}) {
        UIF::CUIFPanel once(0, 0, 60, 40);
        UIF::CUIFPanel twice(0, 0, 60, 40);
        const SLook* look = findLook(name);
        // The pointer is dereferenced next, so an unknown name has to stop the test here.
        ASSERT_NE(look, nullptr) << name;
        applyLook(&once, *look);
        applyLook(&twice, *look);
        // Taken between the two applications. Fetched any later, it could not reveal that the
        // second application had swapped the aspect for a new one.
        UIF::CUIFVisualAspect* first = twice.findVisualAspect(0);
        applyLook(&twice, *look);
        EXPECT_EQ(describeAspects(&twice), describeAspects(&once)) << name;
        EXPECT_EQ(twice.findVisualAspect(0), first) << name;
    }
}

// 440 is one past the last embroidery number. An empty name gets the same message, which then ends
// in the space after "named".
TEST_F(LooksRecords, unknownName_isOneErrorLine)
{
    EXPECT_EQ(describeLook("ebyStyle440"), Lines{"Error: no look named ebyStyle440"});
    EXPECT_EQ(describeLook(""), Lines{"Error: no look named "});
}

TEST_F(LooksRecords, everyWindowHoldsItsLooksInNameOrder_andEveryLookIsFoundByItsName)
{
    Lines embroidery;
    // Zero padding to three digits makes name order and number order agree. The longest result,
    // such as ebyStyle439, takes 11 characters and the terminator, which fits the 16 bytes.
    for (int place = 1; place <= 439; ++place) {
        char name[16];
        std::snprintf(name, sizeof name, "ebyStyle%03d", place);
        // Places 259 and 431 hold looks with a descriptive name instead of a number. push_back
        // makes a string of its own from the buffer, so the next round may overwrite it.
        embroidery.push_back(place == 259 ? "styleWhiteFillThreeStates" : place == 431 ? "styleNormalFrame7" : name);
    }
    Lines names;
    for (const SLook& look : embroideryLooks()) {
        names.push_back(look.name);
    }
    // Comparing the full sequence checks the count of 439, the order and each name at once.
    EXPECT_EQ(names, embroidery);
    EXPECT_EQ(sewingLooks().size(), 459u);
    EXPECT_EQ(sharedLooks().size(), 4u);
    std::set<std::string> seen;
    // The address check below works only if these tables refer to the stored records; a table that
    // copied them would give other addresses than findLook() does.
    for (const auto table : {sewingLooks(), embroideryLooks(), sharedLooks()}) {
        for (const SLook& look : table) {
            // The set is shared by all three tables, so a name used in two windows fails as well
            // as one repeated within a window.
            EXPECT_TRUE(seen.insert(look.name).second) << look.name;
            EXPECT_EQ(findLook(look.name), &look) << look.name;
            const Lines lines = describeLook(look.name);
            // One heading plus one line per clause: a record with three clauses must give four
            // lines.
            ASSERT_EQ(lines.size(), look.clauses.size() + 1) << look.name;
        }
    }
}

TEST_F(LooksRecords, iconProviders_areTheSharedProvidersWithTheirKeys)
{
    struct SCase {
        UIF::CUIFLoadableBitmapProvider* (*function)();
        const char* name;
        PegColor key;
    };
    // The last icon's key is 0, which is black and a real key. The colour alone could not tell it
    // from having no key, so usesTransparentColor() is checked separately.
    const SCase cases[] = {{sewStyle460, "ICON_06_014_02NORMAL", 0xFFFFFF},
                           {sewStyle461, "ICON_06_014_03NORMAL", 0xFFFFFF},
                           {sewStyle462, "ICON_06_042_01NORMAL", 0xFFFFFF},
                           {sewStyle463, "ICON_12_015_01NORMAL", 0x000000}};
    for (const SCase& c : cases) {
        UIF::CUIFLoadableBitmapProvider* provider = c.function();
        ASSERT_NE(provider, nullptr) << c.name;
        // Held by the caller, as the pattern-type actions hold it.
        provider->retain();
        // Compares pointers: looking the name up again must yield the same provider, not an equal
        // second one.
        EXPECT_EQ(provider, UIF::getBitmapProvider(c.name));
        EXPECT_EQ(provider->name(), c.name);
        EXPECT_TRUE(provider->usesTransparentColor()) << c.name;
        // The mask keeps the 24 colour bits, so anything in higher bits of the PegColor does not
        // affect the result.
        EXPECT_EQ(provider->transparentColor() & 0xFFFFFF, c.key) << c.name;
        // Balances the retain() above and has to follow the last use of the provider in this
        // round.
        provider->release();
    }
}

TEST_F(LooksRecords, styleFunctions_applyTheirOwnRecord)
{
    struct SCase {
        // A plain function pointer fits the free functions and also the CUIWinSewing members,
        // which are static.
        void (*function)(UIF::CUIFWidget*);
        const char* name;
    };
    const SCase cases[] = {{styleNormalSelectedFlat, "styleNormalSelectedFlat"},
                           {styleFlatThreeStates, "styleFlatThreeStates"},
                           {styleGreyPanel, "styleGreyPanel"},
                           {styleWhiteSelected, "styleWhiteSelected"},
                           {styleNormalFrame7Grey, "styleNormalFrame7Grey"},
                           {stylePressedTextFont5, "stylePressedTextFont5"},
                           {styleTextFont5TwoStates, "styleTextFont5TwoStates"},
                           {styleWhiteSelectedThreeStates, "styleWhiteSelectedThreeStates"},
                           {sewStyle036, "sewStyle036"},
                           {sewStyle225, "sewStyle225"},
                           {sewStyle308, "sewStyle308"},
                           {sewStyle453, "sewStyle453"},
                           {CUIWinSewing::sewStyle030, "sewStyle030"},
                           {CUIWinSewing::sewStyle444, "sewStyle444"},
                           {ebyStyle001, "ebyStyle001"},
                           {styleWhiteFillThreeStates, "styleWhiteFillThreeStates"},
                           {styleNormalFrame7, "styleNormalFrame7"},
                           {ebyStyle439, "ebyStyle439"},
                           {applyCentredTextStyle, "applyCentredTextStyle"},
                           {styleNormalFlatLineBlack, "styleNormalFlatLineBlack"},
                           {styleTextFont5ThreeStates, "styleTextFont5ThreeStates"},
                           {styleWhiteTextFont5Plain, "styleWhiteTextFont5Plain"}};
    for (const SCase& c : cases) {
        // A fresh panel for each function, so that no aspect or look name is left over from the
        // one before.
        UIF::CUIFPanel panel(0, 0, 40, 40);
        c.function(&panel);
        EXPECT_STREQ(panel.lookName(), c.name);
        Lines lines = describeLook(c.name);
        // Drops the heading, because describeAspects() gives aspect lines only. There is always a
        // line to erase: even an unknown name yields its error line.
        lines.erase(lines.begin());
        EXPECT_EQ(describeAspects(&panel), lines) << c.name;
    }
}

}  // namespace
}  // namespace lookstest

namespace lookstest {
namespace {

// The transcribed looks of every window (looks.txt): "look <name>" (with
// " = <numbered look>" for a second name) and its aspect lines, in table order.
std::vector<std::pair<std::string, Lines>> transcribedLooks()
{
    std::vector<std::pair<std::string, Lines>> looks;
    // If the file cannot be opened, the loop ends at once and the result is empty, which the count
    // check in the test below reports.
    std::ifstream in(VXK_LOOKS_FILE);
    std::string line;
    while (std::getline(in, line)) {
        // empty() has to be tested first, as it guards the access to the first character.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // rfind with position 0 matches only at the start of the line. The name runs from index 5
        // to the next space: "look styleEbyShade = ebyStyle082" has that space at 18, so 13
        // characters are taken. Without a second name find() returns npos, and substr() cuts the
        // oversized length at the line's end. The full line is kept as the first entry, so the
        // heading is compared too.
        if (line.rfind("look ", 0) == 0) {
            // A second name is followed by " = <numbered look>".
            looks.emplace_back(line.substr(5, line.find(' ', 5) - 5), Lines{line});
        } else if (!looks.empty()) {
            // Lines ahead of the first heading belong to no look and are dropped; back() must not
            // be called on an empty vector.
            looks.back().second.push_back(line);
        }
    }
    return looks;
}

// The sum is 1339 looks. Its 437 second names equal the number of embroidery looks with a numbered
// name, 439 less the two descriptive ones at places 259 and 431.
TEST_F(LooksRecords, everyLookOfEveryWindow_matchesItsTranscribedLines)
{
    const auto looks = transcribedLooks();
    // Sewing, embroidery, shared looks, and the embroidery looks' second names.
    ASSERT_EQ(looks.size(), 459u + 439u + 4u + 437u);
    // Each look once: with the count, every record of the tables is compared.
    std::set<std::string> names;
    for (const auto& look : looks) {
        EXPECT_TRUE(names.insert(look.first).second) << look.first;
    }
    for (const auto& look : looks) {
        // withoutVerdict() is applied to the inspector's side only, so the transcribed lines must
        // already be in that reduced form.
        EXPECT_EQ(withoutVerdict(describeLook(look.first)), look.second) << look.first;
    }
}

}  // namespace
}  // namespace lookstest
