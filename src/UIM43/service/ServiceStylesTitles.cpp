// The service window's style functions of its title bars of the pages: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Supplies the heading texts of the pages as constant rows, each with a public function that sends
// the caller's widget and that row to `servicestyle::apply`. The rows differ in their second value
// alone: the leading 1, the two nulls and the empty last member are the same throughout.
// `titleStyles` then publishes the functions by name. No state is kept between calls, so a title
// may be applied at any time and in any order. Adding a title means a row, a function and a list
// entry; if the entry is forgotten the code still builds, but a search by name will not find the
// function.
constexpr SMember kStyleTitleServiceProgram{1, "Service - Program", nullptr, nullptr, {}};
// Main headings carry a digit without a letter, as in "1 Service Info" or "5 Motors". Such rows
// exist for 1 to 6; the titles of group 7 begin directly with 7a.
constexpr SMember kStyleTitle1ServiceInfo{1, "1 Service Info", nullptr, nullptr, {}};
// The number is part of the literal text and is not stored separately. Its form varies: this row
// writes "1a)" with a bracket, while "2a Display" has none. Code that splits a title at the first
// blank would get "1a)" from one and "2a" from the other, so it must not rely on a fixed
// two-character code.
constexpr SMember kStyleTitle1aInformation{1, "1a) Information", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1cOperationTimes{1, "1c) Operation Times", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1dStitchCounter{1, "1d) Stitch Counter", nullptr, nullptr, {}};
// The hint in brackets belongs to the title text and has no member of its own. The identifier
// cannot hold brackets or blanks, so both parts run together in `ZRGAttachZRGFoot`.
constexpr SMember kStyleTitle1eZRGAttachZRGFoot{1, "1e) ZRG (Attach ZRG Foot)", nullptr, nullptr, {}};
// Saving and loading share the code 1g, so the code is not a unique key for a title. Only the full
// text, or the function name, tells the two rows apart.
constexpr SMember kStyleTitle1gSaveCustomerSettings{1, "1g Save Customer Settings", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1gLoadCustomerSettings{1, "1g Load Customer Settings", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1hCustomerInformation{1, "1h) Customer Information", nullptr, nullptr, {}};
constexpr SMember kStyleTitle1iDealerInformation{1, "1i) Dealer Information", nullptr, nullptr, {}};
constexpr SMember kStyleTitle2Display{1, "2 Display", nullptr, nullptr, {}};
// The words after the code are the same in the 2a and 2b rows. The letter is the only thing that
// lets a reader of the screen distinguish the pages, so it must survive any rewording.
constexpr SMember kStyleTitle2aDisplay{1, "2a Display", nullptr, nullptr, {}};
constexpr SMember kStyleTitle2bDisplay{1, "2b Display", nullptr, nullptr, {}};
// Identifiers drop blanks and punctuation, so "RGB-Display" becomes `RGBDisplay`. The text cannot
// be rebuilt from the name; the row is the one place here where the exact spelling is kept.
constexpr SMember kStyleTitle2eTestRGBDisplay{1, "2e Test RGB-Display", nullptr, nullptr, {}};
constexpr SMember kStyleTitle2fKeyboardLights{1, "2f Keyboard Lights", nullptr, nullptr, {}};
constexpr SMember kStyleTitle2hLight{1, "2h Light", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3Sensors{1, "3 Sensors", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3aThreaderSwitch{1, "3a Threader Switch", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3bOverliftPresserFootSwitch{1, "3b Overlift Presser Foot Switch", nullptr, nullptr, {}};
// Has no number in front, like "Service - Program". Anything that reads a code from the start of a
// title has to cope with these two rows, where the first word would be "Presser" or "Service".
constexpr SMember kStyleTitlePresserFootPosition{1, "Presser Foot Position", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3cLowerBobbin{1, "3c Lower Bobbin", nullptr, nullptr, {}};
// Second title with the code 3c, next to "3c Lower Bobbin". The tile functions have the same pair,
// but the one for this subject is called `styleTile3cLightBarrier`, without the `ThreadTension`
// ending.
constexpr SMember kStyleTitle3cLightBarrierThreadTension{1, "3c Light Barrier Thread Tension", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3dFeedDogDrop{1, "3d Feed Dog Drop", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3eLowerSwivelPosition{1, "3e Lower Swivel Position", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3eDualFeedSwitch{1, "3e Dual Feed Switch", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3gSensors{1, "3g Sensors", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3gBobbinWinderSwitch{1, "3g Bobbin Winder Switch", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3hLightBarrierConsoleMotor{1, "3h Light Barrier Console Motor", nullptr, nullptr, {}};
// Shares 3h with the light barrier of the console motor. Codes 3c, 3e, 3g and 3h each occur on two
// rows, so a row for one of them has to be picked by its words.
constexpr SMember kStyleTitle3hKneeLeverSwitch{1, "3h Knee Lever Switch", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3jHookSwingPosition{1, "3j Hook Swing Position", nullptr, nullptr, {}};
constexpr SMember kStyleTitle3lBobbinCaseCoverPosition{1, "3l Bobbin Case Cover Position", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4Signals{1, "4 Signals", nullptr, nullptr, {}};
// Reads like the main heading "4 Signals" apart from the letter, and the constants
// `kStyleTitle4Signals` and `kStyleTitle4aSignals` are just as close. Mixing them up compiles,
// since both are rows of the same type, and the page would merely get the wrong heading.
constexpr SMember kStyleTitle4aSignals{1, "4a Signals", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4bButtons{1, "4b Buttons", nullptr, nullptr, {}};
// The text has a hyphen here and in the 6l row, but a slash in "6m Start/Stop Unit". All three
// identifiers say `StartStopUnit`, so a search for the visible text needs both spellings.
constexpr SMember kStyleTitle4cStartStopUnit{1, "4c Start-Stop Unit", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4dFootControl{1, "4d Foot Control", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4ePS2Interface{1, "4e PS2 Interface", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4fUpperThread{1, "4f Upper Thread", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4gZRGSensor{1, "4g ZRG Sensor", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4hSignalsSensors{1, "4h Signals / Sensors", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4iSpeaker{1, "4i Speaker", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4jUSBHostInterface{1, "4j USB Host Interface", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4kMagnet{1, "4k Magnet", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4lOpticalFootSensor{1, "4l Optical Foot Sensor", nullptr, nullptr, {}};
constexpr SMember kStyleTitle4mPresserFootInterface{1, "4m Presser Foot Interface", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5Motors{1, "5 Motors", nullptr, nullptr, {}};
// Five rows read "Motoric": 5a, 5c, 5e, 5f and 5g. They differ by one letter in the text and by
// one in the identifier, so compare both when a row is copied or moved.
constexpr SMember kStyleTitle5aMotoric{1, "5a Motoric", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5bPFP{1, "5b PFP", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5cMotoric{1, "5c Motoric", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5dDualFeed{1, "5d Dual Feed", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5eMotoric{1, "5e Motoric", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5fMotoric{1, "5f Motoric", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5gMotoric{1, "5g Motoric", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5hCNS{1, "5h CNS", nullptr, nullptr, {}};
constexpr SMember kStyleTitle5iSidewaysMotionMotor{1, "5i Sideways Motion Motor", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6Adjustments{1, "6 Adjustments", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6aTestSewing{1, "6a Test Sewing", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6bBalanceAdjustment{1, "6b Balance Adjustment", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6cAdjustments{1, "6c Adjustments", nullptr, nullptr, {}};
// The hyphen and the ampersand are literal characters of the title. The identifier leaves them out
// and joins the words as `ThreadCutClampingMagnet`.
constexpr SMember kStyleTitle6dThreadCutClampingMagnet{1, "6d Thread Cut- & Clamping magnet", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6eTestThreadCutter{1, "6e Test Thread Cutter", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6fResetThreadTensions{1, "6f Reset Thread Tensions", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6gResetAllSettings{1, "6g Reset All Settings", nullptr, nullptr, {}};
// First of three titles with the code 6h, followed by the TTA and the presser foot height. Two of
// them begin with the same words, "6h Calibrate Presser Foot", and part only at "Pressure" or
// "Height", so a shortened text would not tell them apart.
constexpr SMember kStyleTitle6hCalibratePresserFootPressure{
    1, "6h Calibrate Presser Foot Pressure", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6hCalibrateTTA{1, "6h Calibrate TTA", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6hCalibratePresserFootHeight{1, "6h Calibrate Presser Foot Height", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6iTestThreader{1, "6i Test Threader", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6kTestHookSwing{1, "6k Test Hook Swing", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6kTestTieOn{1, "6k Test Tie On", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6lCalibrateStartStopUnit{1, "6l Calibrate Start-Stop Unit", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6mStartStopUnit{1, "6m Start/Stop Unit", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6oCalibrateMagneticPositionEncoder{
    1, "6o Calibrate Magnetic Position Encoder ", nullptr, nullptr, {}};
// The code 6o covers three different subjects: the magnetic position encoder, CNS and the ZRG
// firmware update. The tile functions have a single 6o entry, `styleTile6oMagneticEncoder`, so
// tiles and titles do not pair off one to one.
constexpr SMember kStyleTitle6oCalibrateCNS{1, "6o Calibrate CNS", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6oZRGFirmwareUpdate{1, "6o ZRG Firmware Update", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6rDifferenceWeightMeasurement{1, "6r Difference Weight Measurement", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6sCalibrateThreadTension{1, "6s CalibrateThread Tension", nullptr, nullptr, {}};
constexpr SMember kStyleTitle6uCheckNoiseLevel{1, "6u Check Noise Level", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7aEmbroideryInterface{1, "7a Embroidery Interface", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7bVersion{1, "7b) Version", nullptr, nullptr, {}};
// The next row, "7b) Operation Times", is the complete beginning of this text. A comparison that
// checks only the start of a title would accept both rows for the shorter string; telling them
// apart takes a comparison of the whole text.
constexpr SMember kStyleTitle7bOperationTimesAttachModule{
    1, "7b) Operation Times (Attach Module)", nullptr, nullptr, {}};
// Repeats the words of "1c) Operation Times" under another code, so a search for the words alone
// finds more than one title.
constexpr SMember kStyleTitle7bOperationTimes{1, "7b) Operation Times", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7cCheckEmbroideryXAxis{1, "7c Check Embroidery X-Axis", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7dCheckEmbroideryYAxis{1, "7d Check Embroidery y-Axis", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7eTestEmbroideryMotors{1, "7e Test Embroidery Motors", nullptr, nullptr, {}};
// X comes before Y for the pairs 7c and 7d as well as 7f and 7g, but the position tests are the
// other way round, with Y on 7l and X on 7m. Do not infer the axis from the order of the letters.
constexpr SMember kStyleTitle7fTestEmbroideryMotorX{1, "7f Test Embroidery Motor X", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7gTestEmbroideryMotorY{1, "7g Test Embroidery Motor Y", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7lPositionTestY{1, "7l Position Test Y", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7mPositionTestX{1, "7m Position Test X", nullptr, nullptr, {}};
// "Belt Tension" appears under 7n and again under 7o, and 7n itself is used a second time for the
// duration run. Neither the code nor the words are enough here; it takes both to name one row.
constexpr SMember kStyleTitle7nBeltTension{1, "7n Belt Tension", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7nDurationRunEmbroideryMotors{
    1, "7n Duration Run Embroidery Motors", nullptr, nullptr, {}};
constexpr SMember kStyleTitle7oBeltTension{1, "7o Belt Tension", nullptr, nullptr, {}};

}  // namespace
}  // namespace servicestyle

// The namespace of the rows is closed before this point, so the function belongs to `UIM43` and
// has to qualify `apply` and the row. It adds nothing to the call and reports nothing back; the
// widget goes through as received, null included.
void styleTitleServiceProgram(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitleServiceProgram);
}

void styleTitle1ServiceInfo(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1ServiceInfo);
}

void styleTitle1aInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1aInformation);
}

void styleTitle1cOperationTimes(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1cOperationTimes);
}

void styleTitle1dStitchCounter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1dStitchCounter);
}

void styleTitle1eZRGAttachZRGFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1eZRGAttachZRGFoot);
}

// Has a twin for loading with the same code and signature. The row named in the body is what makes
// the difference, so check that it says `Save` here and `Load` in the next function.
void styleTitle1gSaveCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1gSaveCustomerSettings);
}

void styleTitle1gLoadCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1gLoadCustomerSettings);
}

void styleTitle1hCustomerInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1hCustomerInformation);
}

void styleTitle1iDealerInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle1iDealerInformation);
}

void styleTitle2Display(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2Display);
}

// Differs from the tile function `styleTile2aDisplay` by one letter, and both accept the same
// argument, so a caller can confuse them without a compiler error. Inside the body the mix-up
// cannot happen: the tile rows have internal linkage in their own translation unit, and naming one
// here would not compile.
void styleTitle2aDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2aDisplay);
}

void styleTitle2bDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2bDisplay);
}

void styleTitle2eTestRGBDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2eTestRGBDisplay);
}

void styleTitle2fKeyboardLights(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2fKeyboardLights);
}

void styleTitle2hLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle2hLight);
}

void styleTitle3Sensors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3Sensors);
}

// The matching tile function is `styleTile3aThreader`, without `Switch`. Replacing `Tile` by
// `Title` in a name therefore works for some pairs, such as 2a, but gives an unknown name for this
// one.
void styleTitle3aThreaderSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3aThreaderSwitch);
}

void styleTitle3bOverliftPresserFootSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3bOverliftPresserFootSwitch);
}

void styleTitlePresserFootPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitlePresserFootPosition);
}

void styleTitle3cLowerBobbin(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3cLowerBobbin);
}

void styleTitle3cLightBarrierThreadTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3cLightBarrierThreadTension);
}

void styleTitle3dFeedDogDrop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3dFeedDogDrop);
}

// The tile function for the same code is `styleTile3eLowerSwivel`, so the ending `Position` exists
// only on the title side. Spell out each name in full when the two are used together.
void styleTitle3eLowerSwivelPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3eLowerSwivelPosition);
}

void styleTitle3eDualFeedSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3eDualFeedSwitch);
}

void styleTitle3gSensors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3gSensors);
}

void styleTitle3gBobbinWinderSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3gBobbinWinderSwitch);
}

void styleTitle3hLightBarrierConsoleMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3hLightBarrierConsoleMotor);
}

void styleTitle3hKneeLeverSwitch(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3hKneeLeverSwitch);
}

void styleTitle3jHookSwingPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3jHookSwingPosition);
}

void styleTitle3lBobbinCaseCoverPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle3lBobbinCaseCoverPosition);
}

void styleTitle4Signals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4Signals);
}

// Easily taken for `styleTitle4Signals`, which sets the heading without the letter. The
// identifiers differ only in the "a", and so do the two texts.
void styleTitle4aSignals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4aSignals);
}

void styleTitle4bButtons(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4bButtons);
}

void styleTitle4cStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4cStartStopUnit);
}

void styleTitle4dFootControl(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4dFootControl);
}

void styleTitle4ePS2Interface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4ePS2Interface);
}

void styleTitle4fUpperThread(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4fUpperThread);
}

void styleTitle4gZRGSensor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4gZRGSensor);
}

void styleTitle4hSignalsSensors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4hSignalsSensors);
}

void styleTitle4iSpeaker(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4iSpeaker);
}

void styleTitle4jUSBHostInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4jUSBHostInterface);
}

void styleTitle4kMagnet(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4kMagnet);
}

void styleTitle4lOpticalFootSensor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4lOpticalFootSensor);
}

void styleTitle4mPresserFootInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle4mPresserFootInterface);
}

void styleTitle5Motors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5Motors);
}

// One of five functions whose names end in `Motoric`. They stay separate because every function is
// bound to exactly one row and has no parameter through which a caller could pass the letter.
void styleTitle5aMotoric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5aMotoric);
}

void styleTitle5bPFP(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5bPFP);
}

void styleTitle5cMotoric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5cMotoric);
}

void styleTitle5dDualFeed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5dDualFeed);
}

void styleTitle5eMotoric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5eMotoric);
}

void styleTitle5fMotoric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5fMotoric);
}

void styleTitle5gMotoric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5gMotoric);
}

void styleTitle5hCNS(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5hCNS);
}

void styleTitle5iSidewaysMotionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle5iSidewaysMotionMotor);
}

void styleTitle6Adjustments(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6Adjustments);
}

void styleTitle6aTestSewing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6aTestSewing);
}

void styleTitle6bBalanceAdjustment(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6bBalanceAdjustment);
}

void styleTitle6cAdjustments(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6cAdjustments);
}

void styleTitle6dThreadCutClampingMagnet(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6dThreadCutClampingMagnet);
}

void styleTitle6eTestThreadCutter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6eTestThreadCutter);
}

void styleTitle6fResetThreadTensions(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6fResetThreadTensions);
}

void styleTitle6gResetAllSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6gResetAllSettings);
}

// Each of the three 6h titles has its own function, so the caller decides which calibration
// heading a widget gets. This function does not look at the machine or at the widget to choose.
void styleTitle6hCalibratePresserFootPressure(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6hCalibratePresserFootPressure);
}

void styleTitle6hCalibrateTTA(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6hCalibrateTTA);
}

void styleTitle6hCalibratePresserFootHeight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6hCalibratePresserFootHeight);
}

void styleTitle6iTestThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6iTestThreader);
}

void styleTitle6kTestHookSwing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6kTestHookSwing);
}

void styleTitle6kTestTieOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6kTestTieOn);
}

// Called `styleTile6lCalibrateStartStop` on the tile side, without `Unit`. The 6m functions do
// agree in both sets apart from `Tile` and `Title`.
void styleTitle6lCalibrateStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6lCalibrateStartStopUnit);
}

void styleTitle6mStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6mStartStopUnit);
}

void styleTitle6oCalibrateMagneticPositionEncoder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6oCalibrateMagneticPositionEncoder);
}

void styleTitle6oCalibrateCNS(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6oCalibrateCNS);
}

// Sets the heading only. As in the other functions here, the action named in the text is not
// started by the call.
void styleTitle6oZRGFirmwareUpdate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6oZRGFirmwareUpdate);
}

void styleTitle6rDifferenceWeightMeasurement(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6rDifferenceWeightMeasurement);
}

void styleTitle6sCalibrateThreadTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6sCalibrateThreadTension);
}

void styleTitle6uCheckNoiseLevel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle6uCheckNoiseLevel);
}

void styleTitle7aEmbroideryInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7aEmbroideryInterface);
}

void styleTitle7bVersion(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7bVersion);
}

// Gives the heading with the request to attach the module; the next function gives the same
// heading without it. Which one fits is for the caller to decide, as no check for the module takes
// place here.
void styleTitle7bOperationTimesAttachModule(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7bOperationTimesAttachModule);
}

void styleTitle7bOperationTimes(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7bOperationTimes);
}

void styleTitle7cCheckEmbroideryXAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7cCheckEmbroideryXAxis);
}

void styleTitle7dCheckEmbroideryYAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7dCheckEmbroideryYAxis);
}

void styleTitle7eTestEmbroideryMotors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7eTestEmbroideryMotors);
}

void styleTitle7fTestEmbroideryMotorX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7fTestEmbroideryMotorX);
}

void styleTitle7gTestEmbroideryMotorY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7gTestEmbroideryMotorY);
}

// This is the Y axis although it comes before X in the letters. The row has to be the
// `7lPositionTestY` one; taking the order from the motor tests 7f and 7g would exchange the axes.
void styleTitle7lPositionTestY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7lPositionTestY);
}

void styleTitle7mPositionTestX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7mPositionTestX);
}

// Function and row carry the code because `BeltTension` alone would be ambiguous: the 7o function
// ends in the same words.
void styleTitle7nBeltTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7nBeltTension);
}

void styleTitle7nDurationRunEmbroideryMotors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7nDurationRunEmbroideryMotors);
}

void styleTitle7oBeltTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTitle7oBeltTension);
}

namespace servicestyle {

// Works like `tileStyles` but covers only the titles, so a search over all the styles defined here
// has to go through both lists. The result is a view without ownership, and its entries cannot be
// changed through it.
std::span<const SEntry> titleStyles()
{
    // The span returned below refers to these entries after the function has ended, which is why
    // the array is `static`. Being `constexpr`, it is ready before the first call and needs no
    // set-up at run time. The strings are the function identifiers and not the visible titles:
    // "styleTitle2hLight" is an entry, "2h Light" is not. The two columns are matched by hand, so
    // a line with the right string and a neighbour's function would compile and set the wrong
    // heading.
    static constexpr SEntry kEntries[] = {
        {"styleTitleServiceProgram", &styleTitleServiceProgram},
        {"styleTitle1ServiceInfo", &styleTitle1ServiceInfo},
        {"styleTitle1aInformation", &styleTitle1aInformation},
        {"styleTitle1cOperationTimes", &styleTitle1cOperationTimes},
        {"styleTitle1dStitchCounter", &styleTitle1dStitchCounter},
        {"styleTitle1eZRGAttachZRGFoot", &styleTitle1eZRGAttachZRGFoot},
        {"styleTitle1gSaveCustomerSettings", &styleTitle1gSaveCustomerSettings},
        {"styleTitle1gLoadCustomerSettings", &styleTitle1gLoadCustomerSettings},
        {"styleTitle1hCustomerInformation", &styleTitle1hCustomerInformation},
        {"styleTitle1iDealerInformation", &styleTitle1iDealerInformation},
        {"styleTitle2Display", &styleTitle2Display},
        {"styleTitle2aDisplay", &styleTitle2aDisplay},
        {"styleTitle2bDisplay", &styleTitle2bDisplay},
        {"styleTitle2eTestRGBDisplay", &styleTitle2eTestRGBDisplay},
        {"styleTitle2fKeyboardLights", &styleTitle2fKeyboardLights},
        {"styleTitle2hLight", &styleTitle2hLight},
        {"styleTitle3Sensors", &styleTitle3Sensors},
        {"styleTitle3aThreaderSwitch", &styleTitle3aThreaderSwitch},
        {"styleTitle3bOverliftPresserFootSwitch", &styleTitle3bOverliftPresserFootSwitch},
        {"styleTitlePresserFootPosition", &styleTitlePresserFootPosition},
        {"styleTitle3cLowerBobbin", &styleTitle3cLowerBobbin},
        {"styleTitle3cLightBarrierThreadTension", &styleTitle3cLightBarrierThreadTension},
        {"styleTitle3dFeedDogDrop", &styleTitle3dFeedDogDrop},
        {"styleTitle3eLowerSwivelPosition", &styleTitle3eLowerSwivelPosition},
        {"styleTitle3eDualFeedSwitch", &styleTitle3eDualFeedSwitch},
        {"styleTitle3gSensors", &styleTitle3gSensors},
        {"styleTitle3gBobbinWinderSwitch", &styleTitle3gBobbinWinderSwitch},
        {"styleTitle3hLightBarrierConsoleMotor", &styleTitle3hLightBarrierConsoleMotor},
        {"styleTitle3hKneeLeverSwitch", &styleTitle3hKneeLeverSwitch},
        {"styleTitle3jHookSwingPosition", &styleTitle3jHookSwingPosition},
        {"styleTitle3lBobbinCaseCoverPosition", &styleTitle3lBobbinCaseCoverPosition},
        {"styleTitle4Signals", &styleTitle4Signals},
        {"styleTitle4aSignals", &styleTitle4aSignals},
        {"styleTitle4bButtons", &styleTitle4bButtons},
        {"styleTitle4cStartStopUnit", &styleTitle4cStartStopUnit},
        {"styleTitle4dFootControl", &styleTitle4dFootControl},
        {"styleTitle4ePS2Interface", &styleTitle4ePS2Interface},
        {"styleTitle4fUpperThread", &styleTitle4fUpperThread},
        {"styleTitle4gZRGSensor", &styleTitle4gZRGSensor},
        {"styleTitle4hSignalsSensors", &styleTitle4hSignalsSensors},
        {"styleTitle4iSpeaker", &styleTitle4iSpeaker},
        {"styleTitle4jUSBHostInterface", &styleTitle4jUSBHostInterface},
        {"styleTitle4kMagnet", &styleTitle4kMagnet},
        {"styleTitle4lOpticalFootSensor", &styleTitle4lOpticalFootSensor},
        {"styleTitle4mPresserFootInterface", &styleTitle4mPresserFootInterface},
        {"styleTitle5Motors", &styleTitle5Motors},
        {"styleTitle5aMotoric", &styleTitle5aMotoric},
        {"styleTitle5bPFP", &styleTitle5bPFP},
        {"styleTitle5cMotoric", &styleTitle5cMotoric},
        {"styleTitle5dDualFeed", &styleTitle5dDualFeed},
        {"styleTitle5eMotoric", &styleTitle5eMotoric},
        {"styleTitle5fMotoric", &styleTitle5fMotoric},
        {"styleTitle5gMotoric", &styleTitle5gMotoric},
        {"styleTitle5hCNS", &styleTitle5hCNS},
        {"styleTitle5iSidewaysMotionMotor", &styleTitle5iSidewaysMotionMotor},
        {"styleTitle6Adjustments", &styleTitle6Adjustments},
        {"styleTitle6aTestSewing", &styleTitle6aTestSewing},
        {"styleTitle6bBalanceAdjustment", &styleTitle6bBalanceAdjustment},
        {"styleTitle6cAdjustments", &styleTitle6cAdjustments},
        {"styleTitle6dThreadCutClampingMagnet", &styleTitle6dThreadCutClampingMagnet},
        {"styleTitle6eTestThreadCutter", &styleTitle6eTestThreadCutter},
        {"styleTitle6fResetThreadTensions", &styleTitle6fResetThreadTensions},
        {"styleTitle6gResetAllSettings", &styleTitle6gResetAllSettings},
        {"styleTitle6hCalibratePresserFootPressure", &styleTitle6hCalibratePresserFootPressure},
        {"styleTitle6hCalibrateTTA", &styleTitle6hCalibrateTTA},
        {"styleTitle6hCalibratePresserFootHeight", &styleTitle6hCalibratePresserFootHeight},
        {"styleTitle6iTestThreader", &styleTitle6iTestThreader},
        {"styleTitle6kTestHookSwing", &styleTitle6kTestHookSwing},
        {"styleTitle6kTestTieOn", &styleTitle6kTestTieOn},
        {"styleTitle6lCalibrateStartStopUnit", &styleTitle6lCalibrateStartStopUnit},
        {"styleTitle6mStartStopUnit", &styleTitle6mStartStopUnit},
        {"styleTitle6oCalibrateMagneticPositionEncoder", &styleTitle6oCalibrateMagneticPositionEncoder},
        {"styleTitle6oCalibrateCNS", &styleTitle6oCalibrateCNS},
        {"styleTitle6oZRGFirmwareUpdate", &styleTitle6oZRGFirmwareUpdate},
        {"styleTitle6rDifferenceWeightMeasurement", &styleTitle6rDifferenceWeightMeasurement},
        {"styleTitle6sCalibrateThreadTension", &styleTitle6sCalibrateThreadTension},
        {"styleTitle6uCheckNoiseLevel", &styleTitle6uCheckNoiseLevel},
        {"styleTitle7aEmbroideryInterface", &styleTitle7aEmbroideryInterface},
        {"styleTitle7bVersion", &styleTitle7bVersion},
        {"styleTitle7bOperationTimesAttachModule", &styleTitle7bOperationTimesAttachModule},
        {"styleTitle7bOperationTimes", &styleTitle7bOperationTimes},
        {"styleTitle7cCheckEmbroideryXAxis", &styleTitle7cCheckEmbroideryXAxis},
        {"styleTitle7dCheckEmbroideryYAxis", &styleTitle7dCheckEmbroideryYAxis},
        {"styleTitle7eTestEmbroideryMotors", &styleTitle7eTestEmbroideryMotors},
        {"styleTitle7fTestEmbroideryMotorX", &styleTitle7fTestEmbroideryMotorX},
        {"styleTitle7gTestEmbroideryMotorY", &styleTitle7gTestEmbroideryMotorY},
        {"styleTitle7lPositionTestY", &styleTitle7lPositionTestY},
        {"styleTitle7mPositionTestX", &styleTitle7mPositionTestX},
        {"styleTitle7nBeltTension", &styleTitle7nBeltTension},
        {"styleTitle7nDurationRunEmbroideryMotors", &styleTitle7nDurationRunEmbroideryMotors},
        {"styleTitle7oBeltTension", &styleTitle7oBeltTension},
    };
    // The array becomes a span together with its length, now 91 entries in the order of the rows
    // above. Use the span's size and do not hard-code the number, since it changes with each title
    // added or removed.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
