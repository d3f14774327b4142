// The service window's style functions of its keys whose selected face shows their letter: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

constexpr SMember kStyleKey4ePS2Interface{6, "e", "AS3P", nullptr, {}};
constexpr SMember kStyleKey4fUpperThread{6, "f", "AS4-H", nullptr, {}};
constexpr SMember kStyleKey4gZRGSensor{6, "g", "SRC_4T", nullptr, {}};
constexpr SMember kStyleKey4lOpticalFootSensor{6, "l", "OPTIC", nullptr, {}};
constexpr SMember kStyleKey4mPresserFootInterface{6, "m", "AS3U", nullptr, {}};
constexpr SMember kStyleKey6hPresserFootHeight{6, "h", "SRC_5H", nullptr, {}};
constexpr SMember kStyleKey2fKeyboardLights{6, "f", "SRC_3C", nullptr, {}};
constexpr SMember kStyleKey2hLight{6, "h", "LIGHT", nullptr, {}};
constexpr SMember kStyleKey6eThreadCutter{6, "e", "AS4-J", nullptr, {}};
constexpr SMember kStyleKey7cEmbroideryXAxis{6, "c", "AS6-C", nullptr, {}};
constexpr SMember kStyleKey7dEmbroideryYAxis{6, "d", "AS6-D", nullptr, {}};
constexpr SMember kStyleKey7eEmbroideryMotors{6, "e", "AS6-E", nullptr, {}};
constexpr SMember kStyleKey7fEmbroideryMotorX{6, "f", "AS6-F", nullptr, {}};
constexpr SMember kStyleKey6gResetAllSettings{7, "g", "VXK_RESET_SETTINGS", nullptr, {}};
constexpr SMember kStyleKey6sCalibrateThreadTension{7, "s", "THREADTENSIONCALIBRATIONTEST", nullptr, {}};
constexpr SMember kStyleKey6rDifferenceWeight{7, "r", "DIFFERENCEWEIGHTMEASUREMENTTEST", nullptr, {}};
constexpr SMember kStyleKey6tThreadTensionOffset{7, "t", "THREADTENSIONOFFSET", nullptr, {}};
constexpr SMember kStyleKey1aInformation{7, "a", "AS1-A", nullptr, {}};
constexpr SMember kStyleKey1bVersions{7, "b", "AS1-B", nullptr, {}};
constexpr SMember kStyleKey1cOperationTimes{7, "c", "AS1-C", nullptr, {}};
constexpr SMember kStyleKey1dStitchCounter{7, "d", "AS1-D", nullptr, {}};
constexpr SMember kStyleKey1fServiceCheck{7, "f", "AS1-F", nullptr, {}};
constexpr SMember kStyleKey1hCustomerInformation{7, "h", "AS1-H", nullptr, {}};
constexpr SMember kStyleKey1iDealerInformation{7, "i", "AS1-I", nullptr, {}};
constexpr SMember kStyleKey1gSaveLoadSettings{7, "g", "STORE", nullptr, {}};
constexpr SMember kStyleKey5fBobbinWinderMotor{9, "f", "SPU", nullptr, {}};
constexpr SMember kStyleKey5eAllMotorsPinning{9, "e", "WINKEL", nullptr, {}};
constexpr SMember kStyleKey5aStitchWidthMotor{9, "a", "SB", nullptr, {}};
constexpr SMember kStyleKey5bPFPMotor{9, "b", "PFP", nullptr, {}};
constexpr SMember kStyleKey5cThreadTensionMotor{9, "c", "TT", nullptr, {}};
constexpr SMember kStyleKey5dDualFeedMotor{9, "d", "UFY", nullptr, {}};
constexpr SMember kStyleKey5gStitchLengthMotor{9, "g", "SL", nullptr, {}};
constexpr SMember kStyleKey5iSidewaysMotionMotor{9, "i", "SM", nullptr, {}};
constexpr SMember kStyleMenuKey4Signals{10, "4", "SRC_SIGNALS", nullptr, {}};
constexpr SMember kStyleMenuKey2Display{10, "2", "AS0-2", nullptr, {}};
constexpr SMember kStyleMenuKey3Sensors{10, "3", "AS0-3", nullptr, {}};
constexpr SMember kStyleMenuKey5Motors{10, "5", "AS0-4", nullptr, {}};
constexpr SMember kStyleMenuKey6Adjustments{10, "6", "AS0-5", nullptr, {}};
constexpr SMember kStyleMenuKey7Embroidery{10, "7", "AS0-6", nullptr, {}};
constexpr SMember kStyleKey3hKneeLever{11, "h", "KLV", nullptr, {}};
constexpr SMember kStyleKey3aThreader{11, "a", "SENSOR_LOWER_SWIVEL", nullptr, {}};
constexpr SMember kStyleKey3bPresserFoot{11, "b", "FOOTPRESS", nullptr, {}};
constexpr SMember kStyleKey3cLowerBobbin{11, "c", "BOBBIN", nullptr, {}};
constexpr SMember kStyleKey3dFeedDogDrop{11, "d", "AS3-G", nullptr, {}};
constexpr SMember kStyleKey6lCalibrateStartStop{20, "l", "SRC_4I", nullptr, {}};
constexpr SMember kStyleKey6mStartStopUnit{20, "m", "SRC_4J", nullptr, {}};
constexpr SMember kStyleKey7jUserEmbroidery{20, "j", "USEREMBROIDERY", nullptr, {}};

}  // namespace
}  // namespace servicestyle

void styleKey4ePS2Interface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4ePS2Interface);
}

void styleKey4fUpperThread(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4fUpperThread);
}

void styleKey4gZRGSensor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4gZRGSensor);
}

void styleKey4lOpticalFootSensor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4lOpticalFootSensor);
}

void styleKey4mPresserFootInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey4mPresserFootInterface);
}

void styleKey6hPresserFootHeight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6hPresserFootHeight);
}

void styleKey2fKeyboardLights(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey2fKeyboardLights);
}

void styleKey2hLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey2hLight);
}

void styleKey6eThreadCutter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6eThreadCutter);
}

void styleKey7cEmbroideryXAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey7cEmbroideryXAxis);
}

void styleKey7dEmbroideryYAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey7dEmbroideryYAxis);
}

void styleKey7eEmbroideryMotors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey7eEmbroideryMotors);
}

void styleKey7fEmbroideryMotorX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey7fEmbroideryMotorX);
}

void styleKey6gResetAllSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6gResetAllSettings);
}

void styleKey6sCalibrateThreadTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6sCalibrateThreadTension);
}

void styleKey6rDifferenceWeight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6rDifferenceWeight);
}

void styleKey6tThreadTensionOffset(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6tThreadTensionOffset);
}

void styleKey1aInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1aInformation);
}

void styleKey1bVersions(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1bVersions);
}

void styleKey1cOperationTimes(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1cOperationTimes);
}

void styleKey1dStitchCounter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1dStitchCounter);
}

void styleKey1fServiceCheck(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1fServiceCheck);
}

void styleKey1hCustomerInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1hCustomerInformation);
}

void styleKey1iDealerInformation(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1iDealerInformation);
}

void styleKey1gSaveLoadSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1gSaveLoadSettings);
}

void styleKey5fBobbinWinderMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5fBobbinWinderMotor);
}

void styleKey5eAllMotorsPinning(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5eAllMotorsPinning);
}

void styleKey5aStitchWidthMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5aStitchWidthMotor);
}

void styleKey5bPFPMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5bPFPMotor);
}

void styleKey5cThreadTensionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5cThreadTensionMotor);
}

void styleKey5dDualFeedMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5dDualFeedMotor);
}

void styleKey5gStitchLengthMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5gStitchLengthMotor);
}

void styleKey5iSidewaysMotionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey5iSidewaysMotionMotor);
}

void styleMenuKey4Signals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey4Signals);
}

void styleMenuKey2Display(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey2Display);
}

void styleMenuKey3Sensors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey3Sensors);
}

void styleMenuKey5Motors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey5Motors);
}

void styleMenuKey6Adjustments(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey6Adjustments);
}

void styleMenuKey7Embroidery(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey7Embroidery);
}

void styleKey3hKneeLever(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3hKneeLever);
}

void styleKey3aThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3aThreader);
}

void styleKey3bPresserFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3bPresserFoot);
}

void styleKey3cLowerBobbin(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3cLowerBobbin);
}

void styleKey3dFeedDogDrop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey3dFeedDogDrop);
}

void styleKey6lCalibrateStartStop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6lCalibrateStartStop);
}

void styleKey6mStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey6mStartStopUnit);
}

void styleKey7jUserEmbroidery(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey7jUserEmbroidery);
}

namespace servicestyle {

std::span<const SEntry> letterKeyStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleKey4ePS2Interface", &styleKey4ePS2Interface},
        {"styleKey4fUpperThread", &styleKey4fUpperThread},
        {"styleKey4gZRGSensor", &styleKey4gZRGSensor},
        {"styleKey4lOpticalFootSensor", &styleKey4lOpticalFootSensor},
        {"styleKey4mPresserFootInterface", &styleKey4mPresserFootInterface},
        {"styleKey6hPresserFootHeight", &styleKey6hPresserFootHeight},
        {"styleKey2fKeyboardLights", &styleKey2fKeyboardLights},
        {"styleKey2hLight", &styleKey2hLight},
        {"styleKey6eThreadCutter", &styleKey6eThreadCutter},
        {"styleKey7cEmbroideryXAxis", &styleKey7cEmbroideryXAxis},
        {"styleKey7dEmbroideryYAxis", &styleKey7dEmbroideryYAxis},
        {"styleKey7eEmbroideryMotors", &styleKey7eEmbroideryMotors},
        {"styleKey7fEmbroideryMotorX", &styleKey7fEmbroideryMotorX},
        {"styleKey6gResetAllSettings", &styleKey6gResetAllSettings},
        {"styleKey6sCalibrateThreadTension", &styleKey6sCalibrateThreadTension},
        {"styleKey6rDifferenceWeight", &styleKey6rDifferenceWeight},
        {"styleKey6tThreadTensionOffset", &styleKey6tThreadTensionOffset},
        {"styleKey1aInformation", &styleKey1aInformation},
        {"styleKey1bVersions", &styleKey1bVersions},
        {"styleKey1cOperationTimes", &styleKey1cOperationTimes},
        {"styleKey1dStitchCounter", &styleKey1dStitchCounter},
        {"styleKey1fServiceCheck", &styleKey1fServiceCheck},
        {"styleKey1hCustomerInformation", &styleKey1hCustomerInformation},
        {"styleKey1iDealerInformation", &styleKey1iDealerInformation},
        {"styleKey1gSaveLoadSettings", &styleKey1gSaveLoadSettings},
        {"styleKey5fBobbinWinderMotor", &styleKey5fBobbinWinderMotor},
        {"styleKey5eAllMotorsPinning", &styleKey5eAllMotorsPinning},
        {"styleKey5aStitchWidthMotor", &styleKey5aStitchWidthMotor},
        {"styleKey5bPFPMotor", &styleKey5bPFPMotor},
        {"styleKey5cThreadTensionMotor", &styleKey5cThreadTensionMotor},
        {"styleKey5dDualFeedMotor", &styleKey5dDualFeedMotor},
        {"styleKey5gStitchLengthMotor", &styleKey5gStitchLengthMotor},
        {"styleKey5iSidewaysMotionMotor", &styleKey5iSidewaysMotionMotor},
        {"styleMenuKey4Signals", &styleMenuKey4Signals},
        {"styleMenuKey2Display", &styleMenuKey2Display},
        {"styleMenuKey3Sensors", &styleMenuKey3Sensors},
        {"styleMenuKey5Motors", &styleMenuKey5Motors},
        {"styleMenuKey6Adjustments", &styleMenuKey6Adjustments},
        {"styleMenuKey7Embroidery", &styleMenuKey7Embroidery},
        {"styleKey3hKneeLever", &styleKey3hKneeLever},
        {"styleKey3aThreader", &styleKey3aThreader},
        {"styleKey3bPresserFoot", &styleKey3bPresserFoot},
        {"styleKey3cLowerBobbin", &styleKey3cLowerBobbin},
        {"styleKey3dFeedDogDrop", &styleKey3dFeedDogDrop},
        {"styleKey6lCalibrateStartStop", &styleKey6lCalibrateStartStop},
        {"styleKey6mStartStopUnit", &styleKey6mStartStopUnit},
        {"styleKey7jUserEmbroidery", &styleKey7jUserEmbroidery},
    };
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
