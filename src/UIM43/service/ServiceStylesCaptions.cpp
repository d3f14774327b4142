// The service window's style functions of its captions, info lines and labelled values: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// The fields are look, t, b1, b2 and rows. A look from 1 to 20 brings its own clauses, so rows
// stays empty and the member supplies only what differs from label to label, the text T. Here look
// 3 is lookRows(3), and a text row there with source kT shows "Version Software:". Both picture
// names are null, so this form suits only a look whose rows ask for no B, B1 or B2.
constexpr SMember kStyleInfoVersionSoftware{3, "Version Software:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoVersionBootloader{3, "Version Bootloader:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoMemoryKB{3, "Memory KB:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoFlashKB{3, "Flash KB:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoZRGApplicationVersion{3, "ZRG Application Version:", nullptr, nullptr, {}};
// The text names no unit, unlike the application version labels on either side of it. Since the
// text is part of the member, two labels that differ in one word need two members and two style
// functions.
constexpr SMember kStyleInfoData{3, "Data:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoEMBApplicationVersion{3, "EMB Application Version:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoTimePowerOn{3, "Time Power On:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoTimeStandby{3, "Time Standby:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoTimeWorking{3, "Time Working:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoStitchesTotal{3, "Stitches Total:", nullptr, nullptr, {}};
// The label has the word "last", which the constant's name leaves out. What the user reads comes
// from the literal alone, so search for the literal when looking for a text seen on the screen.
constexpr SMember kStyleInfoStitchesSinceLubrication{3, "Stitches since last Lubrication:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoStitchesSinceService{3, "Stitches since last Service:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoSerialNumber{3, "Serial Number:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoChassisNumber{3, "Chassis Number:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoProductionDate{3, "Production Date:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoHardwareRevision{3, "Hardware Revision:", nullptr, nullptr, {}};
// Not a duplicate of kStyleInfoVersionBootloader: this one reads "Bootloader Version:", that one
// "Version Bootloader:". Both use look 3, so a mix-up of the two compiles and shows only in the
// word order on the screen.
constexpr SMember kStyleInfoBootloaderVersion{3, "Bootloader Version:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoApplicationVersion{3, "Application Version:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoSensorResolutionX{3, "Sensor Resolution X:", nullptr, nullptr, {}};
constexpr SMember kStyleInfoSensorResolutionY{3, "Sensor Resolution Y:", nullptr, nullptr, {}};
// From here to the reset prompts the look is 4. These texts stand without a colon, while the texts
// of looks 3, 18 and 19 all end in one; apply gets the literal as it is written, so punctuation
// has to be part of it.
constexpr SMember kStyleCaptionBeltXTension{4, "Belt-X Tension", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionBeltYTension{4, "Belt-Y Tension", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionPositionTestX{4, "Position Test X", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionPositionTestY{4, "Position Test Y", nullptr, nullptr, {}};
// The member has the same five fields as its neighbours and is only wrapped for its length; the 4
// on the next line is the look.
constexpr SMember kStyleCaptionToggleThreadCutClampingMagnet{
    4, "Toggle thread cut- & clamping magnet", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionAllSteppingMotorsPinning{
    4, "All Stepping Motors In Pinning Position", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionStitchLengthMotor{4, "Stitch Length Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionStitchWidthMotor{4, "Stitch Width Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionToggleBastingSolenoid{4, "Toggle Basting Solenoid", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionThreadTensionMotor{4, "Thread Tension Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionBobbinWinder{4, "Bobbin Winder", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionSidewaysMotionMotor{4, "Sideways Motion Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionDualFeedMotor{4, "Dual Feed Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionConsoleMotor{4, "Console Stepping Motor", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionPresserFootPressureMotor{
    4, "Presser Foot Pressure Stepping Motor", nullptr, nullptr, {}};
// The escaped quotes are part of the shown text, which reads: To Reset Tension Press "OK". The
// key's own caption is not tied to this literal, so renaming the key means changing this prompt as
// well.
constexpr SMember kStyleCaptionResetTensionPressOK{4, "To Reset Tension Press \"OK\"", nullptr, nullptr, {}};
constexpr SMember kStyleCaptionResetSewingSettingsPressOK{
    4, "To Reset Sewing Settings Press \"OK\"", nullptr, nullptr, {}};
// Look 13 is shared by the five status messages. Each message is a member of its own, so moving
// from "Saving... Please wait!" to "Settings were successfully saved" takes a different style
// function, not a change of text inside one.
constexpr SMember kStyleStatusInsertUSBStick{13, "Insert USB Stick", nullptr, nullptr, {}};
constexpr SMember kStyleStatusSaving{13, "Saving... Please wait!", nullptr, nullptr, {}};
constexpr SMember kStyleStatusSettingsSaved{13, "Settings were successfully saved", nullptr, nullptr, {}};
constexpr SMember kStyleStatusLoading{13, "Loading... Please wait!", nullptr, nullptr, {}};
constexpr SMember kStyleStatusSettingsLoaded{13, "Settings were successfully loaded", nullptr, nullptr, {}};
// Look 17 gets only the fixed caption from the member. SMember has no field for a reading; a value
// beside the caption would have to come from the model through a Text2 row of the look.
constexpr SMember kStyleSensorValueXPos{17, "X-Pos", nullptr, nullptr, {}};
constexpr SMember kStyleSensorValueYPos{17, "Y-Pos", nullptr, nullptr, {}};
constexpr SMember kStyleSensorValueSurface{17, "Surface", nullptr, nullptr, {}};
// Looks 18 and 19 cover the same three levels, lower, higher and highest, with different texts:
// "Steps Lower Tension:" here and plain "Lower:" in the calibration members below. Keep the look
// number with its family when copying a row, because a wrong number still compiles and gives the
// label another family's clauses.
constexpr SMember kStyleStepsLowerTension{18, "Steps Lower Tension:", nullptr, nullptr, {}};
constexpr SMember kStyleStepsHigherTension{18, "Steps Higher Tension:", nullptr, nullptr, {}};
constexpr SMember kStyleStepsHighestTension{18, "Steps Highest Tension:", nullptr, nullptr, {}};
constexpr SMember kStyleCalibrateTensionLower{19, "Lower:", nullptr, nullptr, {}};
constexpr SMember kStyleCalibrateTensionHigher{19, "Higher:", nullptr, nullptr, {}};
constexpr SMember kStyleCalibrateTensionHighest{19, "Highest:", nullptr, nullptr, {}};

}  // namespace
}  // namespace servicestyle

// Like the other style functions here, it takes only the widget, so that its address fits the one
// function type the name table holds; the member is therefore fixed in the body. The function is
// visible outside, while its member sits in an unnamed namespace, so other code reaches the label
// only through the function or the table.
void styleInfoVersionSoftware(UIF::CUIFWidget* widget)
{
    // The qualifier is needed because the function is in UIM43 and the member in servicestyle;
    // lookup goes on into the unnamed namespace there. apply takes the member by reference, and
    // both the member and its literal have static storage, so a pointer to the text stays valid
    // however long a widget uses it.
    servicestyle::apply(widget, servicestyle::kStyleInfoVersionSoftware);
}

void styleInfoVersionBootloader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoVersionBootloader);
}

void styleInfoMemoryKB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoMemoryKB);
}

void styleInfoFlashKB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoFlashKB);
}

void styleInfoZRGApplicationVersion(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoZRGApplicationVersion);
}

// Can be given to any widget that needs a bare "Data:" label, since nothing in the member ties it
// to one data source.
void styleInfoData(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoData);
}

void styleInfoEMBApplicationVersion(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoEMBApplicationVersion);
}

void styleInfoTimePowerOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoTimePowerOn);
}

void styleInfoTimeStandby(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoTimeStandby);
}

void styleInfoTimeWorking(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoTimeWorking);
}

void styleInfoStitchesTotal(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoStitchesTotal);
}

// The stitch counters have a function each for the label only. The count is no part of the member,
// so this call never reads or resets a counter.
void styleInfoStitchesSinceLubrication(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoStitchesSinceLubrication);
}

void styleInfoStitchesSinceService(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoStitchesSinceService);
}

void styleInfoSerialNumber(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoSerialNumber);
}

void styleInfoChassisNumber(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoChassisNumber);
}

void styleInfoProductionDate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoProductionDate);
}

void styleInfoHardwareRevision(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoHardwareRevision);
}

// Takes the member with the text "Bootloader Version:"; styleInfoVersionBootloader gives the other
// word order. The two names differ only in the order of their last two words, so check the member
// as well when changing a caller.
void styleInfoBootloaderVersion(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoBootloaderVersion);
}

void styleInfoApplicationVersion(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoApplicationVersion);
}

void styleInfoSensorResolutionX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoSensorResolutionX);
}

void styleInfoSensorResolutionY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInfoSensorResolutionY);
}

// First of the functions on look 4. Changing the rows of that look changes all the captions down
// to the reset prompts together, whereas a change for one caption alone needs another look number
// or rows of its own with look 0.
void styleCaptionBeltXTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionBeltXTension);
}

void styleCaptionBeltYTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionBeltYTension);
}

// The axis is part of the function and not an argument: the table's function type leaves no room
// for one, so X and Y stay two functions that differ in their member alone.
void styleCaptionPositionTestX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionPositionTestX);
}

void styleCaptionPositionTestY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionPositionTestY);
}

void styleCaptionToggleThreadCutClampingMagnet(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionToggleThreadCutClampingMagnet);
}

// Styles the caption only. Nothing here moves a motor or asks for its position, so the text is
// shown whether or not the motors are pinned.
void styleCaptionAllSteppingMotorsPinning(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionAllSteppingMotorsPinning);
}

void styleCaptionStitchLengthMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionStitchLengthMotor);
}

void styleCaptionStitchWidthMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionStitchWidthMotor);
}

void styleCaptionToggleBastingSolenoid(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionToggleBastingSolenoid);
}

void styleCaptionThreadTensionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionThreadTensionMotor);
}

void styleCaptionBobbinWinder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionBobbinWinder);
}

void styleCaptionSidewaysMotionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionSidewaysMotionMotor);
}

void styleCaptionDualFeedMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionDualFeedMotor);
}

void styleCaptionConsoleMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionConsoleMotor);
}

void styleCaptionPresserFootPressureMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionPresserFootPressureMotor);
}

// Shows the prompt and attaches no action: the reset has to be bound to a control separately, and
// the widget styled here reacts to nothing through this call.
void styleCaptionResetTensionPressOK(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionResetTensionPressOK);
}

void styleCaptionResetSewingSettingsPressOK(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionResetSewingSettingsPressOK);
}

// The five status functions hold a fixed message each and test nothing. Whether a stick is present
// or a transfer is over must be decided by the code that chooses which message is visible.
void styleStatusInsertUSBStick(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusInsertUSBStick);
}

void styleStatusSaving(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSaving);
}

// Gives the success text without any check of the result, so a widget with this style should be
// shown only after the save has succeeded.
void styleStatusSettingsSaved(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSettingsSaved);
}

void styleStatusLoading(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusLoading);
}

void styleStatusSettingsLoaded(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSettingsLoaded);
}

// Only the caption "X-Pos" is set here; the coordinate does not pass through this function, so it
// need not be called again when the reading changes.
void styleSensorValueXPos(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSensorValueXPos);
}

void styleSensorValueYPos(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSensorValueYPos);
}

void styleSensorValueSurface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSensorValueSurface);
}

// Gives the long label "Steps Lower Tension:" in look 18; styleCalibrateTensionLower is the short
// one in look 19. Both speak of the lower tension, so choose by the page the widget belongs to.
void styleStepsLowerTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStepsLowerTension);
}

void styleStepsHigherTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStepsHigherTension);
}

void styleStepsHighestTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStepsHighestTension);
}

void styleCalibrateTensionLower(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCalibrateTensionLower);
}

void styleCalibrateTensionHigher(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCalibrateTensionHigher);
}

// Last of the family Lower, Higher, Highest. The order of the levels exists only in the texts and
// names; no number in the members ranks them.
void styleCalibrateTensionHighest(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCalibrateTensionHighest);
}

namespace servicestyle {

// Pairs every style function above with its own name as text, in the order of the definitions. A
// new style needs a member, a function and an entry here; without the entry the function can still
// be called directly but is absent from this span. The compiler does not compare the string with
// the function, so a copied entry with only one half changed goes unnoticed.
std::span<const SEntry> captionStyles()
{
    // Static, because the returned span only points at the array: a plain local would be gone on
    // return. The array needs the full SEntry, which ServiceStyleRows.h merely declares.
    static constexpr SEntry kEntries[] = {
        {"styleInfoVersionSoftware", &styleInfoVersionSoftware},
        {"styleInfoVersionBootloader", &styleInfoVersionBootloader},
        {"styleInfoMemoryKB", &styleInfoMemoryKB},
        {"styleInfoFlashKB", &styleInfoFlashKB},
        {"styleInfoZRGApplicationVersion", &styleInfoZRGApplicationVersion},
        {"styleInfoData", &styleInfoData},
        {"styleInfoEMBApplicationVersion", &styleInfoEMBApplicationVersion},
        {"styleInfoTimePowerOn", &styleInfoTimePowerOn},
        {"styleInfoTimeStandby", &styleInfoTimeStandby},
        {"styleInfoTimeWorking", &styleInfoTimeWorking},
        {"styleInfoStitchesTotal", &styleInfoStitchesTotal},
        {"styleInfoStitchesSinceLubrication", &styleInfoStitchesSinceLubrication},
        {"styleInfoStitchesSinceService", &styleInfoStitchesSinceService},
        {"styleInfoSerialNumber", &styleInfoSerialNumber},
        {"styleInfoChassisNumber", &styleInfoChassisNumber},
        {"styleInfoProductionDate", &styleInfoProductionDate},
        {"styleInfoHardwareRevision", &styleInfoHardwareRevision},
        {"styleInfoBootloaderVersion", &styleInfoBootloaderVersion},
        {"styleInfoApplicationVersion", &styleInfoApplicationVersion},
        {"styleInfoSensorResolutionX", &styleInfoSensorResolutionX},
        {"styleInfoSensorResolutionY", &styleInfoSensorResolutionY},
        {"styleCaptionBeltXTension", &styleCaptionBeltXTension},
        {"styleCaptionBeltYTension", &styleCaptionBeltYTension},
        {"styleCaptionPositionTestX", &styleCaptionPositionTestX},
        {"styleCaptionPositionTestY", &styleCaptionPositionTestY},
        {"styleCaptionToggleThreadCutClampingMagnet", &styleCaptionToggleThreadCutClampingMagnet},
        {"styleCaptionAllSteppingMotorsPinning", &styleCaptionAllSteppingMotorsPinning},
        {"styleCaptionStitchLengthMotor", &styleCaptionStitchLengthMotor},
        {"styleCaptionStitchWidthMotor", &styleCaptionStitchWidthMotor},
        {"styleCaptionToggleBastingSolenoid", &styleCaptionToggleBastingSolenoid},
        {"styleCaptionThreadTensionMotor", &styleCaptionThreadTensionMotor},
        {"styleCaptionBobbinWinder", &styleCaptionBobbinWinder},
        {"styleCaptionSidewaysMotionMotor", &styleCaptionSidewaysMotionMotor},
        {"styleCaptionDualFeedMotor", &styleCaptionDualFeedMotor},
        {"styleCaptionConsoleMotor", &styleCaptionConsoleMotor},
        {"styleCaptionPresserFootPressureMotor", &styleCaptionPresserFootPressureMotor},
        {"styleCaptionResetTensionPressOK", &styleCaptionResetTensionPressOK},
        {"styleCaptionResetSewingSettingsPressOK", &styleCaptionResetSewingSettingsPressOK},
        {"styleStatusInsertUSBStick", &styleStatusInsertUSBStick},
        {"styleStatusSaving", &styleStatusSaving},
        {"styleStatusSettingsSaved", &styleStatusSettingsSaved},
        {"styleStatusLoading", &styleStatusLoading},
        {"styleStatusSettingsLoaded", &styleStatusSettingsLoaded},
        {"styleSensorValueXPos", &styleSensorValueXPos},
        {"styleSensorValueYPos", &styleSensorValueYPos},
        {"styleSensorValueSurface", &styleSensorValueSurface},
        {"styleStepsLowerTension", &styleStepsLowerTension},
        {"styleStepsHigherTension", &styleStepsHigherTension},
        {"styleStepsHighestTension", &styleStepsHighestTension},
        {"styleCalibrateTensionLower", &styleCalibrateTensionLower},
        {"styleCalibrateTensionHigher", &styleCalibrateTensionHigher},
        {"styleCalibrateTensionHighest", &styleCalibrateTensionHighest},
    };
    // The span takes its length from the array, 52 entries now, so adding or removing one needs no
    // count to be changed.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
