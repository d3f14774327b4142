// The boxes behind `IUIWinMsgBox::show`: each type's card and the results of its buttons, text entry into the caller's parameter, allowed keys, close requests, box over box, and the screen below coming back.
#include "CardPictures.h"
#include "MsgBoxFixture.h"

#include "../uifw/CTestBitmapFactory.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "UICI/CMsgUICMessageBoxClose.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstring>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;

// Each test queues its steps before it calls show(), because show() returns only when the box has
// ended and the steps run while it is waiting. An empty m_queue.steps afterwards proves that the
// box stayed open until the last queued step had run.
class MsgBoxBoxes : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_pictures.install();
    }
    void TearDown() override
    {
        // The base fixture comes down while the test pictures are still installed.
        MsgBoxFixture::TearDown();
        m_pictures.uninstall();
    }
    // Hands over the address of m_box, so that a queued step can reach the open box while this
    // call is still waiting.
    std::int32_t show(std::int32_t type, const char* text = "Question", const PARI::CParameterRef& value = {},
                      const char* allowed = "")
    {
        return IUIWinMsgBox::show(type, text, value, &m_box, allowed);
    }
    IUIWinMsgBox* m_box{nullptr};
    CCardPictures m_pictures;
};

TEST_F(MsgBoxBoxes, hello_showsItsText_confirmAnswers0_andTheScreenBelowComesBack)
{
    ASSERT_TRUE(expectScreen("below.png"));
    then([this] {
        idle();
        EXPECT_TRUE(expectScreen("box_type2_hello.png"));
        ASSERT_NE(m_box, nullptr);
        EXPECT_TRUE(m_box->isShown());
        EXPECT_FALSE(m_below->isShown());
        postTap(kConfirmX, kConfirmY);
    });
    EXPECT_EQ(show(2, "Hello"), IUIWinMsgBox::kConfirmed);
    // show() clears the caller's pointer once the box has ended, so m_box is of use only inside
    // the queued steps.
    EXPECT_EQ(m_box, nullptr);
    pump();
    EXPECT_TRUE(m_below->isShown());
    EXPECT_TRUE(expectScreen("below.png"));
    // With m_below as first child and no sibling after it, the box's window is out of the root
    // again.
    EXPECT_EQ(m_root->getFirstChild(), m_below);
    EXPECT_EQ(m_below->getNext(), nullptr);
}

struct SButton {
    std::int32_t type;
    int x;
    int y;
    std::int32_t result;
};

// Type 16 answers 1 at both points, even where type 2 has its confirm button with answer 0: the
// place of a button does not decide its result.
TEST_F(MsgBoxBoxes, eachTypesButtons_endTheBoxWithTheirResult)
{
    constexpr int kOkX = kConfirmX, kOkY = kConfirmY;
    // The card still standing in; the other cards have their own tables.
    const SButton cases[] = {
        {16, kOkX, kOkY, 1},
        {16, kCloseX, kCloseY, 1},
    };
    for (const SButton& one : cases) {
        SCOPED_TRACE(std::to_string(one.type) + " at " + std::to_string(one.x) + "," + std::to_string(one.y));
        thenTap(one.x, one.y);
        EXPECT_EQ(show(one.type), one.result);
        EXPECT_TRUE(m_queue.steps.empty());
        pump();
    }
}

// Both taps must leave the box open, or the third step would still be queued when show() returns
// and the last check would fail.
TEST_F(MsgBoxBoxes, type9_hasNoButtons_andEndsOnlyByACloseRequest)
{
    thenTap(kConfirmX, kConfirmY);
    thenTap(kCloseX, kCloseY);
    then([this] {
        ASSERT_NE(m_box, nullptr);
        EXPECT_TRUE(m_box->isShown());
        // A close request with box id 7 is ignored, while id 0 takes effect at once: isShown() is
        // false before this step returns.
        m_box->onMsgUICMessageBoxClose(asClose(closeRequest(7)));
        EXPECT_TRUE(m_box->isShown());
        m_box->onMsgUICMessageBoxClose(asClose(closeRequest(0)));
        EXPECT_FALSE(m_box->isShown());
        // A second close does nothing.
        m_box->close();
    });
    EXPECT_EQ(show(9), IUIWinMsgBox::kNotConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
}

// The entry starts from the parameter's value and each key appends to it: "old", "B" and "A" give
// "oldBA". Until the confirm the typed text is only in the box's text model.
TEST_F(MsgBoxBoxes, type5_confirmedWritesTheEntryIntoTEMP_beforeShowAnswers_cancelledLeavesIt)
{
    const PARI::CParameterRef value(new PARI::CParameter(259, new PARI::CVariant("old")));
    // "B" and "A" of the capitals' first page.
    thenTap(pageKeyX(1), pageKeyY(0));
    thenTap(pageKeyX(0), pageKeyY(0));
    then([&] {
        EXPECT_EQ(m_box->textModel()->text(), "oldBA");
        EXPECT_EQ(value->getValue()->getString(), "old");
        postTap(kKbConfirmX, kKbConfirmY);
    });
    EXPECT_EQ(show(5, nullptr, value), IUIWinMsgBox::kConfirmed);
    // Confirming adds a temp layer above the default one. A plain getValue() then reads the typed
    // text, while the default layer keeps "old".
    ASSERT_TRUE(value->hasLayer(PARI::kLayerTemp));
    EXPECT_EQ(value->getValue()->getString(), "oldBA");
    EXPECT_EQ(value->getValue(PARI::kLayerDefault, false)->getString(), "old");
    pump();

    // The second box takes one more key and is cancelled, so the parameter must still hold the
    // "oldBA" of the first round.
    thenTap(pageKeyX(2), pageKeyY(0));
    thenTap(kKbCancelX, kKbCancelY);
    EXPECT_EQ(show(5, nullptr, value), IUIWinMsgBox::kNotConfirmed);
    EXPECT_EQ(value->getValue()->getString(), "oldBA");
}

struct SAllowed {
    const char* allowed;
    const char* key;
    bool enabled;
};

// 1040 is the Cyrillic letter that looks like the Latin "A", yet the two are different characters.
// "&#65" lacks its semicolon and is not decoded: its characters count as they stand, which allows
// "&" but not "A", the character with code 65.
TEST_F(MsgBoxBoxes, allowedCharacters_enableOnlyTheKeysThatDecodeToThem)
{
    const SAllowed cases[] = {
        {"&#1040;&#1041;", "&#1040;", true},
        {"&#1040;&#1041;", "&#1041;", true},
        {"&#1040;&#1041;", "&#1042;", false},
        {"&#1040;&#1041;", "A", false},
        {"0123456789", "7", true},
        {"0123456789", "a", false},
        {"", "a", true},
        {"", "&#1040;", true},
        {"&#65", "&", true},
        {"&#65", "A", false},
    };
    for (const SAllowed& one : cases) {
        SCOPED_TRACE(std::string(one.allowed) + " / " + one.key);
        // The box is built directly and not shown, as createKeyModel() works without show().
        UIM43::CUIWinMsgBox box(13, "", {}, one.allowed);
        UIF::CUIFDefaultPresentationModel* model = box.createKeyModel(one.key);
        model->retain();
        EXPECT_EQ(model->isEnabled(), one.enabled);
        model->release();
    }
    // On the card the disabled keys do not type.
    thenTap(pageKeyX(0), pageKeyY(0));
    // Key 0 is "A" and key 1 is "B". With "B" allowed the first tap adds nothing, so the text is
    // "B" and not "AB".
    thenTap(pageKeyX(1), pageKeyY(0));
    then([this] {
        EXPECT_EQ(m_box->textModel()->text(), "B");
        postTap(kKbCancelX, kKbCancelY);
    });
    show(5, nullptr, {}, "B");
}

TEST_F(MsgBoxBoxes, withoutAFactory_showAnswers1AndAsserts_aConfirmationNeedsABox)
{
    IUIWinMsgBox::deleteFactory();
    // No step is queued here, because without a factory no box opens and show() returns by itself.
    EXPECT_EQ(show(0), IUIWinMsgBox::kNotConfirmed);
    EXPECT_EQ(assertionCount("IUIWinMsgBox", 1123), 1u);
    EXPECT_EQ(IUIWinMsgBox::createConfirmationAction(nullptr, 0), nullptr);
    EXPECT_EQ(assertionCount("IUIWinMsgBox", 105), 1u);
}

// The inner show() runs inside a step of the outer one, so both calls wait on the same queue and
// the inner one has to return before the outer can go on.
TEST_F(MsgBoxBoxes, boxOverBox_theInnerAnswersFirst_theOuterStaysOpenAndUsable)
{
    IUIWinMsgBox* outer = nullptr;
    // -1 is neither of the two answers, so a step that did not run cannot pass for one.
    std::int32_t inner = -1;
    then([&] {
        outer = m_box;
        // Queued before the inner show() blocks this step, so the tap is delivered while the inner
        // box is on top.
        thenTap(kConfirmX, kConfirmY);
        // A null box pointer is passed, which leaves m_box pointing at the outer box.
        inner = IUIWinMsgBox::show(0, "Inner", {}, nullptr, "");
        EXPECT_TRUE(outer->isShown());
        pump();
        idle();
        EXPECT_TRUE(expectScreen("box_type2_outer.png"));
        postTap(kCancelX, kCancelY);
    });
    EXPECT_EQ(show(2, "Outer"), IUIWinMsgBox::kNotConfirmed);
    EXPECT_EQ(inner, IUIWinMsgBox::kConfirmed);
    pump();
    EXPECT_TRUE(expectScreen("below.png"));
}

TEST_F(MsgBoxBoxes, helpPageText_goesThroughTheTextModel)
{
    UIM43::CUIWinMsgBox help(2, "htm://m33.htm", {}, "");
    EXPECT_EQ(help.textPresentation(), help.textModel());
    EXPECT_EQ(help.textModel()->text(), "htm://m33.htm");
    UIM43::CUIWinMsgBox plain(2, "Hello", {}, "");
    EXPECT_NE(plain.textPresentation(), plain.textModel());
    EXPECT_STREQ(plain.textPresentation()->textProvider()->text(), "Hello");
    const PARI::CParameterRef thumbnail(new PARI::CParameter(44));
    UIM43::CUIWinMsgBox picture(0, "Hello", thumbnail, "");
    EXPECT_EQ(picture.textPresentation(), picture.textModel());
    // The card selector shows the card of the box's type.
    EXPECT_EQ(plain.cardSelector()->value(), 2.0f);
    EXPECT_EQ(plain.cardSelector()->maximum(), 16.0f);
    EXPECT_EQ(plain.result(), IUIWinMsgBox::kNotConfirmed);
    EXPECT_FALSE(plain.isShown());
}

}  // namespace
}  // namespace msgboxtest

namespace msgboxtest {
namespace {

// Help pages from memory.
class CHelpPages : public uifwtest::CTestBitmapFactory {
public:
    UIF::IUIFTextProvider* streamForName(const char* page) override
    {
        asked.emplace_back(page);
        return std::string(page) == "m33.htm" ? new UIF::CUIFSimpleTextProvider(m_page.c_str(), false) : nullptr;
    }
    std::vector<std::string> asked;

private:
    // Sixty paragraphs make the page taller than the test's 150-pixel panel, which gives the knobs
    // something to scroll.
    std::string m_page = [] {
        std::string text = "<html><body>";
        for (int line = 0; line < 60; ++line) {
            text += "<p>Line " + std::to_string(line) + "</p>";
        }
        return text + "</body></html>";
    }();
};

class MsgBoxHelpPage : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_previous = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pages);
    }
    void TearDown() override
    {
        MsgBoxFixture::TearDown();
        // Puts the earlier factory back before m_pages is destroyed, or the library would keep a
        // pointer to a dead object.
        UIF::setBitmapStreamFactory(m_previous);
    }
    static MSGI::CMsgRef knob(std::int32_t delta, std::int32_t ticksPerRotation)
    {
        auto* message = new MIEI::CMsgMIEEncoderValueChanged();
        message->setEncoderCode(1);
        message->setDelta(delta);
        message->setTicksPerRotation(ticksPerRotation);
        return MSGI::CMsgRef(message);
    }
    // The cast is unchecked, so pass only messages made by knob().
    static const MIEI::CMsgMIEEncoderValueChanged& asKnob(const MSGI::CMsgRef& message)
    {
        return static_cast<const MIEI::CMsgMIEEncoderValueChanged&>(*message);
    }

    CHelpPages m_pages;
    UIF::IUIFBitmapStreamFactory* m_previous{nullptr};
};

TEST_F(MsgBoxHelpPage, htmText_loadsThePageIntoAPlainPanelOnce_andTheKnobsScrollIt)
{
    auto* model = new UICUtil::CUIModelText(0);
    // The test's own reference keeps the model alive beyond the panel that is deleted below.
    model->UIF::CUIFSimpleTextPresentationModel::retain();
    model->setText("htm://m33.htm");
    auto* panel = new UIF::CUIFPanel(40, 40, 400, 150, model);
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = UIF::CUIFColor(200, 0, 0, 0);
    aspect->setFrameStyle(2);
    panel->addVisualAspect(aspect);
    m_below->add(panel);
    pump();
    EXPECT_EQ(m_pages.asked, (std::vector<std::string>{"m33.htm"}));
    // A user value of 1 marks the panel as loaded, and the emptied text leaves no page name to be
    // drawn.
    EXPECT_EQ(panel->userValue(), 1.0f);
    EXPECT_EQ(model->text(), "");
    EXPECT_TRUE(dynamic_cast<UIF::CUIFHTMLPanel*>(panel->getFirstChild()) != nullptr);
    EXPECT_EQ(panel->currentVisualAspect()->fillColor().value(), UIF::CUIFColor(255, 255, 255, 0).value());
    UIF::CUIFValueModel* scroll = model->knobValueModel();
    ASSERT_EQ(scroll, panel->scrollModel());
    EXPECT_EQ(MIEI::CMsgMIEEncoderValueChanged::getSubscriberCount(1), 1u);
    EXPECT_EQ(MIEI::CMsgMIEEncoderValueChanged::getSubscriberCount(2), 1u);
    // A limit above 100 keeps the first two moves, to 25 and 17, clear of the clamp.
    const float upper = scroll->maximum();
    ASSERT_GT(upper, 100.0f);

    // Delta x 200 / ticks per rotation, within 0 and the upper limit.
    model->onMsgMIEEncoderValueChanged(asKnob(knob(3, 24)));
    EXPECT_EQ(scroll->value(), 25.0f);
    // -1 x 200 / 24 is -8.33, cut to -8, so 25 becomes 17.
    model->onMsgMIEEncoderValueChanged(asKnob(knob(-1, 24)));
    EXPECT_EQ(scroll->value(), 17.0f);
    model->onMsgMIEEncoderValueChanged(asKnob(knob(-24, 24)));
    EXPECT_EQ(scroll->value(), 0.0f);
    // 10000 x 200 / 24 is about 83333, far beyond the limit. The value stops at the limit cut to a
    // whole number.
    model->onMsgMIEEncoderValueChanged(asKnob(knob(10000, 24)));
    EXPECT_EQ(scroll->value(), static_cast<float>(static_cast<int>(upper)));
    // A knob without ticks per rotation moves nothing.
    model->onMsgMIEEncoderValueChanged(asKnob(knob(5, 0)));
    // With 0 ticks the formula would divide by zero, so the value stays where the last move left
    // it.
    EXPECT_EQ(scroll->value(), static_cast<float>(static_cast<int>(upper)));

    // Once per panel: a second help text is not loaded into it.
    model->setText("htm://m33.htm");
    pump();
    EXPECT_EQ(m_pages.asked.size(), 1u);
    // Taken out of its parent before the delete, so that m_below does not hold a deleted child.
    m_below->remove(panel);
    delete panel;
    model->UIF::CUIFSimpleTextPresentationModel::release();
    EXPECT_EQ(MIEI::CMsgMIEEncoderValueChanged::getSubscriberCount(1), 0u);
}

}  // namespace
}  // namespace msgboxtest
