// The embroidery-settings area's choice and switch pages: fabric thickness, the unit of measurement, automatic securing, the centring of loaded designs and the thread wipe.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include "kit/PegThing.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

constexpr std::int32_t kFabricThickness = 104;
constexpr std::int32_t kScaleUnit = 833;
constexpr std::int32_t kAutoTieOn = 512;
constexpr std::int32_t kTieOnComplete = 667;

}  // namespace

// Offers three fixed thicknesses, 4, 7.5 and 10 mm, as buttons on one parameter. They stand 46
// apart and are 44 wide, which leaves two pixels between neighbours.
UIF::CUIFPanel* CSetupTreeBuild::buildFabricThicknessPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    embroideryHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBFABRICTHICKNESSNORMAL"));
    CTreeBuilder::attach(page, panel(17, 51, 145, 206, styleOf("ICON_12_030_01NORMAL"), false));
    // Each choice writes its thickness; none steps or wraps.
    const auto choice = [this](std::int16_t x, float value, Look look, const char* help, bool container) {
        // The value passed here is what the button writes, while the look only names it, so a
        // changed thickness needs both edited, and for the third choice the label panel as well.
        UIF::CUIFValueButton* const made = choiceButton(x, 132, 44, 44, kFabricThickness, value, look, help);
        if (container) {
            // Set only for the choice that is given a child panel; the other two have their label
            // in their own look.
            made->addStatus(PegThing::kStatusOrdered);
        }
        made->setWrapAround(false);
        made->setStep(0.0f);
        return made;
    };
    CTreeBuilder::attach(page,
                         choice(174, 4.0f, styleOf("4 mm + BUTTONSETUPNORMAL + BUTTONSETUPPRESSED"), "w4696", false));
    CTreeBuilder::attach(page,
                         choice(220, 7.5f, styleOf("7.5 mm + BUTTONSETUPNORMAL + BUTTONSETUPPRESSED"), "w4697", false));
    // The third choice carries its label on a panel of its own.
    UIF::CUIFValueButton* const thickest =
        choice(266, 10.0f, styleOf("BUTTONSETUPNORMAL + BUTTONSETUPPRESSED"), "w4790", true);
    // Centred on the button: 7 + 30 + 7 makes its 44 pixels in both directions.
    CTreeBuilder::attach(thickest, panel(7, 7, 30, 30, styleOf("10 mm"), false));
    CTreeBuilder::attach(page, thickest);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Two choices on one parameter form a toggle bar: the left one writes 0 for millimetres, the right
// one 1 for inches.
UIF::CUIFPanel* CSetupTreeBuild::buildMeasurementUnitPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    embroideryHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBINCHMM"),
                   styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / second"));
    // The frame runs past the screen's right edge, which clips it.
    auto* frame = panel(180, 51, 550, 182, styleOf("styleNormalFrameThin"), true);
    // Placed relative to the frame, so on the page the bar starts at 180 + 88 = 268 across and 51
    // + 75 = 126 down.
    auto* bar = panel(88, 75, 104, 49, styleOf("styleNormalFrameFlat"), true);
    CTreeBuilder::attach(bar, choiceButton(0, 0, 49, 52, kScaleUnit, 0.0f,
                                           styleOf("BUTTONPANELTOGGLEBARLEFTNORMAL + ICONTOGGLEBARMMNORMAL + "
                                                   "ICONTOGGLEBARMMDISABLED + BUTTONPANELTOGGLEBARLEFTPRESSED + "
                                                   "ICONTOGGLEBARMMPRESSED"),
                                           "w5622"));
    // Starts at 48 although the left half is 49 wide, so the two halves overlap by one pixel.
    CTreeBuilder::attach(bar, choiceButton(48, 0, 49, 52, kScaleUnit, 1.0f,
                                           styleOf("BUTTONPANELTOGGLEBARRIGHTNORMAL + ICONTOGGLEBARINCHNORMAL + "
                                                   "ICONTOGGLEBARINCHDISABLED + BUTTONPANELTOGGLEBARRIGHTPRESSED + "
                                                   "ICONTOGGLEBARINCHPRESSED"),
                                           "w5623"));
    CTreeBuilder::attach(frame, bar);
    CTreeBuilder::attach(page, frame);
    CTreeBuilder::attach(page, panel(18, 51, 144, 204, styleOf("ICON_12_078_01"), false));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Two independent switches, each beside its picture and bound to its own parameter. A switch is
// centred on its picture's height: the upper picture has its middle at 51 + 50 = 101, the upper
// switch at 67 + 34 = 101; the lower pair agrees to within a pixel.
UIF::CUIFPanel* CSetupTreeBuild::buildAutomaticSecuringPage()
{
    auto* page = panel(0, 0, kWidth, kHeight,
                       styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE02 / embroidery"), true);
    auto* holder = panel(0, 0, kWidth, kHeight, styleOf("applyCentredTextStyle"), true);
    auto* content = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameThin"), true);
    const Look switchLook = styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER");
    CTreeBuilder::attach(content, panel(17, 51, 145, 100, styleOf("ICON_12_007_01NORMAL / placed"), false));
    CTreeBuilder::attach(content, switchButton(366, 67, 66, 68, kAutoTieOn, switchLook, "w4788"));
    CTreeBuilder::attach(content, panel(17, 156, 145, 100, styleOf("ICON_12_080_01NORMAL"), false));
    CTreeBuilder::attach(content, switchButton(366, 173, 66, 68, kTieOnComplete, switchLook, "w5295"));
    CTreeBuilder::attach(holder, content);
    CTreeBuilder::attach(page, holder);
    // This page makes its content before its head.
    embroideryHead(page, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBAUTOMATICSECURINGNORMAL"));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Builds a page with a single switch on the parameter id; the automatic centring and the thread
// wipe both use it. The two help keys are separate: switchHelp goes to the switch, pictureHelp to
// the picture and the page icon, and a null pictureHelp leaves the icon as the head made it.
UIF::CUIFPanel* CSetupTreeBuild::buildSwitchPage(Look icon, Look picture, std::int32_t id, const char* switchHelp,
                                                 const char* pictureHelp)
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13"), true);
    // The head comes first, and the help for its icon is set before anything else is attached.
    // Once the picture or the switch were on the page, the last child would no longer be the
    // icon's holder.
    embroideryHead(page, icon, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / second"));
    if (pictureHelp != nullptr) {
        // The page icon explains the page as its picture does: the last
        // child of the head's icon holder.
        PegThing* holder = page->getFirstChild();
        // Stops on the last child instead of running past it. After the head's three attachments
        // that means two steps: from the root crumb over the area crumb to the icon's holder.
        while (holder != nullptr && holder->getNext() != nullptr) {
            holder = holder->getNext();
        }
        // A missing holder, or a first child that is no widget, just leaves the icon without this
        // help; the rest of the page is built all the same.
        if (auto* pageIconMade = holder != nullptr ? UIF::CUIFWidget::asWidget(holder->getFirstChild()) : nullptr) {
            pageIconMade->setHelpPage(pictureHelp);
        }
    }
    CTreeBuilder::attach(page, panel(20, 60, 130, 190, picture, false, pictureHelp));
    // The only control on the page that touches the parameter; the picture beside it merely
    // illustrates the setting.
    CTreeBuilder::attach(
        page, switchButton(366, 120, 66, 62, id, styleOf("BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER"),
                           switchHelp));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

}  // namespace UIM43
