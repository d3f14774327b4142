// The style functions of the service menus and pages (titles, menu tiles, status lines, value rows, indicators,
// skins, value controls, command buttons): the aspects one function of each pattern and every function that breaks
// its pattern leaves on a widget, against dumps written by hand; and the register, which must hold every one of them
// once beside the functions of the other screens.
#include "ServiceStylesFixture.h"

#include "UIM43/service/ServiceStyles.h"

#include "UIF/CUIFPanel.h"

#include <set>
#include <string>

namespace servicestyletest {
namespace {

// One expectation: a style function and the complete text that dumpAspects() must return after
// that function has run on a fresh panel. The match is exact, so a row pins down what is absent as
// well as what is there. A state from 0 to 9 that the row does not list must not exist, and a
// missing fill, line or text clause means that this part must be unused. A change to the notation
// in the dump helpers therefore has to be carried into every row it touches.
struct SStyleCase {
    // Looked up in the register by styled(), so it must be spelled as the register entry is. It
    // also labels the failure message, which is the only hint to the row at fault.
    const char* name;
    // For styleStatusCalibrationSuccessful: neither the fill nor the line colour is used, so the
    // text follows "frame 1" directly. A horizontal mode other than 0 and 1 with offset 10 gives
    // "R10", vertical mode 1 with offset 0 gives "M", and the cut flag adds " cut". The colour has
    // alpha 0 and so shows only its three channels, and the font object is the one index 5
    // returns, hence "font 5". Texts are compared byte by byte, so the caption with \xB0 must
    // deliver exactly that one byte.
    const char* dump;
};

// "(160,240,245)" is how the colour record keeps (0,255,255) and (128,255,255).
const SStyleCase kPageStyleCases[] = {
    // Titles and captions.
    {"styleTitle1gSaveLoadSettings",
     "[0] frame 2, fill (102,153,255), text \"1g Save- Load Settings\" C/M cut (0,0,0) font 8"},
    {"styleCaptionB", "[0] frame 2, text \"B\" C/M cut (0,0,0) font 8"},
    {"styleCaptionMoveToLoopLiftPosition",
     "[0] frame 2, fill (128,128,128), text \"Please move to loop lift position 27.5\xB0\" L0/M (0,0,0) font 5"},
    {"styleCaptionResetLubricateStitches",
     "[0] frame 2, fill (221,221,221), text \"Reset Lubricate Stitches?\" L5/M cut (0,0,0) font 8"},

    // Menu tiles: the pattern, then each of its eight differences.
    {"styleTileAs5L",
     "[0] frame 4, fill (255,255,0), text \"a\" L7/T0 cut (34,106,255) font 8, back \"AS5-L\" C/M transparent "
     "(255,255,255); [2] frame 6, line (128,128,128), text \"a\" C/M (0,0,0) font 5"},
    // Frame colour (0,255,255).
    {"styleTileAs2C",
     "[0] frame 4, fill (255,255,0), text \"c\" L7/T0 cut (34,106,255) font 8, back \"AS2-C\" C/M transparent "
     "(255,255,255); [2] frame 6, line (160,240,245), text \"c\" C/M (0,0,0) font 5"},
    // No frame colour.
    {"styleTileAs5A",
     "[0] frame 4, fill (255,255,0), text \"a\" L7/T0 cut (34,106,255) font 8, back \"AS5-A\" C/M transparent "
     "(255,255,255); [2] frame 6, text \"a\" C/M (0,0,0) font 5"},
    // No frame colour; adds state 4.
    {"styleTileSrcBeltX",
     "[0] frame 4, fill (255,255,0), text \"o\" L7/T0 cut (34,106,255) font 8, back \"SRC_BELTX\" C/M transparent "
     "(255,255,255); [2] frame 6, text \"o\" C/M (0,0,0) font 5; [4] frame 4, text \"o\" C/M (0,0,0) font 5"},
    // State 0 only, with a letter of six characters.
    {"styleTileAs6E2Min",
     "[0] frame 4, fill (255,255,0), text \"n 2min\" L7/T0 cut (34,106,255) font 8, back \"AS6-E\" C/M transparent "
     "(255,255,255)"},
    // Letter at left + 3.
    {"styleTileAs2A",
     "[0] frame 4, fill (255,255,0), text \"a\" L3/T0 cut (34,106,255) font 8, back \"AS2-A\" C/M transparent "
     "(255,255,255); [2] frame 6, line (128,128,128), text \"a\" C/M (0,0,0) font 5"},
    // Transparent (0,0,0).
    {"styleTileSecuringFunction",
     "[0] frame 4, fill (255,255,0), text \"k\" L7/T0 cut (34,106,255) font 8, back \"SECURINGFUNCTION\" C/M "
     "transparent (0,0,0); [2] frame 6, line (128,128,128), text \"k\" C/M (0,0,0) font 5"},
    // State 0 only, frame style 2, letter at left + 3, picture at right - 7.
    {"styleTileAs3EEmblem",
     "[0] frame 2, fill (255,255,0), text \"h\" L3/T0 cut (34,106,255) font 8, back \"AS3-E\" R7/M transparent "
     "(255,255,255)"},
    // The four tiles outside the pattern.
    {"styleTileThreadTensionOffsetValue",
     "[0] frame 4, fill (255,255,0), text \"j\" L7/T0 cut (34,106,255) font 8, back \"THREADTENSIONOFFSET\" C/M "
     "transparent (255,255,255); [2] frame 6, fill (160,240,245) alpha 2, text \"j\" L7/T0 cut (34,106,255) font 8, "
     "back \"THREADTENSIONOFFSET\" C/M transparent (255,255,255)"},
    {"styleTileMagneticEncoder",
     "[0] frame 4, fill (255,255,0), text \"o\" L7/T0 cut (34,106,255) font 8, text2 from model C/M (0,0,0) font 5, "
     "fore \"MAGNETIC_ENCODER\" C/M transparent (255,255,255); [2] frame 6, text \"o\" C/M (0,0,0) font 5, text2 "
     "from model C/M (0,0,0) font 5"},
    {"styleTileWatchSmall",
     "[0] frame 4, fill (255,255,0); [2] frame 6, fill (160,240,245); [4] frame 4, back \"WATCH_SMALL\" C/T2 cut "
     "transparent (255,255,255)"},
    {"styleTileBlank", "[0] frame 4, fill (255,255,0); [2] frame 6; [4] frame 4"},

    // Status and instruction lines: one text; a text without cut; label and value; value alone.
    {"styleStatusCalibrationSuccessful", "[0] frame 1, text \"Calibration successful\" R10/M cut (0,128,0) font 5"},
    {"styleStatusUserInterrupt", "[0] frame 1, text \"User Interrupt!\" C/M (255,0,0) font 5"},
    {"styleStatusThreadTensionGr",
     "[0] frame 1, text \"Thread tension [gr]:\" L25/M cut (0,0,0) font 5, text2 from model C/M cut (0,0,0) font 8"},
    {"styleStatusSensitivityValue", "[0] frame 1, text2 from model C/M cut (0,0,255) font 5"},

    // Label and value rows: dealer field, information row, numbered row.
    {"styleFieldDealerFirstName",
     "[0] frame 4, fill (192,192,192), text2 from model L15/M cut (0,0,255) font 5, back \"DEALERFIRSTNAME\" L7/M "
     "cut transparent (255,255,255); [2] frame 6, fill (160,240,245), text2 from model L15/M cut (0,0,255) font 5, "
     "back \"DEALERFIRSTNAME\" L15/M cut transparent (255,255,255)"},
    {"styleRowLanguage",
     "[0] frame 7, line (128,128,128), text \"Language:\" L15/M cut (0,0,0) font 5, text2 from model L15/M cut "
     "(0,0,255) font 5"},
    {"styleRow10",
     "[0] frame 4, fill (255,255,0), text \"10:\" L7/M cut (0,0,0) font 5, text2 from model L7/M cut (0,0,0) font 5; "
     "[2] frame 6, fill (160,240,245), text \"10:\" L7/M cut (0,0,0) font 5, text2 from model L15/M cut (0,0,0) font "
     "5"},

    // Indicators: the pattern; with "OFF" in the copy of the finished normal face; the three beside it.
    {"styleIndicatorSrc3C3",
     "[0] frame 8, fill (255,255,0), back \"SRC_3C3\" C/M transparent (255,255,255); [2] frame 8, fill (0,255,0), "
     "line (0,0,0), text2 from model C/M (0,0,0) font 5, back \"SRC_3C3\" C/M transparent (255,255,255)"},
    {"styleIndicatorLight",
     "[0] frame 8, fill (255,255,0), back \"LIGHT\" C/M transparent (255,255,255); [1] frame 8, back \"OFF\" L0/T0 "
     "transparent (255,255,255); [2] frame 8, fill (0,255,0), line (0,0,0), text2 from model "
     "C/M (0,0,0) font 5, back \"LIGHT\" C/M transparent (255,255,255)"},
    {"styleIndicatorExtButtonPatternEnd",
     "[0] frame 8, fill (228,228,228), line (0,0,0), back \"EXT_BUTTON_PATTERN_END\" C/M transparent (255,255,255); "
     "[2] frame 8, fill (255,255,255), line (0,0,0), back \"LIGHT\" C/M transparent (255,255,255)"},
    {"styleIndicatorModelText", "[0] frame 8, text2 from model C/M (0,0,0) font 5"},
    {"styleIndicatorCardFrame", "[0] frame 8"},
    // Swatches: plain, and with a picture.
    {"styleSwatchRed", "[0] frame 2, fill (255,0,0)"},
    {"styleSwatchPinkLight",
     "[0] frame 8, fill (252,143,243), line (0,0,0), back \"LIGHT\" C/M transparent (255,255,255)"},

    // Pictures: red as transparent colour; none at all; at the bottom edge.
    {"stylePictureKnobStitchWidth", "[0] frame 1, back \"KNOBSTITCHWIDTH\" C/M transparent (255,0,0)"},
    {"stylePictureHoopMedorSelection", "[0] frame 2, back \"BUTTONPANELHOOPSELECTIONMEDORSELECTION\" C/M opaque"},
    {"stylePictureFeedDogUp", "[0] frame 1, back \"FEEDDOGUP\" C/B0 transparent (255,255,255)"},
    // Arrow key, big key, and the three single members.
    {"styleSkinSetupIcon05",
     "[0] frame 1, back \"BUTTONSETUPNORMAL\" C/M transparent (255,255,255), fore \"ICON_06_054_05NORMAL\" C/M "
     "transparent (255,255,255); [2] frame 1, back \"BUTTONSETUPPRESSED\" C/M transparent (255,255,255), fore "
     "\"ICON_06_054_05ALTERNATE\" C/M transparent (255,255,255)"},
    {"styleSkinCancelationBig",
     "[0] frame 1, back \"BUTTONPANELCANCELATIONBIGNORMAL\" C/M transparent (255,255,255); [2] frame 1, back "
     "\"BUTTONPANELCANCELATIONBIGNORMAL\" C/M transparent (255,255,255); [6] frame 1, back "
     "\"BUTTONPANELCANCELATIONBIGPRESSED\" C/M transparent (255,255,255)"},
    {"styleSkinClose",
     "[0] frame 1, back \"BUTTONPANELCLOSENORMAL\" C/M transparent (255,255,255); [2] frame 1; [4] frame 1, back "
     "\"BACK\" C/T0 cut transparent (255,255,255), fore \"I_SMALL_ALERT\" C/M transparent (255,255,255); [6] frame 1, "
     "back \"BUTTONPANELCLOSEPRESSED\" C/M transparent (255,255,255)"},
    {"stylePictureOffOn",
     "[0] frame 7, line (98,98,98), back \"OFF\" L9/M transparent (255,255,255); [2] frame 7, line (98,98,98), back "
     "\"ON\" L9/M transparent (255,255,255)"},
    // The hoop entry's state 6 background keeps black transparent; the
    // entry's own picture comes from its model.
    {"styleSkinHoopSelection",
     "[0] frame 1, text2 from model C/T65 cut (0,0,0) font 1, back \"BUTTONPANELHOOPSELECTIONDIMMED\" C/M transparent "
     "(255,255,255), fore none C/M; [2] frame 1, text2 from model C/T65 cut (0,0,0) font 1, back "
     "\"BUTTONPANELHOOPSELECTIONNORMAL\" C/M transparent (255,255,255), fore none C/T65; [4] frame 1, fill (0,255,0), "
     "text2 from model C/T65 (0,0,0) font 5, back \"BUTTONPANELHOOPSELECTIONNORMAL\" C/M transparent (255,255,255); "
     "[6] frame 1, text2 from model C/T65 (0,0,0) font 1, back \"BUTTONPANELHOOPSELECTIONSELECTED\" C/M transparent "
     "(0,0,0), fore none C/M"},

    // Value controls: picture key, reset key, "Default" key, page key, field, list row, bar.
    {"styleValueEye",
     "[0] frame 4, fill (192,192,192), fore \"EYE_CLOSE\" C/M cut transparent (255,0,0); [2] frame 6, fill "
     "(160,240,245), fore \"EYE_OPEN\" C/M cut transparent (255,0,0)"},
    {"styleValueReset",
     "[0] frame 4, fill (192,192,192), back \"RESET\" C/M transparent (255,255,255); [2] frame 4, fill "
     "(192,192,192), back \"RESET\" C/M transparent (255,255,255)"},
    {"styleValueDefaultPlain",
     "[0] frame 4, fill (192,192,192), text \"Default\" C/M (0,0,0) font 5; [2] frame 4, fill (192,192,192), text "
     "\"Default\" C/M (0,0,0) font 5"},
    // States 1 and 3: the copies of the finished 0 and 2 (no fill for 1,
    // 4 becomes 5, 6 stays), with the disabled picture drawn plain.
    {"stylePagePrevious",
     "[0] frame 4, fill (192,192,192), fore \"PREVIOUS_PAGE_ENABLED\" C/M transparent (255,255,255); [1] frame 5, "
     "fore \"PREVIOUS_PAGE_DISABLED\" C/M transparent (255,255,255); [2] frame 6, fill "
     "(160,240,245), fore \"PREVIOUS_PAGE_ENABLED\" C/M transparent (255,255,255); [3] frame 6, fill (160,240,245), "
     "fore \"PREVIOUS_PAGE_DISABLED\" C/M transparent (255,255,255)"},
    {"styleGraphBalanceValue",
     "[0] frame 2, fill (160,240,245), line (128,128,128), text2 from model C/M cut (0,0,0) font 8"},
    {"styleValueLogRow",
     "[0] frame 2, fill (192,192,192), line (0,0,0), text2 from model L3/M cut (0,0,0) font 5; [2] frame 2, fill "
     "(255,128,0), line (0,0,0), text2 from model L3/M cut (0,0,0) font 5; [4] frame 2, fill (255,0,0), line "
     "(0,0,0), text2 from model L3/M cut (0,0,0) font 5"},
    {"styleValueListItem",
     "[0] frame 4, fill (128,128,64), text2 from model R3/T1 cut (0,0,0) font 8; [2] frame 6, fill (160,240,245), "
     "text2 from model R3/T1 cut (0,0,0) font 8"},
    {"styleGraphDisplayBar",
     "[0] frame 2, fill (160,240,245); [2] frame 2, fill (0,0,0); [4] frame 2, fill (255,128,128), text2 from model "
     "C/M (0,0,0) font 5"},

    // Command keys: text key, step key, picture keys, signal row, result panel, position field.
    {"styleCommandStopSpeakerTest",
     "[0] frame 6, fill (160,240,245), text \"Stop Speaker Test\" C/M cut (0,0,0) font 8; [2] frame 6, fill "
     "(0,255,0), text \"Stop Speaker Test\" C/M (0,0,0) font 5"},
    {"styleCommandCheckPositionReached",
     "[0] frame 4, fill (220,220,220), line (0,0,0), text \"Check position reached\" C/M (0,0,0) font 8"},
    {"styleCommandOkEsc",
     "[0] frame 4, back \"OK\" C/M transparent (255,255,255); [2] frame 6, fill (160,240,245), back \"ESC\" C/M "
     "transparent (255,255,255)"},
    {"styleCommandEsc",
     "[0] frame 4, line (0,0,0), back \"ESC\" C/M transparent (255,255,255); [2] frame 6, fill (160,240,245)"},
    {"styleSignal3",
     "[0] frame 7, fill (255,255,128), text \"Signal 3\" L4/M cut (0,0,0) font 8; [2] frame 2, fill (0,255,0), line "
     "(128,128,128), text \"Signal 3\" L4/M cut (0,0,0) font 5, fore \"ON\" R6/M cut transparent (255,255,255)"},
    {"styleResultDifferenceOk",
     "[0] frame 7, fill (0,255,0), line (128,128,128), text \"Difference is OK\" C/M cut (0,0,0) font 8, fore \"ON\" "
     "L10/M cut transparent (255,255,255); [2] frame 7, fill (255,255,128), text \"Difference is OK\" C/M cut (0,0,0) "
     "font 8, fore \"OFF\" L10/M cut transparent (255,255,255)"},
    {"styleSignalPositionValue", "[0] frame 7, fill (255,255,128), text2 from model R6/M cut (0,0,255) font 8"},
};

// Every function of the menus and pages, as their tables and member lists name them.
const char* const kPageStyleNames[] = {
    // Titles and captions.
    "styleTitle7Embroidery", "styleTitle6jAdjustThreadTension", "styleTitle7kHoopRecognition",
    "styleTitle1fLubricateService", "styleTitle1fServiceCheck", "styleTitle1gSaveLoadSettings", "styleTitle1bVersions",
    "styleTitle1bTechInfo", "styleCaptionA", "styleCaptionB", "styleCaptionMoveToLoopLiftPosition",
    "styleCaptionResetLubricateStitches",
    // Menu tiles.
    "styleTileAs5L", "styleTileAs6A", "styleTileAs6G", "styleTileAs6H", "styleTileAs6I", "styleTileSrcDetectHoop",
    "styleTileSrcEbyPositionTestY", "styleTileSrcEbyPositionTestX", "styleTileSrcBeltY", "styleTileSrcBeltX",
    "styleTileAs6E2Min", "styleTileAs2A", "styleTileAs2B", "styleTileAs2C", "styleTileAs2D", "styleTileSrc3B",
    "styleTileSrc3C", "styleTileSrc3D", "styleTileAs3D", "styleTileAudioOn", "styleTileAs5J", "styleTileAs5A",
    "styleTileAs5B", "styleTileAs5C", "styleTileAs4N", "styleTileAs5E", "styleTileThreadTensionOffset",
    "styleTileSecuringFunction", "styleTileSrc4TN", "styleTileSrc4TE", "styleTileAs3EEmblem", "styleTile4HEmblem",
    "styleTileSrc3CEmblem", "styleTileStoreEmblem", "styleTileThreadTensionOffsetValue", "styleTileMagneticEncoder",
    "styleTileWatchSmall", "styleTileBlank",
    // Status and instruction lines.
    "styleStatusRunning", "styleStatusStepping", "styleStatusCalibrationSuccessful", "styleStatusCalibrationFailed",
    "styleInstructionMoveFabric", "styleStatusTestSuccessful", "styleStatusTestFailed",
    "styleInstructionPressThreadCutter", "styleInstructionRunningPressAgain",
    "styleInstructionPressThreadCutterNextStep", "styleStatusTestDone", "styleStatusTestFailedFont8",
    "styleStatusUpdating", "styleStatusUpdateStepping", "styleStatusUpdatedSuccessfully", "styleStatusUpdateFailed",
    "styleInstructionAttachZrgPresserFoot", "styleInstructionPlugUsbStick", "styleInstructionPressButtonToUpdate",
    "styleInstructionReallyReset", "styleStatusSuccessful", "styleStatusUserInterrupt", "styleStatusControlTimeout",
    "styleStatusCommunicationTimeout", "styleStatusLogLabel", "styleStatusStepsLowerTension",
    "styleStatusStepsHigherTension", "styleStatusThreadTensionGr", "styleStatusSensitivityValue",
    // Label and value rows.
    "styleFieldDealerFirstName", "styleFieldDealerLastName", "styleFieldDealerTelephoneNumber",
    "styleFieldDealerMobileNumber", "styleRowLanguage", "styleRowTimeSewing", "styleRowTimeZrg",
    "styleRowTimeEmbroidery", "styleRowStitchesSewing", "styleRowStitchesZrg", "styleRowStitchesEmbroidery",
    "styleRowMaintainedByOn", "styleRow1", "styleRow2", "styleRow3", "styleRow4", "styleRow5", "styleRow6", "styleRow7",
    "styleRow8", "styleRow9", "styleRow10",
    // Indicators and swatches.
    "styleIndicatorSrc3C3", "styleIndicatorSrc3C6", "styleIndicatorSrc3C9", "styleIndicatorSrc3C1",
    "styleIndicatorSrc3C2", "styleIndicatorSrc3C10", "styleIndicatorPresserFootBig", "styleIndicatorIcon06067",
    "styleIndicatorIcon06031", "styleIndicatorLight", "styleIndicatorExtButtonPatternEnd", "styleIndicatorModelText",
    "styleIndicatorCardFrame", "styleSwatchRed", "styleSwatchGreen", "styleSwatchBlue", "styleSwatchMagneticEncoder",
    "styleSwatchYellowBar", "styleSwatchYellowBlock", "styleSwatchPink", "styleSwatchPinkLight", "styleSwatchCyan",
    "styleSwatchCyanLight", "styleSwatchOrange", "styleSwatchMidGreen", "styleSwatchCrimson",
    // Skins and pictures.
    "stylePictureKnobStitchWidth", "stylePictureBalanceLight", "stylePictureFeedDogUp", "stylePictureIcon1205501",
    "stylePictureHoopMedorSelection", "stylePictureHoopLargonSelected", "stylePictureHoopMediumSelected",
    "stylePictureHoopGrandorSelected", "stylePictureHoopKolosSelected", "stylePictureHoopSmallSelected",
    "stylePictureHoopOvalSelected", "stylePictureThreadBreakage1", "stylePictureThreadBreakage2",
    "styleSkinSetupIcon01", "styleSkinSetupIcon02", "styleSkinSetupIcon03", "styleSkinSetupIcon04",
    "styleSkinSetupIcon05", "styleSkinSetupIcon06", "styleSkinSetupIcon07", "styleSkinSetupIcon08",
    "styleSkinConfirmationBig", "styleSkinCancelationBig", "styleSkinClose", "stylePictureOffOn",
    "styleSkinHoopSelection",
    // Value controls.
    "styleValueMinus", "styleValuePlus", "styleValueEye", "styleValueReset", "styleValueDefault",
    "styleValueDefaultPlain", "stylePagePrevious", "stylePageNext", "styleGraphDisplayValue", "styleGraphBalanceValue",
    "styleValueGreyField", "styleValueListItem", "styleValueLogRow", "styleGraphDisplayBar", "styleGraphBalanceBar",
    // Command keys, signal rows, result panels.
    "styleCommandStartSpeakerTest", "styleCommandStopSpeakerTest", "styleCommandResetServiceStitches",
    "styleCommandSaveCustomerSettings", "styleCommandLoadCustomerSettings", "styleCommandCalibrationPositionReached",
    "styleCommandCheckPositionReached", "styleCommandOkEsc", "styleCommandEsc", "styleSignal1", "styleSignal2",
    "styleSignal3", "styleSignal4", "styleSignal5", "styleResultWeightTooHigh", "styleResultDifferenceOk",
    "styleResultWeightTooLow", "styleResultUserInterrupt", "styleSignalPositionValue"};

// These tests read the aspects stored in the widgets and never look at the screen. The panels are
// not added to the root, so each one belongs to its test alone, and no picture streams are filled
// in: the dump needs only a provider's name and transparency. The base fixture is still needed for
// the fonts, the bitmap factory and the assertion recorder.
class ServicePageStyles : public ServiceStylesFixture {
protected:
    // Gives back a new panel with the named style applied. The caller owns it and must delete it,
    // which the tests do by wrapping the result in a unique_ptr at once; since the panel never
    // joins the widget tree, nothing else in these tests holds it.
    UIF::CUIFPanel* styled(const char* name)
    {
        // Going through the register instead of calling the function directly tests the entry as
        // well: if two names had their functions swapped, each name would yield the other's dump
        // and its row in the table would fail.
        const UIM43::ServiceStyleFunction style = UIM43::findServiceStyle(name);
        // An ASSERT macro cannot stand here, because it leaves the function with a plain return
        // and this one has to return a panel. The failure is recorded with the name, and the code
        // below carries on.
        EXPECT_NE(style, nullptr) << name;
        // The size is that of a menu tile, yet it serves rows, keys and pictures too: the dump
        // prints the stored placement modes and offsets, not positions worked out from the panel's
        // width and height.
        auto* panel = new UIF::CUIFPanel(0, 0, 83, 58);
        // The check above does not stop the function, so a name that is not registered still gets
        // here with a null pointer, and calling through it would crash the whole run. The panel is
        // then returned without a style.
        if (style != nullptr) {
            style(panel);
        }
        return panel;
    }
};

// Driven wholly by the table: a further function is covered by adding a row, without touching this
// code. The checks do not end the loop, so a single run reports every row that differs, each with
// its name.
TEST_F(ServicePageStyles, eachFunction_leavesTheAspectsOfItsPattern)
{
    for (const SStyleCase& one : kPageStyleCases) {
        // Every row gets a new panel, because a style sets only the states it needs: on a reused
        // widget, state 4 of styleTileSrcBeltX would still show up in the dump of a later style
        // that has only states 0 and 2. The panel is deleted at the end of each pass.
        std::unique_ptr<UIF::CUIFPanel> panel(styled(one.name));
        // The left side is a std::string, so the characters are compared and not the pointers. For
        // styleTileBlank the dump meets aspects at 0, 2 and 4. Only the first has a used fill
        // colour, and none has a line, text or bitmap, which gives "[0] frame 4, fill (255,255,0);
        // [2] frame 6; [4] frame 4".
        EXPECT_EQ(dumpAspects(panel.get()), one.dump) << one.name;
    }
    // Checked once, after the last panel has been deleted, so an assertion raised while styling,
    // dumping or destroying any of them counts. It does not tell which row raised it; to find out,
    // move the check into the loop for a while.
    EXPECT_TRUE(m_assertions.getAssertions().empty());
}

// One provider per call over the literal, shared by every face of the widget.
TEST_F(ServicePageStyles, theLetterOrLabel_isOneProviderPerWidget_sharedByItsFaces)
{
    // A name may stand in this list only if its style puts a primary text on both state 0 and
    // state 2, because the lambda below follows those pointers unchecked. styleTileAs6E2Min, with
    // state 0 alone, would not do, nor would styleStatusSensitivityValue, which has only a
    // secondary text. The four come from different groups: a menu tile, a numbered row, a value
    // key and a signal row.
    for (const char* name : {"styleTileSrcBeltX", "styleRow10", "styleValueDefault", "styleSignal3"}) {
        std::unique_ptr<UIF::CUIFPanel> first(styled(name));
        // Both panels must be alive at the same time. Were the first deleted before the second is
        // styled, the new provider could land at the freed address, and the comparison of the two
        // pointers would no longer mean anything.
        std::unique_ptr<UIF::CUIFPanel> second(styled(name));
        // Returns the provider's address, so the checks on it compare identity: two providers with
        // the same words still count as different. It expects the aspect and its primary text to
        // exist.
        const auto provider = [](UIF::CUIFPanel* panel, std::int32_t number) {
            return panel->findVisualAspect(number)->findPrimaryText()->textProvider();
        };
        // The normal and the selected face must hold the very same provider. A style that made a
        // new one for each face would show the same words and pass the table test, and only this
        // line would catch it.
        EXPECT_EQ(provider(first.get(), 0), provider(first.get(), 2)) << name;
        // Two widgets of the same style must not share a provider, so one kept in a static
        // variable inside the style function would fail here.
        EXPECT_NE(provider(first.get(), 0), provider(second.get(), 0)) << name;
        // Although the providers are separate objects, what they return has to be equal, since
        // both calls work from the same literal.
        EXPECT_EQ(provider(first.get(), 0)->text(), provider(second.get(), 0)->text()) << name;
    }
}

// Compares the register with the hand-written name list in both directions: each listed name must
// be there exactly once, and the total must leave no room for an entry nobody counted. The total
// is 397 + 187 + 5 = 589, so a new style on any screen makes this test fail until the matching
// number is raised.
TEST_F(ServicePageStyles, register_holdsEveryPageFunctionOnce_besideTheOtherScreensFunctions)
{
    // A multiset keeps repeated names, which a set would silently merge. With a set, a function
    // registered twice would still have a count of 1, and the checks for duplicates could never
    // fail.
    std::multiset<std::string> registered;
    for (const UIM43::servicestyle::SEntry& entry : UIM43::serviceStyles()) {
        registered.insert(entry.name);
    }
    // A set here, because it serves to test the list itself: insertion reports whether a name was
    // already present, and the size afterwards is the number of different names.
    std::set<std::string> expected;
    for (const char* name : kPageStyleNames) {
        // The second half of the insert result is false for a name seen before, so a name typed
        // twice in the list is reported by name and not only as a wrong total further down.
        EXPECT_TRUE(expected.insert(name).second) << name;
        // A count of 0 means that the function was never registered, 2 or more that it was
        // registered repeatedly. Comparing with exactly 1 covers both, and the message gives the
        // name.
        EXPECT_EQ(registered.count(name), 1u) << name;
        // The search by name is a separate call from the walk over serviceStyles(), so it is
        // tested for itself: an entry could be in the list and still have no function to return.
        EXPECT_NE(UIM43::findServiceStyle(name), nullptr) << name;
    }
    // Guards the list against lost names: dropping one would otherwise only mean that it is no
    // longer checked. When a page function is added, its name goes into kPageStyleNames, and 187
    // becomes 188 both here and in the total below.
    EXPECT_EQ(expected.size(), 187u);
    // Nothing is registered twice, the other screens' functions included.
    for (const std::string& name : registered) {
        // The loop visits each stored copy, so a name registered twice is reported twice. This
        // also covers names outside kPageStyleNames, which the loop above never asks for.
        EXPECT_EQ(registered.count(name), 1u) << name;
    }
    // The other screens' 397 and the window builder's own 5.
    EXPECT_EQ(registered.size(), 397u + 187u + 5u);
    // This name is not in kPageStyleNames, so it shows that the search also finds styles from
    // outside the page list.
    EXPECT_NE(UIM43::findServiceStyle("styleTitleServiceProgram"), nullptr);
}

}  // namespace
}  // namespace servicestyletest
