/*
 * Translates between the ids of run modes or sub-modes and their names. An id is the position of
 * its name in one of two constant tables, so getting a name is an index and finding an id is a
 * scan from the front. The tables are searched separately: "Home" is run mode 9 in one and
 * sub-mode 183 in the other, so the caller must know which kind it holds. The name getters check
 * the range and the scans stop before the end entry, so neither takes that entry for a mode.
 */
#include "SYMI/RunModes.h"

namespace SYMI {

namespace {

// The position is the id, so the order must follow ERunMode: "Rovlix" stands at index 8, the value
// of kRunModeRovlix. A name inserted in the middle would shift the ids of those after it. The
// extra element holds the end entry, which makes 11 elements for 10 modes.
const char* const kRunModeNames[kRunModeCount + 1] = {
    "Sewing",          "Embroidery",  "Service", "Setup", "ProductionTest", "UICalibration",
    "StitchRegulator", "QuiltMotion", "Rovlix",  "Home",  "LAST_RUNMODE",
};

// Spelled exactly as the machine names them ("SettingsCleanTheadCatcher" too).
const char* const kSubModeNames[kSubModeCount + 1] = {
    "Default",
    "Idle",
    "IdlePAM",
    "IdleCover",
    "IdleProduction",
    "StitchRegulatorFreeHand",
    "StitchRegulatorZRGSewing",
    "InfoProduction",
    "InfoPurchase1",
    "InfoPurchase2",
    "InfoPurchase3",
    "InfoPurchase4",
    "InfoPurchase5",
    "InfoPrint",
    "InfoVersions",
    "InfoComponents",
    "InfoTechInfo",
    "InfoOperationTimes",
    "InfoStitchCounter",
    "InfoSaveLoad",
    "SaveUserSettings",
    "RestoreUserSettings",
    "AutomaticUpdateRestoreUserSettings",
    "InfoLubricateService",
    "InfoServiceCheck",
    "InfoCustomerData",
    "InfoDealerData",
    "AVAdjustTouchScreen",
    "AVAdjustDisplay",
    "AVBrightscreen",
    "AVDarkscreen",
    "AVSewingLight",
    "AVSpeaker",
    "TestKeyboardLights",
    "TestRGBDisplay",
    "TestPattern",
    "TestPicture",
    "SensorVoltages",
    "SensorKnobs",
    "SensorKeyboard",
    "SensorStartStopUnit",
    "SensorFootControl",
    "SensorThreader",
    "SensorPresserFootPressure",
    "SensorPresserFootPosition",
    "SensorBobbinWinderSwitch",
    "SensorFeedDogPosition",
    "SensorLowerBobbin",
    "SensorUpperThread",
    "SensorZRG",
    "SensorButtonHoleFoot",
    "SensorMainCrankPosition",
    "InterfacePCMCIA",
    "InterfaceUSBHost",
    "InterfaceUSBClient",
    "InterfaceEmbroidery",
    "InterfaceFootControl",
    "InterfacePresserFoot",
    "InterfacePS2",
    "InterfaceRovlix",
    "SensorTTAPosition",
    "SensorCNSPosition",
    "SensorKneeLever",
    "SensorPFPOverlift",
    "SensorLowerSwivelPosition",
    "SensorBobbinWinderFillLevel",
    "SensorPFPPosition",
    "SensorThreadPreload",
    "SensorBobbinCaseCoverPosition",
    "SensorHookSwingPosition",
    "SensorUFYSwitch",
    "SensorTopCoverSwitch",
    "SensorSpeedReductionSwitch",
    "SensorFrontCover",
    "SensorAirThreader",
    "SensorUpperLooper",
    "TestSteppingMotorFFY",
    "TestSteppingMotorNPX",
    "TestSteppingMotorFFX",
    "TestSteppingMotorUFY",
    "TestSteppingMotorTTA",
    "TestSteppingMotorCNS",
    "TestSteppingMotorPFP",
    "TestSteppingMotorsAll",
    "TestSteppingMotorAllPinningPosition",
    "TestSteppingMotorTT1",
    "TestSteppingMotorTT2",
    "TestSteppingMotorTT3",
    "TestSteppingMotorTT4",
    "TestSteppingMotorTT5",
    "TestSteppingMotorSL",
    "TestSteppingMotorDifferential",
    "TestSteppingMotorAirThreader",
    "CalibrateMainMotor",
    "TestMainMotor",
    "CalibrateStartStopUnit",
    "TestStartStopUnit",
    "TestDurationRun",
    "TestBobbinWinderMotor",
    "TestBastingSolenoid",
    "TestThreadClampMagnet",
    "TestThreadCutting",
    "TestThreader",
    "TestHookSwing",
    "CalibrateHookUnlockPosition",
    "MagneticEncoderAdjustment",
    "TestTieOn",
    "UserSewing",
    "AdjustmentBalance",
    "CalibrationButtonhole",
    "SelectConfiguration",
    "SelectCharacteristicLines",
    "CalibrationPresserFootPressure",
    "CalibrationPresserFootHeight",
    "AdjustmentZRGSettings",
    "ResetTension",
    "ResetToFactorySewing",
    "ResetToFactoryEmbroidery",
    "ResetToFactoryVXK",
    "ZRGFirmwareUpdate",
    "ZRGFirmwareAutoUpdate",
    "AdjustThreadTension",
    "AdjustThreadTension2",
    "AdjustThreadTension3",
    "CalibrateTTA",
    "AdjustThreader",
    "CalibrateThreadTension",
    "DifferenceWeightMeasurement",
    "AdjustHookNoise",
    "AdjustEncoderPosition",
    "OverlockTensionAdjustmentLow",
    "OverlockTensionAdjustmentHigh",
    "InfoEbyProduction",
    "InfoEbyPurchase1",
    "InfoEbyPurchase2",
    "InfoEbyPurchase3",
    "InfoEbyPurchase4",
    "InfoEbyPurchase5",
    "InfoEbyComponents",
    "InfoEbyTechInfo",
    "InfoEbyOperationTimes",
    "SensorEbyFreeArm",
    "SensorEbyXAxis",
    "SensorEbyYAxis",
    "TestEbyStepperMotors",
    "TestEbyStepperMotorX",
    "TestEbyStepperMotorY",
    "TestEbyStepperMotorsDurationRun",
    "CalibrateEbyReferencePoint",
    "CalibrateEbyGrandorHoopReferencePoint",
    "CalibrateEbyKolosHoopReferencePoint",
    "CalibrateEbyLargonHoopReferencePoint",
    "UserEbyTestPattern",
    "UserEmbroidery",
    "HoopDetection",
    "EbyAdjustBeltXTension",
    "EbyAdjustBeltYTension",
    "EbyPositionTestX",
    "EbyPositionTestY",
    "InterfaceSerial",
    "TestStitchoutButtonhole",
    "UploadSoftware",
    "SettingsSewing",
    "SettingsEmbroidery",
    "SettingsFavorite",
    "SettingsMessageAndAudio",
    "SettingsCleanTheadCatcher",
    "TestMechanicalPower",
    "ThreadRegulator",
    "ThreadNeedle",
    "ThreadNeedleShort",
    "TurnOutHook",
    "TurnInHook",
    "HookIsTurnedOut",
    "CutThread",
    "CutThreadAndRaisePresserFoot",
    "CutThreadAndContinue",
    "RaisePresserFoot",
    "LowerPresserFoot",
    "RaiseFeedDog",
    "LowerFeedDog",
    "MachineLocked",
    "PairingWirelessFootControl",
    "Home",
    "CleanThreader",
    "OilHook",
    "RvChannelLockTest",
    "LaserTest",
    "BlackLightTest",
    "DisplaySwitchTest",
    "CalibrateTouch",
    "FrontHandlesTest",
    "RearHandlesTest",
    "RvxJumping",
    "RvxSetAreaTopLeft",
    "RvxSetAreaBottomRight",
    "RvxPinning",
    "RvxIdle",
    "RvxSecuring",
    "RvxException",
    "RvxRestoring",
    "RvxPowerAssist",
    "RvxPaused",
    "RvxMicroMove",
    "RvxPullThread",
    "Advisor",
    "StitchOptimizer",
    "LAST_SUBMODE",
};

// Compares characters, not pointers, and the name need not be zero-terminated because it carries
// its own length. The first match wins. An empty name gives -1, as neither table has an empty
// entry.
std::int32_t findName(const char* const* names, std::int32_t count, std::string_view name)
{
    for (std::int32_t id = 0; id < count; ++id) {
        if (name == names[id]) {
            return id;
        }
    }
    return -1;
}

}  // namespace

const char* const* getRunModeNames()
{
    // The table has static storage, so the pointer stays valid, but it carries no length: a reader
    // has to stop at index kRunModeCount.
    return kRunModeNames;
}

const char* const* getSubModeNames()
{
    // Sub-modes occupy indexes 0 to 206; index 207 is the end entry and not a mode.
    return kSubModeNames;
}

bool isServedRunMode(std::int32_t runMode)
{
    // This condition has to agree with the cases in ISubSystemMGR::dispatchRunModeEntry: a mode
    // accepted here without a case there would end in the default branch and be asserted. So 8
    // passes, while 7, 9, 10 and -1 do not.
    return runMode >= 0 && runMode < kRunModeCount && runMode != kRunModeQuiltMotion && runMode != kRunModeHome;
}

const char* getRunModeName(std::int32_t runMode)
{
    return runMode >= 0 && runMode < kRunModeCount ? kRunModeNames[runMode] : "???";
}

const char* getSubModeName(std::int32_t subMode)
{
    return subMode >= 0 && subMode < kSubModeCount ? kSubModeNames[subMode] : "???";
}

std::int32_t findRunModeId(std::string_view name)
{
    // The count leaves out the end entry, so asking for "LAST_RUNMODE" gives -1.
    return findName(kRunModeNames, kRunModeCount, name);
}

std::int32_t findSubModeId(std::string_view name)
{
    // "CutThread" gives 174, while "cutthread" gives -1. The combined form of formatRunMode is not
    // split either, so "Service::InfoVersions" gives -1 as well.
    return findName(kSubModeNames, kSubModeCount, name);
}

std::string formatRunMode(std::int32_t runMode, std::int32_t subMode)
{
    // Run mode 2 with sub-mode 14 starts as "Service" and grows to "Service::InfoVersions".
    std::string text = getRunModeName(runMode);
    // Sub-mode 0 is "Default" and is left out, so run mode 0 with sub-mode 0 reads "Sewing".
    if (subMode != 0) {
        text += "::";
        text += getSubModeName(subMode);
    }
    return text;
}

}  // namespace SYMI
