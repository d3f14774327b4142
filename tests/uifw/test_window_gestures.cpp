// Touch gestures from SDL's finger events to kit gesture messages and touch actions, and the hand cursor.
#include "WindowFixture.h"

#include "MSGI/MessageDelivery.h"
#include "UUIWin32/CGestureTranslation.h"
#include "window/sdl/SdlInput.h"

#include <cmath>
#include <numbers>

namespace uifwtest {
namespace {

using EKind = SWindowEvent::EKind;

// --- SDL fingers to gesture steps -------------------------------------------

constexpr SDL_TouchID kTouch = 7;

// SDL gives finger positions as fractions of the window, from 0 to 1. The default window id 0 is
// not the fixture's kWindow, yet the tests expect such events to be taken; an event that names a
// different window is dropped.
SDL_Event finger(std::uint32_t type, SDL_FingerID id, float x, float y, std::uint32_t window = 0)
{
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = kTouch;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = window;
    return event;
}

// Only the turn, in radians, and the finger count are filled in. The event's own centre stays at
// 0, so the positions the tests expect can only come from the finger events fed before it.
SDL_Event multiGesture(float turn)
{
    SDL_Event event{};
    event.type = SDL_MULTIGESTURE;
    event.mgesture.touchId = kTouch;
    event.mgesture.dTheta = turn;
    event.mgesture.numFingers = 2;
    return event;
}

// The part of a window event that the gesture tests compare, with a defaulted equality so that
// whole runs can be checked at once. The argument is 0 for one finger, the distance between the
// fingers for a zoom or a two-finger pan, and an encoded angle for a rotation.
struct SStep {
    EWindowGesture gesture;
    bool begin;
    bool end;
    int x;
    int y;
    std::uint64_t argument;
    bool operator==(const SStep&) const = default;
};

// Lets GoogleTest print readable steps when a comparison fails. It must stay in the namespace of
// SStep, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const SStep& step)
{
    return out << "{gesture " << static_cast<int>(step.gesture) << (step.begin ? " begin" : "")
               << (step.end ? " end" : "") << " at " << step.x << "," << step.y << " arg " << step.argument << "}";
}

class TouchGestures : public ::testing::Test {
protected:
    // With 101 pixels a side the positions read as hundredths: a finger at 0.15 is expected at
    // pixel 15.
    void SetUp() override { m_gestures.setWindowSize(101, 101); }
    // The steps of a run of SDL events, in order.
    std::vector<SStep> feed(std::initializer_list<SDL_Event> events)
    {
        std::vector<SStep> steps;
        for (const SDL_Event& event : events) {
            // One event can yield no step, one or several, so the steps are gathered in a flat
            // list. The gesture state lives in m_gestures and carries on from one call of feed to
            // the next within a test.
            for (const SWindowEvent& step : m_gestures.take(event, kWindow)) {
                EXPECT_EQ(step.kind, EKind::kGesture);
                steps.push_back(
                    SStep{step.gesture, step.gestureBegin, step.gestureEnd, step.x, step.y, step.gestureArgument});
            }
        }
        return steps;
    }
    static constexpr std::uint32_t kWindow = 3;
    CSdlTouchGestures m_gestures;
};

// Each of the three events gives one step, and the last one takes its position from the lift
// itself: the finger goes up at 0.25, so the pan ends at y 25 although no motion event reported
// that.
TEST_F(TouchGestures, oneFinger_isAPanWithArgument0_fromDownToUp)
{
    const std::vector<SStep> steps =
        feed({finger(SDL_FINGERDOWN, 1, 0.1f, 0.2f), finger(SDL_FINGERMOTION, 1, 0.15f, 0.2f),
              finger(SDL_FINGERUP, 1, 0.15f, 0.25f)});
    const std::vector<SStep> expected = {
        {EWindowGesture::kPan, true, false, 10, 20, 0},
        {EWindowGesture::kPan, false, false, 15, 20, 0},
        {EWindowGesture::kPan, false, true, 15, 25, 0},
    };
    EXPECT_EQ(steps, expected);
}

// The second finger ends the one-finger pan where the first finger stands. The fingers start 20
// apart; 22 is too small a change to decide, 30 begins the zoom at the midpoint (40 + 70) / 2 =
// 55, and 40 continues it at 60. The closing step repeats the last position and distance, and the
// finger left down afterwards starts no new pan.
TEST_F(TouchGestures, spreadingTwoFingers_endsTheDrag_thenZoomsWithTheirDistance_untilOneLifts)
{
    const std::vector<SStep> steps = feed({
        finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f),
        finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
        // Below the threshold: nothing decided yet.
        finger(SDL_FINGERMOTION, 2, 0.62f, 0.5f),
        multiGesture(0),
        finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f),
        multiGesture(0),
        finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f),
        multiGesture(0),
        finger(SDL_FINGERUP, 1, 0.4f, 0.5f),
        // The touch is over for gestures until every finger is up.
        finger(SDL_FINGERMOTION, 2, 0.9f, 0.5f),
        multiGesture(0),
        finger(SDL_FINGERUP, 2, 0.9f, 0.5f),
    });
    const std::vector<SStep> expected = {
        {EWindowGesture::kPan, true, false, 40, 50, 0},   {EWindowGesture::kPan, false, true, 40, 50, 0},
        {EWindowGesture::kZoom, true, false, 55, 50, 30}, {EWindowGesture::kZoom, false, false, 60, 50, 40},
        {EWindowGesture::kZoom, false, true, 60, 50, 40},
    };
    EXPECT_EQ(steps, expected);
}

// The first two of the five steps are the begin and end of the one-finger pan. The three turns of
// 0.1 yield just a begin and one change, so one of them passes without a step.
TEST_F(TouchGestures, turningTwoFingers_rotates_withTheTurnSinceTheBeginEncodedInTheArgument)
{
    const std::vector<SStep> steps = feed({
        finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f),
        finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
        multiGesture(0.1f),
        multiGesture(0.1f),
        multiGesture(0.1f),
        finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f),
    });
    ASSERT_EQ(steps.size(), 5U);
    // 32768 stands for no turn yet, which leaves room for turning either way.
    EXPECT_EQ(steps[2], (SStep{EWindowGesture::kRotate, true, false, 50, 50, 32768}));
    EXPECT_FALSE(steps[3].begin || steps[3].end);
    // 0xFFFF covers 4 pi.
    EXPECT_NEAR(static_cast<double>(steps[3].argument), 32768 + 0.1 / (4 * std::numbers::pi) * 0xFFFF, 1.0);
    // A third finger ends the gesture.
    EXPECT_EQ(steps[4], (SStep{EWindowGesture::kRotate, false, true, 50, 50, steps[3].argument}));
}

TEST_F(TouchGestures, movingTwoFingersTogether_pans_withTheirDistance)
{
    const std::vector<SStep> steps = feed({
        finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f),
        finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
        finger(SDL_FINGERMOTION, 1, 0.4f, 0.6f),
        finger(SDL_FINGERMOTION, 2, 0.6f, 0.6f),
        multiGesture(0),
        finger(SDL_FINGERUP, 2, 0.6f, 0.6f),
    });
    ASSERT_EQ(steps.size(), 4U);
    EXPECT_EQ(steps[2], (SStep{EWindowGesture::kPan, true, false, 50, 60, 20}));
    EXPECT_EQ(steps[3], (SStep{EWindowGesture::kPan, false, true, 50, 60, 20}));
}

TEST_F(TouchGestures, fingersOfAnotherWindowOrTouchDevice_andMouseMadeTouches_areIgnored)
{
    SDL_Event otherDevice = finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
    otherDevice.tfinger.touchId = kTouch + 1;
    SDL_Event fromMouse = finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    EXPECT_TRUE(feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, kWindow + 1), fromMouse}).empty());
    // The ignored events above left nothing behind, so this finger is the first of a new touch. A
    // single step proves that the other device's finger was not counted: as a second finger it
    // would have ended the pan and added another step.
    EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, kWindow), otherDevice}).size(), 1U);
}

// SDL can also report a touch as mouse events, marked with SDL_TOUCH_MOUSEID. Letting them through
// would report the same touch twice, once as a gesture and once as a pointer.
TEST(SdlInput, mouseEventsMadeFromTouches_areDropped_theGesturesCarryThem)
{
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    SWindowEvent event;
    EXPECT_FALSE(translateSdlEvent(press, 1, event));
    EXPECT_FALSE(translateSdlEvent(motion, 1, event));
    // The same press with an ordinary mouse id is translated, so the id alone decided the result
    // above.
    press.button.which = 0;
    EXPECT_TRUE(translateSdlEvent(press, 1, event));
    EXPECT_EQ(event.kind, EKind::kPointerDown);
}

// --- gesture steps to kit messages -------------------------------------------

SWindowEvent gestureStep(EWindowGesture gesture, bool begin, bool end, int x, int y, std::uint64_t argument)
{
    // Builds by hand the kind of step that the touch tests read from SDL events, so the
    // translation and the adapter can be tested without SDL.
    SWindowEvent event;
    event.kind = EKind::kGesture;
    event.gesture = gesture;
    event.gestureBegin = begin;
    event.gestureEnd = end;
    event.x = x;
    event.y = y;
    event.gestureArgument = argument;
    return event;
}

// The value is what the message's getFloat returns. dx and dy are the movement since the previous
// step, which the message carries in the right and bottom of its rectangle.
struct SKitCase {
    const char* name;
    SWindowEvent step;
    std::uint16_t type;
    float value;
    int dx;
    int dy;
};

// Runs the steps through one translation in order.
void expectKitMessages(const std::vector<SKitCase>& cases)
{
    // One translation serves the whole list because distance, angle and position are measured
    // against the step before. The cases therefore depend on their order, and the first one moves
    // from 0, 0.
    UUIWin32::CGestureTranslation translation;
    for (const SKitCase& c : cases) {
        const UUIWin32::SGestureResult result = translation.translate(c.step);
        // Stops the run here if there is no message, since the lines below dereference it.
        ASSERT_TRUE(result.message.has_value()) << c.name;
        EXPECT_TRUE(result.touchActions.empty()) << c.name;
        EXPECT_EQ(result.message->type, c.type) << c.name;
        EXPECT_EQ(result.message->target, nullptr) << c.name;
        EXPECT_FLOAT_EQ(result.message->getFloat(), c.value) << c.name;
        EXPECT_EQ(result.message->point.x, c.step.x) << c.name;
        EXPECT_EQ(result.message->point.y, c.step.y) << c.name;
        EXPECT_EQ(result.message->rect.right, c.dx) << c.name;
        EXPECT_EQ(result.message->rect.bottom, c.dy) << c.name;
    }
}

// The ratio is taken against the previous step, not the begin: 120 / 100 = 1.2, then 120 / 120 =
// 1, then 60 / 120 = 0.5. A new begin answers 1 although 90 / 60 would be 1.5, but its movement is
// still counted from the last position of the finished zoom.
TEST(GestureTranslation, zoom_beginsAt1_thenTheRatioOfTheDistances)
{
    constexpr auto kZoom = EWindowGesture::kZoom;
    expectKitMessages({
        {"begin", gestureStep(kZoom, true, false, 10, 10, 100), PegMsg::kZoomBegin, 1.0f, 10, 10},
        {"spread", gestureStep(kZoom, false, false, 12, 10, 120), PegMsg::kZoomChange, 1.2f, 2, 0},
        {"unchanged", gestureStep(kZoom, false, false, 12, 7, 120), PegMsg::kZoomChange, 1.0f, 0, -3},
        {"pinch", gestureStep(kZoom, false, false, 12, 7, 60), PegMsg::kZoomChange, 0.5f, 0, 0},
        {"end", gestureStep(kZoom, false, true, 12, 7, 60), PegMsg::kZoomEnd, 1.0f, 0, 0},
        {"next begin ignores the ratio", gestureStep(kZoom, true, false, 12, 7, 90), PegMsg::kZoomBegin, 1.0f, 0, 0},
    });
}

// A change of 182 is 182 * 720 / 65535, or about 2 degrees, and is subtracted from a full turn:
// about 358 one way and 362 the other. The first change after the begin reports 0 even though its
// argument has moved by 232.
TEST(GestureTranslation, rotate_gives0AtTheBeginAndTheStepAfter_thenDegreesFromTheArgumentsChange)
{
    constexpr auto kRotate = EWindowGesture::kRotate;
    // 0xFFFF covers 720 degrees; an unchanged angle gives a full turn.
    expectKitMessages({
        {"begin", gestureStep(kRotate, true, false, 5, 5, 32768), PegMsg::kRotateBegin, 0.0f, 5, 5},
        {"first change", gestureStep(kRotate, false, false, 5, 5, 33000), PegMsg::kRotateChange, 0.0f, 0, 0},
        {"two degrees", gestureStep(kRotate, false, false, 5, 5, 33182), PegMsg::kRotateChange,
         static_cast<float>(360.0 - 182.0 * 720.0 / 65535.0), 0, 0},
        {"back two degrees", gestureStep(kRotate, false, false, 5, 5, 33000), PegMsg::kRotateChange,
         static_cast<float>(360.0 + 182.0 * 720.0 / 65535.0), 0, 0},
        {"unchanged", gestureStep(kRotate, false, false, 5, 5, 33000), PegMsg::kRotateChange, 360.0f, 0, 0},
        {"end", gestureStep(kRotate, false, true, 5, 5, 33000), PegMsg::kRotateEnd, 360.0f, 0, 0},
    });
}

// Unlike a zoom, the value is the distance itself and no ratio, and it is passed on in the begin
// and end steps too. The argument above 0 is what keeps these steps from turning into touch
// actions.
TEST(GestureTranslation, twoFingerPan_carriesTheFingersDistance)
{
    constexpr auto kPan = EWindowGesture::kPan;
    expectKitMessages({
        {"begin", gestureStep(kPan, true, false, 50, 60, 20), PegMsg::kPanBegin, 20.0f, 50, 60},
        {"move", gestureStep(kPan, false, false, 55, 62, 21), PegMsg::kPanChange, 21.0f, 5, 2},
        {"end", gestureStep(kPan, false, true, 55, 62, 21), PegMsg::kPanEnd, 21.0f, 0, 0},
    });
}

// The action codes are 1 for press, 2 for move and 0 for release. A lift away from the last known
// position sends a move first, so the release happens where the object was last told the finger
// is. A step without movement sends nothing, but its result still carries the position.
TEST(GestureTranslation, oneFingerPan_becomesTouchActions)
{
    constexpr auto kPan = EWindowGesture::kPan;
    struct SCase {
        const char* name;
        SWindowEvent step;
        std::vector<std::int32_t> actions;
    };
    const SCase cases[] = {
        {"begin presses", gestureStep(kPan, true, false, 10, 20, 0), {1}},
        {"standing still sends nothing", gestureStep(kPan, false, false, 10, 20, 0), {}},
        {"moving moves", gestureStep(kPan, false, false, 11, 20, 0), {2}},
        {"end in place releases", gestureStep(kPan, false, true, 11, 20, 0), {0}},
        {"press again", gestureStep(kPan, true, false, 30, 30, 0), {1}},
        {"end elsewhere moves and releases", gestureStep(kPan, false, true, 31, 30, 0), {2, 0}},
    };
    UUIWin32::CGestureTranslation translation;
    for (const SCase& c : cases) {
        const UUIWin32::SGestureResult result = translation.translate(c.step);
        EXPECT_FALSE(result.message.has_value()) << c.name;
        EXPECT_EQ(result.touchActions, c.actions) << c.name;
        EXPECT_EQ(result.x, c.step.x) << c.name;
        EXPECT_EQ(result.y, c.step.y) << c.name;
    }
}

// --- through the adapter -------------------------------------------------------

// Records the cursor the adapter asks for.
class CCursorWindow : public CHeadlessWindow {
public:
    // Keeps a reference, so the vector has to outlive the window. The fixture owns it as a member,
    // which lasts beyond TearDown.
    explicit CCursorWindow(std::vector<bool>& shown) : m_shown(shown) {}
    void setHandCursor(bool hand) override { m_shown.push_back(hand); }

private:
    std::vector<bool>& m_shown;
};

class WindowGestures : public WindowFixture {
protected:
    // The base fixture comes first, as the owner thread and the window are built on it. The probe
    // exists before the window starts, so it is there for the first event.
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_probeThread = makeOwnerThread("PROBE");
        m_probe = makeOn<CPointingProbe>(m_probeThread);
        startWindow(std::make_unique<CCursorWindow>(m_cursors));
    }
    void TearDown() override
    {
        // The probe is destroyed on the thread it was made on, while the base fixture has not yet
        // been torn down.
        destroyOn(m_probeThread, m_probe);
        WindowFixture::TearDown();
    }
    // Hands the event to the adapter through onWindow and then settles, so that a test can check
    // messages, pointings and cursors as soon as send returns.
    void send(const SWindowEvent& event)
    {
        onWindow([&](UUIWin32::CWinMsgAdapter& adapter) { adapter.handleWindowEvent(event); });
        settle();
    }

    OMThread* m_probeThread{nullptr};
    std::unique_ptr<CPointingProbe> m_probe;
    std::vector<bool> m_cursors;
};

TEST_F(WindowGestures, gesturesBeforeDeliveryStarts_produceNothing_afterItKitMessagesAndTouches)
{
    // Puts delivery back to its state before the start. The zoom and the pan sent now must vanish
    // and not be queued: the list read after the start holds only the three later steps.
    MSGI::resetMessageDelivery();
    send(gestureStep(EWindowGesture::kZoom, true, false, 30, 40, 100));
    send(gestureStep(EWindowGesture::kPan, true, false, 30, 40, 0));
    EXPECT_TRUE(m_probe->seen().empty());
    EXPECT_TRUE(kitInput().empty());

    MSGI::startMessageDelivery();
    send(gestureStep(EWindowGesture::kZoom, true, false, 30, 40, 100));
    send(gestureStep(EWindowGesture::kZoom, false, false, 32, 40, 150));
    send(gestureStep(EWindowGesture::kPan, true, false, 60, 70, 0));
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 3U);
    EXPECT_EQ(input[0].type, PegMsg::kZoomBegin);
    EXPECT_EQ(input[1].type, PegMsg::kZoomChange);
    EXPECT_EQ((std::pair{input[1].x, input[1].dx}), (std::pair{32, 2}));
    // The record keeps the message's raw data, so a message is built around it just to decode the
    // float: 150 / 100 = 1.5.
    PegMessage zoom;
    zoom.data = input[1].data;
    EXPECT_FLOAT_EQ(zoom.getFloat(), 1.5f);
    // The one-finger pan reaches the kit as a pointer press. It is also the only step the probe
    // sees, as the two zoom steps produce no touch action.
    EXPECT_EQ(input[2], (SKitRecord{PegMsg::kPointerDown, 1, 60, 70, 60, 70}));
    ASSERT_EQ(m_probe->seen().size(), 1U);
    EXPECT_EQ(m_probe->seen()[0], (SPointing{1, 1, 60, 70, 60, 70}));
}

TEST(HandCursor, theObjectUnderThePointerOrAParentWithTheHandBit_showsTheHand)
{
    auto root = std::make_unique<PegThing>(PegRect(0, 0, 99, 99));
    auto* button = new PegThing(PegRect(10, 10, 50, 50));
    button->setCursorWord(PegThing::kHandCursor);
    // The child has no cursor word set here, so at 25, 25 the hand can only come from its parent.
    button->add(new PegThing(PegRect(20, 20, 30, 30)));
    auto* panel = new PegThing(PegRect(60, 60, 90, 90));
    // Fills the low byte without the hand bit, to show that other cursor bits do not bring up the
    // hand. The link inside adds a low bit to the hand bit and still shows it, but does not pass
    // it up to the panel.
    panel->setCursorWord(0x00FF);
    auto* link = new PegThing(PegRect(70, 70, 80, 80));
    link->setCursorWord(PegThing::kHandCursor | 0x1);
    panel->add(link);
    root->add(button);
    root->add(panel);
    struct SCase {
        const char* name;
        PegPoint point;
        bool hand;
    };
    const SCase cases[] = {
        {"clickable object", {12, 12}, true},        {"child of a clickable object", {25, 25}, true},
        {"object without the bit", {62, 62}, false}, {"clickable child of a plain object", {75, 75}, true},
        {"the bare root", {5, 95}, false},           {"outside every object", {150, 20}, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(UUIWin32::CWinMsgAdapter::isHandCursorAt(root.get(), c.point), c.hand) << c.name;
    }
    // With no root there is nothing under the pointer, and the answer is the plain arrow.
    EXPECT_FALSE(UUIWin32::CWinMsgAdapter::isHandCursorAt(nullptr, PegPoint{1, 1}));
}

TEST_F(WindowGestures, pointerMoves_showTheHandOverClickableObjects_andTheArrowElsewhere)
{
    onWindow([](UUIWin32::CWinMsgAdapter&) {
        auto* button = new PegThing(PegRect(100, 100, 149, 129));
        button->setCursorWord(PegThing::kHandCursor);
        PegThing::presentation()->add(button);
    });
    // The first point lies inside the button and the second outside it. Each move is expected to
    // add exactly one request, with none recorded before them.
    send(pointer(EKind::kPointerMove, 120, 110));
    send(pointer(EKind::kPointerMove, 10, 10));
    EXPECT_EQ(m_cursors, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace uifwtest
