// The setup window's style functions of the home screen and the tutorial: the menu bar and its buttons, the embroidery mode button, the tutorial's busy card, background and buttons.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// With no offsets the plate sits flush in the bottom-right corner. The setup menu's plate,
// `place(2, 1, 2, 1, 0)`, stands one pixel in from both edges instead.
constexpr SLookBitmap kHomeMenuPlate = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL", place(2, 0, 2, 0, 0));
// One plate serves states 0 and 6 of `kB2841`, so the plate does not tell those two states apart.
constexpr SLookBitmap kModePlate = bitmap("BUTTON_HOME_MODESELECTION-PRESSED", place(2, 0, 2, 0, 0));
// Centred both ways. The three clauses of `kB2841` share this record, so the label keeps its spot,
// colour and font while the plate and icon come and go.
constexpr SLookText kModeText = modelText(place(1, 0, 1, 0, 0), kBlack, 5);

constexpr SSetupLook kPanelHomescreenMenu =
    plainBitmapStyle(bitmap("PANEL_HOMESCREEN_MENU-NORMAL", kTransparentBlack), kFrameThin);
// A slot that a clause leaves out stays empty: state 0 shows plate and icon, state 2 the icon
// alone, state 6 neither. The icon's black is keyed out so that the plate shows around it.
constexpr SSetupLook kIconHomescreenIcon15_003_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_003_01-NORMAL", kTransparentBlack)},
    {.state = 2, .frame = 1, .foreground = bitmap("ICON_HOMESCREEN_ICON_15_003_01-NORMAL", kTransparentBlack)},
    {.state = 6, .frame = 1},
});
// Not a copy of its neighbours: state 2 keeps the plate, but at the default place of `bitmap`
// instead of the corner, and the empty clause belongs to state 4, not 6.
constexpr SSetupLook kIconHomescreenIcon15_002_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_002_01-NORMAL", kTransparentBlack)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL"),
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_002_01-NORMAL", kTransparentBlack)},
    {.state = 4, .frame = 1},
});
// Ends at state 2, so it has no empty clause like the last one of the two looks above.
constexpr SSetupLook kIconHomescreenIcon15_004_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_004_01-NORMAL", kTransparentBlack)},
    {.state = 2, .frame = 1, .foreground = bitmap("ICON_HOMESCREEN_ICON_15_004_01-NORMAL", kTransparentBlack)},
});
// State 2 drops plate and icon and leaves only the label. State 6 repeats state 0 field by field,
// so a change to one must be made in the other to keep them alike.
constexpr SSetupLook kB2841 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kModePlate,
     .foreground = bitmap("B2841", kTransparentBlack),
     .secondary = kModeText},
    {.state = 2, .frame = 1, .secondary = kModeText},
    {.state = 6,
     .frame = 1,
     .background = kModePlate,
     .foreground = bitmap("B2841", kTransparentBlack),
     .secondary = kModeText},
});
constexpr SSetupLook kIconHourglass = plainBitmapStyle(bitmap("ICONHOURGLASS_NORMAL"), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupTutorial = plainBitmapStyle(bitmap("PANELMAINMENUSETUPTUTORIAL"));
// The pictures go in as normal, disabled, pressed. All three have the same type, so a swapped pair
// still compiles and shows up only on the screen.
constexpr SSetupLook kButtonPagingTutorialPrev =
    pagingStyle(bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", kTransparentBlack));
constexpr SSetupLook kButtonPagingTutorialNext =
    pagingStyle(bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", kTransparentBlack));
// The same picture for all three states: this button does not change its look between them.
constexpr SSetupLook kButtonPanelClose_2 = threeStateBitmapStyle(
    bitmap("BUTTONPANELCLOSENORMAL"), bitmap("BUTTONPANELCLOSENORMAL"), bitmap("BUTTONPANELCLOSENORMAL"));

}  // namespace
}  // namespace setupstyle

// The name given to `apply` is the one remembered on the widget, so here and in the functions
// below it must match the function's row in `homeStyles`. Both are plain strings, and the compiler
// does not compare them.
void styleSetupPanelHomescreenMenu(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelHomescreenMenu", setupstyle::kPanelHomescreenMenu);
}

void styleSetupIconHomescreenIcon15_003_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_003_01", setupstyle::kIconHomescreenIcon15_003_01);
}

void styleSetupIconHomescreenIcon15_002_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_002_01", setupstyle::kIconHomescreenIcon15_002_01);
}

void styleSetupIconHomescreenIcon15_004_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_004_01", setupstyle::kIconHomescreenIcon15_004_01);
}

void styleSetupB2841(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2841", setupstyle::kB2841);
}

void styleSetupIconHourglass(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHourglass", setupstyle::kIconHourglass);
}

void styleSetupPanelMainMenuSetupTutorial(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupTutorial", setupstyle::kPanelMainMenuSetupTutorial);
}

void styleSetupButtonPagingTutorialPrev(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPagingTutorialPrev", setupstyle::kButtonPagingTutorialPrev);
}

void styleSetupButtonPagingTutorialNext(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPagingTutorialNext", setupstyle::kButtonPagingTutorialNext);
}

void styleSetupButtonPanelClose_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelClose_2", setupstyle::kButtonPanelClose_2);
}

namespace setupstyle {

// Row order matters beyond this table: `setupLooks` promises the order of `setupStyles`, which
// runs table by table.
std::span<const SSetupStyleEntry> homeStyles()
{
    // The span holds only a pointer and a length, so the rows need static storage to outlive the
    // call. The look pointers stay good because the looks are namespace-scope constants.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupPanelHomescreenMenu", &styleSetupPanelHomescreenMenu, &kPanelHomescreenMenu},
        {"styleSetupIconHomescreenIcon15_003_01", &styleSetupIconHomescreenIcon15_003_01,
         &kIconHomescreenIcon15_003_01},
        {"styleSetupIconHomescreenIcon15_002_01", &styleSetupIconHomescreenIcon15_002_01,
         &kIconHomescreenIcon15_002_01},
        {"styleSetupIconHomescreenIcon15_004_01", &styleSetupIconHomescreenIcon15_004_01,
         &kIconHomescreenIcon15_004_01},
        {"styleSetupB2841", &styleSetupB2841, &kB2841},
        {"styleSetupIconHourglass", &styleSetupIconHourglass, &kIconHourglass},
        {"styleSetupPanelMainMenuSetupTutorial", &styleSetupPanelMainMenuSetupTutorial, &kPanelMainMenuSetupTutorial},
        {"styleSetupButtonPagingTutorialPrev", &styleSetupButtonPagingTutorialPrev, &kButtonPagingTutorialPrev},
        {"styleSetupButtonPagingTutorialNext", &styleSetupButtonPagingTutorialNext, &kButtonPagingTutorialNext},
        {"styleSetupButtonPanelClose_2", &styleSetupButtonPanelClose_2, &kButtonPanelClose_2},
    };
    // The span takes its length from the array, ten rows now, so a new row needs no count changed
    // here.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
