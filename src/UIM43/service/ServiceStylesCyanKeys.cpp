// The service window's style functions of its keys whose selected face turns cyan: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Binds the looks of 32 service window keys and panels to functions that can be handed around as
// plain pointers. Each constant record holds a number, up to two texts and an empty row list, and
// one short function per record passes it with the widget to `servicestyle::apply`, where the
// styling is done. `cyanKeyStyles` at the end pairs each function with its name as text, so a
// style can be looked up as well as called directly. The data is never written at run time, so the
// functions share no changing state here. A new style needs a record, a function and a table
// entry.
constexpr SMember kStyleStartStopKey7oBeltTensionX{5, "o", "SRC_BELTX", nullptr, {}};
// The second field repeats the letter from the function's name: 7n gives "n" here, 7o gives "o"
// above. The digit is not stored and nothing checks that name and letter agree. The letter alone
// does not identify a key, because "o" returns for both 6o keys further down.
constexpr SMember kStyleStartStopKey7nBeltTensionY{5, "n", "SRC_BELTY", nullptr, {}};
constexpr SMember kStyleStartStopKey7mPositionTestX{5, "m", "SRC_EBYPOSITIONTESTX", nullptr, {}};
constexpr SMember kStyleStartStopKey7lPositionTestY{5, "l", "SRC_EBYPOSITIONTESTY", nullptr, {}};
// The first field is 5 down to the thread tension panel, then 8, 15 and 16 for the later groups.
// As the row list is `{}`, this number and the texts are all that a record tells `apply`, so a
// line copied from another group brings that group's number along.
constexpr SMember kStyleStartStopKey5eMotoricWinkel{5, "e", "WINKEL", nullptr, {}};
constexpr SMember kStyleStartStopKey5gMotoricSL{5, "g", "SL", nullptr, {}};
constexpr SMember kStyleStartStopKey5aMotoricSB{5, "a", "SB", nullptr, {}};
constexpr SMember kStyleStartStopKey5cMotoricTT{5, "c", "TT", nullptr, {}};
constexpr SMember kStyleStartStopKey6oCalibrateCNS{5, "o", "CNS-CALIB", nullptr, {}};
constexpr SMember kStyleStartStopKey6hCalibratePresserFoot{5, "h", "SRC_3G", nullptr, {}};
constexpr SMember kStyleStartStopKey5iSidewaysMotionMotor{5, "i", "SM", nullptr, {}};
constexpr SMember kStyleStartStopKey5dDualFeed{5, "d", "UFY", nullptr, {}};
constexpr SMember kStyleStartStopKey5hCNS{5, "h", "CNS", nullptr, {}};
constexpr SMember kStyleStartStopKey6oZRGFirmwareUpdate{5, "o", "ZRG_UPDA", nullptr, {}};
// The two panel records have the same number and layout as the start/stop keys above them. That
// they are panels shows only in the name, not in the data.
constexpr SMember kStyleTestStatePanel6rDifferenceWeight{5, "r", "DIFFERENCEWEIGHTMEASUREMENTTEST", nullptr, {}};
constexpr SMember kStyleTestStatePanel6sThreadTension{5, "s", "THREADTENSIONCALIBRATIONTEST", nullptr, {}};
constexpr SMember kStyleStartStopKey7cCheckEmbroideryXAxis{8, "c", "AS6-C", nullptr, {}};
constexpr SMember kStyleStartStopKey7dCheckEmbroideryYAxis{8, "d", "AS6-D", nullptr, {}};
constexpr SMember kStyleStartStopKey7eTestEmbroideryMotors{8, "e", "AS6-E", nullptr, {}};
constexpr SMember kStyleStartStopKey7fTestEmbroideryMotorX{8, "f", "AS6-F", nullptr, {}};
constexpr SMember kStyleStartStopKey7gTestEmbroideryMotorY{8, "g", "AS6-G", nullptr, {}};
constexpr SMember kStyleStartStopKey6hCalibrateTTA{8, "h", "CALIBRATETTA", nullptr, {}};
// Shares the text "AS6-D" with the Y axis check above, so the third field is not unique either.
// The two records differ in the letter, "k" against "d", and each holds its own text, so changing
// one leaves the other as it is.
constexpr SMember kStyleStartStopKey7kHoopRecognition{8, "k", "AS6-D", nullptr, {}};
constexpr SMember kStyleStartStopKey7aEmbroideryInterface{8, "a", "AS5-L", nullptr, {}};
constexpr SMember kStyleStartStopKey5bPFP{8, "b", "PFP", nullptr, {}};
constexpr SMember kStyleStartStopKey3hLightBarrierConsoleMotor{8, "h", "CNL", nullptr, {}};
// The records numbered 15 have a null letter, where all others in this file hold a one-character
// string. Code that reads the second field has to test it for null before using it as text.
constexpr SMember kStyleKeyZoomOut3gSensors{15, nullptr, "ZOOM_OUT", nullptr, {}};
constexpr SMember kStyleKeyOkCyan{15, nullptr, "OK", nullptr, {}};
constexpr SMember kStyleKeyEscCyan{15, nullptr, "ESC", nullptr, {}};
constexpr SMember kStyleStartStopKey4ePS2Interface{16, "e", "AS3P", nullptr, {}};
constexpr SMember kStyleStartStopKey4jUSBHostInterface{16, "j", "AS5-J", nullptr, {}};
constexpr SMember kStyleStartStepKey4gZRGSensor{16, "g", "SRC_4T", nullptr, {}};

}  // namespace
}  // namespace servicestyle

// Takes only the widget, because the table below stores all styles as pointers of one type; the
// choice of record is therefore fixed in the body. The widget is passed on untested, which leaves
// a null pointer to `apply`. The functions that follow work the same way, each with its own
// record.
void styleStartStopKey7oBeltTensionX(UIF::CUIFWidget* widget)
{
    // The record lives in an unnamed namespace inside `servicestyle`, and such members can be
    // reached through the enclosing name, so this qualified form works. Other source files cannot
    // name the record and have to go through the function.
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7oBeltTensionX);
}

void styleStartStopKey7nBeltTensionY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7nBeltTensionY);
}

void styleStartStopKey7mPositionTestX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7mPositionTestX);
}

void styleStartStopKey7lPositionTestY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7lPositionTestY);
}

void styleStartStopKey5eMotoricWinkel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5eMotoricWinkel);
}

void styleStartStopKey5gMotoricSL(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5gMotoricSL);
}

void styleStartStopKey5aMotoricSB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5aMotoricSB);
}

void styleStartStopKey5cMotoricTT(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5cMotoricTT);
}

void styleStartStopKey6oCalibrateCNS(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey6oCalibrateCNS);
}

void styleStartStopKey6hCalibratePresserFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey6hCalibratePresserFoot);
}

void styleStartStopKey5iSidewaysMotionMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5iSidewaysMotionMotor);
}

void styleStartStopKey5dDualFeed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5dDualFeed);
}

void styleStartStopKey5hCNS(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5hCNS);
}

void styleStartStopKey6oZRGFirmwareUpdate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey6oZRGFirmwareUpdate);
}

// Has the same signature as the key functions, so the panel styles can stand in the same table.
void styleTestStatePanel6rDifferenceWeight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTestStatePanel6rDifferenceWeight);
}

void styleTestStatePanel6sThreadTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTestStatePanel6sThreadTension);
}

void styleStartStopKey7cCheckEmbroideryXAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7cCheckEmbroideryXAxis);
}

void styleStartStopKey7dCheckEmbroideryYAxis(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7dCheckEmbroideryYAxis);
}

void styleStartStopKey7eTestEmbroideryMotors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7eTestEmbroideryMotors);
}

void styleStartStopKey7fTestEmbroideryMotorX(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7fTestEmbroideryMotorX);
}

void styleStartStopKey7gTestEmbroideryMotorY(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7gTestEmbroideryMotorY);
}

void styleStartStopKey6hCalibrateTTA(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey6hCalibrateTTA);
}

void styleStartStopKey7kHoopRecognition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7kHoopRecognition);
}

void styleStartStopKey7aEmbroideryInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey7aEmbroideryInterface);
}

void styleStartStopKey5bPFP(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey5bPFP);
}

// Passes 8, "h" and "CNL". Key 5h above passes 5, "h" and "CNS", so with equal letters it is the
// number and the third field that keep the two looks apart.
void styleStartStopKey3hLightBarrierConsoleMotor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey3hLightBarrierConsoleMotor);
}

void styleKeyZoomOut3gSensors(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyZoomOut3gSensors);
}

// The OK and ESC records differ in their third field alone; number, null letter and empty rows are
// equal.
void styleKeyOkCyan(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyOkCyan);
}

void styleKeyEscCyan(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyEscCyan);
}

void styleStartStopKey4ePS2Interface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey4ePS2Interface);
}

void styleStartStopKey4jUSBHostInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStopKey4jUSBHostInterface);
}

void styleStartStepKey4gZRGSensor(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStartStepKey4gZRGSensor);
}

namespace servicestyle {

// Returns a view of the table, not a copy. Its length comes from the array's size, 32 at present,
// so an added line is counted without further changes. The caller owns nothing, cannot alter the
// entries and may keep the view until the program ends.
std::span<const SEntry> cyanKeyStyles()
{
    // `static` keeps the returned view valid; an ordinary local array would be gone once the
    // function returns. The entries follow the order of the records above. The compiler checks the
    // pointer but not the text beside it: after a rename the old text still compiles, and a
    // forgotten entry just leaves the style out of the table.
    static constexpr SEntry kEntries[] = {
        {"styleStartStopKey7oBeltTensionX", &styleStartStopKey7oBeltTensionX},
        {"styleStartStopKey7nBeltTensionY", &styleStartStopKey7nBeltTensionY},
        {"styleStartStopKey7mPositionTestX", &styleStartStopKey7mPositionTestX},
        {"styleStartStopKey7lPositionTestY", &styleStartStopKey7lPositionTestY},
        {"styleStartStopKey5eMotoricWinkel", &styleStartStopKey5eMotoricWinkel},
        {"styleStartStopKey5gMotoricSL", &styleStartStopKey5gMotoricSL},
        {"styleStartStopKey5aMotoricSB", &styleStartStopKey5aMotoricSB},
        {"styleStartStopKey5cMotoricTT", &styleStartStopKey5cMotoricTT},
        {"styleStartStopKey6oCalibrateCNS", &styleStartStopKey6oCalibrateCNS},
        {"styleStartStopKey6hCalibratePresserFoot", &styleStartStopKey6hCalibratePresserFoot},
        {"styleStartStopKey5iSidewaysMotionMotor", &styleStartStopKey5iSidewaysMotionMotor},
        {"styleStartStopKey5dDualFeed", &styleStartStopKey5dDualFeed},
        {"styleStartStopKey5hCNS", &styleStartStopKey5hCNS},
        {"styleStartStopKey6oZRGFirmwareUpdate", &styleStartStopKey6oZRGFirmwareUpdate},
        {"styleTestStatePanel6rDifferenceWeight", &styleTestStatePanel6rDifferenceWeight},
        {"styleTestStatePanel6sThreadTension", &styleTestStatePanel6sThreadTension},
        {"styleStartStopKey7cCheckEmbroideryXAxis", &styleStartStopKey7cCheckEmbroideryXAxis},
        {"styleStartStopKey7dCheckEmbroideryYAxis", &styleStartStopKey7dCheckEmbroideryYAxis},
        {"styleStartStopKey7eTestEmbroideryMotors", &styleStartStopKey7eTestEmbroideryMotors},
        {"styleStartStopKey7fTestEmbroideryMotorX", &styleStartStopKey7fTestEmbroideryMotorX},
        {"styleStartStopKey7gTestEmbroideryMotorY", &styleStartStopKey7gTestEmbroideryMotorY},
        {"styleStartStopKey6hCalibrateTTA", &styleStartStopKey6hCalibrateTTA},
        {"styleStartStopKey7kHoopRecognition", &styleStartStopKey7kHoopRecognition},
        {"styleStartStopKey7aEmbroideryInterface", &styleStartStopKey7aEmbroideryInterface},
        {"styleStartStopKey5bPFP", &styleStartStopKey5bPFP},
        {"styleStartStopKey3hLightBarrierConsoleMotor", &styleStartStopKey3hLightBarrierConsoleMotor},
        {"styleKeyZoomOut3gSensors", &styleKeyZoomOut3gSensors},
        {"styleKeyOkCyan", &styleKeyOkCyan},
        {"styleKeyEscCyan", &styleKeyEscCyan},
        {"styleStartStopKey4ePS2Interface", &styleStartStopKey4ePS2Interface},
        {"styleStartStopKey4jUSBHostInterface", &styleStartStopKey4jUSBHostInterface},
        {"styleStartStepKey4gZRGSensor", &styleStartStepKey4gZRGSensor},
    };
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
