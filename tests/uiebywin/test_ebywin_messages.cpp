// The message and file views of the view deck (views 19, 2, 20, 21, 22, 16, 23, 24, 5, 3, 28): their trees against the transcribed rows, the events their buttons send and when, the waiting view's pacing, the knobs of the skip view, the stitch-number entry, the stitch-type change dialog's buffered settings, the save tile in an empty folder and the recalculation bar on the screen.
#include "EbyKnobNotes.h"
#include "EbyLayerFixtures.h"
#include "EbyWinFixture.h"

#include "support/CStateRecorder.h"
#include "support/screen/MemoryPictures.h"
#include "support/screen/ScreenCompare.h"

#include "UIM43/application/LookInspector.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUIActionEbySkipStitches.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIMainApp.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cmath>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ebywintest::messagestest {
namespace {

using Lines = std::vector<std::string>;

// The rows of each view card, by card index.
std::map<std::size_t, Lines> transcribedCards(const char* file)
{
    // A file that cannot be opened gives no lines and so an empty map. The caller's check on the
    // number of cards then fails, instead of a comparison loop that runs over nothing and passes.
    std::ifstream in(file);
    std::map<std::size_t, Lines> cards;
    std::size_t card = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A header such as "card 12" starts a new card: the text from the sixth character on is
        // read as the number 12, and the rows that follow belong to it until the next header. Rows
        // before the first header would land in card 0. A header without a number makes stoul
        // throw.
        if (line.rfind("card ", 0) == 0) {
            card = std::stoul(line.substr(5));
            // Naming the card creates its entry even when no row follows, so a card without
            // widgets still counts and is compared with an empty list.
            cards[card];
        } else {
            cards[card].push_back(line);
        }
    }
    return cards;
}

// The depth of a line in the described tree, from its indent of two blanks per level: four leading
// blanks give depth 2. The line must hold something other than blanks, or the search gives npos
// and the depth is meaningless.
std::size_t depthOf(const std::string& line)
{
    return line.find_first_not_of(' ') / 2;
}

// The widget lines of the tree, the side panel frame's subtree left out.
Lines widgetLines(PegThing* root)
{
    Lines lines;
    // The depth of the frame whose subtree is being left out. SIZE_MAX stands for none, because no
    // depth is greater than it and the test below then skips nothing.
    std::size_t skipBelow = SIZE_MAX;
    for (const std::string& line : UIM43::describeTree(root)) {
        const std::size_t depth = depthOf(line);
        // Aspect lines go before the subtree logic, so one of them can neither end a skipped
        // subtree nor count as a row. The search position is the end of the indent, so the word is
        // matched only at the start of the line's text.
        if (line.find("aspect ", depth * 2) == depth * 2) {
            continue;
        }
        // With the frame at depth 2, lines at depth 3 and deeper are dropped. The first line back
        // at depth 2 or less gets past this test and ends the skipping.
        if (depth > skipBelow) {
            continue;
        }
        skipBelow = SIZE_MAX;
        // The frame is recognised by its printed place and look. Its own line is still added and
        // only what lies below it is left out, so the transcribed rows must hold the frame but not
        // its contents.
        if (line.find("CUIFPanel (0,0,54,272) look styleNormalFrameFlat") != std::string::npos) {
            skipBelow = depth;
        }
        lines.push_back(line);
    }
    return lines;
}

// A knob map that turns no knob: for each request it hands out a note action carrying a line of
// text, such as "push knob 1 96" or "pop knob 1". The lines go to the same recorder as the
// controller's events, so a test can read both in one order.
class CNoteKnobs : public UICI::IMIEMapAction {
public:
    explicit CNoteKnobs(CStateRecorder& notes) : m_notes(notes) {}
    ~CNoteKnobs() override
    {
        // Gives back the reference taken on each push action when it was made.
        for (CNoteAction* push : m_pushes) {
            push->release();
        }
    }
    CNoteKnobs(const CNoteKnobs&) = delete;
    CNoteKnobs& operator=(const CNoteKnobs&) = delete;
    UICI::IUIAction* createActionPopAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "pop knob " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushAction(std::int32_t encoder, UICI::IUIAction* action, float factor) override
    {
        // The factor is cut to its integer part for the line, so 96.0 reads "96". The action the
        // view wants to run on a turn is handed to the note action, from where a test fetches it
        // with held() and runs it as the knob would.
        auto* push = new CNoteAction(
            m_notes, "push knob " + std::to_string(encoder) + " " + std::to_string(static_cast<int>(factor)), action);
        // The extra reference keeps the action alive for the tests that walk pushes(), whatever
        // the view does with its own reference. The destructor releases it.
        push->retain();
        m_pushes.push_back(push);
        return push;
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "push nothing " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoder, UICI::CUIParamAdapter* /*adapter*/,
                                                 float /*degrees*/, float /*step*/) override
    {
        return new CNoteAction(m_notes, "push parameter " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* model, float /*degrees*/,
                                                 float step) override
    {
        char line[64];
        // %g prints six significant digits, so the float 0.1 reads "0.1" and not the longer value
        // it becomes as a double. The expected lines depend on this.
        std::snprintf(line, sizeof line, "push value %d step %g", static_cast<int>(encoder), static_cast<double>(step));
        m_values[encoder] = model;
        return new CNoteAction(m_notes, line);
    }
    // The pushed actions in the order they were made.
    const std::vector<CNoteAction*>& pushes() const { return m_pushes; }
    UIF::CUIFValueModel* valueOf(std::int32_t encoder) { return m_values[encoder]; }

private:
    CStateRecorder& m_notes;
    std::vector<CNoteAction*> m_pushes;
    std::map<std::int32_t, UIF::CUIFValueModel*> m_values;
};

// Answers every number entry with `number`, confirmed.
class CNumberBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        // What the caller passed is kept in the members for the test to check, and the count shows
        // whether a box was asked for at all.
        ++shown;
        lastType = boxType;
        lastText = text != nullptr ? text : "";
        // The preset must be read before the answer is written over it below. It is -1 when the
        // caller gave no parameter or the parameter holds no value.
        preset = value && value->getValue() != nullptr ? value->getValue()->getLong() : -1;
        if (value) {
            value->setValue(new PARI::CVariant(number));
        }
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }

    // The answer for the next box. The test sets it before the tap that opens the box.
    std::int32_t number{0};
    int shown{0};
    std::int32_t lastType{-1};
    std::string lastText;
    std::int32_t preset{-1};
};

// The view deck's cards of the views built here.
constexpr std::size_t kThreadingCard = 8;
constexpr std::size_t kSaveCard = 9;
constexpr std::size_t kFitCard = 10;
constexpr std::size_t kRecalculationCard = 11;
constexpr std::size_t kOutOfHoopCard = 13;
constexpr std::size_t kSkipCard = 14;
constexpr std::size_t kStitchTypeCard = 16;
constexpr std::size_t kDeleteCard = 17;
// These numbers are places in the deck and not view numbers: setView(28) brings up card 19. Use
// them with cardOf() and the view numbers with setView().
constexpr std::size_t kWaitingCard = 19;

// The fixture of the view tests. It drives the window by pointer messages and timer ticks on the
// UI thread and by view numbers on the area, and reads back what the controller and the knobs
// noted. Work on widgets goes through runOn(m_ui), work on the area through onArea().
class EbyWinMessages : public EbyWinFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the controller is fetched from m_area right after
        // it.
        EbyWinFixture::SetUp();
        const OMReactive* const control = m_area->controller();
        // Only the controller gets a name. The label is what events() later strips from the front
        // of the lines, and the address is captured once, so it holds for this one area.
        m_recorder.setLabeller([control](const OMReactive& reactive) {
            return &reactive == control ? std::string("control") : std::string();
        });
        // The tests count ticks themselves and expect lists with nothing but drops and notes in
        // them, so timeouts are kept out of the record.
        m_recorder.ignoreTimeouts();
    }
    void TearDown() override
    {
        // Whatever the knobs pushed goes with the tree, before the knobs.
        runOn(m_ui, [this] { window()->close(); });
        pump();
        // The application with the knobs goes after the window has been closed and pumped, and
        // before the base fixture takes the rest down.
        m_app.reset();
        EbyWinFixture::TearDown();
    }
    // Tests that want knob lines call this before build(), so the knobs are in place when the
    // views are made. Without it the record holds no push or pop lines.
    void useKnobs() { m_app = std::make_unique<CKnobsApp>(m_knobs); }

    // Each tick is carried through on its own: the timer runs, the queue is pumped and the events
    // settle before the next one. A note written between two ticks therefore stands exactly
    // between their effects.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            runOn(m_ui, [&] { m_queue.timerTick(); });
            pump();
            settle();
        }
    }
    // Sends one pointer message through the queue, as a touch at screen coordinates, and waits
    // until its effects are done. Pressing and releasing are separate calls, so a test can put a
    // note between them and see which of the two sent an event.
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        // The data field is 1 while the finger is down and 0 for the release.
        message.data = type == PegMsg::kPointerDown ? 1 : 0;
        runOn(m_ui, [&] { m_queue.post(message); });
        pump();
        settle();
    }
    void tap(int x, int y)
    {
        pointer(PegMsg::kPointerDown, x, y);
        pointer(PegMsg::kPointerUp, x, y);
    }
    // Changes the view by writing the controller's value on the area, then lets the window follow.
    // When this returns the new view is shown, and its show actions, such as binding the knobs,
    // are in the record.
    void setView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
        settle();
    }
    // The events the controller left, in order ("Drop evUICEbyOK#11230"
    // without the prefix), and the test's notes.
    Lines events()
    {
        // Events still on their way must arrive before the record is taken, or they would turn up
        // in the next call. Taking empties the record, so a call whose result is ignored serves to
        // drop what the preparation left behind.
        settle();
        Lines lines;
        for (const std::string& line : m_recorder.take()) {
            const std::string prefix = "control: ";
            // Lines from the controller lose their label. Others, such as the knobs' lines and the
            // test's own notes, stay as they are.
            lines.push_back(line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line);
        }
        return lines;
    }
    // The shown widget of `kind` at (x, y, w, h) on the screen, null when none.
    template <typename Kind> Kind* widgetAt(int x, int y, int w, int h)
    {
        Kind* found = nullptr;
        // Only the shown card is searched, so a widget at the same place on a hidden card is not
        // found. Tests use this to prove that a key is absent as well as to fetch it.
        runOn(m_ui, [&] { found = find<Kind>(shown(window()->viewDeck()), x, y, w, h); });
        return found;
    }
    // Searches the widget itself first, then its children depth first, and returns the first one
    // with both the type and the exact place. A parent that matches thus wins over a child of the
    // same size.
    template <typename Kind> static Kind* find(PegThing* thing, int x, int y, int w, int h)
    {
        if (thing == nullptr) {
            return nullptr;
        }
        const PegRect& rect = thing->getRect();
        auto* kind = dynamic_cast<Kind*>(thing);
        // The right and bottom edges belong to the rectangle, hence the added 1: a key from 280 to
        // 395 is 395 - 280 + 1 = 116 wide.
        if (kind != nullptr && rect.left == x && rect.top == y && rect.right - rect.left + 1 == w &&
            rect.bottom - rect.top + 1 == h) {
            return kind;
        }
        for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (Kind* inner = find<Kind>(child, x, y, w, h)) {
                return inner;
            }
        }
        return nullptr;
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = model->value(); });
        return value;
    }
    bool enabled(UIF::CUIFWidget* widget)
    {
        bool on = false;
        runOn(m_ui, [&] { on = widget->isEnabled(); });
        return on;
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // The comparison runs on the UI thread, so that the display buffer is not being drawn to
        // by that thread while it is read.
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }

    // The recorder must stay declared before the knobs: they are built with a reference to it, and
    // members are destroyed in reverse order, so it also outlives them and the application below.
    CStateRecorder m_recorder;
    CNoteKnobs m_knobs{m_recorder};
    std::unique_ptr<CKnobsApp> m_app;
};

TEST_F(EbyWinMessages, messageAndFileViews_matchTheirTranscribedRows)
{
    build();
    const std::map<std::size_t, Lines> cards = transcribedCards(VXK_EBYWIN_MESSAGES_FILE);
    // The number is checked first because the loop runs over the transcribed cards. A short or
    // missing file would otherwise let the test pass with less compared.
    ASSERT_EQ(cards.size(), 14U);
    for (const auto& [index, rows] : cards) {
        SCOPED_TRACE("view card " + std::to_string(index));
        Lines listed;
        runOn(m_ui, [&] { listed = widgetLines(cardOf(window()->viewDeck(), index)); });
        EXPECT_EQ(listed, rows);
    }
}

TEST_F(EbyWinMessages, waitingView_queuesOneWaitEvent2TicksAfterItIsShown_noneWhenLeftBefore)
{
    build();
    // Shown for a second: the one wait event comes with the second tick.
    setView(28.0f);
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->viewDeck()), cardOf(window()->viewDeck(), kWaitingCard)); });
    // Drops what changing the view recorded, so that only the ticks are judged.
    events();
    for (int tickNumber = 1; tickNumber <= 20; ++tickNumber) {
        tick();
        // The note comes after the tick's effects. An event listed between "tick 1" and "tick 2"
        // was therefore sent during the second tick.
        m_recorder.note("tick " + std::to_string(tickNumber));
    }
    // The event stands once in the list. The remaining ticks up to 20 are expected bare, which
    // shows that the wait event does not repeat while the view stays up.
    Lines expected{"tick 1", "Drop evUICEbyWait#11256"};
    for (int tickNumber = 2; tickNumber <= 20; ++tickNumber) {
        expected.push_back("tick " + std::to_string(tickNumber));
    }
    EXPECT_EQ(events(), expected);

    // Left after one tick: nothing, then or later; shown again: one again.
    setView(0.0f);
    setView(28.0f);
    // One tick is one short of the event. The ten ticks after leaving would bring out a count that
    // went on running while the view was hidden.
    tick();
    setView(0.0f);
    tick(10);
    EXPECT_EQ(events(), Lines{});
    setView(28.0f);
    // Two full ticks are needed again: the tick from the earlier visit does not count towards this
    // one.
    tick(2);
    EXPECT_EQ(events(), Lines{"Drop evUICEbyWait#11256"});
}

TEST_F(EbyWinMessages, fitCheck_confirmsAndClosesOnRelease_cancelsOnPress_andOutOfHoopConfirmsWithBoth)
{
    build();
    setView(20.0f);
    events();
    struct SCase {
        int x;
        int y;
        const char* event;
        // Whether the event is expected after the release; otherwise it is expected already at the
        // press.
        bool onRelease;
    };
    const SCase fitCheck[] = {
        {377, 230, "Drop evUICEbyOK#11230", true},           // confirm
        {298, 230, "Drop evUICEbyEditDesign#11209", false},  // cancel
        {411, 34, "Drop evUICEbyEditDesign#11209", true},    // close
    };
    for (const SCase& test : fitCheck) {
        SCOPED_TRACE(test.event);
        pointer(PegMsg::kPointerDown, test.x, test.y);
        // The note marks the moment between press and release. A key that acts on release puts its
        // event after "released", one that acts on press puts it before.
        m_recorder.note("released");
        pointer(PegMsg::kPointerUp, test.x, test.y);
        EXPECT_EQ(events(), test.onRelease ? (Lines{"released", test.event}) : (Lines{test.event, "released"}));
    }

    // Both keys here send the same event, so two equal lines are expected, one for each tap.
    setView(16.0f);
    events();
    tap(411, 34);
    tap(377, 230);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyOK#11230", "Drop evUICEbyOK#11230"}));
}

TEST_F(EbyWinMessages, hidingTheFitCheckOutOfHoopStitchTypeOrDeleteCard_freesItsOwnLooks)
{
    build();
    for (const std::size_t index : {kFitCard, kOutOfHoopCard, kStitchTypeCard, kDeleteCard}) {
        SCOPED_TRACE(index);
        runOn(m_ui, [&] {
            UIF::CUIFWidget* const card = cardOf(window()->viewDeck(), index);
            // One of the card's hide actions frees the card's own looks.
            int frees = 0;
            // A card may have other hide actions as well, so the list is filtered by type and the
            // matches are counted. Exactly one must remain: none would leave the looks held after
            // hiding, and the checks inside make sure it is aimed at this card.
            for (UIF::IUIFActionCB* action : card->hideActions()) {
                if (auto* free = dynamic_cast<UIF::CUIFWidget::CActionFreeResources*>(action)) {
                    ++frees;
                    EXPECT_EQ(free->widget(), card);
                    EXPECT_EQ(free->level(), 0);
                }
            }
            EXPECT_EQ(frees, 1);
        });
    }
}

TEST_F(EbyWinMessages, recalculationBar_growsWithTheProgressModel)
{
    // The bar and its frame as pictures of the machine's sizes: a grey
    // frame, a blue bar 10 pixels narrower, which its own drawing moves
    // along the free width with the progress.
    testsupport::CMemoryPictures pictures;
    pictures.streams["PROGRESSBARSTITCHOUTSMALLBACKGROUND"] = testsupport::framedPicture(161, 20, 160, 160, 160);
    pictures.streams["PROGRESSBARSTITCHOUTSMALL"] = testsupport::framedPicture(151, 16, 48, 48, 192);
    UIF::IUIFBitmapStreamFactory* const previous = UIF::bitmapStreamFactory();
    runOn(m_ui, [&] {
        // Bitmaps already in the cache would be used without asking the factory, so the cache is
        // emptied before the test's pictures take over.
        UIF::bitmapCache().releaseAllBitmaps(false);
        UIF::setBitmapStreamFactory(&pictures);
    });
    build();
    setView(21.0f);
    UICEby::CUICEbyControl::CModelRecalculateStitchesProgress* progress = nullptr;
    onArea(
        [&](UIM43::CUISubAppEmbroidery& area) { progress = area.controller()->getModelRecalculateStitchesProgress(); });
    ASSERT_NE(progress, nullptr);
    // The two ends and the middle of the range. Each picture is compared after the progress has
    // been reported and the queue pumped, so it shows what the model change alone had redrawn.
    for (const auto& [value, picture] :
         {std::pair{0.0f, "view21_progress0.png"}, std::pair{50.0f, "view21_progress50.png"},
          std::pair{100.0f, "view21_progress100.png"}}) {
        // As the recalculation reports its progress.
        runOn(m_ui, [&, value = value] { progress->progress(static_cast<std::int32_t>(value)); });
        pump();
        EXPECT_TRUE(expectScreen(picture)) << value;
    }
    // The window closes first, so nothing draws any more with the pictures. The factory must be
    // put back and the cache emptied while the local pictures still exist, or later tests would
    // meet a dangling factory or these bitmaps.
    runOn(m_ui, [&] {
        window()->close();
        UIF::setBitmapStreamFactory(previous);
        UIF::bitmapCache().releaseAllBitmaps(false);
    });
    pump();
}

// The step keeps the direction of the turn. Small turns are raised to one stitch, so 0.3 gives 1
// and -0.3 gives -1. Larger ones are cut towards zero, so 10.7 gives 10 and -12.9 gives -12. No
// turn, a value too large for 32 bits and a value that is not a number all give 0.
TEST(EbyWinSkipStep, aTurnUpTo10EitherWayMovesOneStitch_aLargerOneItsIntegerPart)
{
    struct SCase {
        float turn;
        std::int32_t step;
    };
    const SCase cases[] = {{0.3f, 1},     {10.0f, 1}, {-0.3f, -1},  {-10.0f, -1},      {10.7f, 10},
                           {-12.9f, -12}, {0.0f, 0},  {1.0e12f, 0}, {std::nanf(""), 0}};
    for (const SCase& test : cases) {
        EXPECT_EQ(UICEby::CUIActionEbySkipStitches::stepOf(test.turn), test.step) << test.turn;
    }
}

TEST_F(EbyWinMessages, skipView_bindsBothKnobsWhileShown_restoresThemWhenLeft_andItsKeysSendTheirEvents)
{
    useKnobs();
    build();
    // Clears the record after building, so the two pushes below are known to come from showing the
    // view.
    events();
    setView(23.0f);
    EXPECT_EQ(events(), (Lines{"push knob 1 96", "push knob 2 5000"}));
    // A turn of either knob moves through the skip action.
    int skipPushes = 0;
    runOn(m_ui, [&] {
        // The knobs keep every push made since the tree was built, also those of other views, so
        // the skip view's two are picked out by their lines.
        for (CNoteAction* push : m_knobs.pushes()) {
            if (push->line() == "push knob 1 96" || push->line() == "push knob 2 5000") {
                ++skipPushes;
                // A failed assertion leaves only this lambda, not the test. The count checked
                // afterwards shows whether both pushes were reached.
                ASSERT_NE(push->held(), nullptr);
                // Runs the held action as a small turn. By the step rule 0.3 is one stitch, which
                // is enough for the skip event to be sent.
                push->held()->run(0.3f);
            }
        }
    });
    EXPECT_EQ(skipPushes, 2);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbySkipStitches#11228", "Drop evUICEbySkipStitches#11228"}));

    tap(380, 241);  // undo the skipping
    tap(84, 21);    // the breadcrumb back to the stitch-out
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyUndoSkipStitches#11229", "Drop evUICEbyEscape#11225"}));

    // Going to another view must give back both knobs, and coming back must take them again.
    // Without the second part a binding made only once would go unnoticed.
    setView(7.0f);
    EXPECT_EQ(events(), (Lines{"pop knob 1", "pop knob 2"}));
    setView(23.0f);
    EXPECT_EQ(events(), (Lines{"push knob 1 96", "push knob 2 5000"}));
}

TEST_F(EbyWinMessages, stitchNumberEntry_asksFromTheCurrentStitch_andSkipsOnlyByAnotherNumber)
{
    CNumberBoxes boxes;
    UICUtil::IUIWinMsgBox::IFactory* const previous = UICUtil::IUIWinMsgBox::factory();
    // The factory is global, so the previous one is kept and put back at the end of the test,
    // before the local boxes go out of scope.
    UICUtil::IUIWinMsgBox::setFactory(&boxes);
    build();
    setView(23.0f);
    events();
    // The current stitch is the first: confirming it sends nothing.
    boxes.number = 1;
    tap(307, 241);
    // The box was opened with the current stitch as its preset, although the answer that follows
    // leads to no event. This separates "not asked" from "asked and unchanged".
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(boxes.lastType, UICUtil::IUIWinMsgBox::kTypeNumberEntry);
    EXPECT_EQ(boxes.lastText, "#");
    EXPECT_EQ(boxes.preset, 1);
    EXPECT_EQ(events(), Lines{});
    // A number other than the current stitch: now the same tap must lead to one skip event.
    boxes.number = 5;
    tap(307, 241);
    EXPECT_EQ(events(), Lines{"Drop evUICEbySkipStitches#11228"});
    UICUtil::IUIWinMsgBox::setFactory(previous);
}

// Counts the combined design's ordinary change notices.
class CDesignChanges : public UICEby::IUIEbyDesignCB {
public:
    void onDesignChanged(bool /*full*/, std::int32_t reason) override
    {
        // Notices with another reason are ignored, so the count speaks only for ordinary changes
        // of the design.
        changes += reason == UICEby::IUIEbyDesignCB::kReasonOrdinary ? 1 : 0;
    }
    int changes{0};
};

class EbyWinStitchType : public EbyWinMessages {
protected:
    void SetUp() override
    {
        // The design the view edits takes its stitches from a pool of its own.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        // Reports a fixed budget with nothing used, so the pool's behaviour does not depend on the
        // memory of the machine the test runs on.
        m_pool->setMemoryQuery([](std::size_t& budget, std::size_t& used) {
            budget = 1'000'000'000;
            used = 0;
        });
        // The instance is global and has to be set before the base fixture and the designs of the
        // test come into being.
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        EbyWinMessages::SetUp();
    }
    void TearDown() override
    {
        // The reverse of the set-up: the window and its designs go while the pool still exists,
        // then the global pointer is cleared, and only then is the pool freed.
        EbyWinMessages::TearDown();
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }
    // The view shown over one design (none selected: the whole takes the settings), its keys found.
    void show()
    {
        build();
        onArea([](UIM43::CUISubAppEmbroidery& area) {
            // A layer is added only to an empty combined design, so the tests have exactly
            // something to edit without stacking a second layer on one already there.
            if (area.combinedDesign()->getDesignCount() == 0) {
                using ebycombitest::plainLayer;
                ebycombitest::addLayers(*area.combinedDesign(), {plainLayer({{0, 0}, {100, 0}, {100, 100}})});
                area.combinedDesign()->designChanged(true, 0);
            }
        });
        setView(24.0f);
        // Whatever building and showing recorded is dropped here. A test that wants to see the
        // knobs being bound has to leave the view and show it again.
        events();
        // The switch and the percentage key are there whether the switch is on or off. The
        // length's keys are not, and are looked up later by findLengthKeys().
        m_switch = widgetAt<UIF::CUIFValueButton>(124, 73, 66, 31);
        m_densityKey = widgetAt<UIF::CUIFValueButton>(280, 145, 116, 48);
        ASSERT_NE(m_switch, nullptr);
        ASSERT_NE(m_densityKey, nullptr);
        m_split = m_switch->valueModel();
        m_density = m_densityKey->valueModel();
    }
    // The length's keys, shown while the switch is on.
    void findLengthKeys()
    {
        // Call this only after the switch has been turned on. While it is off the lookup finds no
        // value button at these places and the assertions fail.
        m_minus = widgetAt<UIF::CUIFValueButton>(222, 65, 56, 48);
        m_lengthKey = widgetAt<UIF::CUIFValueButton>(280, 65, 116, 48);
        m_plus = widgetAt<UIF::CUIFValueButton>(398, 65, 56, 48);
        ASSERT_NE(m_minus, nullptr);
        ASSERT_NE(m_lengthKey, nullptr);
        ASSERT_NE(m_plus, nullptr);
        m_length = m_lengthKey->valueModel();
    }
    void set(UIF::CUIFValueModel* model, float value)
    {
        // Writes the model directly, past the keys. Tests use it to start just below a limit
        // instead of tapping their way there.
        runOn(m_ui, [&] { model->setValue(value); });
        pump();
    }
    // The whole design's stitch settings.
    UEPI::CRecalculationSettings designSettings()
    {
        UEPI::CRecalculationSettings settings;
        onArea([&](UIM43::CUISubAppEmbroidery& area) {
            // The share of the whole combined design is read, as no single design is selected in
            // these tests. The settings are copied out so they can be checked after the area's
            // call has ended.
            UICEby::CDesignTransformationShare* const share = area.combinedDesign()->getCombinedDesignShare();
            ASSERT_NE(share, nullptr);
            settings = share->getStitchSettings();
        });
        return settings;
    }

    // The widgets and models belong to the window's tree; these are plain pointers, to be used
    // only while the window is open. The length's four stay null until findLengthKeys() has run.
    UIF::CUIFValueButton* m_switch{nullptr};
    UIF::CUIFValueButton* m_densityKey{nullptr};
    UIF::CUIFValueButton* m_minus{nullptr};
    UIF::CUIFValueButton* m_lengthKey{nullptr};
    UIF::CUIFValueButton* m_plus{nullptr};
    UIF::CUIFValueModel* m_split{nullptr};
    UIF::CUIFValueModel* m_density{nullptr};
    UIF::CUIFValueModel* m_length{nullptr};
    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
};

TEST_F(EbyWinStitchType, theLengthWorksOnlyWhileTheSwitchIsOn_itsKeysStopAtTheLimitsAndReset)
{
    show();
    // Off: the length area holds only pictures.
    EXPECT_EQ(valueOf(m_split), 0.0f);
    EXPECT_EQ(widgetAt<UIF::CUIFValueButton>(280, 65, 116, 48), nullptr);
    // A tap where the length key would be must do nothing while the switch is off.
    tap(338, 89);
    EXPECT_EQ(widgetAt<UIF::CUIFValueButton>(280, 65, 116, 48), nullptr);

    // The middle of the switch: 124 + 66 / 2 = 157 across and 73 + 31 / 2 = 88 down. The other
    // taps aim inside their keys in the same way.
    tap(157, 88);
    EXPECT_EQ(valueOf(m_split), 1.0f);
    findLengthKeys();
    EXPECT_FLOAT_EQ(valueOf(m_length), 8.0f);
    // 8.0 is the value the middle key resets to, so there is nothing for it to do and it is
    // disabled.
    EXPECT_FALSE(enabled(m_lengthKey));

    // Held at 12.6: 12.7 and no further, the key disabled.
    set(m_length, 12.6f);
    EXPECT_TRUE(enabled(m_plus));
    // The key is held over 20 ticks, far more than the one step from 12.6 to 12.7 needs. A repeat
    // that ignored the limit would show here, where a single tap would not.
    pointer(PegMsg::kPointerDown, 426, 89);
    tick(20);
    pointer(PegMsg::kPointerUp, 426, 89);
    EXPECT_FLOAT_EQ(valueOf(m_length), 12.7f);
    EXPECT_FALSE(enabled(m_plus));
    EXPECT_TRUE(enabled(m_minus));
    EXPECT_TRUE(enabled(m_lengthKey));
    // The middle key brings the length from 12.7 back to 8.0 and is disabled again once there.
    tap(338, 89);
    EXPECT_FLOAT_EQ(valueOf(m_length), 8.0f);
    EXPECT_FALSE(enabled(m_lengthKey));
    set(m_length, 0.5f);
    EXPECT_FALSE(enabled(m_minus));
    // At the lower limit the minus key is disabled, and a tap on it leaves 0.5 as it is.
    tap(250, 89);
    EXPECT_FLOAT_EQ(valueOf(m_length), 0.5f);
    // One step each, kept to a tenth.
    tap(426, 89);
    // Two taps go from 0.5 to 0.6 and on to 0.7. Adding tenths as floats can drift, which is why
    // the value after more than one step is checked.
    tap(426, 89);
    EXPECT_FLOAT_EQ(valueOf(m_length), 0.7f);

    // The percentage: reset to 100 and disabled there, limits 25 and 300.
    EXPECT_FALSE(enabled(m_densityKey));
    set(m_density, 150.0f);
    tap(338, 169);
    EXPECT_EQ(valueOf(m_density), 100.0f);
    EXPECT_FALSE(enabled(m_densityKey));
    set(m_density, 300.0f);
    // A tap beyond either end of the range leaves the percentage at 300 or 25.
    tap(426, 169);
    EXPECT_EQ(valueOf(m_density), 300.0f);
    set(m_density, 25.0f);
    tap(250, 169);
    EXPECT_EQ(valueOf(m_density), 25.0f);
}

TEST_F(EbyWinStitchType, cancelKeepsTheDesign_confirmWritesBoth_andConfirmingNoChangeWritesNothing)
{
    show();
    CDesignChanges changes;
    // The observer is added after show(), so the notice sent when the layer was added is not
    // counted.
    onArea([&](UIM43::CUISubAppEmbroidery& area) { area.combinedDesign()->addDesignObserver(&changes); });
    tap(157, 88);
    findLengthKeys();
    set(m_length, 10.0f);
    set(m_density, 150.0f);
    tap(346, 236);  // cancel
    EXPECT_EQ(events(), Lines{"Drop evUICEbyEscape#11225"});
    EXPECT_EQ(changes.changes, 0);
    // After cancelling, the dialog's models read the design's values again: switch off and 100
    // percent. The edits lived only in the models, and the settings read below show that none
    // reached the design.
    EXPECT_EQ(valueOf(m_split), 0.0f);
    EXPECT_EQ(valueOf(m_density), 100.0f);
    UEPI::CRecalculationSettings settings = designSettings();
    EXPECT_EQ(settings.split, 0);
    EXPECT_FLOAT_EQ(settings.splitLength, 8.0f);
    EXPECT_FLOAT_EQ(settings.densityFactor, 1.0f);

    // Nothing changed: confirming writes nothing.
    setView(0.0f);
    setView(24.0f);
    events();
    tap(426, 236);
    // The confirm event is sent even when nothing changed; only the writing is left out.
    EXPECT_EQ(events(), Lines{"Drop evUICEbyOK#11230"});
    EXPECT_EQ(changes.changes, 0);

    setView(24.0f);
    tap(157, 88);
    findLengthKeys();
    set(m_length, 10.0f);
    set(m_density, 150.0f);
    tap(426, 236);  // confirm
    EXPECT_EQ(events(), Lines{"Drop evUICEbyOK#11230"});
    // Three settings differ from the design's: the switch, the length and the density. The confirm
    // leads to three ordinary notices.
    EXPECT_EQ(changes.changes, 3);
    settings = designSettings();
    EXPECT_EQ(settings.split, 1);
    EXPECT_FLOAT_EQ(settings.splitLength, 10.0f);
    // The key shows a percentage and the design keeps a factor, so 150 becomes 1.5.
    EXPECT_FLOAT_EQ(settings.densityFactor, 1.5f);
    // What the design holds now shows; none of it is an undo step.
    EXPECT_FLOAT_EQ(valueOf(m_length), 10.0f);
    EXPECT_EQ(valueOf(m_density), 150.0f);
    onArea([&](UIM43::CUISubAppEmbroidery& area) {
        EXPECT_LE(area.combinedDesign()->getModelUndoCounter()->value(), 0.0f);
        // The observer is a local of this test and must be taken off before it goes out of scope.
        area.combinedDesign()->removeDesignObserver(&changes);
    });
}

TEST_F(EbyWinStitchType, knob1TakesTheLengthOnlyWhileTheSwitchIsOn_knob2ThePercentageWhileShown)
{
    useKnobs();
    show();
    // show() has already dropped the push made when the view first appeared, so the view is left
    // and entered again to see it.
    EXPECT_EQ(events(), Lines{});
    setView(0.0f);
    events();
    setView(24.0f);
    EXPECT_EQ(events(), Lines{"push value 2 step 1"});
    // Turning the switch on binds knob 1 to the length in steps of a tenth. Turning it off gives
    // the knob back while the view is still shown.
    tap(157, 88);
    EXPECT_EQ(events(), Lines{"push value 1 step 0.1"});
    tap(157, 88);
    EXPECT_EQ(events(), Lines{"pop knob 1"});
    setView(0.0f);
    // Only knob 2 is popped on leaving: knob 1 was already given back with the switch, and a
    // second pop for it would be one too many.
    EXPECT_EQ(events(), Lines{"pop knob 2"});
}

// The places on the screen of the shown children of `parent`, in adding order.
std::vector<std::string> childPlaces(const PegThing* parent)
{
    std::vector<std::string> places;
    // Walks the direct children only. Each entry reads left, top, width, height, so a tile of 100
    // by 100 at 12, 49 becomes "12,49,100,100".
    for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
        const PegRect& rect = child->getRect();
        places.push_back(std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                         std::to_string(rect.width()) + "," + std::to_string(rect.height()));
    }
    return places;
}

class EbyWinFileViews : public EbyWinMessages {
protected:
    // Makes the named device the catalog's current one and lets the shown view follow.
    void open(const char* device)
    {
        onArea([device](UIM43::CUISubAppEmbroidery& area) {
            area.storageDeviceCatalog()->acquireDevice(device, {}, true);
        });
        pump();
    }
    void enter(const std::string& name)
    {
        onArea([&](UIM43::CUISubAppEmbroidery& area) {
            UICUtil::CUIStorageDeviceCatalog& catalog = *area.storageDeviceCatalog();
            const std::int32_t index = catalog.indexOfName(name);
            // The name is looked up in the folder open now, so folders must be entered one level
            // after another. A missing name stops the lambda here, before a negative index is
            // used.
            ASSERT_GE(index, 0) << name;
            catalog.openFolder(catalog.getNodeAt(index));
        });
        pump();
    }
    // The parts of the shown view card, in adding order.
    std::vector<UIF::CUIFWidget*> parts()
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_ui, [&] { found = testsupport::childWidgets(shown(window()->viewDeck())); });
        return found;
    }
    bool visible(UIF::CUIFWidget* widget)
    {
        bool on = false;
        runOn(m_ui, [&] { on = widget->isVisible(); });
        return on;
    }
    // The index of the card the deck shows, -1 for none.
    int deckShows(UIF::CUIFWidget* widget)
    {
        int index = -2;
        // The index starts at -2 and becomes -1 only once the widget has proved to be a deck. A
        // result of -2 thus means a wrong widget and -1 a deck that shows none of its cards.
        runOn(m_ui, [&] {
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(widget);
            ASSERT_NE(deck, nullptr);
            index = -1;
            for (std::size_t card = 0; card < deck->cardCount(); ++card) {
                if (deck->currentCard() == deck->card(card)) {
                    index = static_cast<int>(card);
                }
            }
        });
        return index;
    }
    float viewNumber()
    {
        float number = 0.0f;
        onArea([&](UIM43::CUISubAppEmbroidery& area) { number = area.controller()->value(); });
        return number;
    }
};

TEST_F(EbyWinFileViews, saveView_anEmptyFolderShowsOnlyTheSaveTile_designsFollowItFromTheSecondCell)
{
    // The user's folder is given no files before building, so opening it yields an empty list.
    addDevice(CUIWinEmbroidery::kUserDesignsFolder, {});
    build();
    open(CUIWinEmbroidery::kUserDesignsFolder);
    setView(2.0f);
    UIF::CUIFList* const tiles = widgetAt<UIF::CUIFList>(6, 42, 423, 171);
    ASSERT_NE(tiles, nullptr);
    runOn(m_ui, [&] { EXPECT_EQ(childPlaces(tiles), (std::vector<std::string>{"12,49,100,100"})); });

    open(CUIWinEmbroidery::kCardDevice);
    runOn(m_ui, [&] {
        std::vector<std::string> places = childPlaces(tiles);
        // The order of adding is not what this test is about, so the places are sorted. They are
        // sorted as text, which puts "114" before "12".
        std::sort(places.begin(), places.end());
        // The card's one design in the second cell beside the save tile.
        EXPECT_EQ(places, (std::vector<std::string>{"114,49,100,100", "12,49,100,100"}));
    });
}

TEST_F(EbyWinFileViews, saveView_homeSendsEscapeThenMode31_cancelOnlyEscape_confirmAndTheSaveTileSave)
{
    build();
    setView(2.0f);
    events();
    // Home leads to two events, and their order matters: the escape first, then the change of
    // mode.
    tap(30, 22);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEscape#11225", "Drop evUICEbyMode#11251"}));
    setView(2.0f);
    events();
    pointer(PegMsg::kPointerDown, 304, 241);
    m_recorder.note("released");
    pointer(PegMsg::kPointerUp, 304, 241);
    EXPECT_EQ(events(), (Lines{"released", "Drop evUICEbyEscape#11225"}));
    pointer(PegMsg::kPointerDown, 384, 241);
    m_recorder.note("released");
    pointer(PegMsg::kPointerUp, 384, 241);
    // The middle of the save tile at 12, 49: half of its 100 pixels added each way gives 62, 99.
    // It sends the same event as the confirm key.
    tap(62, 99);
    EXPECT_EQ(events(), (Lines{"released", "Drop evUICEbySaveDesign#11233", "Drop evUICEbySaveDesign#11233"}));
}

TEST_F(EbyWinFileViews, deleteView_breadcrumbsFollowTheFolder_andItsButtonsLeaveTheView)
{
    build();
    open(CUIWinEmbroidery::kUserDesignsDevice);
    setView(5.0f);
    std::vector<UIF::CUIFWidget*> part = parts();
    // The parts are picked by their place in adding order below, so a card with more or fewer of
    // them must stop the test here.
    ASSERT_EQ(part.size(), 10U);
    UIF::CUIFWidget* const more = part[0];
    UIF::CUIFWidget* const third = part[1];
    UIF::CUIFWidget* const up = part[8];
    UIF::CUIFWidget* categories = nullptr;
    // The third crumb holds a deck as its first child, whose card stands for the category of the
    // top folder.
    runOn(m_ui, [&] { categories = UIF::CUIFWidget::asWidget(third->getFirstChild()); });
    ASSERT_NE(categories, nullptr);

    struct SStep {
        const char* enter;
        bool thirdShown;
        int category;
        int more;
    };
    // The steps build on each other: each enters a folder inside the one before, from the root
    // down to the third level. The "more" deck shows no card for the root and the first level,
    // then card 2 from the second level on.
    const SStep steps[] = {
        {nullptr, false, 0, -1}, {"motifs", true, 0, -1}, {"Flowers", true, 0, 2}, {"Roses", true, 0, 2}};
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.enter != nullptr ? step.enter : "root");
        if (step.enter != nullptr) {
            enter(step.enter);
        }
        EXPECT_EQ(visible(third), step.thirdShown);
        EXPECT_EQ(visible(up), step.thirdShown);
        // At the root the third crumb is hidden, so what its deck holds there is not compared.
        if (step.thirdShown) {
            EXPECT_EQ(deckShows(categories), step.category);
        }
        EXPECT_EQ(deckShows(more), step.more);
    }
    // A top folder that is no category: the plain folder.
    open(CUIWinEmbroidery::kCardDevice);
    open(CUIWinEmbroidery::kUserDesignsDevice);
    enter("Borders");
    EXPECT_EQ(deckShows(categories), 4);
    EXPECT_EQ(deckShows(more), -1);

    events();
    tap(31, 23);  // over the first crumb
    // The key lists the edit action twice: a widget runs one action once.
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEditDesign#11209", "Drop evUICEbyMode#11251"}));
    tap(456, 237);  // the menu bar's bottom
    // Two events from one tap on the menu bar: the view is left by the edit event before the
    // stitch-out is asked for.
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEditDesign#11209", "Drop evUICEbyStitchOut#11208"}));
    tap(456, 169);  // the thread colours
    // This button changes the view number itself, and the edit event is the only event in the
    // record.
    EXPECT_EQ(viewNumber(), 30.0f);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEditDesign#11209"}));
}

class EbyWinEndless : public EbyWinMessages {
protected:
    // The value model of the value button at (x, y, w, h) on the screen.
    UIF::CUIFValueModel* modelAt(int x, int y, int w, int h)
    {
        // A missing key is reported with its place and gives null, so callers still have to assert
        // the model before they use it.
        UIF::CUIFValueButton* const key = widgetAt<UIF::CUIFValueButton>(x, y, w, h);
        EXPECT_NE(key, nullptr) << x << ", " << y;
        return key != nullptr ? key->valueModel() : nullptr;
    }
    std::string textAt(int x, int y, int w, int h)
    {
        UIF::CUIFPanel* const label = widgetAt<UIF::CUIFPanel>(x, y, w, h);
        std::string text;
        runOn(m_ui, [&] {
            ASSERT_NE(label, nullptr);
            UIF::IUIFTextProvider* const provider = label->model()->textProvider();
            ASSERT_NE(provider, nullptr);
            // A provider without a text counts as an empty label. A missing label or provider
            // fails the test instead.
            text = provider->text() != nullptr ? provider->text() : "";
        });
        return text;
    }
    void set(UIF::CUIFValueModel* model, float value)
    {
        runOn(m_ui, [&] { model->setValue(value); });
        pump();
    }
    bool selected(UIF::CUIFWidget* widget)
    {
        // A widget without a model counts as not selected.
        bool on = false;
        runOn(m_ui, [&] { on = widget->model() != nullptr && widget->model()->isSelected(); });
        return on;
    }
};

// The direction keys of the fill-hoop view by direction: place on the screen.
struct SDirectionKey {
    int n;
    int x;
    int y;
};
// The numbers run clockwise around the square from 1 at the upper left: 3 is the upper right, 5
// the lower right and 7 the lower left. The tests tap 22 pixels in from these corners, the middle
// of a key 44 pixels wide.
constexpr SDirectionKey kDirectionKeys[] = {{7, 69, 214},  {6, 146, 214}, {5, 221, 214}, {8, 69, 133},
                                            {4, 221, 133}, {1, 69, 51},   {2, 145, 51},  {3, 221, 51}};

TEST_F(EbyWinEndless, fillHoop_directions5And7AtFirst_aChoiceStays_countAndDistanceKeepToTheirLimits)
{
    build();
    setView(27.0f);
    std::map<int, UIF::CUIFValueModel*> directions;
    for (const SDirectionKey& key : kDirectionKeys) {
        directions[key.n] = modelAt(key.x, key.y, 44, 44);
        ASSERT_NE(directions[key.n], nullptr);
        EXPECT_EQ(valueOf(directions[key.n]), key.n == 5 || key.n == 7 ? 1.0f : 0.0f) << key.n;
    }
    // Direction 1 on and 5 off stay so at the next visit.
    tap(91, 73);
    // Directions 1 and 5 are switched by these taps, 1 to on and 5 to off. Direction 7 is left
    // alone and shows that untouched choices are kept as well.
    tap(243, 236);
    setView(0.0f);
    setView(27.0f);
    EXPECT_EQ(valueOf(directions[1]), 1.0f);
    EXPECT_EQ(valueOf(directions[5]), 0.0f);
    EXPECT_EQ(valueOf(directions[7]), 1.0f);

    // The distance in millimetres, to the tenth, and never beyond 300.0.
    UIF::CUIFValueModel* const distance = modelAt(328, 97, 94, 44);
    UIF::CUIFValueModel* const count = modelAt(328, 51, 94, 44);
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(count, nullptr);
    set(distance, 25.0f);
    // The model counts tenths of a millimetre, so 25 reads "2.5 mm" and the limit of 3000 reads
    // "300.0 mm".
    EXPECT_EQ(textAt(368, 102, 45, 34), "2.5 mm");
    set(distance, 2999.0f);
    // The first tap goes from 2999 to 3000, and the second must leave it there. The same is done
    // with the minus key at the lower end.
    tap(443, 119);
    tap(443, 119);
    EXPECT_EQ(valueOf(distance), 3000.0f);
    EXPECT_EQ(textAt(368, 102, 45, 34), "300.0 mm");
    EXPECT_FALSE(enabled(widgetAt<UIF::CUIFValueButton>(421, 97, 44, 44)));
    set(distance, -2999.0f);
    tap(305, 119);
    tap(305, 119);
    EXPECT_EQ(valueOf(distance), -3000.0f);
    EXPECT_EQ(textAt(368, 102, 45, 34), "-300.0 mm");

    // Without a design init allows one repeat: the count held at that upper
    // limit stays; the middle key goes back to what init gave.
    float most = 0.0f;
    runOn(m_ui, [&] { most = count->maximum(); });
    EXPECT_EQ(most, 1.0f);
    pointer(PegMsg::kPointerDown, 443, 73);
    // Holding the plus key for 20 ticks gives a repeat time to run, yet the count must stay at its
    // maximum of 1.
    tick(20);
    pointer(PegMsg::kPointerUp, 443, 73);
    EXPECT_EQ(valueOf(count), 1.0f);
    EXPECT_EQ(textAt(368, 56, 45, 34), "1 x");
    EXPECT_FALSE(enabled(widgetAt<UIF::CUIFValueButton>(421, 51, 44, 44)));
    set(count, 3.0f);
    tap(375, 73);
    EXPECT_EQ(valueOf(count), 1.0f);

    // Every visit starts from what init gives.
    set(count, 5.0f);
    set(distance, 50.0f);
    setView(0.0f);
    setView(27.0f);
    // Unlike the directions, the count and the distance do not survive leaving the view.
    EXPECT_EQ(valueOf(count), 1.0f);
    EXPECT_EQ(valueOf(distance), 0.0f);
}

TEST_F(EbyWinEndless, fillHoop_knobsTakeCountAndDistanceWhileShown_confirmAppliesThenOK_cancelAndCloseEscape)
{
    useKnobs();
    build();
    events();
    setView(27.0f);
    EXPECT_EQ(events(), (Lines{"push value 1 step 1", "push value 2 step 1"}));
    // Confirm, cancel and close in turn, with the view shown again after each one so that the next
    // key is there to tap.
    tap(426, 236);
    setView(27.0f);
    tap(346, 236);
    setView(27.0f);
    tap(456, 22);
    setView(0.0f);
    const Lines lines = events();
    // Events are counted because the knob lines of the repeated visits stand between them. One
    // confirm gives one OK, and cancel and close together give two escapes.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Drop evUICEbyOK#11230"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Drop evUICEbyEscape#11225"), 2);
    EXPECT_EQ(lines.back(), "pop knob 2");
}

TEST_F(EbyWinEndless, borderReference_onePointChosenAtATime_knobsMoveWhileShown_onlyTheHoopButtonUncovered)
{
    useKnobs();
    build();
    events();
    setView(26.0f);
    EXPECT_EQ(events(), (Lines{"push knob 1 100", "push knob 2 100"}));
    UIF::CUIFActionButton* const point3 = widgetAt<UIF::CUIFActionButton>(379, 176, 44, 44);
    UIF::CUIFActionButton* const point7 = widgetAt<UIF::CUIFActionButton>(291, 88, 44, 44);
    ASSERT_NE(point3, nullptr);
    ASSERT_NE(point7, nullptr);
    // The middle of point 3: 379 + 22 = 401 and 176 + 22 = 198. Tapping point 7 next must take the
    // selection away from it.
    tap(401, 198);
    EXPECT_TRUE(selected(point3));
    tap(313, 110);
    EXPECT_TRUE(selected(point7));
    EXPECT_FALSE(selected(point3));
    int chosen = 0;
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const grid = find<UIF::CUIFPanel>(shown(window()->viewDeck()), 291, 88, 132, 132);
        // The grid is 132 pixels each way, three keys of 44. Counting the selected ones among its
        // children proves that no other point stayed chosen, not just the two looked at above.
        ASSERT_NE(grid, nullptr);
        for (PegThing* child = grid->getFirstChild(); child != nullptr; child = child->getNext()) {
            chosen += UIF::CUIFWidget::asWidget(child)->model()->isSelected() ? 1 : 0;
        }
    });
    EXPECT_EQ(chosen, 1);

    // Leaving gives the knobs back.
    events();
    setView(7.0f);
    EXPECT_EQ(events(), (Lines{"pop knob 1", "pop knob 2"}));

    // The overlays take the touches of the side buttons but the hoop's.
    setView(26.0f);
    // Reads the value that picks the card of the mode deck. It is -1 if the deck has no value
    // model, which neither expectation below accepts.
    const auto modeCard = [&] {
        float card = -1.0f;
        runOn(m_ui, [&] {
            auto* const mode = testsupport::widgetAs<UIF::CUIFValueModel>(window()->modeDeck()->model(), "the mode");
            card = mode != nullptr ? mode->value() : -1.0f;
        });
        return card;
    };
    // The touches above and below the hoop button must not get through, so the mode stays at 0.
    // The one at 110 does and sets it to 1.
    tap(27, 40);
    tap(27, 200);
    EXPECT_EQ(modeCard(), 0.0f);
    tap(27, 110);
    EXPECT_EQ(modeCard(), 1.0f);
}

TEST_F(EbyWinEndless, borderReference_confirmSendsTheFillHoopEvent_cancelTheEscape)
{
    build();
    setView(26.0f);
    events();
    // The confirm key sends the fill-hoop event instead of OK, so it leads on to the next view's
    // business and does not end it.
    tap(384, 241);
    tap(304, 241);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEndlessEbyFillHoop#11248", "Drop evUICEbyEscape#11225"}));
}

TEST_F(EbyWinEndless, borderFabric_theArrowJumpsEverySecond_andTheCancelStyledKeySendsTheFillHoopEvent)
{
    build();
    setView(25.0f);
    UIF::CUIFCardDeck* const arrow = widgetAt<UIF::CUIFCardDeck>(219, 125, 50, 106);
    ASSERT_NE(arrow, nullptr);
    const auto place = [&] {
        // Stays "none" if the deck shows neither of the two cards, which would then appear in the
        // notes and fail the comparison.
        std::string shownPlace = "none";
        runOn(m_ui, [&] {
            if (arrow->currentCard() == arrow->card(0)) {
                shownPlace = "lower";
            } else if (arrow->currentCard() == arrow->card(1)) {
                shownPlace = "upper";
            }
        });
        return shownPlace;
    };
    events();
    std::string last = place();
    m_recorder.note("arrow " + last);
    for (int ticks = 1; ticks <= 40; ++ticks) {
        tick();
        // Only changes are noted, with the tick they came in. The full list therefore proves both
        // the 20 ticks between jumps and that none came in between.
        if (place() != last) {
            last = place();
            m_recorder.note("arrow " + last + " at tick " + std::to_string(ticks));
        }
    }
    EXPECT_EQ(events(), (Lines{"arrow lower", "arrow upper at tick 20", "arrow lower at tick 40"}));

    // The key at the place other views use for cancel sends the fill-hoop event here, and the one
    // beside it sends OK.
    tap(304, 241);
    tap(384, 241);
    EXPECT_EQ(events(), (Lines{"Drop evUICEbyEndlessEbyFillHoop#11248", "Drop evUICEbyOK#11230"}));
}

// Without a hoop the design's position has no centre to count from: it
// stays 0 however the design moves (the window's fixture has none), so here
// the keys are seen disabled at 0 and a write through them is one undo step.
TEST_F(EbyWinEndless, borderReference_thePositionKeysAreDisabledAt0_andAWriteIsOneUndoStep)
{
    build();
    setView(26.0f);
    // Reads the undo counter on the area. The test compares it before and after a write, so steps
    // from earlier work do not matter.
    const auto undoSteps = [&] {
        float steps = 0.0f;
        onArea(
            [&](UIM43::CUISubAppEmbroidery& area) { steps = area.combinedDesign()->getModelUndoCounter()->value(); });
        return steps;
    };
    // The two position keys lie one above the other, and each label sits 8 pixels below the top of
    // its key: at 96 for the key at 88.
    for (const int y : {88, 138}) {
        SCOPED_TRACE(y);
        UIF::CUIFValueButton* const key = widgetAt<UIF::CUIFValueButton>(184, y, 106, 48);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(valueOf(key->valueModel()), 0.0f);
        EXPECT_FALSE(enabled(key));
        EXPECT_EQ(textAt(234, y + 8, 40, 32), "0");
        // Taken anew for each key, since the write to the first one has already added a step.
        const float before = undoSteps();
        set(key->valueModel(), 500.0f);
        EXPECT_EQ(undoSteps(), before + 1.0f);
    }
}

}  // namespace
}  // namespace ebywintest::messagestest
