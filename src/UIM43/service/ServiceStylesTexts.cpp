// The service window's style functions of its texts, values, prompts and text keys of their own look: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Gives service-window widgets fixed looks built at compile time and makes those looks reachable
// by name. Each look is a row array wrapped in an SMember; a small free function hands that member
// to `servicestyle::apply` together with the caller's widget. `textStyles()` lists the functions
// beside their names, so a holder of the span can find a look from a string. Within an array a
// clause row opens a group, and the frame, colour and text rows after it describe that group.
// There is no mutable state here, and the styles need no call order among themselves.
constexpr SRow kStylePositionTopPaleLargeRows[] = {
    clause(0), frame(7), fill(255, 255, 128), text("Position Top 180\xB0", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
// The initialisers are positional: a zero, three null pointers, then the rows, and each SMember
// built from these tables follows that pattern. The array has to be declared before the member
// that names it. Both are constexpr at namespace scope, so they are constant-initialised and have
// static storage: a reference that the member keeps to its rows stays valid for the whole run, and
// the tables are ready even while other static objects are still being constructed.
constexpr SMember kStylePositionTopPaleLarge{0, nullptr, nullptr, nullptr, kStylePositionTopPaleLargeRows};
// The degree sign is written as the single byte 0xB0, its code in Latin-1, so the literal is not
// UTF-8. A hex escape swallows each hex digit that follows it, which makes the closing quote
// straight after B0 matter: appending the letter C would turn the escape into B0C, too large for
// one char. To add such a letter, end the literal and open a second one beside it.
constexpr SRow kStylePositionLowPaleRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                              text("Position Low 0\xB0", at(kLeft, 3, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                              text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
constexpr SMember kStylePositionLowPale{0, nullptr, nullptr, nullptr, kStylePositionLowPaleRows};
// Differs from the pale table in the fill alone. The three colour arguments are red, green and
// blue, so 0, 255, 0 is full green where 255, 255, 128 is pale yellow. Change a caption or an
// inset in both tables, or the text moves when a widget is switched from one look to the other.
constexpr SRow kStylePositionLowGreenRows[] = {clause(0), frame(7), fill(0, 255, 0),
                                               text("Position Low 0\xB0", at(kLeft, 3, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                               text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
constexpr SMember kStylePositionLowGreen{0, nullptr, nullptr, nullptr, kStylePositionLowGreenRows};
// Matches `kStylePositionTopPaleLargeRows` in all but one argument: the caption uses kNoCut here
// and kCut there. Both captions end in the same 5, so the name is no guide to a difference in that
// argument.
constexpr SRow kStylePositionTopPaleRows[] = {
    clause(0), frame(7), fill(255, 255, 128),
    text("Position Top 180\xB0", at(kLeft, 3, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
constexpr SMember kStylePositionTopPale{0, nullptr, nullptr, nullptr, kStylePositionTopPaleRows};
// Together with the pale table above and the two Low tables this makes a set of four with the same
// placement, the caption at 3 from the left and the value at 6 from the right. Only caption and
// fill vary within the set.
constexpr SRow kStylePositionTopGreenRows[] = {
    clause(0), frame(7), fill(0, 255, 0), text("Position Top 180\xB0", at(kLeft, 3, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
constexpr SMember kStylePositionTopGreen{0, nullptr, nullptr, nullptr, kStylePositionTopGreenRows};
// A text2 row carries placement, colour and a closing number but no string. The table therefore
// settles where and how the second text appears, while its content has to come from elsewhere; the
// rows are compile-time constants and could not hold a reading taken at run time. Blue, 0, 0, 255,
// sets it apart from the black caption.
constexpr SRow kStyleValueResolutionRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                              text("Resolution", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8),
                                              text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueResolution{0, nullptr, nullptr, nullptr, kStyleValueResolutionRows};
// Two groups in one table: clause(0) has the pale yellow fill and clause(2) the green one, with
// frame, caption and value rows alike. The second group spells out its rows in full, so a new
// caption or inset has to be entered twice. Unlike `kStyleValueSignalRows`, the value is centred
// and neither text uses kCut.
constexpr SRow kStyleValueSignalPresserFootRows[] = {clause(0),
                                                     frame(7),
                                                     fill(255, 255, 128),
                                                     text("Signal", at(kLeft, 15, kMiddle, 0, kNoCut), 0, 0, 0, 8),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 255, 8),
                                                     clause(2),
                                                     frame(7),
                                                     fill(0, 255, 0),
                                                     text("Signal", at(kLeft, 15, kMiddle, 0, kNoCut), 0, 0, 0, 8),
                                                     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueSignalPresserFoot{0, nullptr, nullptr, nullptr, kStyleValueSignalPresserFootRows};
// The value is centred and closes with 8 against the caption's 5. The same caption also appears in
// `kStyleValuePositionSignalsRows` and `kStyleValuePositionTestRows`, where the value is
// right-aligned and closes with 5, so the three tables are not interchangeable.
constexpr SRow kStyleValuePositionThreaderRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                    text("Position:", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
                                                    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValuePositionThreader{0, nullptr, nullptr, nullptr, kStyleValuePositionThreaderRows};
// Repeats the layout of the threader position table with another caption, so the two readings line
// up on widgets of equal size. Keep their insets equal when changing either.
constexpr SRow kStyleValueThreadTensionThreaderRows[] = {
    clause(0), frame(2), fill(255, 255, 128), text("Thread Tension:", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueThreadTensionThreader{0, nullptr, nullptr, nullptr, kStyleValueThreadTensionThreaderRows};
// Caption and value mirror each other on one middle line, 7 in from the left and 7 in from the
// right. The lower bound table below repeats this with only the caption changed, which keeps the
// two bounds aligned.
constexpr SRow kStyleValueUpperBoundRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                              text("Upper Bound", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
                                              text2(at(kRight, 7, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueUpperBound{0, nullptr, nullptr, nullptr, kStyleValueUpperBoundRows};
constexpr SRow kStyleValueLowerBoundRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                              text("Lower Bound", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
                                              text2(at(kRight, 7, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueLowerBound{0, nullptr, nullptr, nullptr, kStyleValueLowerBoundRows};
// Here the weighting is the reverse of the threader tables: the caption closes with 8 and the
// value with 5. The value is also black instead of blue, so colour does not separate the two
// texts.
constexpr SRow kStyleValueMultiInterfaceRows[] = {
    clause(0), frame(7), fill(255, 255, 128),
    text("Multi Interface UART/IO:", at(kLeft, 12, kMiddle, 0, kCut), 0, 0, 0, 8),
    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueMultiInterface{0, nullptr, nullptr, nullptr, kStyleValueMultiInterfaceRows};
// The texts are stacked, not side by side: the caption is placed 12 from the top and the value 8
// from the bottom, both centred. As the insets count from opposite edges, making the widget 10
// taller also moves the texts 10 further apart.
constexpr SRow kStyleValueWattNoiseLevelRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                  text("Watt", at(kCentre, 0, kTop, 12, kCut), 0, 0, 0, 5),
                                                  text2(at(kCentre, 0, kBottom, 8, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueWattNoiseLevel{0, nullptr, nullptr, nullptr, kStyleValueWattNoiseLevelRows};
// Same stacking and insets as the watt table above, so the two readings match when shown on
// widgets of the same height. Only the caption is different.
constexpr SRow kStyleValueSpmNoiseLevelRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                 text("S.P.M", at(kCentre, 0, kTop, 12, kCut), 0, 0, 0, 5),
                                                 text2(at(kCentre, 0, kBottom, 8, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueSpmNoiseLevel{0, nullptr, nullptr, nullptr, kStyleValueSpmNoiseLevelRows};
// Has a black line row after the fill, which the pale bound, threader and test tables do not have.
// The value closes with 8 and the caption with 5.
constexpr SRow kStyleValueSensorValueRows[] = {clause(0),
                                               frame(2),
                                               fill(255, 255, 128),
                                               line(0, 0, 0),
                                               text("Sensor Value:", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
                                               text2(at(kRight, 6, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueSensorValue{0, nullptr, nullptr, nullptr, kStyleValueSensorValueRows};
// Shares the frame, fill and line rows of the sensor value table, but the caption starts at inset
// 0 and the value is centred instead of right-aligned. Both texts close with 8.
constexpr SRow kStyleValueCalibratedPositionRows[] = {
    clause(0),
    frame(2),
    fill(255, 255, 128),
    line(0, 0, 0),
    text("Calibrated Position:", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueCalibratedPosition{0, nullptr, nullptr, nullptr, kStyleValueCalibratedPositionRows};
// The stacked layout of `kStyleValueWattNoiseLevelRows` with both insets halved: 12 becomes 6 at
// the top and 8 becomes 4 at the bottom. Frame, fill, colours and closing numbers are unchanged,
// so the insets alone tell the two looks apart.
constexpr SRow kStyleValueWattStartStopRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                 text("Watt", at(kCentre, 0, kTop, 6, kCut), 0, 0, 0, 5),
                                                 text2(at(kCentre, 0, kBottom, 4, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueWattStartStop{0, nullptr, nullptr, nullptr, kStyleValueWattStartStopRows};
// Follows the watt table above in all rows but the caption. An inset changed in one of them has to
// be changed in the other to keep the pair level.
constexpr SRow kStyleValueSpmStartStopRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                text("S.P.M", at(kCentre, 0, kTop, 6, kCut), 0, 0, 0, 5),
                                                text2(at(kCentre, 0, kBottom, 4, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueSpmStartStop{0, nullptr, nullptr, nullptr, kStyleValueSpmStartStopRows};
// Row for row the same as `kStylePositionLowPaleRows` except for the caption, so a widget with
// this look lines up with those of the Top and Low set.
constexpr SRow kStyleValuePositionSignalsRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                                   text("Position:", at(kLeft, 3, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                                                   text2(at(kRight, 6, kMiddle, 0, kNoCut), 0, 0, 255, 5)};
constexpr SMember kStyleValuePositionSignals{0, nullptr, nullptr, nullptr, kStyleValuePositionSignalsRows};
constexpr SRow kStyleValueBQRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                      text("BQ:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueBQ{0, nullptr, nullptr, nullptr, kStyleValueBQRows};
// Both texts hang from the top edge, the caption at 2 and the value at 23, so the value starts 21
// below the caption whatever the height of the widget. Enlarging the caption eats into that fixed
// distance. The value is also indented further, 7 against 3.
constexpr SRow kStyleValueDirectionRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                             text("Direction", at(kLeft, 3, kTop, 2, kNoCut), 0, 0, 0, 5),
                                             text2(at(kLeft, 7, kTop, 23, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueDirection{0, nullptr, nullptr, nullptr, kStyleValueDirectionRows};
// Close to the signals version of the same caption, but with frame(2) for frame(7), kCut for
// kNoCut on both texts, and the value at 4 from the right instead of 6.
constexpr SRow kStyleValuePositionTestRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                text("Position:", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
                                                text2(at(kRight, 4, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleValuePositionTest{0, nullptr, nullptr, nullptr, kStyleValuePositionTestRows};
// Pairs with the position table above: only the caption differs. The caption is a separate literal
// from the one in `kStyleValueThreadTensionThreaderRows`, which writes Tension with a capital, so
// a change of wording in one does not reach the other.
constexpr SRow kStyleValueThreadTensionTestRows[] = {
    clause(0), frame(2), fill(255, 255, 128), text("Thread tension:", at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kRight, 4, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleValueThreadTensionTest{0, nullptr, nullptr, nullptr, kStyleValueThreadTensionTestRows};
// There is no fill row, so this table states no background colour of its own. The same holds for
// the other frame(1) tables except `kStylePageNotYetImplementedRows`.
constexpr SRow kStyleValueSpringRateRows[] = {clause(0), frame(1),
                                              text("Spring Rate:", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
                                              text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleValueSpringRate{0, nullptr, nullptr, nullptr, kStyleValueSpringRateRows};
// As with the presser foot version, the clause(2) group changes only the fill, from pale yellow to
// green. Caption and value rows are written out twice and have to stay equal for the text to keep
// its place across the groups.
constexpr SRow kStyleValueSignalRows[] = {clause(0),
                                          frame(7),
                                          fill(255, 255, 128),
                                          text("Signal", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8),
                                          text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 8),
                                          clause(2),
                                          frame(7),
                                          fill(0, 255, 0),
                                          text("Signal", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8),
                                          text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueSignal{0, nullptr, nullptr, nullptr, kStyleValueSignalRows};
// Equal to `kStyleValueResolutionRows` in everything but the caption, which here is just the unit.
constexpr SRow kStyleValueMmRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                      text("mm", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8),
                                      text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleValueMm{0, nullptr, nullptr, nullptr, kStyleValueMmRows};
// The unit is part of the caption, so the value only needs the number. No fill is given, and the
// value is black but closes with 8 against the caption's 5, which is what sets it off.
constexpr SRow kStyleValueThreadTensionGramsRows[] = {
    clause(0), frame(1), text("Thread tension [gr]:", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleValueThreadTensionGrams{0, nullptr, nullptr, nullptr, kStyleValueThreadTensionGramsRows};
// Same scheme as the grams table above, with the caption moved from inset 15 to the left edge
// itself.
constexpr SRow kStyleValueBurnInRows[] = {clause(0), frame(1),
                                          text("Burn in:", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
                                          text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleValueBurnIn{0, nullptr, nullptr, nullptr, kStyleValueBurnInRows};
// The usual sides are swapped: the fixed text stands at the right edge and the value at the left,
// so the two read as a number followed by its unit. For a value of 120 the widget reads 120, then
// [gr]. It is also the one frame(2) table without a fill row.
constexpr SRow kStyleValueGramsUnitRows[] = {clause(0), frame(2),
                                             text("[gr]", at(kRight, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
                                             text2(at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueGramsUnit{0, nullptr, nullptr, nullptr, kStyleValueGramsUnitRows};
// The grey and green prompts differ only in their fill, and the position named in the sentence is
// a literal in each. If that position changes, both strings have to be edited, because nothing
// here derives the 332.5 from a setting.
constexpr SRow kStyleMoveBackPromptGreyRows[] = {
    clause(0), frame(2), fill(128, 128, 128),
    text("Please move back to control position 332.5\xB0", at(kLeft, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMoveBackPromptGrey{0, nullptr, nullptr, nullptr, kStyleMoveBackPromptGreyRows};
constexpr SRow kStyleMoveBackPromptGreenRows[] = {
    clause(0), frame(2), fill(0, 255, 0),
    text("Please move back to control position 332.5\xB0", at(kLeft, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMoveBackPromptGreen{0, nullptr, nullptr, nullptr, kStyleMoveBackPromptGreenRows};
// The one frame(1) table that sets a fill, a light grey of 192 in each channel. Red text, 255, 0,
// 0, is shared with the overwrite warning and the two failure messages and appears in no other
// table here.
constexpr SRow kStylePageNotYetImplementedRows[] = {
    clause(0), frame(1), fill(192, 192, 192),
    text("Not Yet Implemented!", at(kCentre, 0, kMiddle, 0, kCut), 255, 0, 0, 8)};
constexpr SMember kStylePageNotYetImplemented{0, nullptr, nullptr, nullptr, kStylePageNotYetImplementedRows};
// Besides the change from pale yellow to green, the caption moves: it is centred in the clause(0)
// group and starts at 15 from the left in the clause(2) group. The wording is repeated, so edit
// both literals together.
constexpr SRow kStylePromptOpenBobbinCaseCoverRows[] = {
    clause(0),           frame(7),
    fill(255, 255, 128), text("Please Open Bobbin Case Cover", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),           frame(7),
    fill(0, 255, 0),     text("Please Open Bobbin Case Cover", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStylePromptOpenBobbinCaseCover{0, nullptr, nullptr, nullptr, kStylePromptOpenBobbinCaseCoverRows};
constexpr SRow kStyleWarningSettingsOverwrittenRows[] = {
    clause(0), frame(1),
    text("Attention: Previous Customer Settings will be overwritten!", at(kLeft, 7, kMiddle, 0, kCut), 255, 0, 0, 8)};
constexpr SMember kStyleWarningSettingsOverwritten{0, nullptr, nullptr, nullptr, kStyleWarningSettingsOverwrittenRows};
// The text is a named constant and not a literal, so its wording is changed where
// `kAttachStandardFootText` is defined, and other users of the constant change with it. The other
// rows equal those of `kStylePromptAttachSpecialGaugeRows`.
constexpr SRow kStylePromptAttachStandardFootRows[] = {
    clause(0), frame(7), fill(255, 255, 128),
    text(kAttachStandardFootText, at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStylePromptAttachStandardFoot{0, nullptr, nullptr, nullptr, kStylePromptAttachStandardFootRows};
constexpr SRow kStylePromptPlugMultiTesterAdapterRows[] = {
    clause(0), frame(1), text("Plug in/out Multi Tester Adapter", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStylePromptPlugMultiTesterAdapter{0, nullptr, nullptr, nullptr,
                                                     kStylePromptPlugMultiTesterAdapterRows};
constexpr SRow kStylePromptAttachSpecialGaugeRows[] = {
    clause(0), frame(7), fill(255, 255, 128),
    text("Attach Special Gauge 800001.00.00", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStylePromptAttachSpecialGauge{0, nullptr, nullptr, nullptr, kStylePromptAttachSpecialGaugeRows};
constexpr SRow kStyleMessageLoadingStitchProgramRows[] = {
    clause(0), frame(2), fill(255, 255, 128),
    text("Loading stitch program...", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleMessageLoadingStitchProgram{0, nullptr, nullptr, nullptr,
                                                    kStyleMessageLoadingStitchProgramRows};
// The save and load failure tables are twins apart from one word: red text at 8 from the left, no
// fill. Being static literals, they cannot carry a cause or a file name; a message with details
// would need a text2 row or another way to set the string.
constexpr SRow kStyleStatusSaveFailedRows[] = {
    clause(0), frame(1), text("Failed to save settings!", at(kLeft, 8, kMiddle, 0, kCut), 255, 0, 0, 8)};
constexpr SMember kStyleStatusSaveFailed{0, nullptr, nullptr, nullptr, kStyleStatusSaveFailedRows};
constexpr SRow kStyleStatusLoadFailedRows[] = {
    clause(0), frame(1), text("Failed to load settings!", at(kLeft, 8, kMiddle, 0, kCut), 255, 0, 0, 8)};
constexpr SMember kStyleStatusLoadFailed{0, nullptr, nullptr, nullptr, kStyleStatusLoadFailedRows};
// The archive name here is display text only, and nothing in this table opens the file. If the
// archive is renamed, this literal has to be changed separately, and the same goes for
// `kStyleLabelStandardScriptsArchiveRows`.
constexpr SRow kStyleLabelServiceScriptsArchiveRows[] = {
    clause(0), frame(1), text("servicescripts.zip", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleLabelServiceScriptsArchive{0, nullptr, nullptr, nullptr, kStyleLabelServiceScriptsArchiveRows};
constexpr SRow kStyleTilePresserFootPositionRows[] = {clause(0), frame(2), fill(255, 255, 0),
                                                      text("b", at(kLeft, 7, kTop, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleTilePresserFootPosition{0, nullptr, nullptr, nullptr, kStyleTilePresserFootPositionRows};
constexpr SRow kStyleCaptionButtonholeCalibrationRows[] = {
    clause(0), frame(2), fill(255, 255, 128),
    text("Buttonhole Calibration", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleCaptionButtonholeCalibration{0, nullptr, nullptr, nullptr,
                                                     kStyleCaptionButtonholeCalibrationRows};
// fillAlpha(2) belongs to the pale clause(0) group only; the green clause(2) group has a fill
// without it. The B table below is the same apart from its letter, so keep the two in step.
constexpr SRow kStyleCaptionAEqualsRows[] = {clause(0),
                                             frame(2),
                                             fill(255, 255, 128),
                                             fillAlpha(2),
                                             text("A =", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                             clause(2),
                                             frame(2),
                                             fill(0, 255, 0),
                                             text("A =", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleCaptionAEquals{0, nullptr, nullptr, nullptr, kStyleCaptionAEqualsRows};
constexpr SRow kStyleCaptionBEqualsRows[] = {clause(0),
                                             frame(2),
                                             fill(255, 255, 128),
                                             fillAlpha(2),
                                             text("B =", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                             clause(2),
                                             frame(2),
                                             fill(0, 255, 0),
                                             text("B =", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleCaptionBEquals{0, nullptr, nullptr, nullptr, kStyleCaptionBEqualsRows};
// Sets a black line but no fill, so the table names an outline colour and leaves the background
// unstated. The caption sits near the top left corner, at 6 and 2, not on the middle line.
constexpr SRow kStyleCaptionBrightnessRows[] = {clause(0), frame(7), line(0, 0, 0),
                                                text("Brightness", at(kLeft, 6, kTop, 2, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleCaptionBrightness{0, nullptr, nullptr, nullptr, kStyleCaptionBrightnessRows};
constexpr SRow kStyleLabelStandardScriptsArchiveRows[] = {
    clause(0), frame(1), text("servicescriptsstandard.zip", at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleLabelStandardScriptsArchive{0, nullptr, nullptr, nullptr,
                                                    kStyleLabelStandardScriptsArchiveRows};
// From here on the tables are for keys, and each has two groups: clause(0) with frame(4) and
// clause(2) with frame(6). The earlier two-group tables keep the same frame in both groups and
// show the change by the fill alone. In this one the fill also goes from yellow to light cyan,
// 128, 255, 255.
constexpr SRow kStyleKeyResetLubricateStitchesRows[] = {
    clause(0),           frame(4),
    fill(255, 255, 0),   text("Reset Lubricate Stitches", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(2),           frame(6),
    fill(128, 255, 255), text("Reset Lubricate Stitches", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKeyResetLubricateStitches{0, nullptr, nullptr, nullptr, kStyleKeyResetLubricateStitchesRows};
// The caption spells out the entry format, eight digits with the month first and no separators. It
// is only a hint to the user; nothing here checks what is typed. The text2 row is needed in both
// groups so that the blue value is described for each of them, as the caption is.
constexpr SRow kStyleKeyPurchaseDateRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("Purchase Date [MMDDYYYY]", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
    clause(2),
    frame(6),
    fill(128, 255, 255),
    text("Purchase Date [MMDDYYYY]", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5)};
constexpr SMember kStyleKeyPurchaseDate{0, nullptr, nullptr, nullptr, kStyleKeyPurchaseDateRows};
// The clause(2) group has no fill row but a grey line instead, and its caption turns from the blue
// 34, 106, 255 to black and from kCut to kNoCut. This is the scheme of the menu key below with a
// centred text2 row added to each group.
constexpr SRow kStyleMenuKeyServiceScriptsRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("Service Scripts", at(kCentre, 0, kMiddle, 0, kCut), 34, 106, 255, 8),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(2),
    frame(6),
    line(128, 128, 128),
    text("Service Scripts", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMenuKeyServiceScripts{0, nullptr, nullptr, nullptr, kStyleMenuKeyServiceScriptsRows};
// The caption is centred in both groups but differs in colour, cut flag and closing number, 8
// against 5. Copying the first text row over the second would therefore lose the distinct look of
// the clause(2) group.
constexpr SRow kStyleMenuKey11CheckOutRows[] = {
    clause(0), frame(4), fill(255, 255, 0),   text("11 Check-Out", at(kCentre, 0, kMiddle, 0, kCut), 34, 106, 255, 8),
    clause(2), frame(6), line(128, 128, 128), text("11 Check-Out", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleMenuKey11CheckOut{0, nullptr, nullptr, nullptr, kStyleMenuKey11CheckOutRows};
// The full sentence is the caption of the key and appears once per group. The clause(2) fill is
// full cyan, 0, 255, 255, not the lighter 128, 255, 255 of the reset and purchase date keys. The
// load key below differs from this one in a single word.
constexpr SRow kStyleKeySaveCustomerSettingsRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("Insert USB Stick And Confirm Here To Save Customer Settings", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),
    frame(6),
    fill(0, 255, 255),
    text("Insert USB Stick And Confirm Here To Save Customer Settings", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleKeySaveCustomerSettings{0, nullptr, nullptr, nullptr, kStyleKeySaveCustomerSettingsRows};
constexpr SRow kStyleKeyLoadCustomerSettingsRows[] = {
    clause(0),
    frame(4),
    fill(255, 255, 0),
    text("Insert USB Stick And Confirm Here To Load Customer Settings", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2),
    frame(6),
    fill(0, 255, 255),
    text("Insert USB Stick And Confirm Here To Load Customer Settings", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleKeyLoadCustomerSettings{0, nullptr, nullptr, nullptr, kStyleKeyLoadCustomerSettingsRows};
// Green replaces yellow in the clause(2) group, and the caption there switches to kNoCut with a
// closing 5 in place of kCut with 8. The caption stays centred and black.
constexpr SRow kStyleKeyCalibrateDisplayRows[] = {
    clause(0), frame(4), fill(255, 255, 0), text("Calibrate", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    clause(2), frame(6), fill(0, 255, 0),   text("Calibrate", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKeyCalibrateDisplay{0, nullptr, nullptr, nullptr, kStyleKeyCalibrateDisplayRows};
// Follows the colour scheme of `kStyleMenuKey11CheckOutRows`, but the letter also moves, from the
// top left corner at inset 7 in the clause(0) group to the centre in the clause(2) group.
constexpr SRow kStyleKey2eTestRgbDisplayRows[] = {
    clause(0), frame(4), fill(255, 255, 0),   text("e", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
    clause(2), frame(6), line(128, 128, 128), text("e", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKey2eTestRgbDisplay{0, nullptr, nullptr, nullptr, kStyleKey2eTestRgbDisplayRows};
// In contrast to the key above, the letter keeps its place and closing number in both groups. What
// changes is its colour, from blue to green, along with the frame; the clause(2) group has neither
// a fill nor a line row.
constexpr SRow kStyleKey1jLogRows[] = {clause(0),
                                       frame(4),
                                       fill(255, 255, 0),
                                       text("j", at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                                       clause(2),
                                       frame(6),
                                       text("j", at(kLeft, 7, kTop, 0, kCut), 0, 255, 0, 8)};
constexpr SMember kStyleKey1jLog{0, nullptr, nullptr, nullptr, kStyleKey1jLogRows};
// No colour row for the background appears in either group, and the text rows are identical, so
// the frame number, 4 against 6, is the only difference between them. The caption literal ends in
// a blank, which has to be kept in both copies for them to stay the same.
constexpr SRow kStyleKeyResetLanguageRows[] = {clause(0),
                                               frame(4),
                                               text("Reset Language: ", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                               text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                               clause(2),
                                               frame(6),
                                               text("Reset Language: ", at(kLeft, 4, kMiddle, 0, kCut), 0, 0, 0, 5),
                                               text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleKeyResetLanguage{0, nullptr, nullptr, nullptr, kStyleKeyResetLanguageRows};

}  // namespace
}  // namespace servicestyle

// The widget pointer is passed on unchecked, so what happens for null is decided by `apply`.
// Nothing is stored here, and one function can style many widgets from the same constant table.
// The `servicestyle::` qualifier is needed because this function sits one level further out, in
// UIM43, while the table lives inside that namespace.
void stylePositionTopPaleLarge(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePositionTopPaleLarge);
}

void stylePositionLowPale(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePositionLowPale);
}

// Swapping between this look and the pale one means calling the other function on the same widget.
// Both tables contain the same kinds of row, so each call sets again what the other had set. A row
// added to just one table would break that symmetry and leave the result to how `apply` treats
// properties a table does not mention.
void stylePositionLowGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePositionLowGreen);
}

void stylePositionTopPale(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePositionTopPale);
}

void stylePositionTopGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePositionTopGreen);
}

void styleValueResolution(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueResolution);
}

// A single call covers both the pale and the green look, since the table holds a group for each.
// That differs from the Top and Low functions, where the caller picks the colour by picking the
// function.
void styleValueSignalPresserFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSignalPresserFoot);
}

void styleValuePositionThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValuePositionThreader);
}

void styleValueThreadTensionThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueThreadTensionThreader);
}

void styleValueUpperBound(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueUpperBound);
}

void styleValueLowerBound(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueLowerBound);
}

void styleValueMultiInterface(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueMultiInterface);
}

void styleValueWattNoiseLevel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueWattNoiseLevel);
}

void styleValueSpmNoiseLevel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSpmNoiseLevel);
}

void styleValueSensorValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSensorValue);
}

void styleValueCalibratedPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueCalibratedPosition);
}

void styleValueWattStartStop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueWattStartStop);
}

void styleValueSpmStartStop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSpmStartStop);
}

void styleValuePositionSignals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValuePositionSignals);
}

// The table gives the value its place and blue colour only; the text to show has to be set apart
// from this call.
void styleValueBQ(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueBQ);
}

void styleValueDirection(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueDirection);
}

void styleValuePositionTest(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValuePositionTest);
}

void styleValueThreadTensionTest(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueThreadTensionTest);
}

void styleValueSpringRate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSpringRate);
}

void styleValueSignal(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueSignal);
}

void styleValueMm(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueMm);
}

void styleValueThreadTensionGrams(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueThreadTensionGrams);
}

void styleValueBurnIn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueBurnIn);
}

void styleValueGramsUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueGramsUnit);
}

// The colour is chosen by the caller: this function for the grey prompt,
// `styleMoveBackPromptGreen` for the same sentence on green. Neither one looks at a position.
void styleMoveBackPromptGrey(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMoveBackPromptGrey);
}

void styleMoveBackPromptGreen(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMoveBackPromptGreen);
}

void stylePageNotYetImplemented(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePageNotYetImplemented);
}

void stylePromptOpenBobbinCaseCover(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptOpenBobbinCaseCover);
}

void styleWarningSettingsOverwritten(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleWarningSettingsOverwritten);
}

// Passes on a table whose string is the shared constant, so callers have no text to supply.
void stylePromptAttachStandardFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptAttachStandardFoot);
}

void stylePromptPlugMultiTesterAdapter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptPlugMultiTesterAdapter);
}

void stylePromptAttachSpecialGauge(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePromptAttachSpecialGauge);
}

void styleMessageLoadingStitchProgram(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMessageLoadingStitchProgram);
}

// Sets only the look and the fixed message. Deciding that a save has failed, and showing the
// widget, is up to the caller.
void styleStatusSaveFailed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusSaveFailed);
}

void styleStatusLoadFailed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusLoadFailed);
}

void styleLabelServiceScriptsArchive(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleLabelServiceScriptsArchive);
}

void styleTilePresserFootPosition(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTilePresserFootPosition);
}

void styleCaptionButtonholeCalibration(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionButtonholeCalibration);
}

void styleCaptionAEquals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionAEquals);
}

void styleCaptionBEquals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionBEquals);
}

void styleCaptionBrightness(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleCaptionBrightness);
}

void styleLabelStandardScriptsArchive(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleLabelStandardScriptsArchive);
}

void styleKeyResetLubricateStitches(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyResetLubricateStitches);
}

// Styles the caption and the place for the entry in both groups; reading or validating the date is
// not part of it.
void styleKeyPurchaseDate(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyPurchaseDate);
}

void styleMenuKeyServiceScripts(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKeyServiceScripts);
}

void styleMenuKey11CheckOut(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleMenuKey11CheckOut);
}

// Applies the wording and colours only. The confirmation that the caption asks for has to be
// handled where the key is used, as this call installs no action.
void styleKeySaveCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeySaveCustomerSettings);
}

void styleKeyLoadCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyLoadCustomerSettings);
}

void styleKeyCalibrateDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyCalibrateDisplay);
}

void styleKey2eTestRgbDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey2eTestRgbDisplay);
}

void styleKey1jLog(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKey1jLog);
}

// The last of the style functions. They are all defined before `textStyles()` and share one
// signature, which is what lets their addresses go into one array there.
void styleKeyResetLanguage(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyResetLanguage);
}

namespace servicestyle {

// Defined outside the unnamed namespace, unlike the tables, so other source files can call it. The
// entries point at the functions and not at the tables, so a look found by name goes through the
// same `apply` call as one called directly.
std::span<const SEntry> textStyles()
{
    // The array must be static: the returned span only refers to it, and an automatic array would
    // be gone on return. A new style needs a row array, an SMember, a function and an entry here.
    // The compiler checks the function pointer but not the string beside it, so a mistyped or
    // duplicate name still builds; each string at present repeats its function's name exactly.
    static constexpr SEntry kEntries[] = {
        {"stylePositionTopPaleLarge", &stylePositionTopPaleLarge},
        {"stylePositionLowPale", &stylePositionLowPale},
        {"stylePositionLowGreen", &stylePositionLowGreen},
        {"stylePositionTopPale", &stylePositionTopPale},
        {"stylePositionTopGreen", &stylePositionTopGreen},
        {"styleValueResolution", &styleValueResolution},
        {"styleValueSignalPresserFoot", &styleValueSignalPresserFoot},
        {"styleValuePositionThreader", &styleValuePositionThreader},
        {"styleValueThreadTensionThreader", &styleValueThreadTensionThreader},
        {"styleValueUpperBound", &styleValueUpperBound},
        {"styleValueLowerBound", &styleValueLowerBound},
        {"styleValueMultiInterface", &styleValueMultiInterface},
        {"styleValueWattNoiseLevel", &styleValueWattNoiseLevel},
        {"styleValueSpmNoiseLevel", &styleValueSpmNoiseLevel},
        {"styleValueSensorValue", &styleValueSensorValue},
        {"styleValueCalibratedPosition", &styleValueCalibratedPosition},
        {"styleValueWattStartStop", &styleValueWattStartStop},
        {"styleValueSpmStartStop", &styleValueSpmStartStop},
        {"styleValuePositionSignals", &styleValuePositionSignals},
        {"styleValueBQ", &styleValueBQ},
        {"styleValueDirection", &styleValueDirection},
        {"styleValuePositionTest", &styleValuePositionTest},
        {"styleValueThreadTensionTest", &styleValueThreadTensionTest},
        {"styleValueSpringRate", &styleValueSpringRate},
        {"styleValueSignal", &styleValueSignal},
        {"styleValueMm", &styleValueMm},
        {"styleValueThreadTensionGrams", &styleValueThreadTensionGrams},
        {"styleValueBurnIn", &styleValueBurnIn},
        {"styleValueGramsUnit", &styleValueGramsUnit},
        {"styleMoveBackPromptGrey", &styleMoveBackPromptGrey},
        {"styleMoveBackPromptGreen", &styleMoveBackPromptGreen},
        {"stylePageNotYetImplemented", &stylePageNotYetImplemented},
        {"stylePromptOpenBobbinCaseCover", &stylePromptOpenBobbinCaseCover},
        {"styleWarningSettingsOverwritten", &styleWarningSettingsOverwritten},
        {"stylePromptAttachStandardFoot", &stylePromptAttachStandardFoot},
        {"stylePromptPlugMultiTesterAdapter", &stylePromptPlugMultiTesterAdapter},
        {"stylePromptAttachSpecialGauge", &stylePromptAttachSpecialGauge},
        {"styleMessageLoadingStitchProgram", &styleMessageLoadingStitchProgram},
        {"styleStatusSaveFailed", &styleStatusSaveFailed},
        {"styleStatusLoadFailed", &styleStatusLoadFailed},
        {"styleLabelServiceScriptsArchive", &styleLabelServiceScriptsArchive},
        {"styleTilePresserFootPosition", &styleTilePresserFootPosition},
        {"styleCaptionButtonholeCalibration", &styleCaptionButtonholeCalibration},
        {"styleCaptionAEquals", &styleCaptionAEquals},
        {"styleCaptionBEquals", &styleCaptionBEquals},
        {"styleCaptionBrightness", &styleCaptionBrightness},
        {"styleLabelStandardScriptsArchive", &styleLabelStandardScriptsArchive},
        {"styleKeyResetLubricateStitches", &styleKeyResetLubricateStitches},
        {"styleKeyPurchaseDate", &styleKeyPurchaseDate},
        {"styleMenuKeyServiceScripts", &styleMenuKeyServiceScripts},
        {"styleMenuKey11CheckOut", &styleMenuKey11CheckOut},
        {"styleKeySaveCustomerSettings", &styleKeySaveCustomerSettings},
        {"styleKeyLoadCustomerSettings", &styleKeyLoadCustomerSettings},
        {"styleKeyCalibrateDisplay", &styleKeyCalibrateDisplay},
        {"styleKey2eTestRgbDisplay", &styleKey2eTestRgbDisplay},
        {"styleKey1jLog", &styleKey1jLog},
        {"styleKeyResetLanguage", &styleKeyResetLanguage},
    };
    // The span takes its length from the array type, so the 57 entries need no separate count, and
    // adding or removing a line adjusts the size by itself. The elements are const, which lets
    // callers share the list but not alter it.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
