// Window input: the touch path through the pointing-state message, the merging of moves, wheel and keys.
#include "WindowFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageDelivery.h"
#include "kit/L32Screen.h"
#include "kit/PegPng.h"

#include "CLockedTraceRecorder.h"

#include "UUII/UUIEvents.h"
#include "UUIWin32/CKeyTranslation.h"
#include "TCSI/ModuleChannels.h"
#include "window/sdl/SdlInput.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

namespace uifwtest {
namespace {

using EKind = SWindowEvent::EKind;

// Drives window events and pointing messages through the window thread and checks what comes out
// at two ends: a probe that receives the pointing messages on a thread of its own, and the list of
// input messages that reached the kit. A test hands its work to a thread with onWindow() or
// postTo(), or sends from its own thread, then calls settle() before it reads a result. The last
// pointer position and the pressed flag are static state of the message class, so they outlive a
// single sender. Later fixtures flood the window, refuse outside presses by place and merge moves
// for a slow reader. The text and key translations are checked from tables without a window.
class WindowInput : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The probe gets its own thread so that it can be blocked or left running independently of
        // the window thread; the two merging tests differ in just this.
        m_probeThread = makeOwnerThread("PROBE");
        m_probe = makeOn<CPointingProbe>(m_probeThread);
        startWindow();
    }
    void TearDown() override
    {
        // The probe is destroyed on the thread that made it, before the base fixture takes its own
        // parts down.
        destroyOn(m_probeThread, m_probe);
        WindowFixture::TearDown();
    }

    OMThread* m_probeThread{nullptr};
    std::unique_ptr<CPointingProbe> m_probe;
};

TEST_F(WindowInput, pressBeforeDeliveryStarts_producesNothing_afterItOneMessageThenKitMessage10)
{
    // With delivery reset, the press must vanish rather than wait. The second press at the same
    // place proves it: a first one merely held back would turn up as an extra message after
    // delivery starts.
    MSGI::resetMessageDelivery();
    onWindow(
        [](UUIWin32::CWinMsgAdapter& adapter) { adapter.handleWindowEvent(pointer(EKind::kPointerDown, 30, 40)); });
    settle();
    EXPECT_TRUE(m_probe->seen().empty());
    EXPECT_TRUE(kitInput().empty());

    MSGI::startMessageDelivery();
    onWindow(
        [](UUIWin32::CWinMsgAdapter& adapter) { adapter.handleWindowEvent(pointer(EKind::kPointerDown, 30, 40)); });
    settle();
    ASSERT_EQ(m_probe->seen().size(), 1U);
    // The fields are action, button, x, y and the two deltas. A press carries its own position as
    // its deltas, so (30, 40) appears twice, here and in the kit record.
    EXPECT_EQ(m_probe->seen()[0], (SPointing{1, 1, 30, 40, 30, 40}));
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 1U);
    EXPECT_EQ(input[0], (SKitRecord{PegMsg::kPointerDown, 1, 30, 40, 30, 40}));
    EXPECT_TRUE(PDCI::CMsgPDCPointingStateChanged::isPointerPressed());
}

TEST_F(WindowInput, tenMovesWhileTheWindowThreadIsBlocked_arriveAsOneWithTheLastPositionAndSummedDeltas)
{
    onWindow(
        [](UUIWin32::CWinMsgAdapter& adapter) { adapter.handleWindowEvent(pointer(EKind::kPointerDown, 100, 50)); });
    settle();
    // Both receivers are busy: a receiver that read the first move would
    // close it, and the next moves would come as messages of their own.
    OMOSEventFlag& release = makeFlag();
    OMOSEventFlag& releaseProbe = makeFlag();
    postTo(m_thread, [&] { release.wait(-1); });
    postTo(m_probeThread, [&] { releaseProbe.wait(-1); });
    // Settling here lets both threads reach their waits before the first move is sent.
    settle();
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender sender;
    for (int i = 1; i <= 10; ++i) {
        // The last round sends (120, 40). Counted from the press at (100, 50), ten steps of (2,
        // -1) add up to the deltas (20, -10) expected below.
        sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, 100 + 2 * i, 50 - i);
    }
    release.signal();
    releaseProbe.signal();
    settle();
    // Two messages are the press and one move; ten separate moves would make eleven.
    ASSERT_EQ(m_probe->seen().size(), 2U);
    EXPECT_EQ(m_probe->seen()[1], (SPointing{2, 1, 120, 40, 20, -10}));
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 2U);
    EXPECT_EQ(input[1], (SKitRecord{PegMsg::kPointerMove, 1, 120, 40, 20, -10}));
    EXPECT_EQ(PDCI::CMsgPDCPointingStateChanged::lastPointerX(), 120);

    // The merged move was consumed: the next one is delivered on its own.
    sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, 121, 40);
    settle();
    const std::vector<SKitRecord> after = kitInput();
    ASSERT_EQ(after.size(), 3U);
    EXPECT_EQ(after[2], (SKitRecord{PegMsg::kPointerMove, 1, 121, 40, 1, 0}));
}

// A receiver on another thread reads the first moves at once: they are not
// merged into any more, so the window gets them one by one and folds them
// into its pending kit move, which carries the whole distance.
TEST_F(WindowInput, movesReadByAFastReceiverMeanwhile_reachTheKitAsOneMoveWithTheSummedDeltas)
{
    onWindow(
        [](UUIWin32::CWinMsgAdapter& adapter) { adapter.handleWindowEvent(pointer(EKind::kPointerDown, 100, 50)); });
    settle();
    OMOSEventFlag& release = makeFlag();
    // The window thread alone is held; the probe stays free to read.
    postTo(m_thread, [&] { release.wait(-1); });
    settle();
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender sender;
    for (int i = 1; i <= 4; ++i) {
        sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, 100 + 2 * i, 50 - i);
        settle();  // the probe reads each move before the next is sent
    }
    release.signal();
    settle();
    // The probe saw the press and four separate moves, while the kit got the press and one move.
    // Four steps of (2, -1) from (100, 50) end at (108, 46) with the deltas (8, -4).
    EXPECT_EQ(m_probe->seen().size(), 5U);
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 2U);
    EXPECT_EQ(input[1], (SKitRecord{PegMsg::kPointerMove, 1, 108, 46, 8, -4}));
    EXPECT_TRUE(assertions().empty());
}

// Positions from outside (host taps, injected messages) may lie anywhere:
// the deltas saturate instead of overflowing.
TEST_F(WindowInput, movesBetweenTheExtremes_saturateTheirDeltas)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender sender;
    sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kPressed, 1, kMin, kMax);
    settle();
    // From the smallest to the largest value the true distance is 2^32 - 1, which does not fit
    // into 32 bits. The x delta therefore stops at kMax and the y delta, going the other way, at
    // kMin.
    sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kReleased, 1, kMax, kMin);
    settle();
    const std::vector<SPointing> seen = m_probe->seen();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0], (SPointing{1, 1, kMin, kMax, kMin, kMax}));
    EXPECT_EQ(seen[1], (SPointing{0, 1, kMax, kMin, kMax, kMin}));
}

TEST_F(WindowInput, movesWithoutAButton_carryDataWord0_andTheSamePositionIsNotSentAgain)
{
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        adapter.handleWindowEvent(pointer(EKind::kPointerMove, 5, 6));
        adapter.handleWindowEvent(pointer(EKind::kPointerMove, 5, 6));
    });
    settle();
    EXPECT_EQ(m_probe->seen().size(), 1U);
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 1U);
    EXPECT_EQ(input[0].type, PegMsg::kPointerMove);
    // The data word of a move tells whether a button is held; the moves after a press elsewhere in
    // these tests carry 1.
    EXPECT_EQ(input[0].data, 0);
}

TEST_F(WindowInput, wheel_postsAZoomChangeAtThePointer)
{
    for (const auto& [wheel, factor] : {std::pair{1, 1.2f}, std::pair{-1, 0.8f}}) {
        // The record otherwise grows from round to round, and the size check below expects the one
        // message of this wheel direction.
        m_kit.clear();
        // Before C++20 a structured binding cannot be captured by its plain name, so the capture
        // makes a copy under the same name.
        onWindow([wheel = wheel](UUIWin32::CWinMsgAdapter& adapter) {
            SWindowEvent event = pointer(EKind::kWheel, 12, 34);
            event.wheel = wheel;
            adapter.handleWindowEvent(event);
        });
        settle();
        const std::vector<SKitRecord> input = kitInput();
        ASSERT_EQ(input.size(), 1U);
        EXPECT_EQ(input[0].type, PegMsg::kZoomChange);
        EXPECT_EQ(input[0].x, 12);
        // The zoom factor travels as a float inside the integer data word; putting that word into
        // a fresh message lets getFloat() turn it back.
        PegMessage message;
        message.data = input[0].data;
        EXPECT_FLOAT_EQ(message.getFloat(), factor);
    }
}

TEST_F(WindowInput, ctrlC_writesTheShownScreenIntoTheDataDirectory_andPostsCopy)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("vxk_ctrlc_" + std::to_string(::getpid()));
    fs::create_directories(root / "AppData");
    // The factory gets a folder name beside AppData, not AppData itself; the picture is looked for
    // below in the sibling folder. The instance is global, so the test ends with destroyInstance()
    // before it removes the folder.
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((root / "SimulatorVelmoraQ71").string()));
    onWindow([](UUIWin32::CWinMsgAdapter&) {
        // Key messages go to the input focus.
        PegThing::presentation()->setInputFocus(PegThing::presentation()->getFirstChild());
        PegThing::screen()->invalidate(PegRect(0, 0, 9, 9));
        PegThing::screen()->beginDraw();
        PegBrush brush;
        brush.fillColor = 0x00FF00;
        brush.flags = PegBrush::kFill;
        brush.width = 0;
        PegThing::screen()->rectangle(PegRect(0, 0, 9, 9), brush);
        PegThing::screen()->endDraw();
    });
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        SWindowEvent event;
        event.kind = EKind::kCharacter;
        // Ctrl+C arrives as the control character 3 together with the control state, not as the
        // letter c.
        event.character = 3;
        event.keyStates.controlDown = true;
        adapter.handleWindowEvent(event);
    });
    settle();
    const std::optional<PegPicture> picture =
        pegReadPictureFile((root / "AppData" / UUIWin32::CWinMsgAdapter::kScreenCopyName).string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 480);
    EXPECT_EQ(picture->height, 272);
    std::vector<PegColor> shown;
    // The display buffer belongs to the window thread's drawing, so it is copied there and
    // compared here afterwards.
    onWindow([&](UUIWin32::CWinMsgAdapter&) {
        const L32Screen* screen = PegThing::screen();
        // The kit screen is one row higher than the client area, 273 rows for 272, so the
        // comparison stops at the client area's height, as the picture does.
        for (int y = 0; y < 272; ++y) {
            for (int x = 0; x < 480; ++x) {
                // Rows lie getStride() pixels apart, which need not equal the 480 pixels shown.
                shown.push_back(screen->getDisplayBuffer()[y * screen->getStride() + x]);
            }
        }
    });
    ASSERT_EQ(shown.size(), picture->pixels.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The mask leaves the top byte out of the comparison. ASSERT stops at the first differing
        // pixel; otherwise a wrong picture could report up to 130,560 of them.
        ASSERT_EQ(picture->pixels[i] & 0xFFFFFF, shown[i] & 0xFFFFFF) << i;
    }
    const std::vector<SKitRecord> input = kitInput();
    // The copy message comes alone: Ctrl+C does not also reach the kit as a key press.
    ASSERT_EQ(input.size(), 1U);
    EXPECT_EQ(input[0].type, PegMsg::kCopy);
    FSAI::IAbstractFactory::destroyInstance();
    fs::remove_all(root);
}

// Typed text: every character of an SDL text event reaches the kit as a key
// message with the low byte of its code point.
TEST_F(WindowInput, typedText_eachCharacterReachesTheKitWithItsLowByte)
{
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        PegThing::presentation()->setInputFocus(PegThing::presentation()->getFirstChild());
        // The text holds U+0061, U+00E9 and U+20AC in one, two and three bytes. Their low bytes
        // are 0x61, 0xE9 and 0xAC, so the last one loses its upper part.
        for (const SWindowEvent& event : translateSdlText("a\xC3\xA9\xE2\x82\xAC", SWindowKeyStates{})) {
            adapter.handleWindowEvent(event);
        }
    });
    settle();
    std::vector<std::int32_t> keys;
    for (const SKitRecord& record : kitInput()) {
        if (record.type == PegMsg::kKeyDown) {
            keys.push_back(record.data);
        }
    }
    EXPECT_EQ(keys, (std::vector<std::int32_t>{'a', 0xE9, 0xAC}));
}

TEST(SdlText, tableOfTexts)
{
    struct SCase {
        const char* name;
        // Some texts are split into two literals because a hex escape takes in every hex digit
        // that follows: written together, \x80 and a would be read as the single escape \x80a.
        const char* text;
        std::vector<std::uint8_t> characters;
    };
    // The low byte decides both the result and whether there is one. U+1F641 gives 0x41, but
    // U+1F603 and U+011B would give the control codes 0x03 and 0x1B, and U+0100 would give 0, so
    // these three yield nothing. A malformed sequence is skipped without taking the valid
    // character after it along; the overlong C0 AF, for one, must not come out as a slash.
    const SCase cases[] = {
        {"one letter", "a", {'a'}},
        {"several characters in one event", "abc", {'a', 'b', 'c'}},
        {"Latin-1 keeps its code", "\xC3\xA9\xC3\x9F", {0xE9, 0xDF}},
        {"three-byte character", "\xE2\x82\xAC", {0xAC}},
        {"four-byte character", "\xF0\x9F\x99\x81", {0x41}},
        {"beyond Latin-1 with a control low byte", "\xF0\x9F\x98\x83\xC4\x9B.", {'.'}},
        {"low byte 0 gives nothing", "\xC4\x80x", {'x'}},
        {"stray continuation byte",
         "\x80"
         "a",
         {'a'}},
        {"cut short at the end", "a\xC3", {'a'}},
        {"cut short by the next character", "\xE2\x82z", {'z'}},
        {"overlong form",
         "\xC0\xAF"
         "b",
         {'b'}},
        {"encoded surrogate",
         "\xED\xA0\x80"
         "c",
         {'c'}},
        {"beyond the last code point",
         "\xF4\x90\x80\x80"
         "d",
         {'d'}},
        {"no lead byte",
         "\xFF\xFE"
         "e",
         {'e'}},
        {"empty", "", {}},
    };
    SWindowKeyStates shift{};
    // Shift is set so that the loop can tell states that were passed on from default ones.
    shift.shiftDown = true;
    for (const SCase& c : cases) {
        std::vector<std::uint8_t> characters;
        for (const SWindowEvent& event : translateSdlText(c.text, shift)) {
            EXPECT_EQ(event.kind, EKind::kCharacter) << c.name;
            EXPECT_TRUE(event.keyStates.shiftDown) << c.name;
            characters.push_back(event.character);
        }
        // Comparing whole lists also catches missing and surplus events, which the checks inside
        // the loop cannot see when nothing is returned.
        EXPECT_EQ(characters, c.characters) << c.name;
    }
}

// Window input pumped at once while the kit takes nothing: what fits into
// the window thread's queue and the kit message pool, less the reserve, is
// taken; the rest is dropped with one Warning; nothing asserts.
class WindowFlood : public WindowFixture {
protected:
    // Members are constructed after the base class, so the base constructor receives a recorder
    // that does not exist yet; it may keep the reference but must not call through it.
    WindowFlood() : WindowFixture(m_trace) {}
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_probeThread = makeOwnerThread("PROBE");
        m_probe = makeOn<CPointingProbe>(m_probeThread);
        startWindow();
        onWindow([](UUIWin32::CWinMsgAdapter&) {
            PegThing::presentation()->setInputFocus(PegThing::presentation()->getFirstChild());
        });
        // Lines traced while the window starts are thrown away, so the warnings counted later come
        // from the flood.
        m_trace.clearLines();
    }
    void TearDown() override
    {
        destroyOn(m_probeThread, m_probe);
        WindowFixture::TearDown();
    }
    std::size_t dropWarnings()
    {
        // The search goes by the text of the warning, so a change of its wording has to be made
        // here too.
        return m_trace.countLines(TCSI::Channel::UUIWin32, TCSI::kWarning, "input is dropped");
    }
    std::size_t countKit(std::uint16_t type)
    {
        const std::vector<SKitRecord> input = kitInput();
        return static_cast<std::size_t>(std::count_if(
            input.begin(), input.end(), [type](const SKitRecord& record) { return record.type == type; }));
    }
    // Pool and queue figures that show a flood that got through the door.
    void expectNothingOverflowed()
    {
        EXPECT_TRUE(assertions().empty());
        // The pools remember having run empty, so a shortage in the middle of the burst still
        // shows after the kit has given its messages back.
        EXPECT_FALSE(UUII::evUUIPegMessage::getClassPool().wasEmptyReported());
        EXPECT_FALSE(PDCI::CMsgPDCPointingStateChanged::getClassPool().wasEmptyReported());
        // Input stops at the reserve; the window's own events (a time-out, the
        // kit ticker's wake-up when a press sets a kit timer) may take a few of it.
        EXPECT_GE(m_thread->getQueueLowWater(), UUIWin32::CWinMsgAdapter::kInputReserve - 4);
    }

    paramstest::CLockedTraceRecorder m_trace;
    OMThread* m_probeThread{nullptr};
    std::unique_ptr<CPointingProbe> m_probe;
};

TEST_F(WindowFlood, thousandKeyPressesAtOnce_takeTheRoomAndDropTheRestWithOneWarning_andTheWindowGoesOn)
{
    // The whole burst runs in one call on the window thread. That thread cannot serve its queue in
    // between, so the messages pile up.
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        SWindowEvent key;
        key.kind = EKind::kCharacter;
        key.character = 'k';
        for (int i = 0; i < 1000; ++i) {
            adapter.handleWindowEvent(key);
        }
    });
    settle();
    const std::size_t taken = countKit(PegMsg::kKeyDown);
    // The bounds are loose on purpose: above 300 shows that input is not refused too early, and
    // the upper one that a part was dropped. Queue and pool sizes may change between them.
    EXPECT_GT(taken, 300U);
    EXPECT_LT(taken, 1000U - UUIWin32::CWinMsgAdapter::kInputReserve);
    EXPECT_EQ(dropWarnings(), 1U);
    expectNothingOverflowed();

    // The kit took the burst: the next key is taken again.
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        SWindowEvent key;
        key.kind = EKind::kCharacter;
        key.character = 'z';
        adapter.handleWindowEvent(key);
    });
    settle();
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_FALSE(input.empty());
    // The record still holds the burst, so the new key is looked for at its end.
    EXPECT_EQ(input.back(), (SKitRecord{PegMsg::kKeyDown, 'z', 0, 0, 0, 0}));
}

TEST_F(WindowFlood, thousandClicksAndMovesAtOnce_pressesAndReleasesStayPaired_movesMergeIntoOne)
{
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        for (int i = 0; i < 1000; ++i) {
            adapter.handleWindowEvent(pointer(EKind::kPointerDown, 10, 10));
            adapter.handleWindowEvent(pointer(EKind::kPointerUp, 10, 10));
            // Each move goes to a place other than the one before, since a repeated position is
            // not sent. x runs from 11 to 210 and starts again: i = 199 gives 210, i = 200 gives
            // 11.
            adapter.handleWindowEvent(pointer(EKind::kPointerMove, 11 + i % 200, 20));
            SWindowEvent wheel = pointer(EKind::kWheel, 5, 5);
            wheel.wheel = 1;
            adapter.handleWindowEvent(wheel);
        }
    });
    settle();
    const std::size_t presses = countKit(PegMsg::kPointerDown);
    EXPECT_GT(presses, 0U);
    // Dropping must work on pairs: a press that was taken needs its release even when room is
    // short, and a dropped press must not leave a lone release behind.
    EXPECT_EQ(countKit(PegMsg::kPointerUp), presses);
    // Moves stay apart only where a click lies between them, so n clicks leave at most n + 1
    // groups; three clicks, for example, allow four moves.
    EXPECT_LE(countKit(PegMsg::kPointerMove), presses + 1) << "moves between two clicks merge into one";
    EXPECT_GT(countKit(PegMsg::kZoomChange), 0U);
    EXPECT_EQ(dropWarnings(), 1U);
    // A release lost in the flood would leave this shared flag set and make later moves look like
    // drags.
    EXPECT_FALSE(PDCI::CMsgPDCPointingStateChanged::isPointerPressed());
    expectNothingOverflowed();
}

// A window manager that keeps one corner for the window's own pointer.
class CCornerKeepingManager : public UUII::IUUIWindowManager {
public:
    const char* caption() override { return nullptr; }
    void screenSize(int& width, int& height) override
    {
        width = 480;
        height = 272;
    }
    PegThing* rootWidget() override { return PegThing::presentation(); }
    PegThing* popupParent() override { return nullptr; }
    void windowCreated() override {}
    // Returning false refuses the touch; it is asked about touches from outside, not about the
    // window's own pointer.
    bool takesOutsideTouchAt(const PegPoint& point) override { return !kCorner.contains(point); }

    // The right and bottom edges belong to the rectangle: on a screen 480 wide, column 479 is the
    // last one, and a tap at (479, 0) is refused.
    static constexpr PegRect kCorner{400, 0, 479, 50};
};

// Presses from outside the window (a host's tap, an injected message, a
// script's click) reach the window except where its manager keeps the
// window's own pointer; there they are refused with their releases.
class OutsideTouch : public WindowFixture {
protected:
    OutsideTouch() : WindowFixture(m_trace) {}
    void SetUp() override
    {
        WindowFixture::SetUp();
        startWindow();
        onWindow([this](UUIWin32::CWinMsgAdapter& adapter) { adapter.setWindowManager(&m_manager); });
        m_trace.clearLines();
    }
    void TearDown() override
    {
        // The adapter holds a plain pointer to a member of this fixture, so it is taken back while
        // the window still runs and before the member goes.
        onWindow([](UUIWin32::CWinMsgAdapter& adapter) { adapter.setWindowManager(nullptr); });
        WindowFixture::TearDown();
    }
    void tapFromOutside(std::int32_t x, std::int32_t y)
    {
        // Sending the message directly, instead of calling handleWindowEvent(), is what makes this
        // a touch from outside. Press and release go out together, before anything settles.
        m_outside.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kPressed, 1, x, y);
        m_outside.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kReleased, 1, x, y);
        settle();
    }
    std::vector<SKitRecord> presses()
    {
        std::vector<SKitRecord> found;
        for (const SKitRecord& record : kitInput()) {
            // Moves and other input are left out, so the counts in the tests speak of presses and
            // releases alone.
            if (record.type == PegMsg::kPointerDown || record.type == PegMsg::kPointerUp) {
                found.push_back(record);
            }
        }
        return found;
    }

    paramstest::CLockedTraceRecorder m_trace;
    CCornerKeepingManager m_manager;
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender m_outside;
};

TEST_F(OutsideTouch, aTapOutsideTheKeptPlaceReachesTheKit_oneInsideItIsRefusedWithItsRelease)
{
    tapFromOutside(100, 100);
    // The kit's release carries 0 as data, and deltas of 0 because the pointer did not move since
    // the press.
    EXPECT_EQ(presses(), (std::vector<SKitRecord>{{PegMsg::kPointerDown, 1, 100, 100, 100, 100},
                                                  {PegMsg::kPointerUp, 0, 100, 100, 0, 0}}));

    tapFromOutside(450, 10);
    tapFromOutside(479, 0);
    // The record keeps growing over the test: the two entries are those of the first tap.
    EXPECT_EQ(presses().size(), 2U) << "nothing pressed in the kept corner";
    // The press and its release share one error line; a second line for the release would make the
    // count 2.
    EXPECT_EQ(
        m_trace.countLines(TCSI::Channel::UUIWin32, TCSI::kError, "Touch from outside the window refused: (450, 10)"),
        1U);

    // The refused tap left nothing pressed: the next one is whole again.
    tapFromOutside(20, 30);
    const std::vector<SKitRecord> after = presses();
    ASSERT_EQ(after.size(), 4U);
    EXPECT_EQ(after[2].type, PegMsg::kPointerDown);
    EXPECT_EQ(after[3].type, PegMsg::kPointerUp);
    EXPECT_EQ(after[2].x, 20);
}

TEST_F(OutsideTouch, theWindowsOwnPointerPressesTheKeptPlace)
{
    onWindow([](UUIWin32::CWinMsgAdapter& adapter) {
        // This is the same point that is refused when the tap comes from outside, so the origin
        // alone makes the difference.
        adapter.handleWindowEvent(pointer(EKind::kPointerDown, 450, 10));
        adapter.handleWindowEvent(pointer(EKind::kPointerUp, 450, 10));
    });
    settle();
    const std::vector<SKitRecord> found = presses();
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].type, PegMsg::kPointerDown);
    EXPECT_EQ(found[1].type, PegMsg::kPointerUp);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UUIWin32, TCSI::kError, "refused"), 0U);
}

// One thread sends 100,000 moves while a receiver reads each message
// slowly: the moves it sees are whole (both fields of one move), in the
// order sent, the last one among them, and their deltas add up to the way
// the pointer went.
class SlowPointingReader : public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver {
public:
    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override
    {
        // x is read first and the other fields after the pauses. If the sender could still merge
        // into a message being read, y would belong to a later move than x.
        const std::int32_t x = message.getPositionX();
        for (int i = 0; i < 50; ++i) {
            std::this_thread::yield();
        }
        const SPointing move{message.getAction(),    message.getButton(), x,
                             message.getPositionY(), message.getDeltaX(), message.getDeltaY()};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(move);
    }
    std::vector<SPointing> seen()
    {
        // The reader thread appends while the test thread asks, so the copy is made under the lock
        // and the caller gets a list of its own.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::vector<SPointing> m_seen;
};

class PointingMerge : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The last position is static and may stem from an earlier test. The sums expected below
        // hold only if the first delta is counted from (0, 0).
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        m_readerThread = makeOwnerThread("READER");
        m_reader = makeOn<SlowPointingReader>(m_readerThread);
    }
    void TearDown() override
    {
        destroyOn(m_readerThread, m_reader);
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        MessageThreadsFixture::TearDown();
    }

    OMThread* m_readerThread{nullptr};
    std::unique_ptr<SlowPointingReader> m_reader;
};

TEST_F(PointingMerge, hundredThousandMovesToASlowReader_areSeenWholeInOrderUpToTheLast_withDeltasSummingToTheWay)
{
    constexpr std::int32_t kMoves = 100000;
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender sender;
    for (std::int32_t i = 1; i <= kMoves; ++i) {
        // y is tied to x by the factor -3, so the reader's side can recognise a message mixed from
        // two moves without knowing which moves were merged.
        sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, i, -3 * i);
    }
    settle();
    const std::vector<SPointing> seen = m_reader->seen();
    ASSERT_FALSE(seen.empty());
    // The sums are 64 bits wide, so wrong deltas show up as a wrong sum instead of overflowing.
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    std::int32_t lastX = 0;
    for (const SPointing& move : seen) {
        ASSERT_EQ(move.action, PDCI::CMsgPDCPointingStateChanged::kMoved);
        ASSERT_EQ(move.y, -3 * move.x) << "fields of two moves in one message at x " << move.x;
        // Strictly greater also rules out a move delivered twice. Starting from 0 suits the first
        // x, which is at least 1.
        ASSERT_GT(move.x, lastX) << "out of order";
        lastX = move.x;
        sumX += move.dx;
        sumY += move.dy;
    }
    EXPECT_EQ(seen.back().x, kMoves);
    // Each merge may swallow positions but not distance, so the x deltas still add up to 100,000
    // and the y deltas to -300,000.
    EXPECT_EQ(sumX, kMoves);
    EXPECT_EQ(sumY, -3 * std::int64_t{kMoves});
    EXPECT_LT(seen.size(), static_cast<std::size_t>(kMoves)) << "a slow reader gets merged moves";
    EXPECT_TRUE(assertions().empty());
}

struct SKeyCase {
    const char* name;
    bool down;
    EWindowKey key;
    std::uint8_t character;
    SWindowKeyStates states;
    // False means that translate() returns no message; type and code are then not compared.
    bool handled;
    std::uint16_t type;
    std::int32_t code;
    // Compared in every case, also for a key that is not handled.
    std::uint16_t modifiers;
};

TEST(KeyTranslation, tableOfKeys)
{
    const SWindowKeyStates none{};
    SWindowKeyStates control{};
    control.controlDown = true;
    SWindowKeyStates shift{};
    shift.shiftDown = true;
    SWindowKeyStates alt{};
    alt.altDown = true;
    SWindowKeyStates locks{};
    locks.capsLockOn = locks.numLockOn = locks.scrollLockOn = true;
    // The rows give shift as 0x03, control as 0x04, alt as 0x08 and the three locks together as
    // 0x70. Editing combinations change the message type but keep the key's code: insert stays 601
    // whether it pastes with shift or copies with control.
    const SKeyCase cases[] = {
        {"delete", true, EWindowKey::kDelete, 0, none, true, PegMsg::kKeyDown, 600, 0},
        {"right up", false, EWindowKey::kRight, 0, none, true, PegMsg::kKeyUp, 609, 0},
        {"F12", true, EWindowKey::kF12, 0, none, true, PegMsg::kKeyDown, 661, 0},
        {"locks", true, EWindowKey::kHome, 0, locks, true, PegMsg::kKeyDown, 602, 0x70},
        {"ctrl tab", true, EWindowKey::kTab, 0, control, true, PegMsg::kKeyDown, 9, 0x04},
        {"character", true, EWindowKey::kOther, 'a', shift, true, PegMsg::kKeyDown, 'a', 0x03},
        {"ctrl c copies", true, EWindowKey::kOther, 3, control, true, PegMsg::kCopy, 3, 0x04},
        {"ctrl v pastes", true, EWindowKey::kOther, 22, control, true, PegMsg::kPaste, 22, 0x04},
        {"ctrl x cuts", true, EWindowKey::kOther, 24, control, true, PegMsg::kCut, 24, 0x04},
        {"shift insert pastes", true, EWindowKey::kInsert, 0, shift, true, PegMsg::kPaste, 601, 0x03},
        {"ctrl insert copies", true, EWindowKey::kInsert, 0, control, true, PegMsg::kCopy, 601, 0x04},
        {"alt keeps system keys", true, EWindowKey::kF1, 0, alt, false, 0, 0, 0x08},
        {"plain key without character", true, EWindowKey::kOther, 0, none, false, 0, 0, 0},
    };
    for (const SKeyCase& c : cases) {
        // A fresh translation for each row, because it remembers a pressed key and the modifiers
        // from call to call.
        UUIWin32::CKeyTranslation keys;
        bool copy = false;
        const std::optional<PegMessage> message = keys.translate(c.down, c.key, c.character, c.states, copy);
        ASSERT_EQ(message.has_value(), c.handled) << c.name;
        // This comes before the early continue, since a refused key updates the modifiers as well.
        EXPECT_EQ(keys.getLastModifiers(), c.modifiers) << c.name;
        if (!message) {
            continue;
        }
        EXPECT_EQ(message->type, c.type) << c.name;
        EXPECT_EQ(message->data, c.code) << c.name;
        EXPECT_EQ(message->rect.left, c.modifiers) << c.name;
        // The flag is narrower than the message type: Ctrl+C sets it, while Ctrl+Insert also gives
        // kCopy, with code 601, and leaves it false.
        EXPECT_EQ(copy, c.type == PegMsg::kCopy && c.code == 3) << c.name;
    }
}

TEST(KeyTranslation, releaseWithoutCharacter_usesTheKeyRememberedAtThePress)
{
    UUIWin32::CKeyTranslation keys;
    bool copy = false;
    ASSERT_TRUE(keys.translate(true, EWindowKey::kOther, 'q', {}, copy).has_value());
    // The release has no character of its own. It takes the q stored by the press and uses it up,
    // so the second release below finds nothing.
    const std::optional<PegMessage> release = keys.translate(false, EWindowKey::kOther, 0, {}, copy);
    ASSERT_TRUE(release.has_value());
    EXPECT_EQ(release->type, PegMsg::kKeyUp);
    EXPECT_EQ(release->data, 'q');
    EXPECT_FALSE(keys.translate(false, EWindowKey::kOther, 0, {}, copy).has_value()) << "remembered once";
}

}  // namespace
}  // namespace uifwtest
