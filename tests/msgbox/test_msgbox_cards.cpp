// The message cards of the message-box window: their trees against the transcribed rows in cards.txt, the deck's
// card order and choice, the answers of their buttons and when they come, their looks under the finger and the
// pressed close button, and their screens over solid test pictures (references in ref/).
#include "MsgBoxFixture.h"

#include "CardPictures.h"

#include "UIM43/application/LookInspector.h"
#include "UIM43/msgbox/MsgBoxKeyboard.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include "support/LookLines.h"
#include "support/screen/WidgetAs.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;
using Lines = std::vector<std::string>;

// The transcribed rows: "frame", "card <type>" and "keyboard <type>" blocks.
std::map<std::string, Lines> transcribedBlocks()
{
    // A file that cannot be opened gives an empty map, which the check for 13 blocks in the card
    // test catches.
    std::ifstream in(VXK_MSGBOX_CARDS_FILE);
    std::map<std::string, Lines> blocks;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // rfind with start 0 matches only at the beginning of the line, so a row that merely
        // contains "card " further on does not open a new block.
        if (line == "frame" || line.rfind("card ", 0) == 0 || line.rfind("keyboard ", 0) == 0) {
            current = line;
            // Creates the entry even if no rows follow, so a heading with an empty block still
            // counts and at() finds it.
            blocks[current];
            continue;
        }
        blocks[current].push_back(line);
    }
    return blocks;
}

using testsupport::withoutVerdict;

class MsgBoxCards : public MsgBoxFixture {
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
    std::int32_t show(std::int32_t type, const char* text = "Hello", const PARI::CParameterRef& value = {})
    {
        return IUIWinMsgBox::show(type, text, value, &m_box, "");
    }
    // Null if no box is open, if the box has no root, or if the root's first child is not a deck.
    // Steps that rely on the deck assert it first.
    UIF::CUIFCardDeck* deck() const
    {
        return m_box != nullptr && m_box->root() != nullptr
                   ? dynamic_cast<UIF::CUIFCardDeck*>(m_box->root()->getFirstChild())
                   : nullptr;
    }
    // The shown card's children in adding order.
    std::vector<UIF::CUIFWidget*> shownWidgets() const
    {
        // The deck's first child is the card on show. Without a box, or for a type that has no
        // card, childWidgets() is given null.
        const UIF::CUIFCardDeck* const cards = deck();
        return testsupport::childWidgets(cards != nullptr ? cards->getFirstChild() : nullptr);
    }
    // Posts a single pointer message, unlike postTap(), so that a test can look at the box between
    // touch and release.
    void post(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = 1;
        m_queue.post(message);
    }
    // Closes the shown box from outside (as not confirmed).
    void closeBox() { m_box->onMsgUICMessageBoxClose(asClose(closeRequest(0))); }
    // Masks the pixel to its lower 24 bits, so it can be compared with colour() and with plain
    // values such as 0xFFFFFF.
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0xFFFFFF; }
    // The bounding box of the pixels of `rgb` in the rectangle.
    PegRect boundsOf(const SRgb& rgb, const PegRect& in) const
    {
        // Starts inside out, so the first match sets all four sides. If nothing matches, right
        // stays -1, which the tests use as the sign that a colour is absent. The sides are
        // inclusive: a single match at (5, 7) gives 5, 7, 5, 7.
        PegRect found{32767, 32767, -1, -1};
        for (int y = in.top; y <= in.bottom; ++y) {
            for (int x = in.left; x <= in.right; ++x) {
                if (pixel(x, y) == colour(rgb)) {
                    found.left = std::min<std::int16_t>(found.left, static_cast<std::int16_t>(x));
                    found.top = std::min<std::int16_t>(found.top, static_cast<std::int16_t>(y));
                    found.right = std::max<std::int16_t>(found.right, static_cast<std::int16_t>(x));
                    found.bottom = std::max<std::int16_t>(found.bottom, static_cast<std::int16_t>(y));
                }
            }
        }
        return found;
    }

    CCardPictures m_pictures;
    IUIWinMsgBox* m_box{nullptr};
};

TEST_F(MsgBoxCards, eachBuiltCard_listsExactlyItsTranscribedRows_andTheFrameItsOwn)
{
    const std::map<std::string, Lines> blocks = transcribedBlocks();
    // Checked before the loop, because at() throws for a block that is not in the file.
    ASSERT_EQ(blocks.size(), 13u);
    const Lines& frame = blocks.at("frame");
    for (const std::int32_t type : {0, 2, 7, 9, 1, 6, 10, 11, 12}) {
        SCOPED_TRACE("box type " + std::to_string(type));
        then([&, type] {
            const Lines tree = withoutVerdict(UIM43::describeTree(m_box->root()));
            ASSERT_GE(tree.size(), frame.size());
            // The tree of the whole window has to begin with the frame's rows. The cards follow
            // after them and are compared one at a time below.
            EXPECT_EQ(Lines(tree.begin(), tree.begin() + static_cast<std::ptrdiff_t>(frame.size())), frame);
            UIF::CUIFCardDeck* const cards = deck();
            ASSERT_NE(cards, nullptr);
            UIF::CUIFWidget* card = nullptr;
            for (std::size_t index = 0; index < cards->cardCount(); ++index) {
                // The card is looked up by its user value, which is the box type. Its index would
                // not do: type 2 stands at index 2, but type 1 at index 5.
                if (cards->card(index)->widget()->userValue() == static_cast<float>(type)) {
                    card = cards->card(index)->widget();
                }
            }
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(withoutVerdict(UIM43::describeTree(card)), blocks.at("card " + std::to_string(type)));
            // Ends the box from the step itself, which also works for types without buttons. That
            // is why each show() here answers kNotConfirmed.
            closeBox();
        });
        EXPECT_EQ(show(type), IUIWinMsgBox::kNotConfirmed);
        EXPECT_TRUE(m_queue.steps.empty());
        pump();
    }
}

// The deck keeps all twelve cards whatever the box type, but only the chosen one is in its widget
// tree. card(index) therefore reaches every card, and getFirstChild() only the visible one.
TEST_F(MsgBoxCards, theDeckHoldsTheTwelveCardsInOrder_andShowsOnlyTheCardOfTheBoxType)
{
    const std::vector<float> order{0, 5, 2, 7, 9, 1, 6, 10, 11, 12, 13, 16};
    for (const float type : order) {
        SCOPED_TRACE("box type " + std::to_string(type));
        then([&, type] {
            UIF::CUIFCardDeck* const cards = deck();
            ASSERT_NE(cards, nullptr);
            std::vector<float> values;
            for (std::size_t index = 0; index < cards->cardCount(); ++index) {
                values.push_back(cards->card(index)->widget()->userValue());
            }
            EXPECT_EQ(values, order);
            PegThing* const shown = cards->getFirstChild();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(UIF::CUIFWidget::asWidget(shown)->userValue(), type);
            // No sibling means that no second card is drawn or touched along with the chosen one.
            EXPECT_EQ(shown->getNext(), nullptr);
            closeBox();
        });
        show(static_cast<std::int32_t>(type));
        pump();
    }
}

TEST_F(MsgBoxCards, boxType4_showsTheWallpaperAlone_aCloseWithBoxId5LeavesIt_BoxId0EndsItWith1)
{
    then([this] {
        const UIF::CUIFCardDeck* const cards = deck();
        ASSERT_NE(cards, nullptr);
        // No card carries the user value 4, so the deck is there but shows nothing and the
        // wallpaper remains visible.
        EXPECT_EQ(cards->getFirstChild(), nullptr);
        idle();
        EXPECT_EQ(boundsOf(kWallpaper, PegRect{0, 0, 479, 271}).left, 0);
        EXPECT_EQ(pixel(240, 136), colour(kWallpaper));
        EXPECT_EQ(pixel(479, 271), colour(kWallpaper));
        // The id 5 does not end this box. The next step proves it again from outside: it can run
        // only if show() is still waiting.
        m_box->onMsgUICMessageBoxClose(asClose(closeRequest(5)));
        EXPECT_TRUE(m_box->isShown());
    });
    then([this] {
        EXPECT_TRUE(m_box->isShown());
        closeBox();
    });
    EXPECT_EQ(show(4), IUIWinMsgBox::kNotConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
}

TEST_F(MsgBoxCards, type9_staysOpenOnBoxId1_andEndsWith1OnBoxId0)
{
    // An id of 1 is not taken as an answer here. The box stays, and the second step has to end it
    // with id 0.
    then([this] { m_box->onMsgUICMessageBoxClose(asClose(closeRequest(1))); });
    then([this] {
        EXPECT_TRUE(m_box->isShown());
        closeBox();
    });
    EXPECT_EQ(show(9), IUIWinMsgBox::kNotConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
}

// kTouch means that the pointer going down already ends the box, kRelease that it ends when the
// pointer comes up again.
enum class EMoment { kTouch, kRelease };

struct SAnswer {
    std::int32_t type;
    // Used only for the trace text; the touch goes by x and y.
    const char* button;
    int x;
    int y;
    std::int32_t result;
    EMoment moment;
};

// The moment is found by splitting a tap into two steps. For the cancel of type 7 the touch ends
// the box, the second step does not run and openAfterTouch stays false. For its confirm the box
// survives the touch, the second step sets the flag and posts the release that ends it.
TEST_F(MsgBoxCards, eachButton_answersItsResult_atItsMoment)
{
    const SAnswer cases[] = {
        {0, "confirm", 377, 244, 0, EMoment::kRelease},  {0, "close", 411, 22, 0, EMoment::kRelease},
        {2, "confirm", 377, 244, 0, EMoment::kRelease},  {2, "cancel", 298, 244, 1, EMoment::kRelease},
        {2, "close", 411, 22, 1, EMoment::kRelease},     {1, "cancel", 377, 244, 1, EMoment::kRelease},
        {1, "close", 411, 22, 1, EMoment::kRelease},     {7, "confirm", 377, 230, 0, EMoment::kRelease},
        {7, "cancel", 298, 230, 1, EMoment::kTouch},     {7, "close", 411, 34, 1, EMoment::kRelease},
        {12, "confirm", 377, 230, 0, EMoment::kRelease}, {12, "cancel", 298, 230, 1, EMoment::kTouch},
        {12, "close", 411, 34, 1, EMoment::kRelease},    {10, "top left", 0, 0, 0, EMoment::kTouch},
        {10, "middle", 240, 136, 0, EMoment::kTouch},    {10, "bottom right", 479, 271, 0, EMoment::kTouch},
    };
    for (const SAnswer& one : cases) {
        SCOPED_TRACE(std::to_string(one.type) + " " + one.button);
        bool openAfterTouch = false;
        then([&] { post(PegMsg::kPointerDown, one.x, one.y); });
        // Runs only when the touch left the box open.
        then([&] {
            openAfterTouch = m_box->isShown();
            post(PegMsg::kPointerUp, one.x, one.y);
        });
        EXPECT_EQ(show(one.type), one.result);
        EXPECT_EQ(openAfterTouch, one.moment == EMoment::kRelease);
        // A box that ended at the touch leaves its second step in the queue. That step refers to
        // this round's locals and would otherwise run in the next box.
        m_queue.steps.clear();
        pump();
        // The feedback belongs to the class and not to one button, so it outlives the box. After
        // an answer at the touch no release was posted, and the next round has to start without a
        // pressed button.
        UIF::CUIFClickable::resetPressedFeedback();
    }
}

TEST_F(MsgBoxCards, aTouchedConfirmShowsItsPressedPicture_andTheUntouchedCloseItsNormalOne)
{
    then([this] { post(PegMsg::kPointerDown, 377, 244); });
    then([this] {
        const std::vector<UIF::CUIFWidget*> widgets = shownWidgets();
        ASSERT_EQ(widgets.size(), 3u);
        // The confirm button is the second of the card's three widgets, and a touch puts it into
        // state 6.
        EXPECT_EQ(widgets[1]->stateNumber(), 6);
        idle();
        // The first and last pixel of the button's picture, 82 x 44 from (336, 222), both show the
        // pressed colour, so the picture fills the button.
        EXPECT_EQ(pixel(336, 222), colour(kConfirmPressed));
        EXPECT_EQ(pixel(417, 265), colour(kConfirmPressed));
        EXPECT_EQ(pixel(392, 3), colour(kCloseNormal));
        post(PegMsg::kPointerUp, 377, 244);
    });
    EXPECT_EQ(show(0), IUIWinMsgBox::kConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
}

TEST_F(MsgBoxCards, aCloseButtonPressedByItsModel_showsBackAtTheTopCentre_andTheAlertCentredBelowIt)
{
    auto* close = new UIF::CUIFActionButton(100, 100, 39, 39);
    UIM43::styleCloseButton(close);
    m_below->add(close);
    // Pressed through the model without a touch, which gives state 4 where a finger on the confirm
    // button gives state 6.
    close->model()->setPressed(true);
    pump();
    // The bounds below follow from the 39-pixel button at (100, 100). For "BACK", (39 - 21) / 2 =
    // 9 gives columns 109 to 129. For the alert, (39 - 9) / 2 = 15 gives columns 115 to 123, and
    // (28 - 9) / 2, cut to 9, puts it 9 rows below row 111, at 120.
    EXPECT_EQ(close->stateNumber(), 4);
    // "BACK" (21 x 12) centred across, at the top; it cuts its rows off.
    EXPECT_EQ(boundsOf(kBack, PegRect{100, 100, 138, 138}), (PegRect{109, 100, 129, 111}));
    // The alert (9 x 9) centred in rows 111 to 138 that are left.
    EXPECT_EQ(boundsOf(kAlert, PegRect{100, 100, 138, 138}), (PegRect{115, 120, 123, 128}));
    m_below->remove(close);
    delete close;
}

TEST_F(MsgBoxCards, screens_information_page_picture_bare_whiteScreen)
{
    // Only the type 7 row passes the thumbnail; the other rows leave the parameter empty.
    const PARI::CParameterRef thumbnail(new PARI::CParameter(44, new PARI::CVariant("THUMB")));
    struct SScreen {
        std::int32_t type;
        const char* text;
        PARI::CParameterRef value;
        const char* reference;
    };
    const SScreen screens[] = {
        {0, "Hello", {}, "box0_hello.png"},
        {2, "htm://m2.htm", {}, "box2_page.png"},
        {7, "Design 12", thumbnail, "box7_thumbnail.png"},
        {9, "Hello", {}, "box9_black.png"},
        {10, "Hello", {}, "box10_white.png"},
    };
    for (const SScreen& one : screens) {
        SCOPED_TRACE(one.reference);
        then([&] {
            idle();
            EXPECT_TRUE(expectScreen(one.reference));
            // The picture is compared before the box is closed, since the screen below returns
            // afterwards.
            closeBox();
        });
        show(one.type, one.text, one.value);
        pump();
    }
}

TEST_F(MsgBoxCards, information_whiteTextCentredInTheMessagePanel)
{
    then([this] {
        idle();
        const PegRect text = boundsOf(SRgb{255, 255, 255}, PegRect{0, 0, 479, 271});
        // If no white pixel is found, right is -1 and left 32767, so this stops the step before
        // the comparisons below use them.
        ASSERT_GE(text.right, text.left);
        EXPECT_GE(text.left, 74);
        EXPECT_LE(text.right, 74 + 332 - 1);
        EXPECT_GE(text.top, 46);
        EXPECT_LE(text.bottom, 46 + 167 - 1);
        // The panel is 332 x 167 at (74, 46), so its centre is at 239.5 across and 129 down. One
        // pixel of tolerance covers the rounding of the text's own size.
        EXPECT_NEAR((text.left + text.right) / 2.0, 74 + 331 / 2.0, 1.0);
        EXPECT_NEAR((text.top + text.bottom) / 2.0, 46 + 166 / 2.0, 1.0);
        closeBox();
    });
    show(0, "Hello");
}

TEST_F(MsgBoxCards, question_pageInsetBy3PixelsOnWhite_notDrawnAsText_aBareNameGetsHtm)
{
    then([this] {
        idle();
        const std::vector<UIF::CUIFWidget*> widgets = shownWidgets();
        // The first widget holds the text or the page. A loaded page is a child panel of it, which
        // is why a plain text is recognised further down by a missing child.
        ASSERT_EQ(widgets.size(), 4u);
        auto* page = dynamic_cast<UIF::CUIFHTMLPanel*>(widgets[0]->getFirstChild());
        ASSERT_NE(page, nullptr);
        const PegRect at = page->getRect();
        // Worked out, the page covers 71 to 407 across and 25 to 212 down, inside a panel that
        // covers 68 to 410 and 22 to 215.
        EXPECT_EQ(at, (PegRect{68 + 3, 22 + 3, 68 + 343 - 1 - 3, 22 + 194 - 1 - 3}));
        // The panel's own fill around the page.
        EXPECT_EQ(pixel(68, 22), 0xFFFFFFu);
        // Column 70 is the last one before the page begins at 71, and (410, 215) is the panel's
        // last pixel.
        EXPECT_EQ(pixel(70, 120), 0xFFFFFFu);
        EXPECT_EQ(pixel(410, 215), 0xFFFFFFu);
        EXPECT_EQ(m_box->textModel()->text(), "");
        closeBox();
    });
    show(2, "htm://m2.htm");
    pump();
    // A name without a dot is asked for with ".htm"; text with "htm://"
    // further on stays text.
    then([this] {
        idle();
        closeBox();
    });
    show(1, "htm://m2");
    pump();
    then([this] {
        const std::vector<UIF::CUIFWidget*> shown = shownWidgets();
        EXPECT_FALSE(shown.empty());
        // The check for an empty list avoids reading shown[0] when no card is there.
        EXPECT_EQ(shown.empty() ? nullptr : shown[0]->getFirstChild(), nullptr);
        closeBox();
    });
    show(2, "see htm://m2.htm");
    EXPECT_EQ(m_pictures.asked, (std::vector<std::string>{"m2.htm", "m2.htm"}));
}

TEST_F(MsgBoxCards, aPageThatCannotBeRead_leavesTheBoxOpenWithItsButtonsWorking)
{
    then([this] {
        idle();
        EXPECT_TRUE(m_box->isShown());
        // The cancel button of type 2, which has to answer as usual although its page got no
        // content.
        postTap(298, 244);
    });
    EXPECT_EQ(show(2, "htm://nosuch.htm"), IUIWinMsgBox::kNotConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
    // The name already has its dot, so nothing is added to it, and the failed request is not
    // repeated.
    EXPECT_EQ(m_pictures.asked, (std::vector<std::string>{"nosuch.htm"}));
}

// The parameter's picture takes the place of the text, so "Design 12" must not appear. Types 7 and
// 12 share the layout and differ here in the icon.
TEST_F(MsgBoxCards, pictureQuestions_thumbnailCentredWithoutText_iconBesideIt)
{
    const PARI::CParameterRef thumbnail(new PARI::CParameter(44, new PARI::CVariant("THUMB")));
    struct SIcon {
        std::int32_t type;
        SRgb icon;
    };
    for (const SIcon& one : {SIcon{7, kIconFirst}, SIcon{12, kIconSecond}}) {
        SCOPED_TRACE(one.type);
        then([&] {
            // Across, 68 + (166 - 60) / 2 = 121, and down, 33 + (171 - 50) / 2, cut to 60, gives
            // 93. With 60 x 50 pixels the last ones are 180 and 142.
            idle();
            // 60 x 50 centred in (68, 33, 166, 171).
            EXPECT_EQ(boundsOf(kThumbnail, PegRect{0, 0, 479, 271}), (PegRect{121, 93, 180, 142}));
            // A right side of -1 means that no white pixel, and so no text, lies in the
            // thumbnail's area.
            EXPECT_EQ(boundsOf(SRgb{255, 255, 255}, PegRect{68, 33, 233, 203}).right, -1);
            // The icon reaches from (246, 33) to (391, 203), and column 245 just left of it must
            // not have its colour.
            EXPECT_EQ(pixel(246, 33), colour(one.icon));
            EXPECT_EQ(pixel(391, 203), colour(one.icon));
            EXPECT_NE(pixel(245, 33), colour(one.icon));
            // The close button lies over the icon's corner.
            EXPECT_EQ(pixel(400, 40), colour(kCloseNormal));
            closeBox();
        });
        show(one.type, "Design 12", thumbnail);
        pump();
    }
}

TEST_F(MsgBoxCards, bareAndWhiteScreen_blackTextOnTheWallpaper_orOnWhite)
{
    then([this] {
        idle();
        const PegRect text = boundsOf(SRgb{0, 0, 0}, PegRect{0, 0, 479, 271});
        EXPECT_GE(text.left, 21);
        EXPECT_LE(text.right, 457);
        EXPECT_EQ(pixel(10, 10), colour(kWallpaper));
        EXPECT_EQ(pixel(30, 20), colour(kWallpaper));
        closeBox();
    });
    show(9);
    pump();
    then([this] {
        idle();
        EXPECT_EQ(pixel(0, 0), 0xFFFFFFu);
        EXPECT_EQ(pixel(479, 271), 0xFFFFFFu);
        // No wallpaper pixel is left anywhere, so the white of type 10 covers the whole screen and
        // not only the corners checked above.
        EXPECT_EQ(boundsOf(kWallpaper, PegRect{0, 0, 479, 271}).right, -1);
        closeBox();
    });
    show(10);
}

// Every picture the message box's looks name is a row of the shipped list.
TEST(MsgBoxPictures, everyPictureOfTheLooks_isARowOfTheShippedPictures)
{
    std::ifstream in(VXK_PICTURES_FILE);
    std::set<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string archive;
        int width = 0;
        int height = 0;
        // Blank lines, comments and lines without a name and two numbers in front are skipped. The
        // short circuit keeps line[0] from being read on a blank line.
        if (line.empty() || line[0] == '#' || !(words >> archive >> width >> height)) {
            continue;
        }
        std::string name;
        // The rest of the line is the picture's name, so a name may contain spaces; std::ws drops
        // the gap in front of it.
        std::getline(words >> std::ws, name);
        rows.insert(name);
    }
    std::set<std::string> named;
    // Collects what stands between double quotes: a line with "X" and "Y" adds X and Y. The search
    // goes on behind the closing quote, so the quotes of a line have to come in pairs.
    auto collect = [&](const Lines& lines) {
        for (const std::string& one : lines) {
            for (std::size_t at = one.find('"'); at != std::string::npos; at = one.find('"', at)) {
                const std::size_t end = one.find('"', at + 1);
                named.insert(one.substr(at + 1, end - at - 1));
                at = end + 1;
            }
        }
    };
    for (const UIM43::SLook& look : UIM43::msgBoxLooks()) {
        collect(UIM43::describeLook(look.name));
    }
    UIF::CUIFPanel key(0, 0, 50, 40);
    // The key's label "A" is quoted in the description as well, so collect() takes it for a
    // picture. It is removed again before the comparison.
    UIM43::styleKeyboardKey(&key, "A");
    collect(UIM43::describeAspects(&key));
    // The keyboard buttons of the one-picture family.
    for (const char* name : {"BUTTONPANELKEYBOARDCONFIRMATIONNORMAL", "BUTTONPANELKEYBOARDCONFIRMATIONPRESSED",
                             "BUTTONPANELKEYBOARDCANCELATIONNORMAL", "BUTTONPANELKEYBOARDCANCELATIONPRESSED",
                             "BUTTONPANELKEYBOARDBACKSPACENORMAL", "BUTTONPANELKEYBOARDBACKSPACEPRESSED"}) {
        named.insert(name);
    }
    // The mode keys of both keyboards.
    for (const auto modes : {UIM43::keyboard::latinModes(), UIM43::keyboard::cyrillicModes()}) {
        for (const UIM43::keyboard::SMode& mode : modes) {
            named.insert({mode.modeKey.normal, mode.modeKey.disabled, mode.modeKey.pressed});
        }
    }
    named.erase("A");
    // Guards against an empty collection, with which the loop below would pass without checking
    // anything.
    ASSERT_GT(named.size(), 20u);
    for (const std::string& name : named) {
        EXPECT_EQ(rows.count(name), 1u) << name;
    }
}

}  // namespace
}  // namespace msgboxtest
