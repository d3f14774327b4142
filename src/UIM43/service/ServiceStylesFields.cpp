// The service window's style functions of its frames, fills, bar graphs and value fields: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Describes frames, fills, bars and value fields as constant data and wraps each look in a
// function that takes just the widget. A look is a flat list of rows: `clause(n)` opens a group,
// and the frame, fill, line and text rows behind it belong to that group until the next `clause`.
// A record with number 0 and null texts refers to the list, so the rows alone tell
// `servicestyle::apply` what to draw. The functions merely choose the record, and `fieldStyles`
// lists them together with their names as text.
constexpr SRow kStyleLightBarWithValueRows[] = {clause(0), frame(2), fill(0, 255, 255),
                                                text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
// The rows stand in a named array of their own because the lists differ in length while all
// records have one type. The array has to be declared before its record and live as long as it
// does, which namespace scope ensures. A record given a neighbour's array would still compile.
constexpr SMember kStyleLightBarWithValue{0, nullptr, nullptr, nullptr, kStyleLightBarWithValueRows};
// One bar with three groups: cyan under clause 0, dark grey (98, 98, 98) under clause 2 and light
// red (255, 128, 128) under clause 4. Only the clause 4 group has a text row, so a text for the
// other two would need a row in each of them.
constexpr SRow kStyleLightBarThinRows[] = {clause(0),
                                           frame(2),
                                           fill(0, 255, 255),
                                           clause(2),
                                           frame(2),
                                           fill(98, 98, 98),
                                           clause(4),
                                           frame(2),
                                           fill(255, 128, 128),
                                           text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleLightBarThin{0, nullptr, nullptr, nullptr, kStyleLightBarThinRows};
// Sets a frame and a text but no fill. Colours are given as red, green, blue, so 0, 0, 255 makes
// the value blue, and `at` ties it to the right with 6 as the horizontal number.
constexpr SRow kStyleSensorValueRightBlueRows[] = {clause(0), frame(7),
                                                   text2(at(kRight, 6, kMiddle, 0, kCut), 0, 0, 255, 8)};
constexpr SMember kStyleSensorValueRightBlue{0, nullptr, nullptr, nullptr, kStyleSensorValueRightBlueRows};
// The line breaks do not follow the groups: `clause(2)` ends the first line, so the whole second
// line belongs to it. Clause 0 is frame 8 in yellow; clause 2 keeps frame 8, turns green and adds
// a black line and a text. A row appended to the first line would land in clause 2.
constexpr SRow kStyleKeyStateEllipseRows[] = {
    clause(0), frame(8),        fill(255, 255, 0), clause(2),
    frame(8),  fill(0, 255, 0), line(0, 0, 0),     text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleKeyStateEllipse{0, nullptr, nullptr, nullptr, kStyleKeyStateEllipseRows};
constexpr SRow kStyleGreyBackgroundRows[] = {clause(0), frame(1), fill(192, 192, 192)};
constexpr SMember kStyleGreyBackground{0, nullptr, nullptr, nullptr, kStyleGreyBackgroundRows};
// Differs from the grey background above only in `frame(2)` instead of `frame(1)`. The grey is
// written out in both arrays, so a new shade has to be entered twice to keep them alike.
constexpr SRow kStyleGreyBackgroundFrame2Rows[] = {clause(0), frame(2), fill(192, 192, 192)};
constexpr SMember kStyleGreyBackgroundFrame2{0, nullptr, nullptr, nullptr, kStyleGreyBackgroundFrame2Rows};
constexpr SRow kStyleYellowBackgroundRows[] = {clause(0), frame(1), fill(255, 255, 0)};
constexpr SMember kStyleYellowBackground{0, nullptr, nullptr, nullptr, kStyleYellowBackgroundRows};
// The same yellow is used with frame 1 for the yellow background and frame 2 for the blank card;
// the frame number is all that separates these three looks.
constexpr SRow kStyleYellowKeyRows[] = {clause(0), frame(4), fill(255, 255, 0)};
constexpr SMember kStyleYellowKey{0, nullptr, nullptr, nullptr, kStyleYellowKeyRows};
// Clause 2 replaces frame 4 with frame 6 and adds a mid-grey line, but has no fill row of its own.
// The sunken variant further down has the same rows except for that line, so removing it here
// would make the two looks equal.
constexpr SRow kStyleYellowKeyGreyLineSelectedRows[] = {clause(0), frame(4), fill(255, 255, 0),
                                                        clause(2), frame(6), line(128, 128, 128)};
constexpr SMember kStyleYellowKeyGreyLineSelected{0, nullptr, nullptr, nullptr, kStyleYellowKeyGreyLineSelectedRows};
// Clause 0 has a frame and no colour, so the red fill and black line belong to clause 4 alone.
// There is no clause 2 group, unlike in the page style below.
constexpr SRow kStyleRedWhenPressedRows[] = {clause(0), frame(1), clause(4), frame(2), fill(255, 0, 0), line(0, 0, 0)};
constexpr SMember kStyleRedWhenPressed{0, nullptr, nullptr, nullptr, kStyleRedWhenPressedRows};
// The line colour is the exact opposite of the fill, 255 against 0 in each part, which keeps it
// visible on black. The white counterpart below needs another colour for the same reason and uses
// red.
constexpr SRow kStyleDisplayTestBlackRows[] = {clause(0), frame(2), fill(0, 0, 0), line(255, 255, 255)};
constexpr SMember kStyleDisplayTestBlack{0, nullptr, nullptr, nullptr, kStyleDisplayTestBlackRows};
constexpr SRow kStyleDisplayTestWhiteRows[] = {clause(0), frame(2), fill(255, 255, 255), line(255, 0, 0)};
constexpr SMember kStyleDisplayTestWhite{0, nullptr, nullptr, nullptr, kStyleDisplayTestWhiteRows};
constexpr SRow kStyleBlackCutCornerFrameRows[] = {clause(0), frame(7), line(0, 0, 0)};
constexpr SMember kStyleBlackCutCornerFrame{0, nullptr, nullptr, nullptr, kStyleBlackCutCornerFrameRows};
constexpr SRow kStyleBlankYellowCardRows[] = {clause(0), frame(2), fill(255, 255, 0)};
constexpr SMember kStyleBlankYellowCard{0, nullptr, nullptr, nullptr, kStyleBlankYellowCardRows};
// Clause 0 is a bare frame, clause 2 is yellow and clause 4 is red. Both coloured groups state
// frame 2 and the black line themselves, so a change to the outline has to be made in each.
constexpr SRow kStylePageYellowSelectedRedPressedRows[] = {clause(0),         frame(1),      clause(2), frame(2),
                                                           fill(255, 255, 0), line(0, 0, 0), clause(4), frame(2),
                                                           fill(255, 0, 0),   line(0, 0, 0)};
constexpr SMember kStylePageYellowSelectedRedPressed{0, nullptr, nullptr, nullptr,
                                                     kStylePageYellowSelectedRedPressedRows};
// `fillAlpha(2)` follows the pale yellow fill of clause 0 and is the only row of its kind in this
// file. Clause 2 has a green fill without an alpha row, so the two groups are not built alike.
constexpr SRow kStyleAdjustIndicatorRows[] = {clause(0), frame(2), fill(255, 255, 128), fillAlpha(2),
                                              clause(2), frame(2), fill(0, 255, 0)};
constexpr SMember kStyleAdjustIndicator{0, nullptr, nullptr, nullptr, kStyleAdjustIndicatorRows};
constexpr SRow kStyleNormalTextFont5Rows[] = {clause(0), frame(1),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleNormalTextFont5{0, nullptr, nullptr, nullptr, kStyleNormalTextFont5Rows};
// Both groups carry a text row, and the rows differ: clause 0 has 8 as the last number with
// `kCut`, clause 2 has 5 with `kNoCut`. In clause 2 fill and line are both 255, 255, 128, so the
// outline merges with the bar, while clause 0 has a black line and no fill.
constexpr SRow kStyleSignalBarWithValueRows[] = {clause(0),
                                                 frame(2),
                                                 line(0, 0, 0),
                                                 text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                                 clause(2),
                                                 frame(2),
                                                 fill(255, 255, 128),
                                                 line(255, 255, 128),
                                                 text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleSignalBarWithValue{0, nullptr, nullptr, nullptr, kStyleSignalBarWithValueRows};
// Built like the bar above but without text. Fill and line again share one colour in clause 2,
// here cyan, so both rows have to change together if the bar is to stay free of a visible outline.
constexpr SRow kStyleSignalBarCyanRows[] = {clause(0), frame(2),          line(0, 0, 0),    clause(2),
                                            frame(2),  fill(0, 255, 255), line(0, 255, 255)};
constexpr SMember kStyleSignalBarCyan{0, nullptr, nullptr, nullptr, kStyleSignalBarCyanRows};
constexpr SRow kStyleTestParameterFieldRows[] = {clause(0), frame(1), fill(255, 255, 128),
                                                 text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleTestParameterField{0, nullptr, nullptr, nullptr, kStyleTestParameterFieldRows};
// Shares the pale yellow fill with the parameter and info fields around it. Those centre their
// text and end in 8; this one sets it to the left with 3 as the horizontal number and ends in 5.
constexpr SRow kStyleTestPositionFieldRows[] = {clause(0), frame(2), fill(255, 255, 128),
                                                text2(at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleTestPositionField{0, nullptr, nullptr, nullptr, kStyleTestPositionFieldRows};
constexpr SRow kStyleTestInfoFieldRows[] = {clause(0), frame(7), fill(255, 255, 128),
                                            text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleTestInfoField{0, nullptr, nullptr, nullptr, kStyleTestInfoFieldRows};
constexpr SRow kStylePaleYellowBoxRows[] = {clause(0), frame(2), fill(255, 255, 128)};
constexpr SMember kStylePaleYellowBox{0, nullptr, nullptr, nullptr, kStylePaleYellowBoxRows};
constexpr SRow kStyleYellowKeySunkenSelectedRows[] = {clause(0), frame(4), fill(255, 255, 0), clause(2), frame(6)};
constexpr SMember kStyleYellowKeySunkenSelected{0, nullptr, nullptr, nullptr, kStyleYellowKeySunkenSelectedRows};
// One group with two placements: `text2` is centred, black and cut, while `foreFromModel` sits to
// the left with 4 as the horizontal number and names neither a colour nor a font. Moving one does
// not move the other.
constexpr SRow kStyleScriptFileNameRows[] = {clause(0),
                                             frame(2),
                                             fill(192, 192, 192),
                                             line(0, 0, 0),
                                             text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                                             foreFromModel(at(kLeft, 4, kMiddle, 0, kCut))};
constexpr SMember kStyleScriptFileName{0, nullptr, nullptr, nullptr, kStyleScriptFileNameRows};
// Both groups place `backNone` in the centre with equal arguments, so only frame and fill change:
// frame 4 on grey becomes frame 6 on light cyan. The two yellow keys with a clause 2 group make
// the same step from frame 4 to frame 6.
constexpr SRow kStyleScriptStartStopKeyRows[] = {
    clause(0), frame(4), fill(192, 192, 192), backNone(at(kCentre, 0, kMiddle, 0, kNoCut)),
    clause(2), frame(6), fill(128, 255, 255), backNone(at(kCentre, 0, kMiddle, 0, kNoCut))};
constexpr SMember kStyleScriptStartStopKey{0, nullptr, nullptr, nullptr, kStyleScriptStartStopKeyRows};

}  // namespace
}  // namespace servicestyle

// Has no logic beyond naming the record, so a look is changed in its rows and not here. The widget
// goes to `apply` untested, and the functions below behave alike.
void styleLightBarWithValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleLightBarWithValue);
}

void styleLightBarThin(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleLightBarThin);
}

void styleSensorValueRightBlue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSensorValueRightBlue);
}

void styleKeyStateEllipse(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleKeyStateEllipse);
}

void styleGreyBackground(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGreyBackground);
}

void styleGreyBackgroundFrame2(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGreyBackgroundFrame2);
}

void styleYellowBackground(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleYellowBackground);
}

void styleYellowKey(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleYellowKey);
}

void styleYellowKeyGreyLineSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleYellowKeyGreyLineSelected);
}

void styleRedWhenPressed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRedWhenPressed);
}

void styleDisplayTestBlack(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleDisplayTestBlack);
}

void styleDisplayTestWhite(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleDisplayTestWhite);
}

void styleBlackCutCornerFrame(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleBlackCutCornerFrame);
}

void styleBlankYellowCard(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleBlankYellowCard);
}

// Hands over all three groups at once; nothing here asks for the widget's state, so picking among
// clauses 0, 2 and 4 is left to whatever reads the rows.
void stylePageYellowSelectedRedPressed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePageYellowSelectedRedPressed);
}

void styleAdjustIndicator(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleAdjustIndicator);
}

void styleNormalTextFont5(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleNormalTextFont5);
}

void styleSignalBarWithValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignalBarWithValue);
}

void styleSignalBarCyan(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSignalBarCyan);
}

void styleTestParameterField(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTestParameterField);
}

void styleTestPositionField(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTestPositionField);
}

void styleTestInfoField(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTestInfoField);
}

void stylePaleYellowBox(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePaleYellowBox);
}

void styleYellowKeySunkenSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleYellowKeySunkenSelected);
}

// Passes rows only, as the record's texts are null; no file name is supplied from here.
void styleScriptFileName(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleScriptFileName);
}

void styleScriptStartStopKey(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleScriptStartStopKey);
}

namespace servicestyle {

// Gives a read-only view of the 26 entries below, with the length taken from the array. It has the
// same return type as `cyanKeyStyles`, so a caller can go through both lists with the same code.
std::span<const SEntry> fieldStyles()
{
    // The array has to stay `static`, because the view only refers to it and would dangle if the
    // entries were local to the call. Being `constexpr`, it is filled at compile time and is ready
    // even for a call made while other static objects are still being set up. Each text has to be
    // kept equal to the function name by hand.
    static constexpr SEntry kEntries[] = {
        {"styleLightBarWithValue", &styleLightBarWithValue},
        {"styleLightBarThin", &styleLightBarThin},
        {"styleSensorValueRightBlue", &styleSensorValueRightBlue},
        {"styleKeyStateEllipse", &styleKeyStateEllipse},
        {"styleGreyBackground", &styleGreyBackground},
        {"styleGreyBackgroundFrame2", &styleGreyBackgroundFrame2},
        {"styleYellowBackground", &styleYellowBackground},
        {"styleYellowKey", &styleYellowKey},
        {"styleYellowKeyGreyLineSelected", &styleYellowKeyGreyLineSelected},
        {"styleRedWhenPressed", &styleRedWhenPressed},
        {"styleDisplayTestBlack", &styleDisplayTestBlack},
        {"styleDisplayTestWhite", &styleDisplayTestWhite},
        {"styleBlackCutCornerFrame", &styleBlackCutCornerFrame},
        {"styleBlankYellowCard", &styleBlankYellowCard},
        {"stylePageYellowSelectedRedPressed", &stylePageYellowSelectedRedPressed},
        {"styleAdjustIndicator", &styleAdjustIndicator},
        {"styleNormalTextFont5", &styleNormalTextFont5},
        {"styleSignalBarWithValue", &styleSignalBarWithValue},
        {"styleSignalBarCyan", &styleSignalBarCyan},
        {"styleTestParameterField", &styleTestParameterField},
        {"styleTestPositionField", &styleTestPositionField},
        {"styleTestInfoField", &styleTestInfoField},
        {"stylePaleYellowBox", &stylePaleYellowBox},
        {"styleYellowKeySunkenSelected", &styleYellowKeySunkenSelected},
        {"styleScriptFileName", &styleScriptFileName},
        {"styleScriptStartStopKey", &styleScriptStartStopKey},
    };
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
