// The embroidery looks under the names that say what they show: each name applies the numbered look it equals
// (one record, two names), the inspector resolves it and says which record it is.
#include "LooksFixture.h"

#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"

#include "UIF/CUIFPanel.h"

#include <set>
#include <string>
#include <vector>

namespace lookstest {
namespace {

using Lines = std::vector<std::string>;
using namespace UIM43;

using EbyLookNames = LooksFixture;

TEST_F(EbyLookNames, namedLooks_applyTheirNumberedRecord_lineByLine)
{
    struct SCase {
        void (*function)(UIF::CUIFWidget*);
        const char* name;
        const char* numbered;
        Lines lines;
    };
    const SCase cases[] = {
        // Black kept at 127 of 255: the covered cell keeps about half its colour.
        {styleEbyShadeHalf,
         "styleEbyShadeHalf",
         "ebyStyle066",
         {"aspect 0 frame 1 fill 0,0,0,127 line none bg none fg none text1 none text2 none"}},
        // Technique icons: from the right edge, centred or at the bottom.
        {styleEbyTechniqueIconBladeline,
         "styleEbyTechniqueIconBladeline",
         "ebyStyle026",
         {"aspect 0 frame 1 fill none line none bg \"ICONBREADCRUMBECBLADELINE\" R4/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none"}},
        {styleEbyTechniqueIconTrapunto,
         "styleEbyTechniqueIconTrapunto",
         "ebyStyle034",
         {"aspect 0 frame 1 fill none line none bg \"ICONBREADCRUMBECTRAPUNTO\" R4/B0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none"}},
        // Frame 2 only when held; no foreground descriptor there, so the model's picture takes the default place.
        {styleEbyAdvisorJobButton,
         "styleEbyAdvisorJobButton",
         "ebyStyle001",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELADVISORJOBNORMAL\" C0/M0 key 0,0,0 mode 0 fg model "
          "C0/M0 mode 0 text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELADVISORJOBSELECTED\" C0/M0 key 0,0,0 mode 0 fg model "
          "C0/M0 mode 0 text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 6 frame 2 fill none line none bg \"BUTTONPANELADVISORJOBSELECTED\" C0/M0 key 0,0,0 mode 0 fg none "
          "text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
        // The picture name with a blank is kept as written.
        {styleEbyFabricIconJeansShifted,
         "styleEbyFabricIconJeansShifted",
         "ebyStyle124",
         {"aspect 0 frame 1 fill none line none bg \"ICONBREADCRUMBJEANS NORMAL\" R1/M0 key 255,255,255 mode 0 fg none "
          "text1 none text2 none"}},
        // The misspelt disabled plate is kept as written; the derived disabled state keeps the normal plate's
        // frame and dims what it copies, the plate it sets is drawn undimmed and cuts.
        {styleEbyHoopPageButtonIcon06_031_01,
         "styleEbyHoopPageButtonIcon06_031_01",
         "ebyStyle154",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONSMALLNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
          "\"ICON_06_031_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 1 frame 1 fill none line none bg \"BUTTONSMALLDISABED\" C0/M0 cut key 255,255,255 mode 0 fg "
          "\"ICON_06_031_01DISABLED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONSMALLSELECTED\" C0/M0 key 255,255,255 mode 0 fg "
          "\"ICON_06_031_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONSMALLPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
          "\"ICON_06_031_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
        // One fixed text in three aspects: black on the normal plate, white on the pressed one.
        {styleEbySetupButtonTextAuto,
         "styleEbySetupButtonTextAuto",
         "ebyStyle119",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "\"AUTO\" C0/M0 cut ink 0,0,0,0 font 1 text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "\"AUTO\" C0/M0 cut ink 255,255,255,0 font 1 text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "\"AUTO\" C0/M0 cut ink 255,255,255,0 font 1 text2 none"}},
        // The colour wheel: aspect 8 is no widget state; the wheel's model draws its handle from it.
        {styleEbyColorWheel,
         "styleEbyColorWheel",
         "ebyStyle256",
         {"aspect 0 frame 1 fill none line none bg \"COLORWHEELNORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "none "
          "text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 8 frame 1 fill none line none bg none fg \"BUTTONIDIALOGSLIDERHANDLE\" C0/M0 key 255,255,255 mode 0 "
          "text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
        // An ellipse in all three states; selected it is black kept at 51 of 255 under white text, no picture.
        {styleEbyColorWheelDegreeButton,
         "styleEbyColorWheelDegreeButton",
         "ebyStyle257",
         {"aspect 0 frame 8 fill none line none bg \"BUTTONPANELCOLORWHEELDEGREENORMAL\" C0/M0 key 255,255,255 mode 0 "
          "fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 8 fill 0,0,0,51 line none bg none fg none text1 none text2 model C0/M0 ink 255,255,255,0 "
          "font 5",
          "aspect 6 frame 8 fill none line none bg \"BUTTONPANELCOLORWHEELDEGREEPRESSED\" C0/M0 key 255,255,255 mode 0 "
          "fg none text1 none text2 model C0/M0 ink 255,255,255,0 font 5"}},
        // One picture normal and held; only the frame differs.
        {styleEbyColorWheelPressedButton,
         "styleEbyColorWheelPressedButton",
         "ebyStyle196",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELCOLORWHEELPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
          "none "
          "text1 none text2 none",
          "aspect 6 frame 7 fill none line none bg \"BUTTONPANELCOLORWHEELPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
          "none "
          "text1 none text2 none"}},
        {styleEbyColorWheelBackground,
         "styleEbyColorWheelBackground",
         "ebyStyle195",
         {"aspect 0 frame 1 fill none line none bg \"COLORWHEELBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "none text2 none",
          "aspect 2 frame 1 fill none line none bg \"COLORWHEELBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg none text1 "
          "none text2 none"}},
        // Selected, the mapping button shows no picture at all.
        {styleEbyBrandMappingPlainSelected,
         "styleEbyBrandMappingPlainSelected",
         "ebyStyle197",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBRANDMAPPINGNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
          "none text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none"}},
        // The slider's value text: the model's text in white, font 3, at the left edge.
        {styleEbySliderValueText,
         "styleEbySliderValueText",
         "ebyStyle258",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 model L0/M0 ink 255,255,255,0 font "
          "3"}},
        // The banderole only in the alert aspect, reaching 2 pixels beyond the right edge.
        {styleEbyStatusBarAlert,
         "styleEbyStatusBarAlert",
         "ebyStyle280",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
          "aspect 4 frame 1 fill none line none bg \"ICONBANDEROLERIGHTALERT\" R-2/T0 key 255,255,255 mode 0 "
          "fg none text1 none text2 none"}},
        // No key colour set on the normal icon; the disabled and held icons key out black.
        {styleEbySmallValueButtonIcon06_069_02,
         "styleEbySmallValueButtonIcon06_069_02",
         "ebyStyle201",
         {"aspect 0 frame 2 fill none line none bg \"BUTTONIDIALOGSMALLNORMAL\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ICON_06_069_02NORMAL\" C0/M0 key none mode 0 text1 none text2 none",
          "aspect 1 frame 2 fill none line none bg \"BUTTONIDIALOGSMALLDISABLED\" C0/M0 cut key 255,255,255 "
          "mode 0 fg \"ICON_06_069_02DISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 2 frame 2 fill none line none bg \"BUTTONIDIALOGSMALLSELECTED\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ICON_06_069_02NORMAL\" C0/M0 key none mode 0 text1 none text2 none",
          "aspect 6 frame 2 fill none line none bg \"BUTTONIDIALOGSMALLPRESSED\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ICON_06_069_02PRESSED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
        // Selected and disabled: the copied selected plate dimmed under the undimmed disabled arrow.
        {styleEbyRegularButtonArrowUp,
         "styleEbyRegularButtonArrowUp",
         "ebyStyle377",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARNORMAL\" C0/M0 key 255,255,255 mode 0 "
          "fg \"ARROW_UPNORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARDISABLED\" C0/M0 cut key 255,255,255 "
          "mode 0 fg \"ARROW_UPDISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARSELECTED\" C0/M0 key 255,255,255 mode "
          "0 fg \"ARROW_UPNORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 3 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARSELECTED\" C0/M0 key 255,255,255 mode "
          "2 fg \"ARROW_UPDISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 6 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARPRESSED\" C0/M0 key 255,255,255 mode "
          "0 fg \"ARROW_UPPRESSED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
        // The disabled icon already in the normal state; the disabled aspect copies it dimmed.
        {styleEbyValueDialIcon06_070_01DisabledIcon,
         "styleEbyValueDialIcon06_070_01DisabledIcon",
         "ebyStyle384",
         {"aspect 0 frame 2 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALNORMALNOICON\" C0/M0 key "
          "255,255,255 mode 0 fg \"ICON_06_070_01DISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
          "aspect 1 frame 2 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON\" C0/M0 key "
          "0,0,0 mode 0 fg \"ICON_06_070_01DISABLED\" C0/M0 key 0,0,0 mode 2 text1 none text2 none"}},
        // The pale cyan fill is stored as the colour record keeps it.
        {styleEbyPatternTextPanel,
         "styleEbyPatternTextPanel",
         "ebyStyle284",
         {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 6 fill 160,240,245,0 line none bg none fg none text1 none text2 model C0/M0 ink "
          "0,0,0,0 font 5"}},
        // The setup background in the foreground descriptor over a white fill, no key colour.
        {styleEbyScreenSetupForegroundWhite,
         "styleEbyScreenSetupForegroundWhite",
         "ebyStyle434",
         {"aspect 0 frame 1 fill 255,255,255,0 line none bg none fg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key "
          "none mode 0 text1 none text2 none"}},
        // Held: no foreground place, the plate centred, a thin frame.
        {styleEbyAdvisorButton,
         "styleEbyAdvisorButton",
         "ebyStyle435",
         {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELADVISORNORMAL\" L0/M0 key 0,0,0 mode 0 fg "
          "model L32/M0 mode 0 text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 2 frame 1 fill none line none bg \"BUTTONPANELADVISORPRESSED\" L0/M0 key 0,0,0 mode 0 fg "
          "model L32/M0 mode 0 text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
          "aspect 6 frame 2 fill none line none bg \"BUTTONPANELADVISORPRESSED\" C0/M0 key 0,0,0 mode 0 fg "
          "none text1 none text2 model C0/M0 ink 0,0,0,0 font 5"}},
    };
    for (const SCase& c : cases) {
        UIF::CUIFPanel panel(0, 0, 40, 40);
        c.function(&panel);
        EXPECT_EQ(withoutVerdict(describeAspects(&panel)), c.lines) << c.name;
        // One record: the tree lister names the numbered look.
        EXPECT_STREQ(panel.lookName(), c.numbered) << c.name;
        Lines byName{std::string("look ") + c.name + " = " + c.numbered};
        byName.insert(byName.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(withoutVerdict(describeLook(c.name)), byName);
        Lines byNumber{std::string("look ") + c.numbered};
        byNumber.insert(byNumber.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(withoutVerdict(describeLook(c.numbered)), byNumber);
    }
}

TEST_F(EbyLookNames, sliderValueBar_isTheSharedWhiteFill_inAspectsZeroTwoAndFourOnly)
{
    // The value bar keeps the shared look under its own name: no second name, no copy.
    for (const SLookAlias& alias : embroideryLookNames()) {
        EXPECT_NE(alias.look, findLook("styleWhiteFillThreeStates")) << alias.name;
    }
    UIF::CUIFPanel panel(0, 0, 155, 4);
    styleWhiteFillThreeStates(&panel);
    const Lines lines{"aspect 0 frame 2 fill 255,255,255,0 line none bg none fg none text1 none text2 none",
                      "aspect 2 frame 2 fill 255,255,255,0 line none bg none fg none text1 none text2 none",
                      "aspect 4 frame 2 fill 255,255,255,0 line none bg none fg none text1 none text2 none"};
    EXPECT_EQ(withoutVerdict(describeAspects(&panel)), lines);
    EXPECT_STREQ(panel.lookName(), "styleWhiteFillThreeStates");
}

TEST_F(EbyLookNames, everySecondName_isUnique_andFindsANumberedEmbroideryLook)
{
    const auto numbered = embroideryLooks();
    std::set<std::string> recordNames;
    for (const auto table : {sewingLooks(), embroideryLooks(), sharedLooks()}) {
        for (const SLook& look : table) {
            recordNames.insert(look.name);
        }
    }
    std::set<std::string> seen;
    for (const SLookAlias& alias : embroideryLookNames()) {
        const std::string name = alias.name;
        EXPECT_EQ(name.rfind("styleEby", 0), 0u) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(recordNames.count(name), 0u) << name;
        ASSERT_NE(alias.look, nullptr) << name;
        EXPECT_TRUE(alias.look >= numbered.data() && alias.look < numbered.data() + numbered.size()) << name;
        EXPECT_EQ(findLook(name), alias.look) << name;
    }
    EXPECT_EQ(seen.size(), 437u);
    // A near miss is no name.
    EXPECT_EQ(describeLook("styleEbyShadeHalf2"), Lines{"Error: no look named styleEbyShadeHalf2"});
    EXPECT_EQ(findLook("styleebyshadehalf"), nullptr);
}

}  // namespace
}  // namespace lookstest
