// The design edit view (view 6) and the blank card (view 13): the edit view's tree against its transcribed rows, what showing and hiding the view resets, pushes and pops, the zoom cycle of the canvas deck, the design size's unit, where the elements lie, and the design stack's sideways drag that deletes.
#include "EbyKnobNotes.h"
#include "EbyWinFixture.h"

#include "support/CStateRecorder.h"
#include "support/screen/ScreenCompare.h"

#include "UIM43/application/LookInspector.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyWinMain.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIMainApp.h"
#include "UICUtil/CUIVFMActionDelegator.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"

#include <fstream>
#include <string>
#include <vector>

namespace ebywintest::edittest {
namespace {

using ebywintest::CKnobsApp;
using ebywintest::CNoteKnobs;

using Lines = std::vector<std::string>;

// Notes each value a model takes.
class CValueNotes : public UIF::CUIFModelCB {
public:
    CValueNotes(CStateRecorder& notes, UIF::CUIFValueModel* model, std::string name)
        : m_notes(notes), m_model(model), m_name(std::move(name))
    {
        // From here the model holds a pointer to this object until the destructor takes it back,
        // so the model must still exist when the notes are destroyed.
        m_model->addObserver(this);
    }
    ~CValueNotes() override { m_model->removeObserver(this); }
    // A copy would never be registered with the model, yet its destructor would unregister it.
    CValueNotes(const CValueNotes&) = delete;
    CValueNotes& operator=(const CValueNotes&) = delete;
    // The cast drops any fraction, so a level of 2.0 is noted as "zoom level 2".
    void modelChanged() override { m_notes.note(m_name + " " + std::to_string(static_cast<int>(m_model->value()))); }

private:
    CStateRecorder& m_notes;
    UIF::CUIFValueModel* m_model;
    std::string m_name;
};

// The lines of `file` without its comments; a line "@<name> <indent>" stands
// for the lines of the file of that name beside it, each indented so.
Lines transcribed(const std::string& file, const std::string& indent = std::string())
{
    // A file that can't be opened reads as no lines at all, so the comparison with a real tree
    // then fails.
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        // Only a '#' in the first column marks a comment; an indented one is kept as a row.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '@') {
            // For "@part 4" the blank is at 5, which gives the name "part" and a depth of 4.
            // Without a blank, substr takes the rest of the line as the name and the depth is 0.
            const std::size_t blank = line.find(' ');
            const std::string name = line.substr(1, blank - 1);
            const std::size_t depth = blank == std::string::npos ? 0 : std::stoul(line.substr(blank + 1));
            // The name is looked up in the directory of the including file; for a path without a
            // slash, npos + 1 wraps to 0 and the name stands alone. Indents add up over nested
            // files: a file included at 4 that includes another at 2 gives rows indented by 6.
            const Lines included =
                transcribed(file.substr(0, file.rfind('/') + 1) + name, indent + std::string(depth, ' '));
            lines.insert(lines.end(), included.begin(), included.end());
            continue;
        }
        lines.push_back(indent + line);
    }
    return lines;
}

// View card 23 among the view deck's cards.
constexpr std::size_t kEditCard = 23;
// Card indices differ from view numbers: setView(6) shows card 23 and setView(13) shows card 24.
constexpr std::size_t kBlankCard = 24;

class EbyWinEdit : public EbyWinFixture {
protected:
    void tick(int count = 1)
    {
        // Pumps after every tick, so that what one tick sets off is handled before the next tick
        // comes.
        for (int i = 0; i < count; ++i) {
            runOn(m_ui, [&] { m_queue.timerTick(); });
            pump();
        }
    }
    // Takes a screen position. The press is posted and pumped before the release, so the two
    // arrive as separate events; data is 1 while the pointer is down and 0 when it goes up.
    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            runOn(m_ui, [&] { m_queue.post(message); });
            pump();
        }
    }
    void setView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    // The value is read on "UI" and carried out through the captured local, so the tests can
    // compare it outside the lambda.
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = model->value(); });
        return value;
    }
    // The canvas deck of the edit card (instance A) or of the i-dialog card
    // (B); on "UI".
    static UIF::CUIFCardDeck* canvasDeckOf(CUIWinEmbroidery* win, bool iDialog)
    {
        // The canvas deck has to stay the first child of either card. Another kind of widget in
        // that place gives null, and a card without children makes at() throw.
        return dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(win->editDeck()->card(iDialog ? 1 : 0)->widget()).at(0));
    }
    UIF::CUIFCardDeck* canvasDeck(bool iDialog)
    {
        UIF::CUIFCardDeck* deck = nullptr;
        runOn(m_ui, [&] { deck = canvasDeckOf(window(), iDialog); });
        return deck;
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // The result leaves the lambda as a value, so the caller's EXPECT_TRUE can print the
        // message of a failed comparison.
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }
};

TEST_F(EbyWinEdit, editView_matchesItsTranscribedRows_andView13IsTheBlankPanel)
{
    build();
    Lines listed;
    runOn(m_ui, [&] { listed = UIM43::describeTree(cardOf(window()->viewDeck(), kEditCard)); });
    // Compares the whole list, so a row that is missing, added or out of order fails just as a
    // changed one does.
    EXPECT_EQ(listed, transcribed(VXK_EBYWIN_EDIT_FILE));

    setView(13.0f);
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const blank = cardOf(window()->viewDeck(), kBlankCard);
        EXPECT_EQ(shown(window()->viewDeck()), blank);
        const Lines rows = UIM43::describeTree(blank);
        ASSERT_FALSE(rows.empty());
        EXPECT_NE(rows[0].find("(0,0,480,272) look ebyStyle018"), std::string::npos) << rows[0];
        EXPECT_EQ(blank->getFirstChild(), nullptr);
    });
}

TEST_F(EbyWinEdit, showingTheView_resetsTheZoomAndStopLayerMode_hidingPopsExactlyWhatItPushed)
{
    CStateRecorder notes;
    notes.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    // The recording knobs and the app over them are made before build(), so that they are in place
    // when the window is built.
    CNoteKnobs knobs(notes);
    auto app = std::make_unique<CKnobsApp>(knobs);
    build();
    CUIWinEmbroidery* const win = window();
    UICUtil::CUIVFMActionDelegator* keys = nullptr;
    onArea([&](UIM43::CUISubAppEmbroidery& /*area*/) { keys = win->getActionDelegator(); });
    ASSERT_NE(keys, nullptr);

    // Left zoomed before: state 2, level 2, stop-layer mode on.
    runOn(m_ui, [&] {
        // Starting values other than 0 are needed, since a reset from 0 to 0 could not be told
        // from no reset.
        win->zoomStateModel()->setValue(2.0f);
        win->zoomLevelModel()->setValue(2.0f);
        win->stopLayerModeModel()->setValue(1.0f);
    });
    // The observers are added after the starting values are set, which keeps those changes out of
    // the notes.
    std::vector<std::unique_ptr<CValueNotes>> watched;
    runOn(m_ui, [&] {
        watched.push_back(std::make_unique<CValueNotes>(notes, win->stopLayerModeModel(), "stop-layer mode"));
        watched.push_back(std::make_unique<CValueNotes>(notes, win->zoomLevelModel(), "zoom level"));
        watched.push_back(std::make_unique<CValueNotes>(notes, win->zoomFaderModel(), "fader"));
    });
    // Throws away what was noted while building, so that the next take() holds only what showing
    // the view causes. The expected lists check the order of the steps as well as their presence.
    notes.take();
    setView(6.0f);
    runOn(m_ui, [&] {
        notes.note("shown " + std::to_string(shown(win->viewDeck()) == cardOf(win->viewDeck(), kEditCard)));
        notes.note("reset key depth " + std::to_string(keys->stackDepth(17)));
    });
    // The fader model passes the value to the zoom state, which it reports.
    EXPECT_EQ(notes.take(), (Lines{"stop-layer mode 0", "push knob 1 100", "push knob 2 100", "zoom level 0", "fader 0",
                                   "shown 1", "reset key depth 1"}));
    // The zoom state has no observer here, so its reset from 2 to 0 is checked by its value.
    EXPECT_EQ(valueOf(win->zoomStateModel()), 0.0f);
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(canvasDeckOf(win, false)), 0); });

    // Leaving the view must pop each knob once, matching the one push, and bring the reset key's
    // depth from 1 back to 0.
    setView(0.0f);
    runOn(m_ui, [&] { notes.note("reset key depth " + std::to_string(keys->stackDepth(17))); });
    // The fader model tells of the repeated 0 too.
    EXPECT_EQ(notes.take(), (Lines{"pop knob 1", "pop knob 2", "fader 0", "reset key depth 0"}));
    runOn(m_ui, [&] {
        // The observers go before the window closes, because their destructors still call the
        // window's models.
        watched.clear();
        // The recording knobs go with this test: so does the tree.
        win->close();
    });
    pump();
}

TEST_F(EbyWinEdit, zoom_entersAtLevel1_stepsToLevel5AndNoFurther_andInstanceBHasNoTimeOrSize)
{
    build();
    setView(6.0f);
    CUIWinEmbroidery* const win = window();
    UIF::CUIFCardDeck* const canvasA = canvasDeck(false);
    ASSERT_NE(canvasA, nullptr);
    // The zoom key at (60, 222) of instance A: the side panel slides out,
    // then the zoomed canvas takes zoom level 1.
    tap(92, 244);
    // The 11 ticks cover the slide; the deck changes to the zoomed card only after it.
    tick(11);
    UIF::CUIFCardDeck* zoomOut = nullptr;
    UIF::CUIFValueButton* zoomIn = nullptr;
    runOn(m_ui, [&] {
        ASSERT_EQ(shownIndex(canvasA), 1);
        UIF::CUIFWidget* const zoomGroup = childWidgets(canvasA->card(1)->widget()).at(4);
        EXPECT_EQ(placeOf(zoomGroup), (SPlace{6, 222, 117, 44}));
        zoomIn = dynamic_cast<UIF::CUIFValueButton*>(childWidgets(zoomGroup).at(0));
        ASSERT_NE(zoomIn, nullptr);
        zoomOut = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(zoomGroup).at(1));
    });
    // A failed ASSERT in the lambda returns from the lambda alone. Since zoomOut is set last, a
    // non-null zoomOut also means that zoomIn was found, and the test can go on with both.
    ASSERT_NE(zoomOut, nullptr);
    struct SStep {
        const char* press;
        float level;
        int zoomOutCard;  // 0: the leave button, 1: the step-down button
        bool zoomInEnabled;
    };
    // Entering gives level 1 and four presses reach 5, where the zoom-in button is disabled; the
    // fifth press leaves the level at 5. One step down to 4 enables it again. The leave button
    // shows at level 1 only.
    const SStep steps[] = {
        {"enter", 1.0f, 0, true}, {"in", 2.0f, 1, true},  {"in", 3.0f, 1, true},  {"in", 4.0f, 1, true},
        {"in", 5.0f, 1, false},   {"in", 5.0f, 1, false}, {"out", 4.0f, 1, true},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(std::string(step.press) + " " + std::to_string(step.level));
        // "enter" presses nothing, as the tap before the loop has already entered the zoom.
        if (std::string(step.press) == "in") {
            tap(94, 244);
        } else if (std::string(step.press) == "out") {
            tap(36, 244);
        }
        EXPECT_EQ(valueOf(win->zoomLevelModel()), step.level);
        runOn(m_ui, [&] {
            EXPECT_EQ(shownIndex(zoomOut), step.zoomOutCard);
            EXPECT_EQ(zoomIn->isEnabled(), step.zoomInEnabled);
        });
    }
    // Down to 1 and out: back on the normal canvas once the side panel slid in.
    runOn(m_ui, [&] { win->zoomLevelModel()->setValue(1.0f); });
    pump();
    tap(36, 244);
    tick(11);
    runOn(m_ui, [&] {
        EXPECT_EQ(shownIndex(canvasA), 0);
        EXPECT_EQ(win->zoomStateModel()->value(), 0.0f);
        // Instance A's zoomed card has the time and the size, B's has neither.
        EXPECT_EQ(childWidgets(canvasA->card(1)->widget()).size(), 7U);
        EXPECT_EQ(childWidgets(canvasDeckOf(win, true)->card(1)->widget()).size(), 5U);
    });
}

TEST_F(EbyWinEdit, designSize_showsMillimetresAtScaleUnit0_inchesAbove)
{
    build();
    setView(6.0f);
    UIF::CUIFCardDeck* size = nullptr;
    runOn(m_ui, [&] {
        const std::vector<UIF::CUIFWidget*> canvas =
            childWidgets(testsupport::cardAs(canvasDeckOf(window(), false), 0, "the canvas card"));
        // The size deck must stay the last child of the canvas card. back() on an empty vector is
        // undefined, hence the null passed on for an empty card.
        size = testsupport::widgetAs<UIF::CUIFCardDeck>(canvas.empty() ? nullptr : canvas.back(), "the size deck");
    });
    ASSERT_NE(size, nullptr);
    // The return to 0 shows that the deck switches back as well, not just away from its first
    // card.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {1.0f, 1}, {0.0f, 0}};
    for (const auto& [unit, card] : cases) {
        // The unit reaches the window as a parameter-changed message rather than through a setter,
        // and each round sends a new parameter object.
        auto* parameter =
            new PARI::CParameter(833, new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                                 new PARI::CVariant(std::int32_t{1}));
        parameter->setValue(new PARI::CVariant(static_cast<std::int32_t>(unit)));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
        runOn(m_ui, [&] { EXPECT_EQ(shownIndex(size), card) << unit; });
    }
}

TEST_F(EbyWinEdit, editView_liesAtItsPlaces_andTheIDialogButtonShowsTheIDialogCard)
{
    build();
    setView(6.0f);
    CUIWinEmbroidery* const win = window();
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const normal = canvasDeckOf(win, false)->card(0)->widget();
        const std::vector<UIF::CUIFWidget*> children = childWidgets(normal);
        // The indices below rely on this count, so a wrong count ends the lambda before they are
        // used.
        ASSERT_EQ(children.size(), 7U);
        EXPECT_EQ(placeOf(children[0]), (SPlace{0, 0, 54, 272}));
        EXPECT_EQ(placeOf(children[1]), (SPlace{66, 12, 260, 248}));
        EXPECT_EQ(placeOf(children[2]), (SPlace{108, 2, 52, 52}));
        EXPECT_STREQ(children[2]->helpPage(), "w5203");
        EXPECT_EQ(placeOf(children[3]), (SPlace{56, 3, 52, 50}));
        EXPECT_STREQ(children[3]->helpPage(), "w5202");
        EXPECT_EQ(placeOf(children[4]), (SPlace{60, 222, 64, 44}));
        const std::vector<UIF::CUIFWidget*> edit = childWidgets(win->editDeck()->card(0)->widget());
        ASSERT_EQ(edit.size(), 5U);
        EXPECT_EQ(placeOf(edit[1]), (SPlace{430, 0, 50, 272}));
        std::vector<std::string> helps;
        for (UIF::CUIFWidget* button : childWidgets(edit[1])) {
            helps.emplace_back(button->helpPage());
        }
        EXPECT_EQ(helps, (std::vector<std::string>{"w0402", "w0182", "w4971"}));
        EXPECT_EQ(placeOf(edit[4]), (SPlace{346, 52, 74, 170}));
    });
    // The screen is compared before the first tap, since the taps below change what is shown.
    EXPECT_TRUE(expectScreen("view6_edit.png"));

    // The menu column's top key selects view 31.
    tap(455, 30);
    runOn(m_ui, [&] { EXPECT_EQ(m_area->controller()->value(), 31.0f); });
    // The tap has just left the edit view, so it is shown again before the i-dialog button is
    // pressed.
    setView(6.0f);
    tap(307, 37);
    runOn(m_ui, [&] {
        EXPECT_EQ(shownIndex(win->editDeck()), 1);
        // The same column as on the edit card, but 90 further left and 1 higher: 346 becomes 256
        // and 52 becomes 51.
        EXPECT_EQ(placeOf(childWidgets(win->editDeck()->card(1)->widget()).at(4)), (SPlace{256, 51, 74, 170}));
    });
    // The i-dialog slides out first.
    tap(229, 37);
    tick(11);
    runOn(m_ui, [&] { EXPECT_EQ(shownIndex(win->editDeck()), 0); });
}

// Counts its runs.
class CCountAction : public UIF::IUIFActionCB {
public:
    // Keeps a reference, so the counter must outlive the action.
    explicit CCountAction(int& runs) : m_runs(runs) {}
    void execute(UIF::CUIFWidget* /*widget*/) override { ++m_runs; }

private:
    int& m_runs;
};

TEST_F(EbyWinEdit, aStackEntryReleasedBesideItsColumn_deletesTheSelectedDesign_insideItDoesNot)
{
    runOn(m_ui, [&] {
        int runs = 0;
        auto* entry = new UIF::CUIFActionButton(0, 0, 74, 55);
        auto* root = new UIF::CUIFPanel(346, 52, 74, 170);
        root->add(entry, false);
        m_presentation->add(root, false);
        auto* gesture = new UICEby::CUICEbyWinMain::CActionGestureDelete(new CCountAction(runs));
        gesture->retain();
        const PegRect& rect = entry->getRect();
        // The entry was created at 0, so 346 shows that its rectangle has moved with the panel to
        // screen coordinates, on which the cases below depend.
        ASSERT_EQ(rect.left, 346);
        struct SCase {
            int x;
            int y;
            bool deletes;
        };
        // The entry is 74 wide and covers x from 346 to 419, so 345 and 420 are the first
        // positions outside. Only x decides: y 0 and 270 lie above and below the entry, yet delete
        // nothing while x is inside.
        const SCase cases[] = {
            {345, 60, true}, {420, 60, true},   {346, 60, false}, {419, 60, false},
            {346, 0, false}, {419, 270, false}, {-5, 60, true},   {1000, 10, true},
        };
        for (const SCase& test : cases) {
            // The counter runs on over all cases, so each one is judged by its increase.
            const int before = runs;
            UIF::SUIFPointerRecord record;
            record.x = test.x;
            record.y = test.y;
            // Runs the gesture directly with a release position, without any pointer messages.
            gesture->execute(entry, record);
            EXPECT_EQ(runs - before, test.deletes ? 1 : 0) << test.x << ", " << test.y;
        }
        // Balances the retain() above, while the counter that the action refers to still exists.
        gesture->release();
        // The presentation has to let go of the panel before the panel is deleted.
        m_presentation->remove(root, false);
        delete root;
    });
}

}  // namespace
}  // namespace ebywintest::edittest
