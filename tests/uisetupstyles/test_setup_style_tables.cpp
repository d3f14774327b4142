// The setup window's style functions: every style through the look inspector against its transcribed lines, one
// member of every template and the styles told state by state against dumps written by hand from their rows, a
// second run on the same widget, one text provider per literal, and the register of the functions by name.
#include "SetupStylesFixture.h"

#include "UIM43/LookRecords.h"
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <fstream>
#include <set>
#include <utility>

namespace setupstyletest {
namespace {

using namespace UIM43::setupstyle;
using UIM43::bitmap;
using UIM43::fixedText;
using UIM43::modelText;

// Members of the later page tables, built here by their templates to cover
// the templates no style of the shared table uses.
constexpr SSetupLook kIcon12_043_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_043_01NORMAL", place(1, 0, 1, 0, 1)),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_043_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_043_01PRESSED"));
constexpr SSetupLook kButtonPanelPagingPrev =
    pagingStyle(bitmap("BUTTONPANELPAGINGPREVNORMAL"), bitmap("BUTTONPANELPAGINGPREVDISABLED"),
                inForegroundSlot(bitmap("BUTTONPANELPAGINGPREVPRESSED")));
constexpr SSetupLook kSetup1 =
    labelTextStyle(fixedText("1.", place(0, 12, 0, 9, 0), kWhite, 3), bitmap("ICON_12_018_01NORMAL"));
constexpr SSetupLook kSlash = labelValueTextStyle("/", place(0, 6, 1, 0, 1));
constexpr SSetupLook kPanelMainMenuSetupMatrix =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIX", kTransparentBlack)), kFrameThin);
constexpr SSetupLook kSetup4 =
    textButtonStyle(fixedText("4", place(1, 0, 1, 0, 0), kNoColour, 5), bitmap("BUTTONSETUP4DISABLED"),
                    fixedText("4", place(1, 0, 1, 0, 0), kWhite, 5), bitmap("BUTTONIDIALOGREGULARPRESSED"));

struct SLocal {
    const char* name;
    const SSetupLook* look;
};
constexpr SLocal kLocals[] = {{"styleSetupIcon12_043_01", &kIcon12_043_01},
                              {"styleSetupButtonPanelPagingPrev", &kButtonPanelPagingPrev},
                              {"styleSetup1", &kSetup1},
                              {"styleSetupSlash", &kSlash},
                              {"styleSetupPanelMainMenuSetupMatrix", &kPanelMainMenuSetupMatrix},
                              {"styleSetup4", &kSetup4}};

// Gives `widget` the style of `name`: a registered style function, or one of
// the members built above.
bool styleByName(UIF::CUIFWidget* widget, const std::string& name)
{
    if (UIM43::SetupStyleFunction function = UIM43::findSetupStyle(name)) {
        function(widget);
        return true;
    }
    for (const SLocal& local : kLocals) {
        if (name == local.name) {
            apply(widget, local.name, *local.look);
            return true;
        }
    }
    return false;
}

struct SStyleCase {
    const char* name;
    Lines lines;
};

// Written from the rows: states in order; a derived state (1, 3) is the copy
// of its base with both bitmap slots (the one the base lacks without a
// picture) in draw mode 2 until the style sets its own picture there.
const SStyleCase kStyleCases[] = {
    {"styleSetupSwgBackground",
     {"aspect 0 frame 1 fill none line none bg \"SWGBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg none text1 none "
      "text2 model C0/M0 ink 0,0,0,0 font 5"}},
    {"styleSetupPanelMainMenuSetup",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrix",
     {"aspect 0 frame 2 fill none line none bg none fg \"PANELMAINMENUSETUPMATRIX\" C0/M0 key 0,0,0 mode 0 "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrixAlternate13_3",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"PANELMAINMENUSETUPMATRIXALTERNATE13\" C0/T42 key none mode 0 text1 none text2 none"}},
    {"styleSetupPanelMainMenuHomeMerged",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUHOMEMERGED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"_RASTER\" C0/M0 key 255,255,255 mode 0 fg none text1 none text2 "
      "none"}},
    {"styleSetupIconBreadcrumbMachineSettings_3",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBMACHINESETTINGSNORMAL\" L11/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBMACHINESETTINGSNORMAL\" L4/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetup4Mm",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4 mm\" C0/M0 cut ink 0,0,0,0 font 5 text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4 mm\" C0/M0 cut ink 255,255,255,0 font 5 text2 none"}},
    {"styleSetup4",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUP4DISABLED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4\" C0/M0 ink none font 5 text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 \"4\" C0/M0 ink 255,255,255,0 font 5 text2 none"}},
    {"styleSetupB2840",
     {"aspect 0 frame 1 fill none line none bg \"BUTTON_HOME_MODESELECTION-PRESSED\" R0/B0 key 255,255,255 mode 0 "
      "fg \"B2840\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTON_HOME_MODESELECTION-PRESSED\" R0/B0 key 255,255,255 mode 0 "
      "fg \"B2840\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
    {"styleSetupButtonPanelConfirmationBig",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGNORMAL\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGNORMAL\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGPRESSED\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupButtonSetupValueEditToggleNormalMinus",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS\" C0/M0 key 0,0,0 mode 0 "
      "fg model C0/M0 mode 2 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS\" C0/M0 key 0,0,0 mode 0 "
      "fg model C0/M0 mode 2 text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none"}},
    {"styleSetupIcon12_043_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALNORMALNOICON\" C0/M0 key 255,255,255 "
      "mode 0 fg \"ICON_12_043_01NORMAL\" C0/M0 cut key 255,255,255 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON\" C0/M0 key 0,0,0 mode 0 "
      "fg \"ICON_12_043_01DISABLED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON\" C0/M0 key 255,255,255 "
      "mode 0 fg \"ICON_12_043_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupButtonPanelPagingPrev",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELPAGINGPREVNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONPANELPAGINGPREVDISABLED\" C0/M0 key 255,255,255 mode 0 fg "
      "model C0/M0 mode 2 text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg none fg \"BUTTONPANELPAGINGPREVPRESSED\" C0/M0 key 255,255,255 "
      "mode 0 text1 none text2 none"}},
    {"styleSetup1",
     {"aspect 0 frame 1 fill none line none bg \"ICON_12_018_01NORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"1.\" L12/T9 ink 255,255,255,0 font 3 text2 none"}},
    {"styleSetupSlash",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"/\" L0/M0 cut ink 255,255,255,0 font 3 text2 "
      "model L6/M0 cut ink 255,255,255,0 font 3"}},
    {"styleSetupRaster",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"_RASTER\" C0/M0 key 255,255,255 mode 0 fg none text1 none text2 "
      "none"}},
    {"styleSetupIconHomescreenIcon15_007_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" R0/B0 key 255,255,255 mode 2 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-DISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
};

class SetupStyleTables : public SetupStylesFixture {};

TEST_F(SetupStyleTables, oneMemberOfEveryTemplate_andTheStylesToldInFull_leaveTheAspectsOfTheirRows)
{
    // Every template has a case.
    std::set<std::string> forms;
    for (const SStyleCase& c : kStyleCases) {
        UIF::CUIFValueButton button(0, 0, 60, 40);
        ASSERT_TRUE(styleByName(&button, c.name)) << c.name;
        EXPECT_EQ(aspects(&button), c.lines) << c.name;
        EXPECT_STREQ(button.lookName(), c.name);
        for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
            if (c.name == std::string(entry.name)) {
                forms.insert(entry.look->form);
            }
        }
        for (const SLocal& local : kLocals) {
            if (c.name == std::string(local.name)) {
                forms.insert(local.look->form);
            }
        }
    }
    EXPECT_EQ(forms,
              (std::set<std::string>{"plainBitmapStyle", "iconBitmapStyle", "twoStateBitmapStyle", "twoStateIconStyle",
                                     "textButtonStyle", "touchIconStyle", "threeStateBitmapStyle", "valueEditStyle",
                                     "valueEditIconStyle", "pagingStyle", "labelTextStyle", "valueTextStyle",
                                     "labelValueTextStyle", "-"}));
}

TEST_F(SetupStyleTables, styleRunTwiceOnOneWidget_addsNoAspect_andLeavesTheSameLines)
{
    for (const char* name : {"styleSetupButtonSetupValueEditToggleNormalMinus", "styleSetup4Mm", "styleSetupB2840",
                             "styleSetupIconHomescreenIcon15_007_01_2", "styleSetupSlash"}) {
        UIF::CUIFActionButton once(0, 0, 60, 40);
        UIF::CUIFActionButton twice(0, 0, 60, 40);
        ASSERT_TRUE(styleByName(&once, name));
        ASSERT_TRUE(styleByName(&twice, name));
        std::vector<UIF::CUIFVisualAspect*> first;
        for (std::int32_t state = 0; state <= 6; ++state) {
            first.push_back(twice.findVisualAspect(state));
        }
        ASSERT_TRUE(styleByName(&twice, name));
        EXPECT_EQ(aspects(&twice), aspects(&once)) << name;
        for (std::int32_t state = 0; state <= 6; ++state) {
            EXPECT_EQ(twice.findVisualAspect(state), first[static_cast<std::size_t>(state)]) << name << " " << state;
        }
    }
}

TEST_F(SetupStyleTables, literal_isOneProviderPerStyleRun_sharedByItsStates_referringToTheRowsText)
{
    UIF::CUIFValueButton button(0, 0, 44, 44);
    UIM43::styleSetup4Mm(&button);
    UIF::IUIFTextProvider* normal = button.findVisualAspect(0)->findPrimaryText()->textProvider();
    UIF::IUIFTextProvider* selected = button.findVisualAspect(2)->findPrimaryText()->textProvider();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal, selected);
    // Held by the two descriptors only.
    EXPECT_EQ(normal->referenceCount(), 2);
    EXPECT_STREQ(normal->text(), "4 mm");
    // Not a copy: a second widget's provider refers to the same characters.
    UIF::CUIFValueButton other(0, 0, 44, 44);
    UIM43::styleSetup4Mm(&other);
    UIF::IUIFTextProvider* second = other.findVisualAspect(0)->findPrimaryText()->textProvider();
    EXPECT_NE(second, normal);
    EXPECT_EQ(second->text(), normal->text());
}

TEST_F(SetupStyleTables, lookWithTwoLiterals_getsOneProviderForEach)
{
    static constexpr UIM43::SLookClause kTwoTexts[] = {
        {.state = 0, .frame = 1, .primary = fixedText("On", place(1, 0, 1, 0, 1), kBlack, 5)},
        {.state = 2, .frame = 1, .primary = fixedText("Off", place(1, 0, 1, 0, 1), kWhite, 5)},
        {.state = 6, .frame = 1, .primary = fixedText("On", place(1, 0, 1, 0, 1), kWhite, 5)},
    };
    UIF::CUIFActionButton button(0, 0, 44, 44);
    UIM43::applyLook(&button, UIM43::SLook{"twoTexts", kTwoTexts});
    UIF::IUIFTextProvider* on = button.findVisualAspect(0)->findPrimaryText()->textProvider();
    UIF::IUIFTextProvider* off = button.findVisualAspect(2)->findPrimaryText()->textProvider();
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_STREQ(on->text(), "On");
    EXPECT_STREQ(off->text(), "Off");
    EXPECT_EQ(button.findVisualAspect(6)->findPrimaryText()->textProvider(), on);
    EXPECT_EQ(on->referenceCount(), 2);
    EXPECT_EQ(off->referenceCount(), 1);
}

TEST_F(SetupStyleTables, keyColour_belongsToThePictureName_andTheStyleRunLastSetsIt)
{
    static constexpr SSetupLook kWhiteKeyed = plainBitmapStyle(bitmap("B2840"));
    UIF::CUIFActionButton mode(0, 0, 153, 153);
    UIM43::styleSetupB2840(&mode);
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider("B2840");
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0x000000u);
    UIF::CUIFPanel other(0, 0, 40, 40);
    apply(&other, "whiteKeyed", kWhiteKeyed);
    // One provider for the name: the mode button's icon now keys white too.
    EXPECT_EQ(UIF::getBitmapProvider("B2840"), provider);
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(mode.findVisualAspect(0)->findForegroundBitmap()->provider(), provider);
    UIM43::styleSetupB2840(&mode);
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0x000000u);
}

TEST_F(SetupStyleTables, register_holdsEveryStyleOnce_eachFoundByName_andEachFunctionAppliesItsOwnRow)
{
    std::set<std::string> names;
    for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_EQ(UIM43::findSetupStyle(entry.name), entry.function) << entry.name;
        EXPECT_EQ(UIM43::findLook(entry.name), &UIM43::setupLooks()[names.size() - 1]) << entry.name;
        UIF::CUIFPanel panel(0, 0, 60, 40);
        entry.function(&panel);
        EXPECT_STREQ(panel.lookName(), entry.name);
        Lines expected = withoutVerdict(UIM43::describeLook(entry.name));
        ASSERT_FALSE(expected.empty());
        expected.erase(expected.begin());
        EXPECT_EQ(aspects(&panel), expected) << entry.name;
        EXPECT_EQ(expected.size(), entry.look->count) << entry.name;
    }
    EXPECT_EQ(UIM43::setupLooks().size(), UIM43::setupStyles().size());
    EXPECT_EQ(UIM43::findSetupStyle("styleSetupNoSuchStyle"), nullptr);
    EXPECT_EQ(UIM43::findSetupStyle(""), nullptr);
    EXPECT_EQ(UIM43::describeLook("styleSetupNoSuchStyle"), Lines{"Error: no look named styleSetupNoSuchStyle"});
}

// The transcribed styles (setup_looks.txt): "look <name>" and its aspect
// lines, in table order.
std::vector<std::pair<std::string, Lines>> transcribedStyles()
{
    std::vector<std::pair<std::string, Lines>> looks;
    std::ifstream in(VXK_SETUP_LOOKS_FILE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.rfind("look ", 0) == 0) {
            looks.emplace_back(line.substr(5), Lines{line});
        } else if (!looks.empty()) {
            looks.back().second.push_back(line);
        }
    }
    return looks;
}

TEST_F(SetupStyleTables, everySetupStyle_throughTheInspector_matchesItsTranscribedLines)
{
    const auto looks = transcribedStyles();
    ASSERT_FALSE(looks.empty());
    std::set<std::string> transcribed;
    for (const auto& look : looks) {
        EXPECT_TRUE(transcribed.insert(look.first).second) << look.first;
        EXPECT_EQ(withoutVerdict(UIM43::describeLook(look.first)), look.second) << look.first;
    }
    // Each registered style is transcribed, and nothing else is.
    std::set<std::string> registered;
    for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
        registered.insert(entry.name);
    }
    EXPECT_EQ(registered, transcribed);
}

TEST_F(SetupStyleTables, inspectorByName_givesTheBackgroundsAndTheFirstBreadcrumbIconOfTheirRows)
{
    const Lines page = withoutVerdict(UIM43::describeLook("styleSetupPanelMainMenuSetup"));
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0], "look styleSetupPanelMainMenuSetup");
    EXPECT_NE(page[1].find("bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0"), std::string::npos);
    const Lines first = withoutVerdict(UIM43::describeLook("styleSetupIconBreadcrumbSetup_3"));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[1].find("bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0"), std::string::npos);
    EXPECT_NE(first[1].find("fg \"ICONBREADCRUMBSETUPNORMAL\" L8/M0 key 255,255,255 mode 0"), std::string::npos);
}

}  // namespace
}  // namespace setupstyletest
