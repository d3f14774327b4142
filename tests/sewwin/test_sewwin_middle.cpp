// The middle panel of the main sewing screen: its rows with the area entered (middle.txt), what its decks show for the parameters' values, the blinking back icon, the steppers' ends and repeats, the pattern stepper over a loaded combination, the readouts and the i-dialog button opening and closing the right-hand cards, the encoder mappings of both cards, and the table of the special patterns' icons.
#include "SewWinFixture.h"

#include "SewWinWidgets.h"

#include "CombinationStitches.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/application/LookInspector.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIMainApp.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"

#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

using Lines = std::vector<std::string>;
using UICSew::CUICSewStitchSnapshotCombination;
using UIM43::CUIWinSewing;

// Parameter ids, not card or child numbers. set() looks up the adapters by them, so a test that
// pushes a value under the wrong id moves some other deck and leaves the one it checks alone.
constexpr std::int32_t kSegmentChangeId = 20;
constexpr std::int32_t kRepeatRemainderId = 26;
constexpr std::int32_t kManualIsActiveId = 61;
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kLengthControlModeId = 82;
// The foot decks follow this parameter's limits. machineWidth() keeps the value at 0 and puts half
// the width on either side, so 9 mm arrives as a range from -4.5 to 4.5.
constexpr std::int32_t kMachineRangeXId = 196;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
constexpr std::int32_t kCombinationLengthId = 552;
constexpr std::int32_t kCombinationWidthId = 554;
constexpr std::int32_t kShowLengthTypeId = 555;

// A plain cast that reports nothing: null, or a widget that is no deck, comes back as null. Use
// childAs() with a label where a failure should name the place.
UIF::CUIFCardDeck* asDeck(UIF::CUIFWidget* widget)
{
    return dynamic_cast<UIF::CUIFCardDeck*>(widget);
}

// Notes each run of an encoder mapping.
class CNoteAction : public UICI::IUIAction {
public:
    // Keeps a reference to the recorder, so the recorder must outlive each action made from it,
    // including those the window still holds.
    CNoteAction(CStateRecorder& notes, std::string line) : m_notes(notes), m_line(std::move(line)) {}
    // The line is noted when the action runs, not when it is created, so the recorder shows the
    // order in which mappings take effect and not the order in which the cards were built.
    void run(float /*context*/) override { m_notes.note(m_line); }

private:
    CStateRecorder& m_notes;
    std::string m_line;
};

// Stands in for the real encoder mapping. Each method makes a new action and keeps no pointer to
// it, so the caller has to manage its lifetime.
class CNoteKnobs : public UICI::IMIEMapAction {
public:
    explicit CNoteKnobs(CStateRecorder& notes) : m_notes(notes) {}
    UICI::IUIAction* createActionPopAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "pop " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushAction(std::int32_t encoder, UICI::IUIAction* /*action*/, float /*f*/) override
    {
        return new CNoteAction(m_notes, "push action " + std::to_string(encoder));
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoder) override
    {
        return new CNoteAction(m_notes, "push nothing " + std::to_string(encoder));
    }
    // The adapter is read here, while the action is made, so it must not be null and the id in the
    // line is fixed from then on. Travel and step lose their fractions in the casts: a step of 0.5
    // is noted as "step 0".
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoder, UICI::CUIParamAdapter* adapter, float travel,
                                                 float step) override
    {
        return new CNoteAction(m_notes, "push " + std::to_string(encoder) + " parameter " +
                                            std::to_string(adapter->parameterId()) + " travel " +
                                            std::to_string(static_cast<int>(travel)) + " step " +
                                            std::to_string(static_cast<int>(step)));
    }
    // The model is left out of the line, so a value mapping can be told from a parameter mapping,
    // but two value mappings of one encoder look the same.
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* /*model*/, float /*travel*/,
                                                 float /*step*/) override
    {
        return new CNoteAction(m_notes, "push value " + std::to_string(encoder));
    }

private:
    CStateRecorder& m_notes;
};

// A main application that only lends the window its encoder mapping.
class CKnobsApp : public UICI::IUIMainApp {
public:
    explicit CKnobsApp(UICI::IMIEMapAction& knobs) : m_knobs(knobs) {}
    // Called in this destructor's body, while the object is still a complete CKnobsApp and its
    // overrides are in force; in a base destructor they no longer would be.
    ~CKnobsApp() override { stopDispatching(); }
    CKnobsApp(const CKnobsApp&) = delete;
    CKnobsApp& operator=(const CKnobsApp&) = delete;
    // There is nothing to initialize, so the token is given back at once instead of being held for
    // a later confirmation.
    void initializeStep(UICI::CUIConfirmationToken* token) override { token->release(); }
    UICI::IMIEMapAction* mieMapAction() override { return &m_knobs; }
    UICI::IUISubApp* objectByKind(std::int32_t /*runMode*/, std::int32_t /*subMode*/) override { return nullptr; }

private:
    UICI::IMIEMapAction& m_knobs;
};

class SewWinMiddle : public SewWinFixture {
protected:
    // The OS services come first, as the program's bootstrap installs them:
    // without their counters every counted stitch container would go with
    // its first release.
    void SetUp() override
    {
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        SewWinFixture::SetUp();
    }
    void TearDown() override
    {
        // Takes things down in reverse: the window's fixture first, then the application, then the
        // parameter values, and the services last, because the counted containers released on the
        // way still need their counters.
        SewWinFixture::TearDown();
        m_knobsApp.reset();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        m_services.reset();
    }
    // Builds the window; `entered`: over the built sewing area and its
    // controller (their models, the combination), else over the window's
    // stand-ins.
    void build(bool entered)
    {
        // Must be set before the setBool() below, because set() reads it to decide whether the
        // area's adapters get the value too.
        m_entered = entered;
        if (entered) {
            // A failed ASSERT leaves build() and not the test that called it; the test goes on
            // with a window that has not been built.
            ASSERT_TRUE(m_app->isReady());
        }
        // The pump delivers what building has queued, so the mode value set next meets a window
        // that is already listening.
        m_window->build(m_presentation.get());
        pump();
        // The mode deck shows a card once single-pattern mode has a value.
        setBool(kModeIsCombinationId, false);
    }
    // A new value of parameter `id` reaches the window's adapters and the
    // area's (as the parameter-changed message reaches both).
    void set(std::int32_t id, PARI::CVariant* value, PARI::CVariant* minimum = nullptr,
             PARI::CVariant* maximum = nullptr)
    {
        // The minimum decides which constructor is used: a range needs both limits, and a maximum
        // given without a minimum is ignored. One parameter object then serves both adapters.
        const PARI::CParameterRef parameter(minimum != nullptr ? new PARI::CParameter(id, value, minimum, maximum)
                                                               : new PARI::CParameter(id, value));
        m_window->getParamAdapter(id)->parameterChanged(parameter);
        if (m_entered) {
            m_app->parameters().adapter(id)->parameterChanged(parameter);
        }
        // Values travel as queued messages, so the pump lets the decks react before set() returns
        // and a test can check them on its next line.
        pump();
    }
    // The C++ type of the argument picks the variant's constructor, so choose the wrapper that
    // fits the parameter: setLong(id, 1) and setBool(id, true) send different kinds of value.
    void setLong(std::int32_t id, std::int32_t value) { set(id, new PARI::CVariant(value)); }
    void setBool(std::int32_t id, bool value) { set(id, new PARI::CVariant(value)); }
    void setFloat(std::int32_t id, float value) { set(id, new PARI::CVariant(value)); }
    // The machine's X range of `width` millimetres about the centre.
    void machineWidth(float width)
    {
        set(kMachineRangeXId, new PARI::CVariant(0.0f), new PARI::CVariant(-width / 2.0f),
            new PARI::CVariant(width / 2.0f));
    }
    // The point is in the coordinates that getRect() gives. A press carries data 1 and a release
    // 0, and the pump handles the message before the call returns.
    void post(std::uint16_t type, const PegPoint& point)
    {
        PegMessage message(type);
        message.point = point;
        message.data = type == PegMsg::kPointerDown ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    // Down and up at the centre of `widget`, `held` kit ticks between.
    void tap(UIF::CUIFWidget* widget, int held = 0)
    {
        const PegRect& r = widget->getRect();
        // The centre is worked out once, from where the widget is now. If the press makes it move,
        // the release still lands on the same point; a widget still sliding is touched at its
        // place of the moment.
        const PegPoint centre{static_cast<std::int16_t>((r.left + r.right) / 2),
                              static_cast<std::int16_t>((r.top + r.bottom) / 2)};
        post(PegMsg::kPointerDown, centre);
        // With the default of 0 no kit time is asked for between press and release, so the touch
        // is a single click; the repeat tests pass a count here to keep the button down.
        tick(held);
        post(PegMsg::kPointerUp, centre);
    }

    // The accessors from here on walk down from the middle panel by child and card index at each
    // call. They keep no pointer that could go stale, but a widget inserted before another one
    // shifts the indices they rely on.
    UIF::CUIFWidget* middle() { return m_window->middlePanelWidget(); }
    UIF::CUIFCardDeck* modes() { return childAs<UIF::CUIFCardDeck>(middle(), 0, "modes()"); }
    UIF::CUIFWidget* singleCard() { return cardAs(modes(), 0, "card 0 of modes()"); }
    UIF::CUIFWidget* area() { return childAs(singleCard(), 0, "area()"); }
    // Sits beside area() in the single card. Card 0 holds the i-dialog button without a stepper;
    // card 1 has the segment stepper as its second child.
    UIF::CUIFCardDeck* rightColumn() { return childAs<UIF::CUIFCardDeck>(singleCard(), 1, "rightColumn()"); }
    UIF::CUIFCardDeck* viewDeck() { return childAs<UIF::CUIFCardDeck>(area(), 0, "viewDeck()"); }
    // The deck for the foot, inside the first view. Its card 0 is the narrow 5.5 mm foot and card
    // 1 the wide 9 mm one; other widths select neither.
    UIF::CUIFCardDeck* singleFeet()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(viewDeck(), 0, "card 0 of viewDeck()"), 0, "singleFeet()");
    }
    UIF::CUIFWidget* widthReadout() { return childAs(area(), 2, "widthReadout()"); }
    UIF::CUIFCardDeck* lengthReadouts() { return childAs<UIF::CUIFCardDeck>(area(), 4, "lengthReadouts()"); }
    // Reached by index through card 2 of the length readouts and not through the current card, so
    // it can be asked for its card whichever length readout is on show.
    UIF::CUIFCardDeck* lengthControls()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(lengthReadouts(), 2, "card 2 of lengthReadouts()"), 0,
                                          "lengthControls()");
    }
    UIF::CUIFCardDeck* repeatDeck() { return childAs<UIF::CUIFCardDeck>(childAt(area(), 5), 0, "repeatDeck()"); }
    UIF::CUIFCardDeck* segmentChange() { return childAs<UIF::CUIFCardDeck>(area(), 7, "segmentChange()"); }
    // Lies inside card 0 of segmentChange(), so the blinking is tied to that card: showing it
    // starts the icon's cycle afresh.
    UIF::CUIFCardDeck* blinker()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(segmentChange(), 0, "card 0 of segmentChange()"), 0, "blinker()");
    }
    UIF::CUIFWidget* segmentStepper()
    {
        return childAs(cardAs(rightColumn(), 1, "card 1 of rightColumn()"), 1, "segmentStepper()");
    }
    UIF::CUIFCardDeck* singleIDialogButton()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(rightColumn(), 0, "card 0 of rightColumn()"), 0,
                                          "singleIDialogButton()");
    }
    UIF::CUIFWidget* combinationCard() { return cardAs(modes(), 1, "card 1 of modes()"); }
    UIF::CUIFWidget* combinationArea() { return childAs(combinationCard(), 0, "combinationArea()"); }
    UIF::CUIFCardDeck* combinationFeet()
    {
        return childAs<UIF::CUIFCardDeck>(childAt(combinationArea(), 3), 0, "combinationFeet()");
    }
    UIF::CUIFCardDeck* combinationWidths()
    {
        return childAs<UIF::CUIFCardDeck>(combinationArea(), 5, "combinationWidths()");
    }
    UIF::CUIFCardDeck* combinationLengths()
    {
        return childAs<UIF::CUIFCardDeck>(combinationArea(), 6, "combinationLengths()");
    }
    // Built like the segment stepper: child 0 steps back, child 1 steps on and child 2 shows the
    // position as text.
    UIF::CUIFWidget* patternStepper() { return childAs(childAt(combinationArea(), 8), 1, "patternStepper()"); }
    static UIF::CUIFValueButton* button(UIF::CUIFWidget* stepper, int index)
    {
        return testsupport::widgetAs<UIF::CUIFValueButton>(childAt(stepper, index), "a stepper's button");
    }
    // A missing widget, model, provider or text all give an empty string, so a comparison with,
    // say, "2/4" fails as a normal mismatch instead of crashing the test.
    static std::string text(UIF::CUIFWidget* widget)
    {
        UIF::CUIFPresentationModel* const model = widget != nullptr ? widget->model() : nullptr;
        UIF::IUIFTextProvider* const provider = model != nullptr ? model->textProvider() : nullptr;
        return provider != nullptr && provider->text() != nullptr ? provider->text() : "";
    }
    float openFlag() { return m_window->windowModel(CUIWinSewing::kIDialogOpen)->value(); }

    bool m_entered{false};
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<CKnobsApp> m_knobsApp;
};

TEST_F(SewWinMiddle, withTheAreaEntered_theListerMatchesTheTranscribedRows)
{
    build(true);
    ASSERT_NE(middle(), nullptr);
    // Compares the complete listing, so a row that is added, missing, changed or out of order
    // fails the test, and the child indices of the accessors above depend on the same order.
    EXPECT_EQ(UIM43::describeTree(middle()), testsupport::transcribedRows(VXK_SEWWIN_MIDDLE_FILE));
    // The combination card's views are bound to the controller's combination.
    CUICSewStitchSnapshotCombination* const combination = m_window->getStitchSnapshotCombination();
    ASSERT_NE(combination, nullptr);
    for (std::size_t foot = 0; foot < 2; ++foot) {
        UIF::CUIFWidget* const view = childAt(combinationFeet()->card(foot)->widget(), 0);
        EXPECT_EQ(view->model(), static_cast<UIF::CUIFPresentationModel*>(combination)) << foot;
        // The single card's views are bound to the model of the selected pattern, whereas the
        // combination card's are bound to the combination itself. Both feet are checked, since
        // either may be shown.
        UIF::CUIFWidget* const single = childAt(singleFeet()->card(foot)->widget(), 0);
        EXPECT_EQ(single->model(), static_cast<UIF::CUIFPresentationModel*>(combination->getSelectedPatternModel()))
            << foot;
    }
}

TEST_F(SewWinMiddle, decks_showTheCardOfTheParametersValue)
{
    build(true);
    // The deck is a function and not a pointer, so it is looked up after the row's value has been
    // set.
    struct SRow {
        const char* what;
        std::function<void()> set;
        std::function<UIF::CUIFCardDeck*()> deck;
        int card;  // -1: none
    };
    // The empty cards get a fill here: a deck shows no card that draws
    // nothing, which would look like no card at all.
    paintCard(segmentChange()->card(1)->widget());
    paintCard(repeatDeck()->card(0)->widget());
    const auto feet = [this] { return singleFeet(); };
    const auto combinationFoot = [this] { return combinationFeet(); };
    // The rows run in order on one window, and each starts from the values the earlier ones left.
    // That is why 9 mm comes again after 11 mm: the deck must find its way back from showing no
    // card.
    const SRow rows[] = {
        {"5.5 mm machine: narrow foot", [this] { machineWidth(5.5f); }, feet, 0},
        {"9 mm machine: wide foot", [this] { machineWidth(9.0f); }, feet, 1},
        {"11 mm machine: no view, no gauge", [this] { machineWidth(11.0f); }, feet, -1},
        {"combination, 9 mm", [this] { machineWidth(9.0f); }, combinationFoot, 1},
        {"combination, 11 mm", [this] { machineWidth(11.0f); }, combinationFoot, -1},
        {"segment change 0: blinking back icon", [this] { setLong(kSegmentChangeId, 0); },
         [this] { return segmentChange(); }, 0},
        {"segment change 1: nothing", [this] { setLong(kSegmentChangeId, 1); }, [this] { return segmentChange(); }, 1},
        {"segment change 2: no card", [this] { setLong(kSegmentChangeId, 2); }, [this] { return segmentChange(); }, -1},
        {"no repeats left: the empty card", [this] { setLong(kRepeatRemainderId, 0); }, [this] { return repeatDeck(); },
         0},
        {"3 repeats left: the repeat button", [this] { setLong(kRepeatRemainderId, 3); },
         [this] { return repeatDeck(); }, 1},
        {"length control 0: user value 200", [this] { setLong(kLengthControlModeId, 0); },
         [this] { return lengthControls(); }, 6},
        {"length control 4: user value 200", [this] { setLong(kLengthControlModeId, 4); },
         [this] { return lengthControls(); }, 6},
        {"length control 8: user value 200", [this] { setLong(kLengthControlModeId, 8); },
         [this] { return lengthControls(); }, 6},
        {"length control 1: the darning deck", [this] { setLong(kLengthControlModeId, 1); },
         [this] { return lengthControls(); }, 0},
        {"length control 7: tapering", [this] { setLong(kLengthControlModeId, 7); },
         [this] { return lengthControls(); }, 5},
        {"length type 1: stitch length", [this] { setLong(kShowLengthTypeId, 1); }, [this] { return lengthReadouts(); },
         1},
        {"length type 5: the last card", [this] { setLong(kShowLengthTypeId, 5); }, [this] { return lengthReadouts(); },
         2},
        {"combination, length type 3: stitch length", [this] { setLong(kShowLengthTypeId, 3); },
         [this] { return asDeck(childAt(combinationLengths()->card(0)->widget(), 0)); }, 1},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.set();
        // An EXPECT, so a wrong card is reported under the row's name and the remaining rows still
        // run.
        EXPECT_EQ(shownCard(row.deck()), row.card);
    }
    // The gauge stands in the shown view.
    machineWidth(9.0f);
    // The last width row ended at 11 mm, where no foot view is shown, so the width had to go back
    // to 9 mm before card 1 could be the shown view.
    UIF::CUIFWidget* const view = childAt(singleFeet()->card(1)->widget(), 0);
    EXPECT_NE(childAt(view, 1), nullptr);
    EXPECT_EQ(childAt(view, 1)->getId(), 1);
}

TEST_F(SewWinMiddle, backIcon_blinksEvery16Ticks_andStartsShownAgain)
{
    build(true);
    // Going to 1 and back to 0 shows the icon's card anew, so the count below starts with the
    // icon's first tick and not somewhere in a cycle begun during the build.
    setLong(kSegmentChangeId, 1);
    setLong(kSegmentChangeId, 0);
    Lines seen;
    for (int i = 0; i < 50; ++i) {
        // The card is read before the tick, so entry i is the state after i ticks and entry 0 the
        // state on showing.
        seen.push_back(std::to_string(shownCard(blinker())));
        tick();
    }
    // Shown: the back icon for 16 ticks, then 16 of the empty card (which
    // draws nothing, so the deck shows none), and so on.
    Lines expected;
    for (int i = 0; i < 50; ++i) {
        // Integer division gives the phase: i = 15 is phase 0 (icon), 16 is phase 1 (empty), 32 is
        // phase 2 (icon) and 48 is phase 3 (empty). Fifty entries thus cover three full phases and
        // the start of a fourth.
        expected.push_back(i / 16 % 2 == 0 ? "0" : "-1");
    }
    EXPECT_EQ(seen, expected);
    // Hidden and shown again: the icon first.
    setLong(kSegmentChangeId, 1);
    // After 50 ticks the cycle stands in an empty phase (50 / 16 = 3), so seeing the icon right
    // away proves a restart and not a cycle that merely went on.
    setLong(kSegmentChangeId, 0);
    EXPECT_EQ(shownCard(blinker()), 0);
}

TEST_F(SewWinMiddle, rightColumn_addsTheSegmentStepper_forManualSegments_tapering_orTheBalancePage)
{
    build(true);
    constexpr std::int32_t kTaperingIsActiveId = 301;
    // The balance page is a model of the window and not a parameter, so the rows set it directly
    // and set() is not involved.
    UIF::CUIFDefaultValueModel* const balance = m_window->windowModel(CUIWinSewing::kBalancePage);
    struct SRow {
        const char* what;
        std::function<void()> set;
        int card;
    };
    // Manual segments and tapering each bring the stepper on their own. The balance page needs
    // length control as well, so the last three rows switch one of the two at a time.
    const SRow rows[] = {
        {"nothing on", [] {}, 0},
        {"manual segments on", [this] { setBool(kManualIsActiveId, true); }, 1},
        {"manual segments off", [this] { setBool(kManualIsActiveId, false); }, 0},
        {"tapering on", [this] { setBool(kTaperingIsActiveId, true); }, 1},
        {"tapering off", [this] { setBool(kTaperingIsActiveId, false); }, 0},
        {"balance page without length control", [&] { balance->setValue(1.0f); }, 0},
        {"length control on the balance page", [this] { setLong(kLengthControlModeId, 3); }, 1},
        {"length control, balance page left", [&] { balance->setValue(0.0f); }, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.set();
        // Needed for the rows that set the balance model directly: unlike set(), setValue() is not
        // followed by a pump of its own here.
        pump();
        EXPECT_EQ(shownCard(rightColumn()), row.card);
    }
}

TEST_F(SewWinMiddle, segmentStepper_stopsAtBothEnds_andRepeatsWhileHeld)
{
    // Over the stand-in of the selected pattern's segments (an area never
    // entered): the right column shown with its stepper.
    build(false);
    UIF::CUIFCardDeck* const column = rightColumn();
    ASSERT_NE(column, nullptr);
    // The deck gets a selector of the test's own in place of the one that follows the parameters,
    // so writing 1 to it is enough to bring up the stepper's card.
    column->setSelector(new UIF::CUIFDefaultValueModel);
    column->selector()->setValue(1.0f);
    pump();
    ASSERT_EQ(shownCard(rightColumn()), 1);
    tick(10);
    UIF::CUIFValueButton* const previous = button(segmentStepper(), 0);
    UIF::CUIFValueButton* const next = button(segmentStepper(), 1);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    // A pattern of four segments (the stand-in of the selected pattern).
    auto* segments = dynamic_cast<UIF::CUIFDefaultValueModel*>(next->valueModel());
    ASSERT_NE(segments, nullptr);
    // Positions count from 0 and the text from 1, so a maximum of 3 means four segments and value
    // 0 reads "1/4".
    segments->setMaximum(3.0f);
    EXPECT_EQ(text(childAt(segmentStepper(), 2)), "1/4");
    tap(previous);
    EXPECT_EQ(segments->value(), 0.0f);
    tap(next);
    EXPECT_EQ(segments->value(), 1.0f);
    EXPECT_EQ(text(childAt(segmentStepper(), 2)), "2/4");
    // Held past the first repeat (9 ticks) and two more (7 each): at the last.
    tap(next, 25);
    // From 1 it takes two steps to reach 3, but repeats fall at ticks 9, 16 and 23 of the 25 held,
    // so at least one of them meets the upper end and must change nothing.
    EXPECT_EQ(segments->value(), 3.0f);
    EXPECT_EQ(text(childAt(segmentStepper(), 2)), "4/4");
    tap(next);
    EXPECT_EQ(segments->value(), 3.0f);
    // The way down from 3 to 0 needs three steps, which the repeats at ticks 9, 16 and 23 supply.
    tap(previous, 25);
    EXPECT_EQ(segments->value(), 0.0f);
}

TEST_F(SewWinMiddle, patternStepper_fromTheFirstToTheWhole_notBeyond_andStopsAtTheLast)
{
    build(true);
    CUICSewStitchSnapshotCombination* const combination = m_window->getStitchSnapshotCombination();
    ASSERT_NE(combination, nullptr);
    // Three patterns give the positions 0 to 2; the position -1 below the first stands for the
    // whole combination.
    combination->setStitchData(sewsnaptest::makeCombination({sewsnaptest::straightSeam(), sewsnaptest::straightSeam(),
                                                             sewsnaptest::straightSeam()}),
                               true);
    // The stepper is touched through the message queue, so its card has to be the one on show
    // before any tap.
    setBool(kModeIsCombinationId, true);
    ASSERT_EQ(shownCard(modes()), 1);
    tick(12);
    UIF::CUIFWidget* const stepper = patternStepper();
    UIF::CUIFValueButton* const previous = button(stepper, 0);
    UIF::CUIFValueButton* const next = button(stepper, 1);
    UIF::CUIFWidget* const position = childAt(stepper, 2);
    UIF::CUIFValueModel* const model = combination->getPatternPositionModel();
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(previous->valueModel(), model);
    model->setValue(0.0f);
    pump();
    Lines seen;
    // One line holds the raw position, the text shown and the whole-combination flag, because the
    // text alone cannot tell them apart: it reads "1/3" both at 0 and at -1.
    const auto note = [&](const char* what) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(model->value())) + " " +
                       text(position) + (combination->isWholeCombinationSelected() ? " whole" : ""));
    };
    note("first");
    tap(previous);
    note("previous");
    tap(previous);
    note("previous");
    tap(next);
    note("next");
    // Held for 20 ticks, the button repeats at ticks 9 and 16, which takes the position from 0 to
    // the last pattern at 2.
    tap(next, 20);
    note("next held");
    tap(next);
    note("next");
    const Lines expected = {"first 0 1/3", "previous -1 1/3 whole", "previous -1 1/3 whole",
                            "next 0 1/3",  "next held 2 3/3",       "next 2 3/3"};
    EXPECT_EQ(seen, expected);
}

TEST_F(SewWinMiddle, widthReadout_showsCard2OnceTheShownCardHasSlidOut_andItsDialogSlidesIn)
{
    build(false);
    UIF::CUIFCardDeck* const right = m_window->rightDeck();
    ASSERT_EQ(shownCard(right), 0);
    tick(10);
    tap(widthReadout());
    // The stitch selection's panel slides out first (400 ms).
    EXPECT_EQ(shownCard(right), 0);
    // The change of card is pinned between two checks: after 7 ticks the old card still shows,
    // after 9 the new one does.
    tick(7);
    EXPECT_EQ(shownCard(right), 0);
    tick(2);
    ASSERT_EQ(shownCard(right), 2);
    UIF::CUIFWidget* const dialog = childAt(right->card(2)->widget(), 0);
    // The dialog starts to the right of its resting place and slides left. Its left edge must be
    // beyond 235 now and exactly 235 ten ticks later.
    const int start = dialog->getRect().left;
    EXPECT_GT(start, 232 + 3);
    tick(10);
    EXPECT_EQ(dialog->getRect().left, 232 + 3);

    // The length readouts and the combination's open cards 3, 4 and 5.
    const auto select = [&](UIF::CUIFWidget* readout) {
        // Clicks the readout directly and not by a touch, so it also works for readouts on cards
        // that are not on show, such as the combination's while the single card is up.
        auto* clickable = dynamic_cast<UIF::CUIFActionButton*>(readout);
        if (clickable == nullptr) {
            ADD_FAILURE() << "no readout";
            // -2 and not -1, because shownCard() uses -1 for a deck that shows none; a missing
            // readout cannot be taken for a card.
            return -2;
        }
        clickable->click(1);
        pump();
        // Enough for the old card to slide out and the new one to slide in before the deck is read
        // and the next readout is clicked.
        tick(20);
        return shownCard(right);
    };
    EXPECT_EQ(select(childAt(cardAs(lengthReadouts(), 0, "the length readout"), 0)), 3);
    // The whole combination's readout lies one deck deeper than the pattern's: card 1 of the
    // readouts holds an inner deck, whose card 0 holds the button.
    const auto wholeCombination = [](UIF::CUIFCardDeck* readouts, const char* place) {
        auto* inner = childAs<UIF::CUIFCardDeck>(cardAs(readouts, 1, place), 0, place);
        return childAt(cardAs(inner, 0, place), 0);
    };
    EXPECT_EQ(select(wholeCombination(combinationWidths(), "the whole combination's width readout")), 4);
    EXPECT_EQ(select(wholeCombination(combinationLengths(), "the whole combination's length readout")), 5);
    // The width of one pattern in a combination opens card 2, the same card as the single
    // pattern's width readout.
    EXPECT_EQ(select(childAt(cardAs(combinationWidths(), 0, "the pattern's width readout"), 0)), 2);
}

TEST_F(SewWinMiddle, iDialogButton_opensOnTheFunctionPage_andReturnsToCard0_theFlagFalling)
{
    build(false);
    UIF::CUIFCardDeck* const right = m_window->rightDeck();
    UIF::CUIFDefaultValueModel* const page = m_window->windowModel(CUIWinSewing::kIDialogPage);
    // Starts on a page other than 0, so that the button's switch to the function page shows up in
    // the notes.
    page->setValue(3.0f);
    tick(10);
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    std::string last;
    const auto note = [&] {
        const std::string line = "right " + std::to_string(shownCard(right)) + " open " +
                                 std::to_string(static_cast<int>(openFlag())) + " page " +
                                 std::to_string(static_cast<int>(page->value())) + " button " +
                                 std::to_string(shownCard(singleIDialogButton()));
        // Repeated states are dropped, so the list holds the order of changes and not their tick.
        // Changes that fall between two notes share one line, as the flag, page and button do
        // after the first tap.
        if (line != last) {
            recorder.note(line);
            last = line;
        }
    };
    note();
    UIF::CUIFWidget* const key = singleIDialogButton();
    tap(key);
    note();
    for (int i = 0; i < 20; ++i) {
        tick();
        note();
    }
    tap(key);
    note();
    for (int i = 0; i < 20; ++i) {
        tick();
        note();
    }
    const Lines expected = {
        "right 0 open 0 page 3 button 0",
        // The flag first (the button turns to its pressed card), then the
        // page; the i-dialog shows once the selection has slid out.
        "right 0 open 1 page 0 button 1",
        "right 1 open 1 page 0 button 1",
        // Open, the button returns to card 0; the i-dialog's hide clears the
        // flag when its slide-out ends.
        "right 0 open 0 page 0 button 0",
    };
    EXPECT_EQ(recorder.take(), expected);
}

TEST_F(SewWinMiddle, encoders_theCardsPushOnThePanelsMappings_theWholeCombinationMapsItsScales)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
    CNoteKnobs knobs(recorder);
    // The application must exist before build(), because the single card already pushes its
    // mappings while the window is being built and those pushes are part of the expected list.
    m_knobsApp = std::make_unique<CKnobsApp>(knobs);
    build(true);
    // The scales and the combination's size apply, as they do while sewing.
    for (const std::int32_t id : {kScaleXId, kScaleYId, kCombinationWidthId, kCombinationLengthId}) {
        setFloat(id, 1.0f);
    }
    recorder.note("single card shown");
    // Leaving the single card pops both encoders. The combination card pushes nothing of its own
    // yet, since not all of its patterns are selected.
    setBool(kModeIsCombinationId, true);
    recorder.note("combination card shown");
    CUICSewStitchSnapshotCombination* const combination = m_window->getStitchSnapshotCombination();
    // With all patterns selected the encoders go to parameters 3 and 4 in place of 215 and 216,
    // with the same travels of 380 and 460.
    combination->getAllPatternsSelectedModel()->setValue(1.0f);
    pump();
    recorder.note("all patterns selected");
    combination->getAllPatternsSelectedModel()->setValue(0.0f);
    pump();
    recorder.note("one pattern selected");
    // Selected again on purpose, so that the switch to the single card happens with the scale
    // mappings still in force and has to pop them before it pushes the panel's.
    combination->getAllPatternsSelectedModel()->setValue(1.0f);
    pump();
    setBool(kModeIsCombinationId, false);
    recorder.note("single card again");
    const Lines expected = {
        "push 1 parameter 215 travel 380 step 0",
        "push 2 parameter 216 travel 460 step 0",
        "push 1 parameter 215 travel 380 step 0",
        "push 2 parameter 216 travel 460 step 0",
        "single card shown",
        "pop 1",
        "pop 2",
        "combination card shown",
        "push 1 parameter 3 travel 380 step 0",
        "push 2 parameter 4 travel 460 step 0",
        "all patterns selected",
        "pop 1",
        "pop 2",
        "one pattern selected",
        // Single-pattern mode clears the selection of all patterns, then the
        // single card pushes the panel's mappings once more.
        "push 1 parameter 3 travel 380 step 0",
        "push 2 parameter 4 travel 460 step 0",
        "pop 1",
        "pop 2",
        "push 1 parameter 215 travel 380 step 0",
        "push 2 parameter 216 travel 460 step 0",
        "single card again",
    };
    EXPECT_EQ(recorder.take(), expected);
    // The recorder and the knobs are locals and are gone before TearDown() runs. Closing and
    // pumping here lets the actions that closing sets off run while both still exist.
    m_window->close();
    pump();
}

TEST_F(SewWinMiddle, patternTypeIcons_theFirstBitmapOfATypeStays_whenTheCardIsShownAgain)
{
    build(true);
    // The table is reached by a static call and not through the window, so its entries do not
    // depend on which card is on show.
    UICSew::CUICSewStitchSnapshot::CPatternTypeIcons& icons = UICSew::CUICSewStitchSnapshot::patternTypeIcons();
    setBool(kModeIsCombinationId, true);
    const int types[] = {31, 35, 32, 44};
    UIF::IUIFBitmapProvider* first[4]{};
    for (int i = 0; i < 4; ++i) {
        // Taken after the combination card has been shown, so each of the four types must have its
        // bitmap by now; the pointers are kept to compare identity later.
        first[i] = icons.find(types[i]);
        EXPECT_NE(first[i], nullptr) << types[i];
    }
    // Another bitmap for type 31 and the card shown again: the first stays.
    UIF::CUIFLoadableBitmapProvider* const other = UIF::getBitmapProvider("ICON_06_042_01NORMAL");
    UICI::IUIAction* const action = UICSew::CUICSewStitchSnapshot::createActionSetPatternTypeIcon(31, other);
    // The action is counted by reference: the test holds a reference of its own while run() works
    // and gives it up afterwards, so the action must not be touched after release().
    action->retain();
    action->run(0.0f);
    action->release();
    setBool(kModeIsCombinationId, false);
    setBool(kModeIsCombinationId, true);
    for (int i = 0; i < 4; ++i) {
        // Compares pointers, so for type 31 even an equal-looking bitmap from another provider
        // would fail; the other three show that running the action did not disturb their entries.
        EXPECT_EQ(icons.find(types[i]), first[i]) << types[i];
    }
}

}  // namespace
}  // namespace sewwintest
