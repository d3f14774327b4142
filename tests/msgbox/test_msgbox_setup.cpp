// The initial setup card of the message box: the language grid over a languages model of the test's own (its
// pictures, the check mark on the current language), what a touch on a language or the close key does and in which
// order, the step breadcrumb sliding in, and the grid dragged within its frame.
#include "MsgBoxFixture.h"

#include "CardPictures.h"

#include "support/CStateRecorder.h"

#include "PARI/CMsgPARSaveParameterSettings.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;

// These values are written out again in the solid pictures of `CSetupPictures`; change both
// together, or the pixel checks fail.
constexpr SRgb kLanguageNormal{0, 90, 160};
constexpr SRgb kLanguagePressed{250, 220, 0};
constexpr SRgb kCheckMark{0, 200, 0};
constexpr SRgb kSetupPlate{70, 70, 70};

// One language of the test: its two pictures by name.
class CTestLanguage : public UIF::CUIFDefaultPresentationModel {
public:
    UIF::IUIFBitmapProvider* bitmapProvider() override
    {
        return UIF::getBitmapProvider(isSelected() ? "LANGUAGEPRESSED" : "LANGUAGENORMAL");
    }
};

// `count` languages; index 1 is the current one. A new value notes the
// change and the box's result at that moment.
class CTestLanguages : public UIF::CUIFDefaultValueModel {
public:
    // `box` refers to the fixture's pointer and is no copy of it, so `setValue` reads whatever box
    // the pointer holds at that moment.
    CTestLanguages(CStateRecorder& recorder, IUIWinMsgBox*& box, std::size_t count)
        : m_recorder(recorder), m_box(box), m_languages(count)
    {
        // The base is called by name: the override would note this starting value as a language
        // change.
        CUIFDefaultValueModel::setValue(1.0f);
        for (auto& language : m_languages) {
            language = new CTestLanguage();
            language->retain();
        }
    }
    ~CTestLanguages() override
    {
        for (auto* language : m_languages) {
            language->release();
        }
    }
    float maximum() override { return static_cast<float>(m_languages.size()) - 1.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override
    {
        // With two languages `maximum()` is 1, so index 2 gets no model and its button stays
        // empty. The range is tested before the cast, since a negative float has no valid
        // conversion to `std::size_t`.
        return index >= 0.0f && index <= maximum() ? m_languages[static_cast<std::size_t>(index)] : nullptr;
    }
    void setValue(float value) override
    {
        // Index 1 is already current, so choosing it again leaves no note. The result is read
        // before the base stores the value: 0 in the note means the box was confirmed first, -1
        // that there was no box.
        if (value != CUIFDefaultValueModel::value()) {
            m_recorder.note("language " + std::to_string(static_cast<int>(value)) + " with result " +
                            std::to_string(m_box != nullptr ? m_box->result() : -1));
        }
        CUIFDefaultValueModel::setValue(value);
    }

private:
    CStateRecorder& m_recorder;
    IUIWinMsgBox*& m_box;
    std::vector<CTestLanguage*> m_languages;
};

class CSetupPictures : public CCardPictures {
public:
    CSetupPictures(CStateRecorder& recorder, IUIWinMsgBox*& box) : m_recorder(recorder), m_box(box)
    {
        streams["PANELMAINMENUSETUPNORMAL"] = uifwtest::solidPeg(480, 272, 70, 70, 70);
        streams["LANGUAGENORMAL"] = uifwtest::solidPeg(110, 46, 0, 90, 160);
        streams["LANGUAGEPRESSED"] = uifwtest::solidPeg(110, 46, 250, 220, 0);
        streams["ICONBANDEROLERIGHTCONFIRM"] = uifwtest::solidPeg(20, 30, 0, 200, 0);
    }
    UIF::CUIFValueModel* createLanguagesModel() override { return new CTestLanguages(m_recorder, m_box, languages); }
    std::size_t languages{2};

private:
    CStateRecorder& m_recorder;
    IUIWinMsgBox*& m_box;
};

class CSaveNotes : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    explicit CSaveNotes(CStateRecorder& recorder) : m_recorder(recorder) {}
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        m_recorder.note("save");
    }

private:
    CStateRecorder& m_recorder;
};

class MsgBoxSetup : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_recorder.ignoreDrops();
        m_recorder.ignoreTimeouts();
        m_pictures.install();
        PARI::CMsgPARSaveParameterSettings::registerCreator();
        m_saves = makeOn<CSaveNotes>(makeOwnerThread("Saver"), m_recorder);
    }
    void TearDown() override
    {
        // The receiver goes first, while the fixture is still up; the pictures stay installed
        // until the fixture has finished tearing down.
        m_saves.reset();
        MsgBoxFixture::TearDown();
        m_pictures.uninstall();
    }
    // Steps queued with `then` or `thenTap` run inside this call, so they must be queued first,
    // one of them ending the box. `m_box` is passed by address so that they can reach it.
    std::int32_t show() { return IUIWinMsgBox::show(11, "Initial User Setup", {}, &m_box, ""); }
    // The test's notes (the machines' lines left out).
    std::vector<std::string> notes()
    {
        settle();
        std::vector<std::string> mine;
        for (const std::string& line : m_recorder.take()) {
            if (line == "save" || line.rfind("language ", 0) == 0) {
                mine.push_back(line);
            }
        }
        return mine;
    }
    UIF::CUIFWidget* languageStep() const
    {
        // The path goes by position: deck, card, step deck, shown step. Nothing on the way is
        // tested for null, so call this only from a step while the box is up.
        PegThing* const card = m_box->root()->getFirstChild()->getFirstChild();
        return UIF::CUIFWidget::asWidget(card->getFirstChild()->getFirstChild());
    }
    std::vector<UIF::CUIFWidget*> stepChildren() const
    {
        // Callers rely on the positions: 2 is the breadcrumb's slot and 3 the frame around the
        // grid.
        std::vector<UIF::CUIFWidget*> widgets;
        for (PegThing* child = languageStep()->getFirstChild(); child != nullptr; child = child->getNext()) {
            widgets.push_back(UIF::CUIFWidget::asWidget(child));
        }
        return widgets;
    }
    // Language button `i` (the list is the scroll panel's child in the frame).
    UIF::CUIFWidget* button(int index) const
    {
        PegThing* list = stepChildren()[3]->getFirstChild()->getFirstChild();
        PegThing* child = list->getFirstChild();
        // `index` must be below the number of buttons, since the walk follows `getNext()` without
        // looking for the end.
        for (int one = 0; one < index; ++one) {
            child = child->getNext();
        }
        return UIF::CUIFWidget::asWidget(child);
    }
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0xFFFFFF; }
    void closeBox() { m_box->onMsgUICMessageBoxClose(asClose(closeRequest(0))); }
    // Four buttons to a row, 105 apart across and 46 down. Index 5 is column 1 of row 1: x = 17 +
    // 11 + 105 = 133, y = 50 + 7 + 46 = 103.
    static int buttonX(int index) { return 17 + 11 + 105 * (index % 4); }
    static int buttonY(int index) { return 50 + 7 + 46 * (index / 4); }

    CStateRecorder m_recorder;
    IUIWinMsgBox* m_box{nullptr};
    CSetupPictures m_pictures{m_recorder, m_box};
    std::unique_ptr<CSaveNotes> m_saves;
};

TEST_F(MsgBoxSetup, theGrid_showsTheCurrentLanguagePressedWithTheCheckMark_theOtherNormal_theRestNothing)
{
    then([this] {
        idle();
        // Two probes per button: (5, 40) lies clear of the check mark and shows the language
        // picture, (88, 3) lies where the mark is drawn. Button 2 has no language, so the setup
        // plate shows through.
        EXPECT_EQ(pixel(buttonX(1) + 5, buttonY(1) + 40), colour(kLanguagePressed));
        EXPECT_EQ(pixel(buttonX(1) + 88, buttonY(1) + 3), colour(kCheckMark));
        EXPECT_EQ(pixel(buttonX(0) + 5, buttonY(0) + 40), colour(kLanguageNormal));
        EXPECT_EQ(pixel(buttonX(0) + 88, buttonY(0) + 3), colour(kLanguageNormal));
        EXPECT_EQ(pixel(buttonX(2) + 5, buttonY(2) + 40), colour(kSetupPlate));
        EXPECT_EQ(button(2)->model(), nullptr);
        EXPECT_TRUE(expectScreen("box11_languages.png"));
        closeBox();
    });
    show();
}

struct STouch {
    const char* what;
    int x;
    int y;
    bool thenClose;
    std::int32_t result;
    std::vector<std::string> notes;
};

TEST_F(MsgBoxSetup, aLanguageConfirmsBeforeItIsChosen_theCloseKeyChoosesNothing_eachSavesOnceAfterwards)
{
    const STouch cases[] = {
        {"the other language", buttonX(0) + 30, buttonY(0) + 20, false, 0, {"language 0 with result 0", "save"}},
        {"the current language", buttonX(1) + 30, buttonY(1) + 20, false, 0, {"save"}},
        {"the close key", 437 + 19, 3 + 19, false, 1, {"save"}},
        // Without a language the button has no model: it does nothing.
        {"a button without a language", buttonX(5) + 30, buttonY(5) + 20, true, 1, {"save"}},
    };
    for (const STouch& one : cases) {
        SCOPED_TRACE(one.what);
        // Called for its side effect: it empties the recorder, so that notes of the previous case
        // don't count here.
        notes();
        thenTap(one.x, one.y);
        if (one.thenClose) {
            thenTap(437 + 19, 3 + 19);
        }
        EXPECT_EQ(show(), one.result);
        // The queued taps were used up; one left over would land in the next case's box.
        EXPECT_TRUE(m_queue.steps.empty());
        pump();
        EXPECT_EQ(notes(), one.notes);
    }
}

TEST_F(MsgBoxSetup, theStepBreadcrumb_slidesInFromTheLeft_halvingItsOffsetEachTick)
{
    std::vector<int> offsets;
    auto offset = [this] {
        UIF::CUIFWidget* const slot = stepChildren()[2];
        return slot->getFirstChild()->getRect().left - slot->getRect().left;
    };
    then([&] { offsets.push_back(offset()); });
    // Nine readings: one before any tick and one after each of the eight. From -1 the halving
    // reaches 0 in whole pixels, and the second 0 shows that the crumb stays there.
    for (int tick = 0; tick < 8; ++tick) {
        then([&] { m_queue.timerTick(); });
        then([&] { offsets.push_back(offset()); });
    }
    then([this] { closeBox(); });
    show();
    EXPECT_EQ(offsets, (std::vector<int>{-64, -32, -16, -8, -4, -2, -1, 0, 0}));
}

TEST_F(MsgBoxSetup, draggingTheGridUp_bringsTheFifthRowIntoTheFrame)
{
    // Set before `show()`, as the model takes its size when it is created. Four to a row puts
    // index 16 alone in the fifth row, at y = 57 + 4 * 46 = 241, too low for a 46 high picture on
    // the 272 high plate.
    m_pictures.languages = 17;
    then([this] {
        const PegRect frame = stepChildren()[3]->getRect();
        // Without this the checks after the drag could pass on a grid that never moved.
        EXPECT_GT(button(16)->getRect().bottom, frame.bottom);
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{200, 200};
        down.data = 1;
        m_queue.post(down);
        // A move carries its delta, as the window adapter posts it.
        PegMessage move(PegMsg::kPointerMove);
        move.point = PegPoint{200, 150};
        move.rect.bottom = -50;
        move.data = 1;
        m_queue.post(move);
    });
    then([this] { m_queue.timerTick(); });
    then([this] {
        PegMessage up(PegMsg::kPointerUp);
        up.point = PegPoint{200, 150};
        m_queue.post(up);
        // Long enough for the glide and the spring back to the end.
        for (int tick = 0; tick < 60; ++tick) {
            m_queue.timerTick();
        }
    });
    then([this] {
        const PegRect frame = stepChildren()[3]->getRect();
        // Both edges count: the row must have come up far enough, yet not have been pushed out
        // past the top.
        EXPECT_LE(button(16)->getRect().bottom, frame.bottom);
        EXPECT_GE(button(16)->getRect().top, frame.top);
        // A touch that chose a language would have confirmed and ended the box, so this shows that
        // the drag didn't count as one.
        EXPECT_TRUE(m_box->isShown());
        closeBox();
    });
    EXPECT_EQ(show(), IUIWinMsgBox::kNotConfirmed);
}

}  // namespace
}  // namespace msgboxtest
