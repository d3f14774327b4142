// The stitch-regulator window in the user-interface application: the area's states and its value model through
// an entry and a leave, recorded in one sequence with the window's build and the card its screen deck shows.
#include "UiAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"
#include "UIM43/application/LookInspector.h"

#include "UICSew/CUICSewControl.h"
#include "UICUtil/CUIModelValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFModel.h"

#include <sstream>
#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using Lines = std::vector<std::string>;

// Notes each value the area's value model takes, with whether the window's
// tree exists at that moment.
class CValueNotes : public UIF::CUIFModelCB {
public:
    CValueNotes(CStateRecorder& states, UIM43::CUISubAppZRG& area) : m_states(states), m_area(area) {}
    void modelChanged() override
    {
        std::ostringstream line;
        line << "value " << m_area.presenceModel()->value() << (m_area.window()->isOpen() ? " tree" : " no tree");
        m_states.note(line.str());
    }

private:
    CStateRecorder& m_states;
    UIM43::CUISubAppZRG& m_area;
};

class ZrgWinSequence : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        UiAppFixture::SetUp();
        m_area = m_app->stitchRegulator();
        m_states.watch(*m_area, "ZRG");
        m_states.ignoreDrops();
        m_notes = std::make_unique<CValueNotes>(m_states, *m_area);
        runOn(m_thread, [&] { m_area->presenceModel()->addObserver(m_notes.get()); });
        m_states.take();
    }
    void TearDown() override
    {
        runOn(m_thread, [&] { m_area->presenceModel()->removeObserver(m_notes.get()); });
        UiAppFixture::TearDown();
    }
    // The entered states and the notes.
    Lines settled()
    {
        Lines kept;
        for (const std::string& line : m_states.take()) {
            if (line.find(": Enter ") != std::string::npos || line.rfind("value ", 0) == 0 ||
                line.rfind("shows ", 0) == 0) {
                kept.push_back(line);
            }
        }
        return kept;
    }
    void noteShownCard()
    {
        runOn(m_thread, [&] {
            UIF::CUIFCardDeck* const deck = m_area->window()->screenDeck();
            std::string line = "shows no tree";
            if (deck != nullptr) {
                line = deck->currentCard() == deck->card(0) ? "shows screen" : "shows empty card";
            }
            m_states.note(line);
        });
    }

    UIM43::CUISubAppZRG* m_area{nullptr};
    CStateRecorder m_states;
    std::unique_ptr<CValueNotes> m_notes;
};

TEST_F(ZrgWinSequence, entry_setsTheValueBeforeTheBuild_thenShowsTheScreen_andLeavingHidesAndClosesIt)
{
    enter(6, 6);
    noteShownCard();
    enter(0);
    noteShownCard();
    // The value model is 1.0 (the empty card) before the tree exists; the
    // entry shows the screen; leaving sets 1.0 again and the
    // de-initialisation closes the window.
    EXPECT_EQ(settled(),
              (Lines{"ZRG: Enter initializing", "value 1 no tree", "ZRG: Enter ready", "ZRG: Enter initialized",
                     "ZRG: Enter started", "value 0 tree", "shows screen", "ZRG: Enter uninitializing", "value 1 tree",
                     "ZRG: Enter uninitialized", "shows no tree"}));
    EXPECT_EQ(m_waiter.failed, 0);
}

TEST_F(ZrgWinSequence, theBuiltTree_isBoundToTheAreasValueModelAndTheControllersTutorialModel)
{
    enter(6, 6);
    runOn(m_thread, [&] {
        UIM43::CUIWinZRG* const window = m_area->window();
        ASSERT_NE(window->screenDeck(), nullptr);
        EXPECT_EQ(window->screenDeck()->selector(), m_area->presenceModel());
        ASSERT_NE(m_area->controller(), nullptr);
        EXPECT_EQ(window->tutorialDeck()->selector(), m_area->controller()->getModelTutorialIsActive());
        // A second build asks for the redraw and keeps the tree.
        const Lines before = UIM43::describeTree(window->root());
        PegThing* const root = window->root();
        window->createWindow(m_root.get());
        EXPECT_EQ(window->root(), root);
        EXPECT_EQ(UIM43::describeTree(window->root()), before);
    });
}

}  // namespace
}  // namespace zrgwintest
