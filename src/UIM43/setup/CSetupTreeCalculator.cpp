// The calculator: a display and eighteen keys on the setup sub-application's calculator text, which keeps the display and a pending operation while the page is left.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICUtil/CUIModelText.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

using UICUtil::CUIModelText;

// A key: its place, look, and the text it adds (null: `op` is run, 0: none).
struct SKey {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
    CTreeBuilder::Look look;
    const char* text;
    std::int32_t op;
};

// The keys after the display, in the order they are made: the keys stand
// 50 apart across and 42 down and overlap by 8 and 10 pixels.
constexpr SKey kKeys[] = {
    {137, 46, 108, 52, styleOf("BUTTONPANELCALCULATORCLEARNORMAL + BUTTONPANELCALCULATORCLEARPRESSED"), nullptr,
     CUIModelText::kOpClear},
    {237, 46, 58, 52, styleOf("BUTTONPANELCALCULATORDIVIDENORMAL + BUTTONPANELCALCULATORDIVIDEPRESSED"), nullptr,
     CUIModelText::kOpDivide},
    {287, 46, 58, 52, styleOf("BUTTONPANELCALCULATORMULTIPLICATENORMAL + BUTTONPANELCALCULATORMULTIPLICATEPRESSED"),
     nullptr, CUIModelText::kOpMultiply},
    {287, 88, 58, 52, styleOf("BUTTONPANELCALCULATORSUBSTRACTNORMAL + BUTTONPANELCALCULATORSUBSTRACTPRESSED"), nullptr,
     CUIModelText::kOpSubtract},
    {287, 130, 58, 52, styleOf("BUTTONPANELCALCULATORADDNORMAL + BUTTONPANELCALCULATORADDPRESSED"), nullptr,
     CUIModelText::kOpAdd},
    {287, 172, 58, 94, styleOf("BUTTONPANELCALCULATOREQUALNORMAL + BUTTONPANELCALCULATOREQUALPRESSED"), nullptr,
     CUIModelText::kOpEquals},
    {137, 172, 58, 52, styleOf("BUTTONPANELCALCULATOR1NORMAL + BUTTONPANELCALCULATOR1PRESSED"), "1", 0},
    {187, 172, 58, 52, styleOf("BUTTONPANELCALCULATOR2NORMAL + BUTTONPANELCALCULATOR2PRESSED"), "2", 0},
    {237, 172, 58, 52, styleOf("BUTTONPANELCALCULATOR3NORMAL + BUTTONPANELCALCULATOR3PRESSED"), "3", 0},
    {137, 130, 58, 52, styleOf("BUTTONPANELCALCULATOR4NORMAL + BUTTONPANELCALCULATOR4PRESSED"), "4", 0},
    {187, 130, 58, 52, styleOf("BUTTONPANELCALCULATOR5NORMAL + BUTTONPANELCALCULATOR5PRESSED"), "5", 0},
    {237, 130, 58, 52, styleOf("BUTTONPANELCALCULATOR6NORMAL + BUTTONPANELCALCULATOR6PRESSED"), "6", 0},
    {137, 88, 58, 52, styleOf("BUTTONPANELCALCULATOR7NORMAL + BUTTONPANELCALCULATOR7PRESSED"), "7", 0},
    {187, 88, 58, 52, styleOf("BUTTONPANELCALCULATOR8NORMAL + BUTTONPANELCALCULATOR8PRESSED"), "8", 0},
    {237, 88, 58, 52, styleOf("BUTTONPANELCALCULATOR9NORMAL + BUTTONPANELCALCULATOR9PRESSED"), "9", 0},
    {237, 214, 58, 52, styleOf("BUTTONPANELCALCULATORPOINTNORMAL + BUTTONPANELCALCULATORPOINTPRESSED"), ".", 0},
    {137, 214, 108, 52, styleOf("BUTTONPANELCALCULATOR0NORMAL + BUTTONPANELCALCULATOR0PRESSED"), "0", 0},
};

}  // namespace

UIF::CUIFPanel* CSetupTreeBuild::buildCalculatorPage()
{
    // No title bar: the page is left by the machine-settings menu's ways.
    CUIModelText* const text = m_window.getModelCalculatorText();
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // Every key acts on release; without the text model the keys do nothing.
    const auto key = [&](UIF::CUIFActionButton* made, Look look, UIF::IUIFActionCB* action) {
        CTreeBuilder::shape(made, look, false);
        made->clearPressedFeedback();
        made->addClickAction(action);
        CTreeBuilder::attach(page, made);
    };
    key(new UIF::CUIFActionButton(287, 4, 58, 52),
        styleOf("BUTTONPANELCALCULATORBACKSPACENORMAL + BUTTONPANELCALCULATORBACKSPACEPRESSED"),
        text != nullptr ? CUIModelText::createActionBackSpace(text) : nullptr);
    // The display shows the text; a tap clears the entry.
    key(text != nullptr ? new UIF::CUIFActionButton(142, 10, 148, 39, text)
                        : new UIF::CUIFActionButton(142, 10, 148, 39),
        styleOf("INPUTFIELDTEXTCALCULATOR"), text != nullptr ? CUIModelText::createActionClear(text) : nullptr);
    for (const SKey& one : kKeys) {
        UIF::IUIFActionCB* action = nullptr;
        if (text != nullptr) {
            action = one.text != nullptr
                         ? static_cast<UIF::IUIFActionCB*>(CUIModelText::createActionAddText(text, one.text))
                         : CUIModelText::createActionCalculatorOperation(text, one.op);
        }
        key(new UIF::CUIFActionButton(one.x, one.y, one.width, one.height), one.look, action);
    }
    return page;
}

}  // namespace UIM43
