// Window input: the touch path through the pointing-state message, the merging of moves, wheel and keys.
#include "WindowFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageDelivery.h"
#include "kit/L32Screen.h"
#include "kit/PegPng.h"

#include <filesystem>
#include <unistd.h>
#include "UUIWin32/CKeyTranslation.h"

namespace uifwtest {
namespace {

using EKind = SWindowEvent::EKind;

class WindowInput : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        m_probeThread = makeOwnerThread("PROBE");
        m_probe = makeOn<CPointingProbe>(m_probeThread);
        startWindow();
    }
    void TearDown() override
    {
        destroyOn(m_probeThread, m_probe);
        WindowFixture::TearDown();
    }

    OMThread* m_probeThread{nullptr};
    std::unique_ptr<CPointingProbe> m_probe;
};

TEST_F(WindowInput, pressBeforeDeliveryStarts_producesNothing_afterItOneMessageThenKitMessage10)
{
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
    OMOSEventFlag& release = makeFlag();
    postTo(m_thread, [&] { release.wait(-1); });
    settle();
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender sender;
    for (int i = 1; i <= 10; ++i) {
        sender.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, 100 + 2 * i, 50 - i);
    }
    release.signal();
    settle();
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
    EXPECT_EQ(input[0].data, 0);
}

TEST_F(WindowInput, wheel_postsAZoomChangeAtThePointer)
{
    for (const auto& [wheel, factor] : {std::pair{1, 1.2f}, std::pair{-1, 0.8f}}) {
        m_kit.clear();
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
        PegMessage message;
        message.data = input[0].data;
        EXPECT_FLOAT_EQ(message.getFloat(), factor);
    }
}

TEST_F(WindowInput, ctrlC_writesTheShownScreenIntoTheDataDirectory_andPostsCopy)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("vxk_ctrlc_" + std::to_string(::getpid()));
    fs::create_directories(root / "AppData");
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
    onWindow([&](UUIWin32::CWinMsgAdapter&) {
        const L32Screen* screen = PegThing::screen();
        for (int y = 0; y < 272; ++y) {
            for (int x = 0; x < 480; ++x) {
                shown.push_back(screen->getDisplayBuffer()[y * screen->getStride() + x]);
            }
        }
    });
    ASSERT_EQ(shown.size(), picture->pixels.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_EQ(picture->pixels[i] & 0xFFFFFF, shown[i] & 0xFFFFFF) << i;
    }
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 1U);
    EXPECT_EQ(input[0].type, PegMsg::kCopy);
    FSAI::IAbstractFactory::destroyInstance();
    fs::remove_all(root);
}

struct SKeyCase {
    const char* name;
    bool down;
    EWindowKey key;
    std::uint8_t character;
    SWindowKeyStates states;
    bool handled;
    std::uint16_t type;
    std::int32_t code;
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
        UUIWin32::CKeyTranslation keys;
        bool copy = false;
        const std::optional<PegMessage> message = keys.translate(c.down, c.key, c.character, c.states, copy);
        ASSERT_EQ(message.has_value(), c.handled) << c.name;
        EXPECT_EQ(keys.getLastModifiers(), c.modifiers) << c.name;
        if (!message) {
            continue;
        }
        EXPECT_EQ(message->type, c.type) << c.name;
        EXPECT_EQ(message->data, c.code) << c.name;
        EXPECT_EQ(message->rect.left, c.modifiers) << c.name;
        EXPECT_EQ(copy, c.type == PegMsg::kCopy && c.code == 3) << c.name;
    }
}

TEST(KeyTranslation, releaseWithoutCharacter_usesTheKeyRememberedAtThePress)
{
    UUIWin32::CKeyTranslation keys;
    bool copy = false;
    ASSERT_TRUE(keys.translate(true, EWindowKey::kOther, 'q', {}, copy).has_value());
    const std::optional<PegMessage> release = keys.translate(false, EWindowKey::kOther, 0, {}, copy);
    ASSERT_TRUE(release.has_value());
    EXPECT_EQ(release->type, PegMsg::kKeyUp);
    EXPECT_EQ(release->data, 'q');
    EXPECT_FALSE(keys.translate(false, EWindowKey::kOther, 0, {}, copy).has_value()) << "remembered once";
}

}  // namespace
}  // namespace uifwtest
