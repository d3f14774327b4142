// The setup window's style functions of the calculator: its eighteen keys and its display.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// A key's look is a pair of whole pictures: the first for the key at rest, the second for the key
// held down, so the order of the two arguments decides which is shown when. The look is a
// compile-time constant at namespace scope because two places lean on the one object: the style
// function hands it to apply, and calculatorStyles stores its address in the table. Edit the
// pictures here and both follow.
constexpr SSetupLook kButtonPanelCalculatorBackspace = twoStateBitmapStyle(
    bitmap("BUTTONPANELCALCULATORBACKSPACENORMAL"), bitmap("BUTTONPANELCALCULATORBACKSPACEPRESSED"));
// The calculator's text model in white, its last column 10 pixels inside the
// right edge; no text of its own.
constexpr SSetupLook kInputFieldTextCalculator = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("INPUTFIELDTEXTCALCULATOR"),
     .secondary = modelText(place(2, 10, 1, 0, 0), kWhite, 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("INPUTFIELDTEXTCALCULATOR"),
     .secondary = modelText(place(2, 10, 1, 0, 0), kWhite, 3)},
});
constexpr SSetupLook kButtonPanelCalculatorClear =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATORCLEARNORMAL"), bitmap("BUTTONPANELCALCULATORCLEARPRESSED"));
constexpr SSetupLook kButtonPanelCalculatorDivide =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATORDIVIDENORMAL"), bitmap("BUTTONPANELCALCULATORDIVIDEPRESSED"));
constexpr SSetupLook kButtonPanelCalculatorMultiplicate = twoStateBitmapStyle(
    bitmap("BUTTONPANELCALCULATORMULTIPLICATENORMAL"), bitmap("BUTTONPANELCALCULATORMULTIPLICATEPRESSED"));
// The spelling Substract runs through the constant, both bitmap names, the style function, the
// string given to apply and the table row. The compiler checks the identifiers but not the
// strings, so a respelling has to reach all of these together, and the bitmap names must still
// match the pictures they ask for.
constexpr SSetupLook kButtonPanelCalculatorSubstract = twoStateBitmapStyle(
    bitmap("BUTTONPANELCALCULATORSUBSTRACTNORMAL"), bitmap("BUTTONPANELCALCULATORSUBSTRACTPRESSED"));
constexpr SSetupLook kButtonPanelCalculatorAdd =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATORADDNORMAL"), bitmap("BUTTONPANELCALCULATORADDPRESSED"));
constexpr SSetupLook kButtonPanelCalculatorEqual =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOREQUALNORMAL"), bitmap("BUTTONPANELCALCULATOREQUALPRESSED"));
// A digit key passes no text, only picture names with the digit inside them. For key 1 the pair is
// BUTTONPANELCALCULATOR1NORMAL and BUTTONPANELCALCULATOR1PRESSED; a copied line with just one of
// the two names changed would compile and name another key's picture for one of the states.
constexpr SSetupLook kButtonPanelCalculator1 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR1NORMAL"), bitmap("BUTTONPANELCALCULATOR1PRESSED"));
constexpr SSetupLook kButtonPanelCalculator2 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR2NORMAL"), bitmap("BUTTONPANELCALCULATOR2PRESSED"));
constexpr SSetupLook kButtonPanelCalculator3 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR3NORMAL"), bitmap("BUTTONPANELCALCULATOR3PRESSED"));
constexpr SSetupLook kButtonPanelCalculator4 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR4NORMAL"), bitmap("BUTTONPANELCALCULATOR4PRESSED"));
constexpr SSetupLook kButtonPanelCalculator5 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR5NORMAL"), bitmap("BUTTONPANELCALCULATOR5PRESSED"));
constexpr SSetupLook kButtonPanelCalculator6 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR6NORMAL"), bitmap("BUTTONPANELCALCULATOR6PRESSED"));
constexpr SSetupLook kButtonPanelCalculator7 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR7NORMAL"), bitmap("BUTTONPANELCALCULATOR7PRESSED"));
constexpr SSetupLook kButtonPanelCalculator8 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR8NORMAL"), bitmap("BUTTONPANELCALCULATOR8PRESSED"));
constexpr SSetupLook kButtonPanelCalculator9 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR9NORMAL"), bitmap("BUTTONPANELCALCULATOR9PRESSED"));
constexpr SSetupLook kButtonPanelCalculatorPoint =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATORPOINTNORMAL"), bitmap("BUTTONPANELCALCULATORPOINTPRESSED"));
constexpr SSetupLook kButtonPanelCalculator0 =
    twoStateBitmapStyle(bitmap("BUTTONPANELCALCULATOR0NORMAL"), bitmap("BUTTONPANELCALCULATOR0PRESSED"));

}  // namespace
}  // namespace setupstyle

// The whole effect comes from apply, which gets the widget, this function's own name as a string
// and the constant look. The pointer is passed on without a test here, so a caller has to meet
// whatever apply asks of it.
void styleSetupButtonPanelCalculatorBackspace(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorBackspace", setupstyle::kButtonPanelCalculatorBackspace);
}

// The one style here that is not a key. Its look gives state 0 and state 2 the same frame,
// background, white model text and place, so going from one state to the other leaves the display
// as it was. A change to one of the two blocks alone would make the display differ between the
// states.
void styleSetupInputFieldTextCalculator(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupInputFieldTextCalculator", setupstyle::kInputFieldTextCalculator);
}

void styleSetupButtonPanelCalculatorClear(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorClear", setupstyle::kButtonPanelCalculatorClear);
}

void styleSetupButtonPanelCalculatorDivide(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorDivide", setupstyle::kButtonPanelCalculatorDivide);
}

void styleSetupButtonPanelCalculatorMultiplicate(UIF::CUIFWidget* widget)
{
    // The prefix setupstyle:: reaches the look although it sits in an unnamed namespace, since the
    // members of an unnamed namespace are visible in the one around it. Other source files cannot
    // name the constant; the table gives them its address instead.
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorMultiplicate",
                      setupstyle::kButtonPanelCalculatorMultiplicate);
}

void styleSetupButtonPanelCalculatorSubstract(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorSubstract", setupstyle::kButtonPanelCalculatorSubstract);
}

void styleSetupButtonPanelCalculatorAdd(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorAdd", setupstyle::kButtonPanelCalculatorAdd);
}

void styleSetupButtonPanelCalculatorEqual(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorEqual", setupstyle::kButtonPanelCalculatorEqual);
}

// The signature has no room for a digit, and a plain function pointer carries no extra data, so
// each digit has a function of its own with its look fixed in the body. A shared function with a
// digit parameter would have another type than its neighbours in the table.
void styleSetupButtonPanelCalculator1(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator1", setupstyle::kButtonPanelCalculator1);
}

void styleSetupButtonPanelCalculator2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator2", setupstyle::kButtonPanelCalculator2);
}

void styleSetupButtonPanelCalculator3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator3", setupstyle::kButtonPanelCalculator3);
}

void styleSetupButtonPanelCalculator4(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator4", setupstyle::kButtonPanelCalculator4);
}

void styleSetupButtonPanelCalculator5(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator5", setupstyle::kButtonPanelCalculator5);
}

void styleSetupButtonPanelCalculator6(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator6", setupstyle::kButtonPanelCalculator6);
}

void styleSetupButtonPanelCalculator7(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator7", setupstyle::kButtonPanelCalculator7);
}

void styleSetupButtonPanelCalculator8(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator8", setupstyle::kButtonPanelCalculator8);
}

void styleSetupButtonPanelCalculator9(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator9", setupstyle::kButtonPanelCalculator9);
}

void styleSetupButtonPanelCalculatorPoint(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculatorPoint", setupstyle::kButtonPanelCalculatorPoint);
}

void styleSetupButtonPanelCalculator0(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCalculator0", setupstyle::kButtonPanelCalculator0);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> calculatorStyles()
{
    // The array is static so that it outlives the call; without that the returned span would point
    // at dead storage. It can be constexpr because the fields are fixed at compile time: a string
    // literal, the address of a function and the address of a namespace-scope look. Each row must
    // keep its three parts in step, for example the Clear name with the Clear function and the
    // Clear look; a row mixing Clear with Divide would still compile.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonPanelCalculatorBackspace", &styleSetupButtonPanelCalculatorBackspace,
         &kButtonPanelCalculatorBackspace},
        {"styleSetupInputFieldTextCalculator", &styleSetupInputFieldTextCalculator, &kInputFieldTextCalculator},
        {"styleSetupButtonPanelCalculatorClear", &styleSetupButtonPanelCalculatorClear, &kButtonPanelCalculatorClear},
        {"styleSetupButtonPanelCalculatorDivide", &styleSetupButtonPanelCalculatorDivide,
         &kButtonPanelCalculatorDivide},
        {"styleSetupButtonPanelCalculatorMultiplicate", &styleSetupButtonPanelCalculatorMultiplicate,
         &kButtonPanelCalculatorMultiplicate},
        {"styleSetupButtonPanelCalculatorSubstract", &styleSetupButtonPanelCalculatorSubstract,
         &kButtonPanelCalculatorSubstract},
        {"styleSetupButtonPanelCalculatorAdd", &styleSetupButtonPanelCalculatorAdd, &kButtonPanelCalculatorAdd},
        {"styleSetupButtonPanelCalculatorEqual", &styleSetupButtonPanelCalculatorEqual, &kButtonPanelCalculatorEqual},
        {"styleSetupButtonPanelCalculator1", &styleSetupButtonPanelCalculator1, &kButtonPanelCalculator1},
        {"styleSetupButtonPanelCalculator2", &styleSetupButtonPanelCalculator2, &kButtonPanelCalculator2},
        {"styleSetupButtonPanelCalculator3", &styleSetupButtonPanelCalculator3, &kButtonPanelCalculator3},
        {"styleSetupButtonPanelCalculator4", &styleSetupButtonPanelCalculator4, &kButtonPanelCalculator4},
        {"styleSetupButtonPanelCalculator5", &styleSetupButtonPanelCalculator5, &kButtonPanelCalculator5},
        {"styleSetupButtonPanelCalculator6", &styleSetupButtonPanelCalculator6, &kButtonPanelCalculator6},
        {"styleSetupButtonPanelCalculator7", &styleSetupButtonPanelCalculator7, &kButtonPanelCalculator7},
        {"styleSetupButtonPanelCalculator8", &styleSetupButtonPanelCalculator8, &kButtonPanelCalculator8},
        {"styleSetupButtonPanelCalculator9", &styleSetupButtonPanelCalculator9, &kButtonPanelCalculator9},
        {"styleSetupButtonPanelCalculatorPoint", &styleSetupButtonPanelCalculatorPoint, &kButtonPanelCalculatorPoint},
        {"styleSetupButtonPanelCalculator0", &styleSetupButtonPanelCalculator0, &kButtonPanelCalculator0},
    };
    // The array turns into a span whose length comes from the array type, here 19 for the eighteen
    // keys and the display. A new row is counted without further edits, and the caller gets a
    // read-only view, not a copy.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
