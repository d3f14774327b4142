// The service window's style functions of its status and instruction lines and label-and-value lines: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Supplies the fixed wording, colour and position of the service window's messages, and the layout
// of a few lines whose value comes from elsewhere. Each style function passes the widget and its
// own constant SMember to apply, and every table has a single clause(0) group with frame(1), so a
// message has one look. To show another message, a different style function has to be applied.
// Wording meant for one place shares its anchor and last text number, while the colour tells the
// outcome: green for success, red for failure and black for neutral text. statusLineStyles lists
// the functions with their names.
constexpr SRow kStyleStatusRunningRows[] = {clause(0), frame(1),
                                            text("running...", at(kRight, 10, kMiddle, 0, kCut), 0, 0, 0, 5)};
// The first four fields are zero or null in all the constants below, so everything a line shows
// comes from its row table.
constexpr SMember kStyleStatusRunning{0, nullptr, nullptr, nullptr, kStyleStatusRunningRows};
// This and the six other right-aligned messages, from running to test failed, share kRight with
// offset 10 and the last number 5. Replacing one by another thus changes only wording and colour,
// and the line stays put.
constexpr SRow kStyleStatusSteppingRows[] = {clause(0), frame(1),
                                             text("stepping...", at(kRight, 10, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleStatusStepping{0, nullptr, nullptr, nullptr, kStyleStatusSteppingRows};
// Success green is 0, 128, 0, the darker half-strength green, and not 0, 255, 0. The same three
// numbers are repeated in every success message, so a new shade has to be entered in each.
constexpr SRow kStyleStatusCalibrationSuccessfulRows[] = {
    clause(0), frame(1), text("Calibration successful", at(kRight, 10, kMiddle, 0, kCut), 0, 128, 0, 5)};
constexpr SMember kStyleStatusCalibrationSuccessful{0, nullptr, nullptr, nullptr,
                                                    kStyleStatusCalibrationSuccessfulRows};
// Failure messages use full red, 255, 0, 0, and end in an exclamation mark; the calibration pair
// otherwise has the same layout as the success text.
constexpr SRow kStyleStatusCalibrationFailedRows[] = {
    clause(0), frame(1), text("Calibration failed!", at(kRight, 10, kMiddle, 0, kCut), 255, 0, 0, 5)};
constexpr SMember kStyleStatusCalibrationFailed{0, nullptr, nullptr, nullptr, kStyleStatusCalibrationFailedRows};
// An instruction and not a result, hence black, but it keeps the right-hand layout of the status
// texts around it.
constexpr SRow kStyleInstructionMoveFabricRows[] = {clause(0), frame(1),
                                                    text("Move fabric", at(kRight, 10, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleInstructionMoveFabric{0, nullptr, nullptr, nullptr, kStyleInstructionMoveFabricRows};
constexpr SRow kStyleStatusTestSuccessfulRows[] = {
    clause(0), frame(1), text("Test successful", at(kRight, 10, kMiddle, 0, kCut), 0, 128, 0, 5)};
constexpr SMember kStyleStatusTestSuccessful{0, nullptr, nullptr, nullptr, kStyleStatusTestSuccessfulRows};
constexpr SRow kStyleStatusTestFailedRows[] = {clause(0), frame(1),
                                               text("Test failed!", at(kRight, 10, kMiddle, 0, kCut), 255, 0, 0, 5)};
constexpr SMember kStyleStatusTestFailed{0, nullptr, nullptr, nullptr, kStyleStatusTestFailedRows};
// Start of the second layout: kLeft with offset 20 and the last number 8. The three thread cutter
// prompts, the test done line and the second test failed line all share it, so they can follow one
// another in one place without shifting.
constexpr SRow kStyleInstructionPressThreadCutterRows[] = {
    clause(0), frame(1), text("Press Thread Cutter", at(kLeft, 20, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleInstructionPressThreadCutter{0, nullptr, nullptr, nullptr,
                                                     kStyleInstructionPressThreadCutterRows};
// The longest of the thread cutter prompts. It has the same left anchor and last number as the
// short ones and kCut in its placement, so check the room in the widget before lengthening the
// wording.
constexpr SRow kStyleInstructionRunningPressAgainRows[] = {
    clause(0), frame(1),
    text("Running (Press Thread Cutter Button Again To Continue)", at(kLeft, 20, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleInstructionRunningPressAgain{0, nullptr, nullptr, nullptr,
                                                     kStyleInstructionRunningPressAgainRows};
// Differs from the plain thread cutter prompt only in its wording; the two are separate styles
// because the text is fixed in the table and cannot be passed in.
constexpr SRow kStyleInstructionPressThreadCutterNextStepRows[] = {
    clause(0), frame(1), text("Press Thread Cutter for next Step", at(kLeft, 20, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleInstructionPressThreadCutterNextStep{0, nullptr, nullptr, nullptr,
                                                             kStyleInstructionPressThreadCutterNextStepRows};
// The success end of the left-aligned set. It is green like the other good results, though its
// wording only says that the test is done.
constexpr SRow kStyleStatusTestDoneRows[] = {clause(0), frame(1),
                                             text("Test done", at(kLeft, 20, kMiddle, 0, kCut), 0, 128, 0, 8)};
constexpr SMember kStyleStatusTestDone{0, nullptr, nullptr, nullptr, kStyleStatusTestDoneRows};
// Same words and same red as the earlier test failed style, but laid out for the left-aligned set:
// kLeft 20 and last number 8 here, against kRight 10 and 5 there. A change to the wording has to
// be made in both tables to keep them alike.
constexpr SRow kStyleStatusTestFailedFont8Rows[] = {
    clause(0), frame(1), text("Test failed!", at(kLeft, 20, kMiddle, 0, kCut), 255, 0, 0, 8)};
constexpr SMember kStyleStatusTestFailedFont8{0, nullptr, nullptr, nullptr, kStyleStatusTestFailedFont8Rows};
// Third layout: centred both ways with offset 0 and the last number 5. The four update messages
// share it, as do the general success, interrupt and timeout messages further down.
constexpr SRow kStyleStatusUpdatingRows[] = {clause(0), frame(1),
                                             text("Updating...", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleStatusUpdating{0, nullptr, nullptr, nullptr, kStyleStatusUpdatingRows};
// Not the same text as the earlier stepping style: this one starts with a capital S and is
// centred, while the other is lower case and right-aligned. Swapping the two functions would move
// the line as well as change its case.
constexpr SRow kStyleStatusUpdateSteppingRows[] = {clause(0), frame(1),
                                                   text("Stepping...", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleStatusUpdateStepping{0, nullptr, nullptr, nullptr, kStyleStatusUpdateSteppingRows};
// Completes the update sequence with green for success; the next table is its red counterpart at
// the same position.
constexpr SRow kStyleStatusUpdatedSuccessfullyRows[] = {
    clause(0), frame(1), text("Updated successfully", at(kCentre, 0, kMiddle, 0, kCut), 0, 128, 0, 5)};
constexpr SMember kStyleStatusUpdatedSuccessfully{0, nullptr, nullptr, nullptr, kStyleStatusUpdatedSuccessfullyRows};
constexpr SRow kStyleStatusUpdateFailedRows[] = {
    clause(0), frame(1), text("Update failed!", at(kCentre, 0, kMiddle, 0, kCut), 255, 0, 0, 5)};
constexpr SMember kStyleStatusUpdateFailed{0, nullptr, nullptr, nullptr, kStyleStatusUpdateFailedRows};
// The three numbered steps share the left edge at offset 0, which lines up their numbers. The
// numbers 1) to 3) are typed into the texts, so inserting or dropping a step means renumbering the
// others by hand.
constexpr SRow kStyleInstructionAttachZrgPresserFootRows[] = {
    clause(0), frame(1), text("1) Attach the ZRG Presser Foot", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleInstructionAttachZrgPresserFoot{0, nullptr, nullptr, nullptr,
                                                        kStyleInstructionAttachZrgPresserFootRows};
constexpr SRow kStyleInstructionPlugUsbStickRows[] = {
    clause(0), frame(1),
    text("2) Plug the USB stick containing the update Files", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleInstructionPlugUsbStick{0, nullptr, nullptr, nullptr, kStyleInstructionPlugUsbStickRows};
// Last of the three steps. It speaks of pressing a button, but this style only draws the sentence;
// it attaches no action to the widget.
constexpr SRow kStyleInstructionPressButtonToUpdateRows[] = {
    clause(0), frame(1),
    text("3) Press Button to update the ZRG Foot Firmware", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleInstructionPressButtonToUpdate{0, nullptr, nullptr, nullptr,
                                                       kStyleInstructionPressButtonToUpdateRows};
// A question put in the larger-numbered text style, 8, but at left offset 10, between the 20 of
// the test prompts and the 0 of the numbered steps. It only shows the question; the answer is
// handled elsewhere.
constexpr SRow kStyleInstructionReallyResetRows[] = {
    clause(0), frame(1), text("Do you really want to reset?", at(kLeft, 10, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleInstructionReallyReset{0, nullptr, nullptr, nullptr, kStyleInstructionReallyResetRows};
// A general result with no subject in its wording, usable wherever the surrounding window makes
// clear what succeeded. It matches the centred update messages in position and colour.
constexpr SRow kStyleStatusSuccessfulRows[] = {clause(0), frame(1),
                                               text("Successful!", at(kCentre, 0, kMiddle, 0, kCut), 0, 128, 0, 5)};
constexpr SMember kStyleStatusSuccessful{0, nullptr, nullptr, nullptr, kStyleStatusSuccessfulRows};
// Uses kNoCut where all the other text rows in these status tables use kCut. An interruption is
// shown in the same red as a failure, so colour alone does not tell the two apart.
constexpr SRow kStyleStatusUserInterruptRows[] = {
    clause(0), frame(1), text("User Interrupt!", at(kCentre, 0, kMiddle, 0, kNoCut), 255, 0, 0, 5)};
constexpr SMember kStyleStatusUserInterrupt{0, nullptr, nullptr, nullptr, kStyleStatusUserInterruptRows};
// The longest message here, since it names the parts to check as well as the fault. It is one
// string literal in one text row, with no line break in it.
constexpr SRow kStyleStatusControlTimeoutRows[] = {
    clause(0), frame(1),
    text("Control Timeout! Please check: thread tension disc and compressing spring", at(kCentre, 0, kMiddle, 0, kCut),
         255, 0, 0, 5)};
constexpr SMember kStyleStatusControlTimeout{0, nullptr, nullptr, nullptr, kStyleStatusControlTimeoutRows};
// The other timeout message, with the same layout and red as the one above. This one concerns the
// sensor link, the other the control, so the two styles must not be exchanged even though they
// look alike.
constexpr SRow kStyleStatusCommunicationTimeoutRows[] = {
    clause(0), frame(1), text("Communication timeout to sensor!", at(kCentre, 0, kMiddle, 0, kCut), 255, 0, 0, 5)};
constexpr SMember kStyleStatusCommunicationTimeout{0, nullptr, nullptr, nullptr, kStyleStatusCommunicationTimeoutRows};
// A heading and not a result: black, centred, and with the last number 8 where the other centred
// fixed texts have 5.
constexpr SRow kStyleStatusLogLabelRows[] = {clause(0), frame(1),
                                             text("Log", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleStatusLogLabel{0, nullptr, nullptr, nullptr, kStyleStatusLogLabelRows};
// A label and a value in one widget. The text row carries the fixed label, while the text2 row has
// only a placement, a colour and a number, so its content must come from outside the table. Label
// and value are told apart by colour, black 0, 0, 0 against blue 0, 0, 255.
constexpr SRow kStyleStatusStepsLowerTensionRows[] = {
    clause(0), frame(1), text("Steps Lower Tension:", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleStatusStepsLowerTension{0, nullptr, nullptr, nullptr, kStyleStatusStepsLowerTensionRows};
// Twin of the lower tension line: only the word Higher differs. Keep offsets and colours equal in
// both so that the two lines match when shown together.
constexpr SRow kStyleStatusStepsHigherTensionRows[] = {
    clause(0), frame(1), text("Steps Higher Tension:", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleStatusStepsHigherTension{0, nullptr, nullptr, nullptr, kStyleStatusStepsHigherTensionRows};
// Here the value and not the label is emphasised, by number and not by colour: both are black, but
// the value has 8 where the label has 5. The value is also centred, so its position does not
// depend on the length of the label. The unit [gr] is part of the label, and the value is expected
// without it.
constexpr SRow kStyleStatusThreadTensionGrRows[] = {
    clause(0), frame(1), text("Thread tension [gr]:", at(kLeft, 25, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleStatusThreadTensionGr{0, nullptr, nullptr, nullptr, kStyleStatusThreadTensionGrRows};
// The only table here without a text row: there is no fixed label, just the value in the blue used
// for the step counts. If the widget has no text to supply, nothing in this table fills the gap.
constexpr SRow kStyleStatusSensitivityValueRows[] = {clause(0), frame(1),
                                                     text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleStatusSensitivityValue{0, nullptr, nullptr, nullptr, kStyleStatusSensitivityValueRows};

}  // namespace
}  // namespace servicestyle

// Nothing is returned and no failure is reported, so a caller learns nothing from the call about
// whether the style took effect. The widget pointer goes on to apply as it came in.
void styleStatusRunning(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusRunning);
}

void styleStatusStepping(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusStepping);
}

void styleStatusCalibrationSuccessful(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusCalibrationSuccessful);
}

void styleStatusCalibrationFailed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusCalibrationFailed);
}

void styleInstructionMoveFabric(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionMoveFabric);
}

void styleStatusTestSuccessful(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusTestSuccessful);
}

void styleStatusTestFailed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusTestFailed);
}

// Picks the prompt by fixed constant, so moving from this prompt to the running one is a second
// call with another style function, not a change of state in this one.
void styleInstructionPressThreadCutter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionPressThreadCutter);
}

void styleInstructionRunningPressAgain(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionRunningPressAgain);
}

void styleInstructionPressThreadCutterNextStep(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionPressThreadCutterNextStep);
}

void styleStatusTestDone(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusTestDone);
}

// Choose between this and styleStatusTestFailed by where the line is shown, as the words and
// colour are the same.
void styleStatusTestFailedFont8(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusTestFailedFont8);
}

void styleStatusUpdating(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusUpdating);
}

// Takes the capitalised, centred constant. The similar name styleStatusStepping leads to the
// right-aligned one, so check which of the two a window needs.
void styleStatusUpdateStepping(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusUpdateStepping);
}

void styleStatusUpdatedSuccessfully(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusUpdatedSuccessfully);
}

void styleStatusUpdateFailed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusUpdateFailed);
}

void styleInstructionAttachZrgPresserFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionAttachZrgPresserFoot);
}

void styleInstructionPlugUsbStick(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionPlugUsbStick);
}

void styleInstructionPressButtonToUpdate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionPressButtonToUpdate);
}

void styleInstructionReallyReset(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleInstructionReallyReset);
}

void styleStatusSuccessful(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSuccessful);
}

void styleStatusUserInterrupt(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusUserInterrupt);
}

void styleStatusControlTimeout(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusControlTimeout);
}

void styleStatusCommunicationTimeout(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusCommunicationTimeout);
}

void styleStatusLogLabel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusLogLabel);
}

// Sets up both label and value through one call, as the two rows sit in the same table; the number
// itself is not a parameter here and has to reach the widget another way.
void styleStatusStepsLowerTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusStepsLowerTension);
}

void styleStatusStepsHigherTension(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusStepsHigherTension);
}

void styleStatusThreadTensionGr(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusThreadTensionGr);
}

// Leaves the widget without a caption, so whatever explains the value has to be shown by a
// neighbouring widget.
void styleStatusSensitivityValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSensitivityValue);
}

namespace servicestyle {

// The counterpart of skinStyles for the text lines, with the same entry type, so one lookup
// routine can walk both lists. The two lists share no names.
std::span<const SEntry> statusLineStyles()
{
    // Built at compile time and kept for the whole run, which is what lets the function return a
    // view of it. The entries follow the order in which the functions are defined above, which
    // makes a missing one easy to spot. Two similar names need care here: styleStatusTestFailed
    // and styleStatusTestFailedFont8 are separate entries, so a search has to compare whole names
    // and not just the beginning.
    static constexpr SEntry kEntries[] = {
        {"styleStatusRunning", &styleStatusRunning},
        {"styleStatusStepping", &styleStatusStepping},
        {"styleStatusCalibrationSuccessful", &styleStatusCalibrationSuccessful},
        {"styleStatusCalibrationFailed", &styleStatusCalibrationFailed},
        {"styleInstructionMoveFabric", &styleInstructionMoveFabric},
        {"styleStatusTestSuccessful", &styleStatusTestSuccessful},
        {"styleStatusTestFailed", &styleStatusTestFailed},
        {"styleInstructionPressThreadCutter", &styleInstructionPressThreadCutter},
        {"styleInstructionRunningPressAgain", &styleInstructionRunningPressAgain},
        {"styleInstructionPressThreadCutterNextStep", &styleInstructionPressThreadCutterNextStep},
        {"styleStatusTestDone", &styleStatusTestDone},
        {"styleStatusTestFailedFont8", &styleStatusTestFailedFont8},
        {"styleStatusUpdating", &styleStatusUpdating},
        {"styleStatusUpdateStepping", &styleStatusUpdateStepping},
        {"styleStatusUpdatedSuccessfully", &styleStatusUpdatedSuccessfully},
        {"styleStatusUpdateFailed", &styleStatusUpdateFailed},
        {"styleInstructionAttachZrgPresserFoot", &styleInstructionAttachZrgPresserFoot},
        {"styleInstructionPlugUsbStick", &styleInstructionPlugUsbStick},
        {"styleInstructionPressButtonToUpdate", &styleInstructionPressButtonToUpdate},
        {"styleInstructionReallyReset", &styleInstructionReallyReset},
        {"styleStatusSuccessful", &styleStatusSuccessful},
        {"styleStatusUserInterrupt", &styleStatusUserInterrupt},
        {"styleStatusControlTimeout", &styleStatusControlTimeout},
        {"styleStatusCommunicationTimeout", &styleStatusCommunicationTimeout},
        {"styleStatusLogLabel", &styleStatusLogLabel},
        {"styleStatusStepsLowerTension", &styleStatusStepsLowerTension},
        {"styleStatusStepsHigherTension", &styleStatusStepsHigherTension},
        {"styleStatusThreadTensionGr", &styleStatusThreadTensionGr},
        {"styleStatusSensitivityValue", &styleStatusSensitivityValue},
    };
    // The array converts to a span of 29 read-only entries; repeated calls return a view of the
    // same storage.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
