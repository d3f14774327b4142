// The service window's style functions: the aspects each leaves on a widget (one function of every shared look and the
// functions that break the pattern) against dumps written from their rows, a second run on the same widget, the
// shared text, and the register of the functions by name.
#include "ServiceStylesFixture.h"

#include "UIM43/service/ServiceStyleRows.h"
#include "UIM43/service/ServiceStyles.h"
#include "support/TranscribedTrees.h"

#include "UIF/CUIFPanel.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace servicestyletest {
namespace {

struct SStyleCase {
    const char* name;
    const char* dump;
};

// "(255,255,255)" of a picture is the white the rows give every picture that
// names no colour; "(160,240,245)" is how the colour record keeps the key
// colours (0,255,255) and (128,255,255).
const SStyleCase kStyleCases[] = {
    // L1
    {"styleTitleServiceProgram", "[0] frame 2, fill (102,153,255), text \"Service - Program\" C/M cut (0,0,0) font 8"},
    // L2
    {"styleTile3eLowerSwivel",
     "[0] frame 2, fill (255,255,0), text \"e\" L7/T0 cut (34,106,255) font 8, back "
     "\"SENSOR_LOWER_SWIVEL\" C/M transparent (255,255,255)"},
    // L3
    {"styleInfoVersionSoftware",
     "[0] frame 7, line (128,128,128), text \"Version Software:\" L7/M cut (0,0,0) font 5, "
     "text2 from model L15/M cut (0,0,0) font 5"},
    // L4
    {"styleCaptionBeltXTension", "[0] frame 7, fill (255,255,128), text \"Belt-X Tension\" C/M cut (0,0,0) font 8"},
    // L5
    {"styleStartStopKey7oBeltTensionX",
     "[0] frame 4, fill (255,255,0), text \"o\" L7/T0 cut (34,106,255) font 8, back \"SRC_BELTX\" C/M transparent "
     "(255,255,255); [2] frame 6, fill (160,240,245) alpha 2, text \"o\" L7/T0 cut (34,106,255) font 8, back "
     "\"SRC_BELTX\" C/M transparent (255,255,255)"},
    // L6
    {"styleKey4ePS2Interface",
     "[0] frame 4, fill (255,255,0), text \"e\" L7/T0 cut (34,106,255) font 8, back \"AS3P\" "
     "C/M transparent (255,255,255); [2] frame 6, line (128,128,128), text \"e\" C/M (0,0,0) "
     "font 5"},
    // L7: [0] as L6
    {"styleKey6gResetAllSettings",
     "[0] frame 4, fill (255,255,0), text \"g\" L7/T0 cut (34,106,255) font 8, back "
     "\"VXK_RESET_SETTINGS\" C/M transparent (255,255,255); [2] frame 6, text \"g\" C/M "
     "(0,0,0) font 5"},
    // L8: [0] as L6
    {"styleStartStopKey7cCheckEmbroideryXAxis",
     "[0] frame 4, fill (255,255,0), text \"c\" L7/T0 cut (34,106,255) font 8, back \"AS6-C\" C/M transparent "
     "(255,255,255); [2] frame 6, fill (160,240,245), text \"c\" L7/T0 cut (34,106,255) font 8, back \"AS6-C\" C/M "
     "transparent (255,255,255)"},
    // L9
    {"styleKey5fBobbinWinderMotor",
     "[0] frame 4, fill (192,192,192), text \"f\" L3/T0 cut (34,106,255) font 8, back "
     "\"SPU\" C/M transparent (255,255,255); [2] frame 6, text \"f\" C/M (0,0,0) font 5"},
    // L10
    {"styleMenuKey4Signals",
     "[0] frame 4, fill (255,255,0), text \"4\" L7/M cut (34,106,255) font 8, back "
     "\"SRC_SIGNALS\" C/M transparent (255,255,255); [2] frame 6, line (128,128,128), text \"4\" "
     "C/M (0,0,0) font 5"},
    // L11: [0] as L9's [0]
    {"styleKey3hKneeLever",
     "[0] frame 4, fill (192,192,192), text \"h\" L3/T0 cut (34,106,255) font 8, back \"KLV\" "
     "C/M transparent (255,255,255); [2] frame 6, line (128,128,128), text \"h\" C/M (0,0,0) font "
     "5"},
    // L12
    {"styleIndicatorDualFeedDetection",
     "[0] frame 7, fill (255,255,128), text \"Dual Feed Detection\" C/M cut (0,0,0) font 8, fore \"OFF\" L6/M cut "
     "transparent (255,255,255); [2] frame 7, fill (0,255,0), text \"Dual Feed Detection\" C/M (0,0,0) font 5, fore "
     "\"ON\" L6/M cut transparent (255,255,255)"},
    // L13
    {"styleStatusInsertUSBStick", "[0] frame 1, text \"Insert USB Stick\" L8/M cut (0,0,0) font 8"},
    // L14
    {"stylePictureBobbin", "[0] frame 1, back \"BOBBIN\" C/M transparent (255,255,255)"},
    // L15
    {"styleKeyZoomOut3gSensors",
     "[0] frame 4, back \"ZOOM_OUT\" C/M transparent (255,255,255); [2] frame 6, fill (160,240,245)"},
    // L16: [0] as L6, [2] as L8's [2]
    {"styleStartStopKey4ePS2Interface",
     "[0] frame 4, fill (255,255,0), text \"e\" L7/T0 cut (34,106,255) font 8, back \"AS3P\" C/M transparent "
     "(255,255,255); [2] frame 6, fill (160,240,245), text \"e\" L7/T0 cut (34,106,255) font 8, back \"AS3P\" C/M "
     "transparent (255,255,255); [4] frame 4, text \"e\" C/M (0,0,0) font 5, text2 from model C/M (0,0,0) font 5"},
    // L17
    {"styleSensorValueXPos",
     "[0] frame 2, fill (255,255,128), text \"X-Pos\" C/T6 cut (0,0,0) font 5, text2 from model "
     "C/B4 cut (0,0,255) font 5"},
    // L18
    {"styleStepsLowerTension",
     "[0] frame 1, text \"Steps Lower Tension:\" L0/M cut (0,0,0) font 1, text2 from model "
     "L10/M cut (0,0,255) font 5"},
    // L19
    {"styleCalibrateTensionLower",
     "[0] frame 1, text \"Lower:\" L0/M cut (0,0,0) font 5, text2 from model L5/M cut (0,0,255) font 5"},
    // L20: [0] as L6
    {"styleKey6lCalibrateStartStop",
     "[0] frame 4, fill (255,255,0), text \"l\" L7/T0 cut (34,106,255) font 8, back "
     "\"SRC_4I\" C/M transparent (255,255,255); [2] frame 6, text \"l\" C/M (0,0,0) "
     "font 5; [4] frame 4, text \"l\" C/M (0,0,0) font 5"},
    // State 1 after state 0: the copy of the finished [0] (no fill, 8 stays
    // 8, 4 becomes 5, the pictures it holds dimmed, no descriptor for a slot
    // it leaves empty) whose picture the clause replaces, drawn plain.
    {"styleKeyStateCheckFunction",
     "[0] frame 8, fill (255,255,0), back \"ICONSERVICEBUTTONCHECKFUNCTION\" C/M transparent (255,255,255); [1] frame "
     "8, "
     "back \"OFF\" L0/T0 transparent (255,255,255); [2] frame 8, fill (0,255,0), line (0,0,0), "
     "text2 from model C/M "
     "(0,0,0) font 5, back \"ICONSERVICEBUTTONCHECKFUNCTION\" C/M transparent (255,255,255)"},
    {"styleKeyScrollUpLog",
     "[0] frame 4, fill (192,192,192), fore \"SCROLLUP\" C/M transparent (255,255,255); [1] "
     "frame 5, fore \"SCROLL_UP_DISABLED\" C/M transparent (255,255,255); [2] frame 6, fill "
     "(160,240,245), fore \"SCROLLUP\" C/M transparent (255,255,255)"},
    // No transparency call: the providers keep what they had (nothing here).
    {"stylePictureTestRGB", "[0] frame 1, back \"SRC_TESTRGB\" C/M opaque"},
    {"stylePictureHourglass", "[0] frame 1, back \"ICONHOURGLASS_NORMAL\" C/M opaque"},
    // Alpha 2 in the normal aspect only.
    {"styleCaptionAEquals",
     "[0] frame 2, fill (255,255,128) alpha 2, text \"A =\" L4/M cut (0,0,0) font 5; [2] frame 2, "
     "fill (0,255,0), text \"A =\" L4/M cut (0,0,0) font 5"},
    // Colours other than white for pictures, two pictures on one face.
    {"styleKeyStoreLogToStick",
     "[0] frame 4, fill (192,192,192), back \"MEMORYSTICK\" L6/M cut transparent (255,0,0), fore \"STORE\" R9/M "
     "transparent (255,255,255); [2] frame 6, fill (160,240,245), back \"MEMORYSTICK\" L6/M cut transparent (255,0,0), "
     "fore \"STORE\" R9/M transparent (255,255,255)"},
    // Descriptors without a picture: the model's, or none.
    {"styleScriptFileName",
     "[0] frame 2, fill (192,192,192), line (0,0,0), text2 from model C/M cut (0,0,0) font 8, fore "
     "none L4/M cut"},
    {"styleScriptStartStopKey",
     "[0] frame 4, fill (192,192,192), back none C/M; [2] frame 6, fill (160,240,245), back none C/M"},
    // Literals byte for byte: a quote, a trailing blank, the degree sign as
    // one byte, the prompt with the foot's catalogue number.
    {"styleCaptionResetTensionPressOK",
     "[0] frame 7, fill (255,255,128), text \"To Reset Tension Press \"OK\"\" C/M cut (0,0,0) font 8"},
    {"styleTitle6oCalibrateMagneticPositionEncoder",
     "[0] frame 2, fill (102,153,255), text \"6o Calibrate Magnetic Position Encoder \" C/M cut (0,0,0) font 8"},
    {"stylePositionTopPaleLarge",
     "[0] frame 7, fill (255,255,128), text \"Position Top 180\xB0\" L3/M cut (0,0,0) font 5, "
     "text2 from model R6/M (0,0,255) font 5"},
    {"stylePromptAttachStandardFoot",
     "[0] frame 7, fill (255,255,128), text \"Attach Standard Foot 1\" C/M cut (0,0,0) font 5"},
    // A bar graph's pressed face with the model's value.
    {"styleLightBarThin",
     "[0] frame 2, fill (160,240,245); [2] frame 2, fill (98,98,98); [4] frame 2, fill "
     "(255,128,128), text2 from model C/M (0,0,0) font 5"},
};

class ServiceStyleTables : public ServiceStylesFixture {
protected:
    // A panel as the builder makes it, styled by `name`.
    UIF::CUIFPanel* styled(const char* name)
    {
        const UIM43::ServiceStyleFunction style = UIM43::findServiceStyle(name);
        EXPECT_NE(style, nullptr) << name;
        auto* panel = new UIF::CUIFPanel(0, 0, 83, 58);
        if (style != nullptr) {
            style(panel);
        }
        return panel;
    }
};

TEST_F(ServiceStyleTables, eachFunction_leavesTheAspectsOfItsRows)
{
    for (const SStyleCase& one : kStyleCases) {
        std::unique_ptr<UIF::CUIFPanel> panel(styled(one.name));
        EXPECT_EQ(dumpAspects(panel.get()), one.dump) << one.name;
    }
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

TEST_F(ServiceStyleTables, runningAStyleTwice_addsNoAspect_andLeavesTheSameLook)
{
    for (const char* name : {"styleStartStopKey4ePS2Interface", "styleKeyScrollUpLog", "styleKeyStateCheckFunction"}) {
        std::unique_ptr<UIF::CUIFPanel> panel(styled(name));
        const std::string once = dumpAspects(panel.get());
        std::vector<UIF::CUIFVisualAspect*> aspects;
        for (std::int32_t number = 0; number <= 9; ++number) {
            aspects.push_back(panel->findVisualAspect(number));
        }
        UIM43::findServiceStyle(name)(panel.get());
        EXPECT_EQ(dumpAspects(panel.get()), once) << name;
        for (std::int32_t number = 0; number <= 9; ++number) {
            EXPECT_EQ(panel->findVisualAspect(number), aspects[static_cast<std::size_t>(number)]) << name << number;
        }
    }
}

TEST_F(ServiceStyleTables, aLookWithItsTextInTwoFaces_sharesOneTextProvider_perWidget)
{
    std::unique_ptr<UIF::CUIFPanel> first(styled("styleStartStopKey4ePS2Interface"));
    std::unique_ptr<UIF::CUIFPanel> second(styled("styleStartStopKey4ePS2Interface"));
    const auto provider = [](UIF::CUIFPanel* panel, std::int32_t number) {
        return panel->findVisualAspect(number)->findPrimaryText()->textProvider();
    };
    EXPECT_EQ(provider(first.get(), 0), provider(first.get(), 2));
    EXPECT_EQ(provider(first.get(), 0), provider(first.get(), 4));
    EXPECT_NE(provider(first.get(), 0), provider(second.get(), 0));
    // Referred to, not copied: both widgets show the one literal.
    EXPECT_EQ(provider(first.get(), 0)->text(), provider(second.get(), 0)->text());
}

// Each group of the shared style tables holds the functions of its table's
// rows, in their order, and the register finds each of them.
TEST_F(ServiceStyleTables, theSharedGroups_holdTheirTablesRowsInOrder)
{
    const std::map<std::string, std::vector<std::string>> tables =
        testsupport::transcribedTrees(VXK_SERVICE_STYLE_NAMES_FILE);
    const std::pair<const char*, std::span<const UIM43::servicestyle::SEntry>> groups[] = {
        {"title bars", UIM43::servicestyle::titleStyles()},
        {"captions and info lines", UIM43::servicestyle::captionStyles()},
        {"sensor tiles and pictures", UIM43::servicestyle::tileStyles()},
        {"cyan keys", UIM43::servicestyle::cyanKeyStyles()},
        {"letter keys", UIM43::servicestyle::letterKeyStyles()},
        {"texts and values", UIM43::servicestyle::textStyles()},
        {"pictures and buttons", UIM43::servicestyle::pictureStyles()},
        {"frames, fills and fields", UIM43::servicestyle::fieldStyles()},
    };
    ASSERT_EQ(tables.size(), std::size(groups));
    for (const auto& [table, group] : groups) {
        std::vector<std::string> names;
        for (const UIM43::servicestyle::SEntry& entry : group) {
            names.emplace_back(entry.name);
            EXPECT_EQ(UIM43::findServiceStyle(entry.name), entry.function) << entry.name;
        }
        ASSERT_TRUE(tables.count(table)) << table;
        EXPECT_EQ(names, tables.at(table)) << table;
    }
}

TEST_F(ServiceStyleTables, register_holdsEveryFunctionOnce_andFindsEachByItsName)
{
    std::set<std::string> names;
    for (const UIM43::servicestyle::SEntry& entry : UIM43::serviceStyles()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_EQ(UIM43::findServiceStyle(entry.name), entry.function) << entry.name;
        EXPECT_NE(entry.function, nullptr) << entry.name;
    }
    // Title bars 91, captions 52, tiles and pictures 37, cyan keys 32, letter
    // keys 47, texts 57, picture styles 55, fields 26; the 187 of the
    // menus and pages; and the builder's own: the optional entries, the
    // framed holders, the status bar, the script items and the weight
    // measurement's card for a machine without a tension gauge.
    EXPECT_EQ(names.size(), 397u + 187u + 5u);
    EXPECT_EQ(UIM43::findServiceStyle("styleNoSuchStyle"), nullptr);
    EXPECT_EQ(UIM43::findServiceStyle("styletitleserviceprogram"), nullptr);
    EXPECT_EQ(UIM43::findServiceStyle(""), nullptr);
}

}  // namespace
}  // namespace servicestyletest
