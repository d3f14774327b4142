// The service window's style functions of its text command buttons, calibration step buttons, OK and ESC keys, signal rows, result panels and position field: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// The table is one flat list, whatever the line layout suggests: each clause opens a state and the
// rows up to the next clause change that state. State 0 gets frame 4, a yellow fill and the cut
// text in font 8; state 2 gets frame 6, green and the uncut text in font 5. The first text row
// becomes op Text, number 8, colour 0, 0, 0 and place {1, 0, 1, 0, true}, so its last argument is
// the font and the three before it are the colour.
constexpr SRow kStyleCommandStartSpeakerTestRows[] = {
    clause(0), frame(4), fill(255, 255, 0), text("Start Speaker Test", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2), frame(6), fill(0, 255, 0),   text("Start Speaker Test", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// Look 0 means that the member brings its own rows. t stays null because each text row carries its
// literal; a row with source kT would find no text here. The span refers to the array above
// without copying it, which is why the rows are a named constant and not a temporary.
constexpr SMember kStyleCommandStartSpeakerTest{0, nullptr, nullptr, nullptr, kStyleCommandStartSpeakerTestRows};
// Differs from the start button in state 0 only: frame 6 instead of 4 and a light cyan fill
// instead of yellow. In state 2 both are green with frame 6, so there only the text tells them
// apart.
constexpr SRow kStyleCommandStopSpeakerTestRows[] = {
    clause(0),           frame(6),
    fill(128, 255, 255), text("Stop Speaker Test", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),           frame(6),
    fill(0, 255, 0),     text("Stop Speaker Test", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleCommandStopSpeakerTest{0, nullptr, nullptr, nullptr, kStyleCommandStopSpeakerTestRows};
// Both states use the uncut text in font 5, where the other two-state text commands have the cut
// text in font 8 for state 0. The states therefore differ by frame and fill alone.
constexpr SRow kStyleCommandResetServiceStitchesRows[] = {
    clause(0),           frame(4),
    fill(255, 255, 0),   text("Reset Service Stitches", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(2),           frame(6),
    fill(128, 255, 255), text("Reset Service Stitches", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleCommandResetServiceStitches{0, nullptr, nullptr, nullptr,
                                                    kStyleCommandResetServiceStitchesRows};
// State 2 is full cyan (0, 255, 255), not the lighter (128, 255, 255) of the stitch reset or the
// green of the speaker test.
constexpr SRow kStyleCommandSaveCustomerSettingsRows[] = {
    clause(0),         frame(4),
    fill(255, 255, 0), text("Save the customer settings", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),         frame(6),
    fill(0, 255, 255), text("Save the customer settings", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleCommandSaveCustomerSettings{0, nullptr, nullptr, nullptr,
                                                    kStyleCommandSaveCustomerSettingsRows};
// Same rows as the save command except for the text. The tables are separate, so a change of
// colour or font has to be made in both to keep the pair alike.
constexpr SRow kStyleCommandLoadCustomerSettingsRows[] = {
    clause(0),         frame(4),
    fill(255, 255, 0), text("Load the customer settings", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),         frame(6),
    fill(0, 255, 255), text("Load the customer settings", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleCommandLoadCustomerSettings{0, nullptr, nullptr, nullptr,
                                                    kStyleCommandLoadCustomerSettingsRows};
// One clause only: nothing is set for state 2, which is left to what visualAspect gives for it.
// The fill is the same light grey (220, 220, 220) as in the next table.
constexpr SRow kStyleCommandCalibrationPositionReachedRows[] = {
    clause(0), frame(4), fill(220, 220, 220),
    text("Calibration position reached", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 8)};
constexpr SMember kStyleCommandCalibrationPositionReached{0, nullptr, nullptr, nullptr,
                                                          kStyleCommandCalibrationPositionReachedRows};
// Has one row more than the calibration button, the black line colour. Without a line row the
// aspect keeps the line colour it was fetched with, so the two buttons need not have the same
// outline.
constexpr SRow kStyleCommandCheckPositionReachedRows[] = {
    clause(0), frame(4), fill(220, 220, 220), line(0, 0, 0),
    text("Check position reached", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 8)};
constexpr SMember kStyleCommandCheckPositionReached{0, nullptr, nullptr, nullptr,
                                                    kStyleCommandCheckPositionReachedRows};
// One widget serves as two keys: state 0 shows the picture "OK" and state 2 the picture "ESC".
// Both strings are picture names, not texts, since they stand in back rows. clause(2) sits at the
// end of the first line, yet it governs the rows after it: frame 6, the cyan fill and "ESC". State
// 0 has no fill row and keeps the fill colour of its fetched aspect.
constexpr SRow kStyleCommandOkEscRows[] = {
    clause(0), frame(4),          back("OK", at(kCentre, 0, kMiddle, 0, kNoCut), white()), clause(2),
    frame(6),  fill(0, 255, 255), back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleCommandOkEsc{0, nullptr, nullptr, nullptr, kStyleCommandOkEscRows};
// The picture is named in state 0 only. Clause 2 changes just the frame and the fill, so whether
// "ESC" is still there in state 2 depends on the aspect visualAspect hands over for that state.
constexpr SRow kStyleCommandEscRows[] = {
    clause(0), frame(4), line(0, 0, 0),    back("ESC", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(6), fill(0, 255, 255)};
constexpr SMember kStyleCommandEsc{0, nullptr, nullptr, nullptr, kStyleCommandEscRows};
// State 0 is a pale yellow row with the caption alone; state 2 turns it green and adds the
// foreground picture named "ON". The caption is written in both clauses because its font changes
// from 8 to 5. Caption and picture keep apart by placement: mode left with offset 4 against mode
// right with offset 6. white() makes white the transparent colour of the picture's provider.
constexpr SRow kStyleSignal1Rows[] = {clause(0),
                                      frame(7),
                                      fill(255, 255, 128),
                                      text("Signal 1", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      clause(2),
                                      frame(2),
                                      fill(0, 255, 0),
                                      line(128, 128, 128),
                                      text("Signal 1", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                      fore("ON", at(kRight, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleSignal1{0, nullptr, nullptr, nullptr, kStyleSignal1Rows};
// The five signal tables are equal but for the digit in the caption, which occurs twice in each,
// once per state. Change both when copying a table, or the caption would change its number with
// the state.
constexpr SRow kStyleSignal2Rows[] = {clause(0),
                                      frame(7),
                                      fill(255, 255, 128),
                                      text("Signal 2", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      clause(2),
                                      frame(2),
                                      fill(0, 255, 0),
                                      line(128, 128, 128),
                                      text("Signal 2", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                      fore("ON", at(kRight, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleSignal2{0, nullptr, nullptr, nullptr, kStyleSignal2Rows};
constexpr SRow kStyleSignal3Rows[] = {clause(0),
                                      frame(7),
                                      fill(255, 255, 128),
                                      text("Signal 3", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      clause(2),
                                      frame(2),
                                      fill(0, 255, 0),
                                      line(128, 128, 128),
                                      text("Signal 3", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                      fore("ON", at(kRight, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleSignal3{0, nullptr, nullptr, nullptr, kStyleSignal3Rows};
constexpr SRow kStyleSignal4Rows[] = {clause(0),
                                      frame(7),
                                      fill(255, 255, 128),
                                      text("Signal 4", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      clause(2),
                                      frame(2),
                                      fill(0, 255, 0),
                                      line(128, 128, 128),
                                      text("Signal 4", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                      fore("ON", at(kRight, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleSignal4{0, nullptr, nullptr, nullptr, kStyleSignal4Rows};
constexpr SRow kStyleSignal5Rows[] = {clause(0),
                                      frame(7),
                                      fill(255, 255, 128),
                                      text("Signal 5", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      clause(2),
                                      frame(2),
                                      fill(0, 255, 0),
                                      line(128, 128, 128),
                                      text("Signal 5", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                      fore("ON", at(kRight, 6, kMiddle, 0, kCut), white())};
constexpr SMember kStyleSignal5{0, nullptr, nullptr, nullptr, kStyleSignal5Rows};
// State 0 is the light red panel with a grey line, state 2 the pale yellow one; the text, its font
// and the picture "OFF" are the same in both. Here the picture is at the left with offset 10 and
// the text is centred, the reverse of the signal rows, which have their picture at the right.
constexpr SRow kStyleResultWeightTooHighRows[] = {
    clause(0),
    frame(7),
    fill(255, 128, 128),
    line(128, 128, 128),
    text("Weight is too high!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white()),
    clause(2),
    frame(7),
    fill(255, 255, 128),
    text("Weight is too high!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white())};
constexpr SMember kStyleResultWeightTooHigh{0, nullptr, nullptr, nullptr, kStyleResultWeightTooHighRows};
// The only result panel whose picture changes: green with "ON" in state 0, pale yellow with "OFF"
// in state 2. Its state 2 matches that of the other three panels apart from the text.
constexpr SRow kStyleResultDifferenceOkRows[] = {clause(0),
                                                 frame(7),
                                                 fill(0, 255, 0),
                                                 line(128, 128, 128),
                                                 text("Difference is OK", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                 fore("ON", at(kLeft, 10, kMiddle, 0, kCut), white()),
                                                 clause(2),
                                                 frame(7),
                                                 fill(255, 255, 128),
                                                 text("Difference is OK", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                 fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white())};
constexpr SMember kStyleResultDifferenceOk{0, nullptr, nullptr, nullptr, kStyleResultDifferenceOkRows};
// Equal to the too-high panel except for the text, so colour cannot tell the two apart; only the
// wording says in which direction the weight is off.
constexpr SRow kStyleResultWeightTooLowRows[] = {
    clause(0),
    frame(7),
    fill(255, 128, 128),
    line(128, 128, 128),
    text("Weight is too low!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white()),
    clause(2),
    frame(7),
    fill(255, 255, 128),
    text("Weight is too low!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white())};
constexpr SMember kStyleResultWeightTooLow{0, nullptr, nullptr, nullptr, kStyleResultWeightTooLowRows};
// Uses the same light red and "OFF" as the weight errors, so an interrupted run looks like a
// failed one until the text is read.
constexpr SRow kStyleResultUserInterruptRows[] = {clause(0),
                                                  frame(7),
                                                  fill(255, 128, 128),
                                                  line(128, 128, 128),
                                                  text("User interrupt!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                  fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white()),
                                                  clause(2),
                                                  frame(7),
                                                  fill(255, 255, 128),
                                                  text("User interrupt!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                  fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white())};
constexpr SMember kStyleResultUserInterrupt{0, nullptr, nullptr, nullptr, kStyleResultUserInterruptRows};
// text2 takes no literal: the shown value comes from the widget's model, in blue (0, 0, 255) and
// font 8 at the right. Frame 7 and the pale yellow fill repeat state 0 of the signal rows. There
// is no clause for state 2, so this field gets no green form from its table.
constexpr SRow kStyleSignalPositionValueRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                                  text2(at(kRight, 6, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleSignalPositionValue{0, nullptr, nullptr, nullptr, kStyleSignalPositionValueRows};

}  // namespace
}  // namespace servicestyle

// Sets the aspects and nothing else: the command itself is bound to the widget separately, so
// swapping this function for the stop button's changes the look but not what a press does.
void styleCommandStartSpeakerTest(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandStartSpeakerTest);
}

void styleCommandStopSpeakerTest(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandStopSpeakerTest);
}

void styleCommandResetServiceStitches(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandResetServiceStitches);
}

void styleCommandSaveCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandSaveCustomerSettings);
}

void styleCommandLoadCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandLoadCustomerSettings);
}

// The text claims that the position is reached, but nothing is measured here; the button reads the
// same wherever the mechanism stands.
void styleCommandCalibrationPositionReached(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandCalibrationPositionReached);
}

void styleCommandCheckPositionReached(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandCheckPositionReached);
}

// Fits a widget that changes between confirming and leaving by its state. For a key that offers
// only the way out there is styleCommandEsc, which never names the picture "OK".
void styleCommandOkEsc(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandOkEsc);
}

void styleCommandEsc(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCommandEsc);
}

// Each signal has a function of its own because the table's function type takes just a widget,
// with no argument for the signal's number. On or off is the widget's state, so this need not be
// called again when the signal changes.
void styleSignal1(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignal1);
}

void styleSignal2(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignal2);
}

void styleSignal3(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignal3);
}

void styleSignal4(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignal4);
}

void styleSignal5(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignal5);
}

// Shows a verdict and does not reach it: no weight is compared here, so the calling side has to
// pick the panel among the four that fits the result.
void styleResultWeightTooHigh(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleResultWeightTooHigh);
}

void styleResultDifferenceOk(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleResultDifferenceOk);
}

void styleResultWeightTooLow(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleResultWeightTooLow);
}

void styleResultUserInterrupt(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleResultUserInterrupt);
}

void styleSignalPositionValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignalPositionValue);
}

namespace servicestyle {

// Lists the 19 style functions above under their names, in the order of definition. The names are
// plain strings, so after renaming a function the string must be changed by hand; a stale one
// still compiles, and a lookup by the new name would miss it.
std::span<const SEntry> commandStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleCommandStartSpeakerTest", &styleCommandStartSpeakerTest},
        {"styleCommandStopSpeakerTest", &styleCommandStopSpeakerTest},
        {"styleCommandResetServiceStitches", &styleCommandResetServiceStitches},
        {"styleCommandSaveCustomerSettings", &styleCommandSaveCustomerSettings},
        {"styleCommandLoadCustomerSettings", &styleCommandLoadCustomerSettings},
        {"styleCommandCalibrationPositionReached", &styleCommandCalibrationPositionReached},
        {"styleCommandCheckPositionReached", &styleCommandCheckPositionReached},
        {"styleCommandOkEsc", &styleCommandOkEsc},
        {"styleCommandEsc", &styleCommandEsc},
        {"styleSignal1", &styleSignal1},
        {"styleSignal2", &styleSignal2},
        {"styleSignal3", &styleSignal3},
        {"styleSignal4", &styleSignal4},
        {"styleSignal5", &styleSignal5},
        {"styleResultWeightTooHigh", &styleResultWeightTooHigh},
        {"styleResultDifferenceOk", &styleResultDifferenceOk},
        {"styleResultWeightTooLow", &styleResultWeightTooLow},
        {"styleResultUserInterrupt", &styleResultUserInterrupt},
        {"styleSignalPositionValue", &styleSignalPositionValue},
    };
    // The returned span views the static array, so callers may keep it and must not expect a copy
    // of their own.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
