// The numeric entry card of the message box: what key sequences store into the caller's parameter, the shown value
// that the first digit replaces, backspace held on the kit clock, and the card on screen (references in ref/).
#include "MsgBoxFixture.h"

#include "CardPictures.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <string>
#include <utility>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;

// Screen centres of the pad's widgets (the pad lies at (154, 48)).
using SPoint = std::pair<int, int>;
// Turns a place inside the pad into a screen point. For the confirm key, 154 + 114 + 28 = 296 and
// 48 + 169 + 20 = 237.
constexpr SPoint padCentre(int x, int y, int width, int height)
{
    return {154 + x + width / 2, 48 + y + height / 2};
}
constexpr SPoint kField = padCentre(1, 1, 113, 40);
constexpr SPoint kBackspace = padCentre(114, -5, 56, 51);
constexpr SPoint kConfirm = padCentre(114, 169, 56, 40);
constexpr SPoint kCancel = padCentre(2, 169, 56, 40);
// The close button is not part of the pad, so it is given in screen coordinates, at (333, 22).
constexpr SPoint kClose{314 + 19, 3 + 19};
// Digit `d` of the grid.
constexpr SPoint digit(int d)
{
    // 0 does not fit the grid formula; it lies in the bottom row between cancel and confirm.
    if (d == 0) {
        return padCentre(58, 169, 56, 40);
    }
    // Takes 1 to 9, with 7, 8, 9 in the top row. For 5, the column is 4 % 3 = 1 and the row 2 - 4
    // / 3 = 1, so the key starts at (58, 85) in the pad.
    const int column = (d - 1) % 3;
    const int row = 2 - (d - 1) / 3;
    return padCentre(2 + 56 * column, 43 + 42 * row, 56, 40);
}

class MsgBoxDigitPad : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_pictures.install();
    }
    void TearDown() override
    {
        MsgBoxFixture::TearDown();
        m_pictures.uninstall();
    }
    std::int32_t show(const PARI::CParameterRef& value, const char* text = "#")
    {
        return IUIWinMsgBox::show(6, text, value, &m_box, "");
    }
    std::string text() const { return m_box->textModel()->text(); }
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0xFFFFFF; }
    // Posts the down or the up alone, which lets a test hold a key while the clock ticks.
    void press(const SPoint& at, std::uint16_t type)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(at.first), static_cast<std::int16_t>(at.second)};
        message.data = 1;
        m_queue.post(message);
    }

    CCardPictures m_pictures;
    IUIWinMsgBox* m_box{nullptr};
};

struct SSequence {
    const char* what;
    std::vector<SPoint> taps;  // the last one ends the box
    // Read just before the last tap, because the box and its text are gone once that tap has ended
    // it.
    const char* shownBeforeTheEnd;
    std::int32_t result;
    std::int32_t stored;
};

// The first digit replaces the shown 12, so 3 and 4 give 34. After a backspace the value counts as
// being edited: 12 becomes 1, and 5 is appended to give 15. A tap on the field empties it, and
// confirming the empty field stores 0.
TEST_F(MsgBoxDigitPad, keySequencesOverTheValue12_storeWhatTheFieldShows_cancelAndCloseNothing)
{
    const SSequence cases[] = {
        {"3, 4, confirm", {digit(3), digit(4), kConfirm}, "34", 0, 34},
        {"backspace, 5, confirm", {kBackspace, digit(5), kConfirm}, "15", 0, 15},
        {"field, 7, confirm", {kField, digit(7), kConfirm}, "7", 0, 7},
        {"field, confirm", {kField, kConfirm}, "", 0, 0},
        {"9, 0, cancel", {digit(9), digit(0), kCancel}, "90", 1, 12},
        {"8, close", {digit(8), kClose}, "8", 1, 12},
    };
    for (const SSequence& one : cases) {
        SCOPED_TRACE(one.what);
        // A new parameter for each row, since a confirmed row overwrites the 12.
        const PARI::CParameterRef value(new PARI::CParameter(74, new PARI::CVariant(std::int32_t{12})));
        then([this] { EXPECT_EQ(text(), "12"); });
        // Leaves out the last tap, which the step below posts after reading the text.
        for (std::size_t at = 0; at + 1 < one.taps.size(); ++at) {
            thenTap(one.taps[at].first, one.taps[at].second);
        }
        then([&] {
            EXPECT_EQ(text(), one.shownBeforeTheEnd);
            postTap(one.taps.back().first, one.taps.back().second);
        });
        EXPECT_EQ(show(value), one.result);
        EXPECT_TRUE(m_queue.steps.empty());
        EXPECT_EQ(value->getValue()->getLong(), one.stored);
        pump();
    }
}

TEST_F(MsgBoxDigitPad, aFloatShowsFiveDecimals_andTheFirstDigitReplacesIt)
{
    const PARI::CParameterRef value(new PARI::CParameter(104, new PARI::CVariant(2.5f)));
    then([this] {
        EXPECT_EQ(text(), "2.50000");
        postTap(digit(3).first, digit(3).second);
    });
    then([this] {
        EXPECT_EQ(text(), "3");
        postTap(kConfirm.first, kConfirm.second);
    });
    EXPECT_EQ(show(value), IUIWinMsgBox::kConfirmed);
    // The digits are stored as the parameter's own type, here a float.
    EXPECT_EQ(value->getValue()->getFloat(), 3.0f);
}

TEST_F(MsgBoxDigitPad, backspaceHeldOn123456_removesOneAtOnce_theNextAfter9Ticks_thenOneEvery7)
{
    const PARI::CParameterRef value(new PARI::CParameter(74, new PARI::CVariant(std::int32_t{123456})));
    struct SAfter {
        int ticks;
        const char* text;
    };
    then([this] { press(kBackspace, PegMsg::kPointerDown); });
    // Ticks are counted from the step before: 8 change nothing and the 9th removes the 4th
    // remaining digit's neighbour, "5". After that 6 change nothing, the 7th removes "4", and 7
    // more remove "3".
    const SAfter steps[] = {{0, "12345"}, {8, "12345"}, {1, "1234"}, {6, "1234"}, {1, "123"}, {7, "12"}};
    for (const SAfter& one : steps) {
        // The ticks and the reading are separate steps, so show() gets a turn between them.
        then([this, one] {
            for (int tick = 0; tick < one.ticks; ++tick) {
                m_queue.timerTick();
            }
        });
        then([this, one] { EXPECT_EQ(text(), one.text) << "after " << one.ticks; });
    }
    // The key is released before the cancel tap, and the cancel leaves the stored 123456 as it
    // was.
    then([this] {
        press(kBackspace, PegMsg::kPointerUp);
        postTap(kCancel.first, kCancel.second);
    });
    EXPECT_EQ(show(value), IUIWinMsgBox::kNotConfirmed);
    EXPECT_EQ(value->getValue()->getLong(), 123456);
}

TEST_F(MsgBoxDigitPad, screen_thePadAt154_48_theValueInItsField_backspaceReaching5PixelsAbove_noRequestText)
{
    const PARI::CParameterRef value(new PARI::CParameter(74, new PARI::CVariant(std::int32_t{12})));
    then([this] {
        idle();
        // The field's corners; the backspace key from y 43 (the kit draws
        // it inside the pad, from 48), the "9" over its bottom rows.
        EXPECT_EQ(pixel(155, 49), colour(kNumberField));
        EXPECT_EQ(pixel(267, 88), colour(kNumberField));
        // The path goes from the root to the deck, to the card on show and to the pad as the
        // card's first child.
        UIF::CUIFWidget* const pad = UIF::CUIFWidget::asWidget(
            UIF::CUIFWidget::asWidget(m_box->root()->getFirstChild())->getFirstChild()->getFirstChild());
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->getRect(), (PegRect{154, 48, 154 + 172 - 1, 48 + 212 - 1}));
        // The backspace key is the pad's first child. It starts at 48 - 5 = 43, above the pad's
        // own top at 48.
        EXPECT_EQ(pad->getFirstChild()->getRect(), (PegRect{268, 43, 323, 93}));
        EXPECT_EQ(pixel(268, 48), colour(kDeleteNormal));
        EXPECT_EQ(pixel(268, 47), colour(kDigitPadPlate));
        // The digit grid starts at 48 + 43 = 91, so from that row on the "9" covers the backspace
        // key, which reaches down to 93.
        EXPECT_EQ(pixel(268, 90), colour(kDeleteNormal));
        EXPECT_EQ(pixel(268, 91), colour(kDigitNormal));
        EXPECT_EQ(pixel(156, 217), colour(kCancelNormal));
        EXPECT_EQ(pixel(268, 217), colour(kConfirmNormal));
        EXPECT_EQ(pixel(314, 3), colour(kCloseNormal));
        EXPECT_TRUE(expectScreen("box6_pad.png"));
        postTap(kCancel.first, kCancel.second);
    });
    EXPECT_EQ(show(value, "PIN"), IUIWinMsgBox::kNotConfirmed);
}

}  // namespace
}  // namespace msgboxtest
