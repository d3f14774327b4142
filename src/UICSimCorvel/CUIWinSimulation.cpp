/*
 * Builds the whole simulator panel as one tree of toolkit widgets at fixed pixel places and serves
 * as the window manager that the UI system asks for its size and root. Once the window exists,
 * windowCreated has createPanel assemble the tree, hangs it under the presentation and names the
 * machine screen as the pop-ups' area. Hardly any widget has code of its own: buttons, decks and
 * graphs are tied to value models by item id or to action objects, so widgets with the same id
 * work on the same machine item. Appearance is added separately through applyLook. The tree can go
 * before the window does, so stored panel pointers are checked against CScreenPanel::s_alive
 * before use.
 */
#include "UICSimCorvel/CUIWinSimulation.h"

#include "UICSim/CSimFabricObserver.h"
#include "UICSim/CUISimulation.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"
#include "UUII/IUUIMGR.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

#include <array>
#include <cstdint>

namespace UICSimCorvel {

namespace {

using UIF::CUIFColor;
using UIF::CUIFPlacement;
using UIF::CUIFVisualAspect;
using UIF::CUIFWidget;

// Aspect states and frame styles of the toolkit.
constexpr std::uint32_t kNormal = 0;
constexpr std::uint32_t kSelected = 2;
constexpr std::uint32_t kPressed = 4;
constexpr std::uint32_t kNoFrame = 1;
constexpr std::uint32_t kThinFrame = 2;
constexpr std::uint32_t kRaisedFrame = 4;
constexpr std::uint32_t kDrawnFrame = 7;
constexpr std::uint32_t kPressedFrame = 8;

// Placement modes: start, centre, end.
constexpr std::int32_t kStart = 0;
constexpr std::int32_t kCentre = 1;
constexpr std::int32_t kEnd = 2;

constexpr std::int32_t kCompareEqual = 1;
constexpr std::int32_t kCompareValue = 3;
// Amount sent to an encoder for one click. The left button of each pair passes it negated, and
// createKnob takes the minus look from that sign.
constexpr std::int32_t kKnobDelta = 5;
// Factors from an item's value to the scroll of its bitmap in pixels: a presser foot value of 1
// gives -12, a needle bar value of 0.5 gives 27.5.
constexpr float kFootPixels = -12.0f;
constexpr float kNeedlePixels = 55.0f;
// Goes both to the slider panel when it is built and to the bar graph as its marker, so the two
// uses must keep the same number.
constexpr std::int16_t kSpeedMarker = 1;
// Upper end for the speed item in the step buttons, in the gauge's model and in the gauge's own
// range, which have to agree.
constexpr float kSpeedMaximum = 0.85f;
constexpr float kFabricScale = 4.0f;
// Where the module switch's track and knob lie on its button, from its top left corner.
constexpr std::int16_t kSwitchX = 9;
constexpr std::int16_t kSwitchY = 8;

// The colour of a picture that is treated as see-through. With kNone the provider is left as it
// was found; a colour set on it earlier is not cleared.
enum class ETransparent : std::uint8_t { kWhite, kBlack, kNone };

// Each entry stands for a set of aspects that applyLook puts on a widget. The type is local to
// these sources, so createKey takes it as an int and casts it back. A new entry needs its own case
// in applyLook; without one the widget gets no aspect and no error is raised.
enum ELook : int {
    kLookRoot,
    kLookDeck,
    kLookDeckFramed,
    kLookNoMachine,
    kLookInvisible,
    kLookNone,
    kLookLight,
    kLookKey,
    kLookPlain,
    kLookBigKeyA,
    kLookBigKeyB,
    kLookClose,
    kLookMinus,
    kLookPlus,
    kLookLedRed,
    kLookLedGreen,
    kLookBig,
    kLookBigFramed,
    kLookBigToggle,
    kLookSmall,
    kLookSmallToggle,
    kLookSmallBottom,
    kLookHoopUpper,
    kLookHoopMiddle,
    kLookHoopLower,
    kLookPresserFoot,
    kLookMini,
    kLookCropped,
    kLookSlider,
    kLookHoops,
    kLookFiveMm,
    kLookNeedle,
    kLookFoot,
    kLookFootToggle,
    kLookText5,
    kLookThin,
    kLookThinBlack,
    kLookThinWhite,
    kLookWhite,
};

// The pictures with words on them are named "language::...": the chosen language's archive gives its own, else the
// graphics archive the English one.
// The background chain: the first deck whose model matches shows its picture.
struct SBackground {
    float model;
    const char* picture;
};
// The model numbers all differ, so at most one entry matches and the order decides just how deep
// each deck is nested. Moving entries does change which of them kFramedBackground means: position
// 4 is model 22 here.
constexpr std::array<SBackground, 9> kBackgrounds{{
    {19.0f, "language::SIMULATORSCREENBACKGROUNDQV20"},
    {20.0f, "language::SIMULATORSCREENBACKGROUNDQV18"},
    {21.0f, "language::SIMULATORSCREENBACKGROUNDQV16"},
    {23.0f, "language::SIMULATORSCREENBACKGROUNDQV19"},
    {22.0f, "language::SIMULATORSCREENBACKGROUNDQV15"},
    {42.0f, "language::SIMULATORSCREENBACKGROUNDQV13"},
    {41.0f, "language::SIMULATORSCREENBACKGROUNDQV12"},
    {40.0f, "language::SIMULATORSCREENBACKGROUNDQV11"},
    {16.0f, "language::SIMULATORSCREENBACKGROUNDQV14"},
}};
// The chain position whose deck has a black frame.
constexpr std::size_t kFramedBackground = 4;
// The model without the light button and with the "5 mm" foot.
constexpr float kModelWithoutLight = 22.0f;

CUIFPlacement placed(std::int32_t horizontal, std::int16_t dx, std::int32_t vertical, std::int16_t dy, bool cut = false)
{
    CUIFPlacement placement;
    placement.set(horizontal, dx, vertical, dy, cut);
    return placement;
}

CUIFColor rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 0)
{
    return CUIFColor(red, green, blue, alpha);
}

// The widget has the aspect before any colour or picture is set, and callers go on filling it
// through the returned pointer. They must not delete it.
CUIFVisualAspect* aspect(CUIFWidget* widget, std::uint32_t state, std::uint32_t frame)
{
    auto* made = new CUIFVisualAspect(state);
    made->setFrameStyle(frame);
    widget->addVisualAspect(made);
    return made;
}

// When no provider is found the colour step is skipped and null is returned, which background and
// foreground pass on to setProvider.
UIF::IUIFBitmapProvider* picture(const char* name, ETransparent transparent)
{
    UIF::CUIFLoadableBitmapProvider* const provider = UIF::getBitmapProvider(name);
    if (provider != nullptr) {
        if (transparent == ETransparent::kWhite) {
            provider->setTransparentColor(255, 255, 255);
        } else if (transparent == ETransparent::kBlack) {
            provider->setTransparentColor(0, 0, 0);
        }
    }
    return provider;
}

// Returns the aspect it was given so that calls can be nested, as in background(aspect(widget,
// state, frame), name). White is see-through unless the caller chooses otherwise; foreground
// offers no such choice.
CUIFVisualAspect* background(CUIFVisualAspect* made, const char* name,
                             const CUIFPlacement& placement = placed(kCentre, 0, kCentre, 0),
                             ETransparent transparent = ETransparent::kWhite)
{
    made->backgroundBitmap()->setProvider(picture(name, transparent), placement);
    return made;
}

CUIFVisualAspect* foreground(CUIFVisualAspect* made, const char* name,
                             const CUIFPlacement& placement = placed(kCentre, 0, kCentre, 0))
{
    made->foregroundBitmap()->setProvider(picture(name, ETransparent::kWhite), placement);
    return made;
}

// `text` null: the text of the widget's model.
CUIFVisualAspect* text(CUIFVisualAspect* made, const char* shown, std::int32_t font, const CUIFColor& ink)
{
    // A fixed string becomes the primary text with a provider of its own. Without one the
    // secondary text is set up with a null provider, and ink and font still apply to what the
    // model supplies.
    if (shown != nullptr) {
        made->primaryText()->set(new UIF::CUIFSimpleTextProvider(shown, false), placed(kCentre, 0, kCentre, 0), ink,
                                 UIF::fontByIndex(font));
    } else {
        made->secondaryText()->set(nullptr, placed(kCentre, 0, kCentre, 0), ink, UIF::fontByIndex(font));
    }
    return made;
}

// The pressed aspect of the toggles: raised and green, "OFF" at the left, the bobbin on top.
void pressedToggle(CUIFWidget* widget)
{
    CUIFVisualAspect* const made = aspect(widget, kPressed, kRaisedFrame);
    made->fillColor() = rgb(0, 255, 0);
    background(made, "OFF", placed(kStart, 5, kCentre, 0, true));
    foreground(made, "BOBBIN");
}

// Marks a button as held with nothing but a black frame. It is called after the other aspects of
// the look, as one more state, and replaces none of them.
void pressedFrame(CUIFWidget* widget)
{
    aspect(widget, kPressed, kPressedFrame)->frameColor() = rgb(0, 0, 0);
}

// Every state has an aspect of its own, so the hoop picture is set on both; a selected aspect
// without it would show the highlight alone. The picture always sits at the top edge, while
// highlightAt moves the highlight to the top, middle or bottom to suit the picture.
void hoopLook(CUIFWidget* widget, const char* name, std::int32_t highlightAt)
{
    for (const std::uint32_t state : {kNormal, kSelected}) {
        CUIFVisualAspect* const made =
            background(aspect(widget, state, kNoFrame), name, placed(kCentre, 0, kStart, 0), ETransparent::kBlack);
        if (state == kSelected) {
            foreground(made, "SIMULATORSCREENHIGHLIGHTBUTTONSMALL", placed(kCentre, 0, highlightAt, 0));
        }
    }
}

// Adds aspects and takes none away, so it is meant to run once per widget; a second look would
// pile its aspects on the first. Related looks share a case and test the look again inside for the
// part in which they differ.
void applyLook(CUIFWidget* widget, ELook look)
{
    switch (look) {
    case kLookRoot: {
        aspect(widget, kNormal, kThinFrame)->fillColor() = rgb(255, 255, 255);
        CUIFVisualAspect* const selected = aspect(widget, kSelected, kThinFrame);
        selected->fillColor() = rgb(255, 255, 0);
        selected->frameColor() = rgb(0, 0, 0);
        CUIFVisualAspect* const pressed = aspect(widget, kPressed, kThinFrame);
        pressed->fillColor() = rgb(255, 0, 0);
        pressed->frameColor() = rgb(0, 0, 0);
        break;
    }
    case kLookDeck:
        aspect(widget, kNormal, kThinFrame);
        break;
    case kLookDeckFramed:
    case kLookThinBlack:
        aspect(widget, kNormal, kThinFrame)->frameColor() = rgb(0, 0, 0);
        break;
    case kLookNoMachine:
        text(aspect(widget, kNormal, kThinFrame), "UNKNOWN MACHINE", 8, rgb(255, 0, 0));
        break;
    // Buttons that paint nothing at rest or when selected, so the machine picture beneath them
    // stays visible. The key variant alone adds the black frame while it is held.
    case kLookInvisible:
    case kLookKey:
    case kLookPlain:
        aspect(widget, kNormal, kNoFrame);
        aspect(widget, kSelected, kNoFrame);
        if (look == kLookKey) {
            pressedFrame(widget);
        }
        break;
    case kLookNone:
        aspect(widget, kNormal, kNoFrame);
        break;
    case kLookLight:
        aspect(widget, kNormal, kNoFrame);
        // The one colour in these looks with an alpha other than the default 0: 153 of 255, for a
        // tint laid over the background picture.
        aspect(widget, kSelected, kDrawnFrame)->fillColor() = rgb(255, 40, 40, 153);
        break;
    case kLookBigKeyA:
    case kLookBigKeyB:
        aspect(widget, kNormal, kNoFrame);
        // The two big key looks differ just in this frame style; the white fill colour is set for
        // both.
        aspect(widget, kSelected, look == kLookBigKeyA ? kDrawnFrame : kNoFrame)->fillColor() = rgb(255, 255, 255);
        pressedFrame(widget);
        break;
    case kLookClose:
        background(aspect(widget, kNormal, kNoFrame), "SIMULATORSCREENBUTTONCLOSENORMAL");
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENBUTTONCLOSEPRESSED",
                   placed(kCentre, 0, kCentre, 0), ETransparent::kNone);
        pressedFrame(widget);
        break;
    case kLookMinus:
        background(aspect(widget, kNormal, kNoFrame), "SIMULATORSCREENBUTTONMINUSNORMAL", placed(kStart, 0, kStart, 0));
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENBUTTONMINUSPRESSED",
                   placed(kStart, 0, kStart, 0));
        pressedFrame(widget);
        break;
    case kLookPlus:
        background(aspect(widget, kNormal, kNoFrame), "SIMULATORSCREENBUTTONPLUSNORMAL", placed(kEnd, 0, kStart, 0));
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENBUTTONPLUSPRESSED", placed(kEnd, 0, kStart, 0));
        pressedFrame(widget);
        break;
    case kLookLedRed:
    case kLookLedGreen:
        text(aspect(widget, kNormal, kNoFrame), nullptr, 5, rgb(0, 0, 0));
        foreground(
            text(aspect(widget, kSelected, kNoFrame), nullptr, 5, rgb(0, 0, 0)),
            look == kLookLedRed ? "SIMULATORSCREENHIGHLIGHTBUTTONGLOWRED" : "SIMULATORSCREENHIGHLIGHTBUTTONGLOWGREEN");
        break;
    // Three variants of one button: the framed one has a thin frame while not selected, the toggle
    // gets the extra pressed aspect, and the highlight picture is common to all.
    case kLookBig:
    case kLookBigToggle:
    case kLookBigFramed:
        aspect(widget, kNormal, look == kLookBigFramed ? kThinFrame : kNoFrame);
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENHIGHLIGHTBUTTONBIG");
        if (look == kLookBigToggle) {
            pressedToggle(widget);
        }
        break;
    case kLookSmall:
    case kLookSmallToggle:
    case kLookSmallBottom: {
        CUIFVisualAspect* const normal = aspect(widget, kNormal, kNoFrame);
        // The tall hoop buttons, 70 by 116, have their highlight at the bottom edge; the 70 by 40
        // buttons have it in the middle.
        CUIFVisualAspect* const selected =
            background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENHIGHLIGHTBUTTONSMALL",
                       look == kLookSmallBottom ? placed(kCentre, 0, kEnd, 0) : placed(kCentre, 0, kCentre, 0));
        if (look == kLookSmallToggle) {
            // The switch shows where it stands: its knob at the left while off, at the right on a blue track while
            // on (the card's picture holds only its words).
            foreground(normal, "SIMULATORSCREENSWITCHOFF", placed(kStart, kSwitchX, kStart, kSwitchY));
            foreground(selected, "SIMULATORSCREENSWITCHON", placed(kStart, kSwitchX, kStart, kSwitchY));
            pressedToggle(widget);
        }
        break;
    }
    case kLookHoopUpper:
        hoopLook(widget, "language::GRANDORHOOP_INFO_UPPER", kStart);
        break;
    case kLookHoopMiddle:
        hoopLook(widget, "language::GRANDORHOOP_INFO", kCentre);
        break;
    case kLookHoopLower:
        hoopLook(widget, "language::GRANDORHOOP_INFO_LOWER", kEnd);
        break;
    case kLookPresserFoot:
        // Both states get the same picture, so selection makes no visible difference on the fabric
        // area.
        for (const std::uint32_t state : {kNormal, kSelected}) {
            background(aspect(widget, state, kNoFrame), "SIMULATORSCREENPRESSERFOOT", placed(kCentre, 0, kEnd, -3));
        }
        break;
    case kLookMini:
        aspect(widget, kNormal, kDrawnFrame);
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENHIGHLIGHTBUTTONMINI");
        break;
    case kLookCropped:
        aspect(widget, kNormal, kNoFrame);
        background(aspect(widget, kSelected, kNoFrame), "SIMULATORSCREENHIGHLIGHTBUTTONBIGCROPPED");
        break;
    case kLookSlider:
        background(aspect(widget, kNormal, kNoFrame), "SIMULATORSCREENSLIDER");
        break;
    case kLookHoops:
        background(aspect(widget, kNormal, kThinFrame), "language::HOOPS-01CLASSIC");
        break;
    case kLookFiveMm:
        text(aspect(widget, kNormal, kThinFrame), "5 mm", 4, rgb(0, 0, 0));
        break;
    case kLookNeedle:
        background(aspect(widget, kNormal, kNoFrame), "NADEL", placed(kStart, 0, kStart, 0));
        break;
    case kLookFoot:
        background(aspect(widget, kNormal, kNoFrame), "FUSS", placed(kStart, 0, kEnd, 0));
        break;
    case kLookFootToggle:
        // Empty at rest and when selected because createPresserFoot lays this button over the
        // moving foot and needle, which must show through.
        aspect(widget, kNormal, kNoFrame);
        aspect(widget, kSelected, kNoFrame);
        pressedToggle(widget);
        break;
    case kLookText5:
        text(aspect(widget, kNormal, kNoFrame), nullptr, 5, rgb(0, 0, 0));
        break;
    case kLookThin:
        aspect(widget, kNormal, kThinFrame);
        break;
    case kLookThinWhite:
        aspect(widget, kNormal, kThinFrame)->fillColor() = rgb(255, 255, 255);
        break;
    case kLookWhite:
        aspect(widget, kNormal, kNoFrame)->fillColor() = rgb(255, 255, 255);
        break;
    }
}

// The machine-screen panel; it lets go of its place as pop-ups' screen area
// when the window's tree goes (the program's window closes before the panel's
// manager ends).
class CScreenPanel : public UIF::CUIFPanel {
public:
    using CUIFPanel::CUIFPanel;
    // Both tests compare with this object, so a panel that goes after a newer one has taken over
    // leaves the newer one's registrations untouched.
    ~CScreenPanel() override
    {
        if (UIF::CUIFDialog::screenArea() == this) {
            UIF::CUIFDialog::setScreenArea(nullptr);
        }
        if (s_alive == this) {
            s_alive = nullptr;
        }
    }
    // Compares addresses and never looks into the panel, so it can be asked about a pointer whose
    // panel has already been deleted.
    static bool isAlive(const UIF::CUIFPanel* panel) { return panel != nullptr && s_alive == panel; }
    // Room for one panel: creating another makes the earlier one count as not alive. createPanel
    // sets it, not the constructor.
    static CScreenPanel* s_alive;
};

CScreenPanel* CScreenPanel::s_alive{nullptr};

// Hands back the widget in its own type, so a button can be created, styled and then given its
// click action in one flow.
template <typename W> W* styled(W* widget, ELook look)
{
    applyLook(widget, look);
    return widget;
}

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, ELook look)
{
    return styled(new UIF::CUIFPanel(x, y, width, height), look);
}

}  // namespace

// No widget is made here; the tree has to wait for windowCreated.
CUIWinSimulation::CUIWinSimulation(UICSim::CUISimulation& app) : CUISimWin(app)
{
}

CUIWinSimulation::~CUIWinSimulation()
{
    // The liveness test must come first. If the tree went before this window, m_screenPanel points
    // to a deleted panel, and that panel's destructor has already given up the screen area.
    if (CScreenPanel::isAlive(m_screenPanel) && UIF::CUIFDialog::screenArea() == m_screenPanel) {
        UIF::CUIFDialog::setScreenArea(nullptr);
    }
    // The UI manager may be gone or may have another window manager by now, so the entry is
    // cleared only when it is still this window. Left in place, it would point to a deleted
    // object.
    if (UUII::IUUIMGR* const windows = UUII::IUUIMGR::getInstance();
        windows != nullptr && windows->windowManager() == this) {
        windows->setWindowManager(nullptr);
    }
}

// Returns false and installs nothing when the UI thread has no owner, which lets the caller stop
// instead of opening a window that nobody manages.
bool CUIWinSimulation::installWindowManager()
{
    UUII::IUUIMGR* const windows = UUII::IUUIMGR::uiThreadOwner();
    if (windows == nullptr) {
        return false;
    }
    windows->setWindowManager(this);
    return true;
}

// The size of the whole panel, the same as createPanel gives the root, and not that of the machine
// screen inside it.
void CUIWinSimulation::screenSize(int& width, int& height)
{
    width = kWidth;
    height = kHeight;
}

// Answers with the machine screen while it lives, so whoever asks for the root gets the area
// inside the panel and not the panel itself. Before windowCreated and after the tree has gone, the
// presentation takes its place.
PegThing* CUIWinSimulation::rootWidget()
{
    if (CScreenPanel::isAlive(m_screenPanel)) {
        return m_screenPanel;
    }
    return PegThing::presentation();
}

UIF::CUIFPanel* CUIWinSimulation::screenPanel() const
{
    return CScreenPanel::isAlive(m_screenPanel) ? m_screenPanel : nullptr;
}

// m_root has no liveness mark of its own. The screen panel is its child and comes from the same
// createPanel call, so the child's mark stands for both.
UIF::CUIFPanel* CUIWinSimulation::root() const
{
    return CScreenPanel::isAlive(m_screenPanel) ? m_root : nullptr;
}

// False just for a point on the close button while the tree exists; without a tree every point
// gives true. The rectangle includes its right and bottom edges, hence the minus one: a button of
// size 20 placed at 100 covers 100 to 119.
bool CUIWinSimulation::takesOutsideTouchAt(const PegPoint& point)
{
    // The panel's root lies at the window's origin, so the button's place is
    // the window's; so is the point.
    const PegRect close(kCloseX, kCloseY, kCloseX + kCloseSize - 1, kCloseY + kCloseSize - 1);
    return root() == nullptr || !close.contains(point);
}

void CUIWinSimulation::windowCreated()
{
    UIF::CUIFPanel* const root = createPanel();
    if (PegPresentationManager* const screen = PegThing::presentation()) {
        // The complete tree is added in one go and its rectangles are updated afterwards, when the
        // root has its parent. Without a presentation this is skipped, though the screen area is
        // still set below.
        screen->add(root, false);
        root->updateRects();
    }
    // Pop-ups belong to the machine's screen from now on.
    UIF::CUIFDialog::setScreenArea(m_screenPanel);
}

// The order of the add calls is the stacking order: what is added later lies over what came
// before. The background therefore comes first, and moving a line can hide a button or take its
// clicks away.
UIF::CUIFPanel* CUIWinSimulation::createPanel()
{
    auto* root = panel(0, 0, kWidth, kHeight, kLookRoot);
    root->add(createBackground(), false);
    // Spans x 117 to 323 and so reaches into the column of decks at x 271. It has to be added
    // before them, or it would cover their buttons.
    root->add(createFootControl(), false);

    // The first card, with the light button, is for all models but 22; the second, empty one is
    // for model 22.
    UIF::CUIFCardDeck* light = styled(createModelDeck(271, 630, 100, 40, kModelWithoutLight), kLookDeck);
    UIF::CUIFPanel* lightCard = panel(0, 0, 100, 40, kLookNone);
    lightCard->add(styled(createItemButton(0, 0, 100, 40, "ZrgPresserFootLight", 0.0f, 1.0f, 1.0f), kLookLight), false);
    light->addCard(lightCard);
    light->addCard(panel(0, 0, 100, 40, kLookNone));
    root->add(light, false);

    root->add(createKey(9, 624, 56, 22, 1, kLookKey, "w0201.htm"), false);
    // White without a frame: a mode without a screen shows a white machine screen.
    auto* screen = styled(new CScreenPanel(kScreenX, kScreenY, kScreenWidth, kScreenHeight), kLookWhite);
    // The mark and m_screenPanel belong together: isAlive compares one with the other, and if
    // either were missing the accessors would answer as if there were no tree.
    CScreenPanel::s_alive = screen;
    m_screenPanel = screen;
    root->add(m_screenPanel, false);
    root->add(createKey(36, 568, 47, 23, 0, kLookKey, "w4658.htm"), false);
    root->add(createKey(21, 596, 52, 22, 9, kLookKey, "w0198.htm"), false);
    // Both LEDs and key 6 share the rectangle at 54, 539. The key is added last so that it gets
    // the clicks, and its plain look paints nothing, so a glow beneath it can be seen.
    root->add(createLED(3, true), false);
    root->add(createLED(4, false), false);
    root->add(createKey(54, 539, 40, 25, 6, kLookPlain, "w4662.htm"), false);

    // takesOutsideTouchAt tests the same constants, so the button must be moved or resized through
    // them and not by numbers written here.
    auto* close = styled(new UIF::CUIFActionButton(kCloseX, kCloseY, kCloseSize, kCloseSize), kLookClose);
    close->addClickAction(createActionTerminate());
    root->add(close, false);

    root->add(createKey(810, 70, 100, 90, 800, kLookBigKeyA, "w4921.htm"), false);
    root->add(createKey(810, 170, 100, 90, 521, kLookBigKeyA, "w0111.htm"), false);
    root->add(createKey(810, 255, 100, 90, 507, kLookBigKeyB, "w0209.htm"), false);
    root->add(createKey(1001, 438, 60, 29, 5, kLookKey, "t025.htm"), false);
    root->add(createKey(1062, 439, 57, 26, 2, kLookKey, "t026.htm"), false);
    // The knobs show their own pages in the context help, as the keys do.
    root->add(createKnob(1016, 163, 48, 89, 1, -kKnobDelta, "t017.htm"), false);
    root->add(createKnob(1068, 163, 49, 79, 1, kKnobDelta, "t017.htm"), false);
    root->add(createKnob(1016, 289, 52, 86, 2, -kKnobDelta, "t018.htm"), false);
    root->add(createKnob(1068, 289, 49, 91, 2, kKnobDelta, "t018.htm"), false);

    root->add(createFootTypeDeck(271, 530, 0.0f, 1), false);
    root->add(createFootTypeDeck(271, 580, 1.0f, 2), false);
    root->add(createFootTypeDeck(271, 630, 3.0f, 0), false);
    root->add(createFootTypeDeck(271, 680, 2.0f, 0), false);
    // The stitch regulator's foot, above the presser feet: a click attaches it, the next removes it.
    UIF::CUIFValueButton* const regulator = createItemButton(271, 472, 100, 40, "ZrgFootSensor", 0.0f, 1.0f, 1.0f);
    regulator->setHelpPage("t014.htm");
    root->add(styled(regulator, kLookBig), false);
    root->add(createFabricArea(), false);

    // createInformation fills this pointer, so it has to run before the two card buttons below are
    // built. They write to the deck's selector: 0 brings the help card, 1 the hoops.
    UIF::CUIFCardDeck* information = nullptr;
    root->add(createInformation(information), false);
    auto* helpCard = styled(new UIF::CUIFActionButton(999, 530, 100, 40), kLookBig);
    helpCard->addClickAction(new UIF::CUIFActionSelectValue(information->selector(), 0.0f));
    helpCard->setHelpPage("t029.htm");
    root->add(helpCard, false);
    UIF::CUIFValueButton* bobbin = createItemButton(999, 580, 100, 40, "BobbinWinderSwitch", 0.0f, 1.0f, 1.0f);
    bobbin->setHelpPage("t013.htm");
    root->add(styled(bobbin, kLookBigToggle), false);
    auto* hoopCard = styled(new UIF::CUIFActionButton(999, 630, 100, 40), kLookBig);
    // Bringing up this card has a side effect: the card's show action sets the EmbroideryModule
    // item to 1.
    hoopCard->addClickAction(new UIF::CUIFActionSelectValue(information->selector(), 1.0f));
    hoopCard->setHelpPage("t030.htm");
    root->add(hoopCard, false);
    root->add(createFeedDog(), false);

    // This builder and createPresserFoot add several overlapping parts to the root themselves.
    // Their return value must not be added again.
    createSpeedSlider(root);
    root->add(createFootTypeDeck(155, 580, 6.0f, 0), false);
    createPresserFoot(root);
    root->add(createKey(68, 358, 59, 34, 3, kLookKey, "t024.htm"), false);
    root->add(createKey(5, 360, 62, 30, 7, kLookPlain, "t023.htm"), false);
    // The needle and start/stop keys of the head, under the speed slider.
    root->add(createKey(6, 490, 62, 34, 8, kLookKey, "t015.htm"), false);
    root->add(createKey(72, 490, 62, 34, 4, kLookKey, "t016.htm"), false);

    auto* openFolder = styled(new UIF::CUIFActionButton(170, 530, 100, 40), kLookCropped);
    openFolder->addClickAction(createActionOpenEbyStitchFolder());
    root->add(openFolder, false);

    m_root = root;
    return root;
}

// The comparison gives 1 for the wanted model and 0 for the others, and that number picks the
// card. Callers add the card for other models first and the one for this model second: with 22
// wanted, model 22 shows the second card and model 19 the first.
UIF::CUIFCardDeck* CUIWinSimulation::createModelDeck(std::int16_t x, std::int16_t y, std::int16_t width,
                                                     std::int16_t height, float model)
{
    auto* matches = new UIF::CUIFValueModelComparison(parameterAdapter(kModelId), kCompareEqual, model, kCompareValue);
    return new UIF::CUIFCardDeck(x, y, width, height, matches);
}

// Each click moves the item by the step within the given range. With 0, 1 and 1 it goes from 0 to
// 1 and then wraps back to 0; a negative step moves down. The limits are set on the item's model,
// before the button receives it, and not on the button.
UIF::CUIFValueButton* CUIWinSimulation::createItemButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                         std::int16_t height, const char* itemId, float minimum,
                                                         float maximum, float step)
{
    UIF::CUIFValueModel* const item = createModelPFEItem(itemId);
    item->setDefaultValue(0.0f);
    item->setMinimum(minimum);
    item->setMaximum(maximum);
    auto* button = new UIF::CUIFValueButton(x, y, width, height, item);
    button->setStep(step);
    return button;
}

// A click writes one given value instead of stepping. Several such buttons on one item work as a
// choice of one, since a button appears selected when the item holds its value; the hoops and the
// presser feet are built this way.
UIF::CUIFValueButton* CUIWinSimulation::createFixedButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                          std::int16_t height, const char* itemId, float value)
{
    auto* button = new UIF::CUIFValueButton(x, y, width, height, createModelPFEItem(itemId));
    button->setMode(UIF::CUIFValueButton::kModeFixed);
    button->setFixedValue(value);
    return button;
}

UIF::CUIFWidget* CUIWinSimulation::createBackground()
{
    // Built from the end of the chain: each deck's card 0 holds the next deck.
    UIF::CUIFWidget* next = panel(0, 0, kWidth, kHeight, kLookNoMachine);
    // The index is tested before it is lowered, so the unsigned counter runs from 8 down to 0
    // without wrapping inside the loop. The first round puts the "UNKNOWN MACHINE" panel into the
    // deck for model 16, the last makes the deck for model 19 the outermost. For model 20 the
    // outer deck shows card 0, and the deck inside it shows its picture.
    for (std::size_t at = kBackgrounds.size(); at-- > 0;) {
        UIF::CUIFCardDeck* const deck = styled(createModelDeck(0, 0, kWidth, kHeight, kBackgrounds[at].model),
                                               at == kFramedBackground ? kLookDeckFramed : kLookDeck);
        UIF::CUIFPanel* const other = panel(0, 0, kWidth, kHeight, kLookThin);
        other->add(next, false);
        // Must be added before the picture. In the other order a deck would show its picture for
        // every model except its own.
        deck->addCard(other);
        auto* shown = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
        background(aspect(shown, kNormal, kThinFrame), kBackgrounds[at].picture, placed(kCentre, 0, kCentre, 0),
                   ETransparent::kBlack);
        deck->addCard(shown);
        next = deck;
    }
    return next;
}

UIF::CUIFWidget* CUIWinSimulation::createFootControl()
{
    UIF::CUIFPanel* const control = panel(117, 625, 207, 110, kLookNone);
    control->setHelpPage("t020.htm");
    UIF::CUIFValueModel* const pedal = createModelPFEItem("FootControlSensor");
    pedal->setMaximum(pedal->minimum() + 2.0f);
    auto* pictures = styled(new UIF::CUIFCardDeck(0, 0, 207, 110, pedal), kLookText5);
    // Cards are chosen by their user value and not by position, as 0.3 and 0.8 are no card
    // numbers. The values must match what the two buttons below write to the same item.
    pictures->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    struct SCard {
        float value;
        const char* picture;
    };
    for (const SCard& card : {SCard{0.0f, "language::SIMULATORSCREENFOOTSWITCHRELEASED"},
                              SCard{0.3f, "language::SIMULATORSCREENFOOTSWITCHBACKKICKPRESSED"},
                              SCard{0.8f, "language::SIMULATORSCREENFOOTSWITCHPRESSED"}}) {
        auto* shown = new UIF::CUIFPanel(0, 0, 207, 110);
        background(aspect(shown, kNormal, kNoFrame), card.picture);
        shown->setUserValue(card.value);
        pictures->addCard(shown);
    }
    control->add(pictures, false);
    // Full press, over the upper half. Step and maximum are both 0.8, so the first click takes the
    // item from 0 to 0.8 and the next returns it to 0.
    control->add(styled(createItemButton(-18, 0, 171, 54, "FootControlSensor", 0.0f, 0.8f, 0.8f), kLookInvisible),
                 false);
    // The lower left part works the same way with 0.3. It has a help page of its own in place of
    // the one set on the surrounding panel.
    UIF::CUIFValueButton* const backKick = createItemButton(8, 56, 64, 54, "FootControlSensor", 0.0f, 0.3f, 0.3f);
    backKick->setHelpPage("t021.htm");
    control->add(styled(backKick, kLookInvisible), false);
    return control;
}

UIF::CUIFWidget* CUIWinSimulation::createKey(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                             std::uint16_t keyCode, int look, const char* helpPage)
{
    auto* key = styled(new UIF::CUIFActionButton(x, y, width, height), static_cast<ELook>(look));
    // Press and release are sent separately, so a button held down is a key held down. Without the
    // second action the machine would not learn that the key was let go.
    key->addPressPositionAction(createActionKey(keyCode, true));
    key->addReleasePositionAction(createActionKey(keyCode, false));
    if (helpPage != nullptr) {
        key->setHelpPage(helpPage);
    }
    return key;
}

UIF::CUIFWidget* CUIWinSimulation::createKnob(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                              std::uint16_t encoder, std::int32_t delta, const char* helpPage)
{
    // The sign of the delta picks the minus or plus picture, so look and direction cannot
    // disagree. In repeat mode the click action fires again while the button is held, each time
    // with the same delta.
    auto* knob = styled(new UIF::CUIFActionButton(x, y, width, height), delta < 0 ? kLookMinus : kLookPlus);
    knob->addClickAction(createActionEncoder(encoder, delta));
    knob->setPressMode(UIF::CUIFClickable::kModeRepeat);
    knob->setHelpPage(helpPage);
    return knob;
}

// The place is fixed because the LEDs share one spot. The look shows the model's text in both
// states and adds the red or green glow when selected.
UIF::CUIFWidget* CUIWinSimulation::createLED(std::int32_t ledId, bool red)
{
    return styled(new UIF::CUIFPanel(54, 539, 40, 25, createModelKeyLED(ledId)), red ? kLookLedRed : kLookLedGreen);
}

// The first card, shown for all models but 22, attaches the given foot type. modelCard decides
// what model 22 gets in the same place: 1 the "5 mm" foot, 2 a button without an item, anything
// else an empty panel.
UIF::CUIFWidget* CUIWinSimulation::createFootTypeDeck(std::int16_t x, std::int16_t y, float footType, int modelCard)
{
    constexpr const char* kFeetPage = "t027.htm";
    UIF::CUIFCardDeck* const deck = styled(createModelDeck(x, y, 100, 40, kModelWithoutLight), kLookDeck);
    // The button lies on a panel of its own: a deck hides a card that draws nothing, and the button draws nothing
    // while another foot is attached, so as the card itself it could not be clicked then.
    UIF::CUIFPanel* const holder = panel(0, 0, 100, 40, kLookNone);
    holder->setHelpPage(kFeetPage);
    holder->add(styled(createFixedButton(0, 0, 100, 40, "AttachedPresserFootType", footType), kLookBig), false);
    deck->addCard(holder);
    switch (modelCard) {
    case 1: {
        // The "5 mm" foot of that model.
        UIF::CUIFPanel* const label = panel(0, 0, 100, 40, kLookFiveMm);
        label->setHelpPage(kFeetPage);
        label->add(styled(createFixedButton(0, 0, 100, 40, "AttachedPresserFootType", footType), kLookBigFramed),
                   false);
        deck->addCard(label);
        break;
    }
    case 2:
        // A button that does nothing.
        deck->addCard(styled(new UIF::CUIFValueButton(0, 0, 100, 40), kLookBig));
        break;
    default:
        deck->addCard(panel(0, 0, 100, 40, kLookNone));
        break;
    }
    return deck;
}

UIF::CUIFWidget* CUIWinSimulation::createFabricArea()
{
    // Both the fabric model and the observer may be absent. The area is still built and shows the
    // foot, but then has no value to reset or no drawing to pass touches to.
    UIF::CUIFValueModel* const fabric = fabricModel();
    auto* area = styled(fabric != nullptr ? new UIF::CUIFActionButton(385, 530, 116, 190, fabric)
                                          : new UIF::CUIFActionButton(385, 530, 116, 190),
                        kLookPresserFoot);
    area->setUserValue(kFabricScale);
    area->setHelpPage("t028.htm");
    if (fabric != nullptr) {
        // Showing the area writes the same value as the clear button does, so both start from the
        // same state.
        area->addShowAction(new UIF::CUIFActionSelectValue(fabric, 1.0f));
    }
    if (UICSim::CSimFabricObserver* const observer = fabricObserver()) {
        // The observer follows a stroke through three actions: press starts it, pointer moves
        // carry it on and release ends it.
        area->addPressPositionAction(observer->pressedAction());
        area->addReleasePositionAction(observer->releasedAction());
        area->addPointerMoveAction(observer->movedAction());
    }
    // The fabric's drawing paints the clear button's cross: the button takes the touches on it.
    auto* clear = styled(new UIF::CUIFActionButton(85, 1, 30, 30), kLookMini);
    clear->setPressModeFlags(UIF::CUIFClickable::kOptionKeyOfParentsPicture, true);
    if (fabric != nullptr) {
        clear->addClickAction(new UIF::CUIFActionSelectValue(fabric, 1.0f));
    }
    area->add(clear, false);
    return area;
}

// The deck is returned as a plain widget for adding to the root and also through the reference in
// its own type, because the caller needs its selector.
UIF::CUIFWidget* CUIWinSimulation::createInformation(UIF::CUIFCardDeck*& deck)
{
    deck = styled(new UIF::CUIFCardDeck(511, 532, 478, 186), kLookNone);
    // The range holds exactly two cards, help at the minimum and hoops one above. A further card
    // needs a larger maximum to be reachable.
    deck->selector()->setMaximum(deck->selector()->minimum() + 1.0f);

    UIF::CUIFPanel* const help = panel(0, 0, 478, 186, kLookWhite);
    UIF::CUIFPanel* const frame = panel(8, 3, 462, 180, kLookThinWhite);
    frame->add(styled(new UIF::CUIFHTMLPanel(0, 0, 462, 180, createModelContextHelp()), kLookText5), false);
    help->add(frame, false);
    deck->addCard(help);
    deck->addCard(createHoops());
    return deck;
}

UIF::CUIFWidget* CUIWinSimulation::createHoops()
{
    UIF::CUIFPanel* const hoops = panel(0, 0, 478, 186, kLookHoops);
    // The module counts as attached whenever this card is shown.
    hoops->addShowAction(new UIF::CUIFActionSelectValue(createModelPFEItem("EmbroideryModule"), 1.0f));
    // The module can still be switched off while the card is open; showing the card anew switches
    // it on again.
    hoops->add(styled(createItemButton(15, 13, 70, 40, "EmbroideryModule", 0.0f, 1.0f, 1.0f), kLookSmallToggle), false);
    struct SHoop {
        std::int16_t x;
        std::int16_t y;
        std::int16_t width;
        std::int16_t height;
        ELook look;
        // The value the button writes to EmbroideryHoopType.
        float type;
    };
    const auto addHoop = [this, hoops](const SHoop& hoop) {
        UIF::CUIFValueButton* const button =
            createFixedButton(hoop.x, hoop.y, hoop.width, hoop.height, "EmbroideryHoopType", hoop.type);
        button->setWrapAround(false);
        button->setStep(0.0f);
        hoops->add(styled(button, hoop.look), false);
    };
    for (const SHoop& hoop :
         {SHoop{91, 13, 70, 40, kLookSmall, 0.0f}, SHoop{16, 55, 70, 116, kLookSmallBottom, 13.0f},
          SHoop{91, 55, 70, 116, kLookSmallBottom, 5.0f}, SHoop{165, 55, 70, 116, kLookSmallBottom, 15.0f},
          SHoop{241, 55, 70, 116, kLookSmallBottom, 2.0f}}) {
        addHoop(hoop);
    }
    // Covers x 315 to 460 of the card's picture with white as the ground for the three hoops
    // below, which bring their own pictures. It must be added before them, or it would hide them.
    hoops->add(panel(315, 0, 146, 186, kLookThinWhite), false);
    for (const SHoop& hoop :
         {SHoop{315, 0, 70, 84, kLookHoopUpper, 11.0f}, SHoop{315, 102, 70, 84, kLookHoopMiddle, 9.0f},
          SHoop{391, 51, 70, 84, kLookHoopLower, 7.0f}}) {
        addHoop(hoop);
    }
    return hoops;
}

UIF::CUIFWidget* CUIWinSimulation::createFeedDog()
{
    // Presence of the "FFY" subsystem is turned into a card number: 0, a blank white card, when it
    // is not registered, and 1, the card with the key, when it is.
    auto* present = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered("FFY"));
    auto* deck = styled(new UIF::CUIFCardDeck(1000, 680, 100, 40, present), kLookDeck);
    deck->addCard(panel(0, 0, 100, 40, kLookThinWhite));
    // Only the card with the key has the key's page.
    UIF::CUIFPanel* const card = panel(0, 0, 100, 40, kLookThin);
    card->setHelpPage("t031.htm");
    card->add(styled(createItemButton(0, 1, 102, 39, "FeeddogSensor", 0.0f, 1.0f, 1.0f), kLookBigToggle), false);
    deck->addCard(card);
    return deck;
}

UIF::CUIFWidget* CUIWinSimulation::createSpeedSlider(UIF::CUIFPanel* root)
{
    // Every part of the slider shows its page: the minus and plus buttons, the bar, the slider and the gauge.
    constexpr const char* kSpeedPage = "t019.htm";
    // The minus button sits at x 2 and the plus button at x 107, both on the same speed item. They
    // repeat while held, so wrap-around is off: otherwise holding plus would run past 0.85 and
    // drop back to 0.
    for (const float step : {-0.1f, 0.1f}) {
        UIF::CUIFValueButton* const button =
            createItemButton(step < 0.0f ? 2 : 107, 434, 23, 35, "StartStopUnitSensor", 0.0f, kSpeedMaximum, step);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        button->setWrapAround(false);
        button->setHelpPage(kSpeedPage);
        root->add(styled(button, kLookInvisible), false);
    }
    auto* bar = styled(new UIF::CUIFBarGraph(34, 448, 64, 7, createModelPFEItem("StartStopUnitSensor")), kLookNone);
    bar->setMarker(kSpeedMarker);
    bar->setHelpPage(kSpeedPage);
    root->add(bar, false);
    auto* slider = styled(new UIF::CUIFPanel(50, 430, 35, 45, static_cast<std::uint16_t>(kSpeedMarker)), kLookSlider);
    slider->setHelpPage(kSpeedPage);
    root->add(slider, false);
    UIF::CUIFValueModel* const speed = createModelPFEItem("StartStopUnitSensor");
    // createItemButton sets limits for its buttons, but this model comes straight from
    // createModelPFEItem and needs them set here, equal to the gauge's range below.
    speed->setMinimum(0.0f);
    speed->setMaximum(kSpeedMaximum);
    auto* gauge = styled(new UIF::CUIFBarGraph(33, 425, 65, 48, speed), kLookInvisible);
    gauge->setMode(true);
    gauge->setOwnDrawing(true);
    gauge->setRange(0.0f, kSpeedMaximum);
    gauge->setHelpPage(kSpeedPage);
    // Added last so that it lies over the bar and the slider picture, whose area it encloses: x 33
    // to 97 and y 425 to 472.
    root->add(gauge, false);
    return gauge;
}

UIF::CUIFWidget* CUIWinSimulation::createPresserFoot(UIF::CUIFPanel* root)
{
    constexpr const char* kLeverPage = "t022.htm";
    UIF::CUIFPanel* const picture = panel(11, 658, 60, 76, kLookThin);
    picture->setHelpPage(kLeverPage);
    UIF::CUIFPanel* const holder = panel(0, 0, 60, 75, kLookThin);
    UIF::CUIFPanel* const foot = panel(0, -22, 43, 80, kLookFoot);
    // The panel stays where it is and its bitmap scrolls within it, by the item's value times the
    // factor. The needle below works the same way with the needle bar's value.
    foot->setBitmapScrollModel(new UIF::CUIFMultipliedValueModel(createModelPFEItem("PresserfootSensor"), kFootPixels));
    holder->add(foot, false);
    picture->add(holder, false);
    UIF::CUIFPanel* const needle = panel(7, -9, 36, 105, kLookNeedle);
    needle->setBitmapScrollModel(new UIF::CUIFMultipliedValueModel(createModelPFEItem("NeedleBar"), kNeedlePixels));
    // Added after the foot's holder, so the needle is drawn in front of the foot.
    picture->add(needle, false);
    root->add(picture, false);

    // A second panel on exactly the same rectangle carries the toggle. Being added after the
    // picture it receives the clicks, and having no fill it leaves the foot and needle visible.
    UIF::CUIFPanel* const buttonHolder = panel(11, 658, 60, 76, kLookThin);
    buttonHolder->setHelpPage(kLeverPage);
    buttonHolder->add(styled(createItemButton(0, 0, 60, 76, "PresserfootSensor", 0.0f, 1.0f, 1.0f), kLookFootToggle),
                      false);
    root->add(buttonHolder, false);
    return buttonHolder;
}

}  // namespace UICSimCorvel
