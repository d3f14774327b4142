// The fixtures of the selection and memory screens' tests: the sewing window's tree over a headless kit, with taps, kit ticks, the combination-mode parameter and the cards of the stitch selection, and the same over the sewing screens' built (not started) controller.
#pragma once

#include "SewWinFixture.h"

#include "SewWinWidgets.h"

#include "support/CStateRecorder.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewSmallModels.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"

#include <string>
#include <vector>

namespace sewwintest {

constexpr std::int32_t kCombinationModeId = 81;

inline UIF::CUIFCardDeck* asDeck(UIF::CUIFWidget* widget)
{
    return dynamic_cast<UIF::CUIFCardDeck*>(widget);
}

class SewWinSelection : public SewWinFixture {
protected:
    // The main deck's screens after the memory screens.
    static constexpr std::size_t kFirstEmptyScreen = 7;

    void TearDown() override
    {
        SewWinFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        UICSew::CUICSewModelHasPatternNumber::destroyInstance();
        UICSew::CUICSewModelStitchPlateAlerted::destroyInstance();
    }
    void build()
    {
        m_window->build(m_presentation.get());
        // The screens still to come are empty cards: painted, a deck shows them.
        for (std::size_t card = kFirstEmptyScreen; card < m_window->mainDeck()->cardCount(); ++card) {
            paintCard(m_window->mainDeck()->card(card)->widget());
        }
        // Parameter 81 has a value in the running program (single mode).
        combinationMode(false);
        tick(12);
    }
    void combinationMode(bool on)
    {
        m_window->getParamAdapter(kCombinationModeId)
            ->parameterChanged(PARI::CParameterRef(new PARI::CParameter(kCombinationModeId, new PARI::CVariant(on))));
        pump();
    }
    void setValue(UIF::CUIFValueModel* model, float value)
    {
        model->setValue(value);
        model->notifyObservers();
        pump();
    }

    // The selection card: dialog panel > category panel (backdrop, bar),
    // content deck (personal memory, stitches), enlarge button.
    UIF::CUIFWidget* dialog() { return childAt(m_window->rightDeck()->card(0)->widget(), 0); }
    UIF::CUIFCardDeck* backdrop() { return asDeck(childAt(childAt(dialog(), 0), 0)); }
    UIF::CUIFCardDeck* content() { return asDeck(childAt(dialog(), 1)); }
    UIF::CUIFCardDeck* memoryView() { return asDeck(childAt(content()->card(0)->widget(), 0)); }
    UIF::CUIFCardDeck* fileMenus() { return asDeck(childAt(memoryView()->card(0)->widget(), 0)); }
    UIF::CUIFCardDeck* typeDeck() { return asDeck(childAt(content()->card(1)->widget(), 0)); }
    // The category icons of the pattern list's crumb.
    UIF::CUIFCardDeck* categoryIcons() { return asDeck(childAt(childAt(typeDeck()->card(0)->widget(), 0), 0)); }
    // The keypad of the search card (in its frame).
    UIF::CUIFWidget* keypad() { return childAt(childAt(typeDeck()->card(2)->widget(), 1), 0); }
    UIF::CUIFCardDeck* main() { return m_window->mainDeck(); }
};

// Notes each card the main deck's selector asks for.
class CSelectorNotes : public UIF::CUIFModelCB {
public:
    CSelectorNotes(CStateRecorder& recorder, UIF::CUIFValueModel* selector) : m_recorder(recorder), m_selector(selector)
    {
    }
    void modelChanged() override
    {
        m_recorder.note("main deck selects " + std::to_string(static_cast<int>(m_selector->value())));
    }

private:
    CStateRecorder& m_recorder;
    UIF::CUIFValueModel* m_selector;
};

// Over the sewing screens' controller.
class SewWinSelectionControl : public SewWinSelection {
protected:
    void SetUp() override
    {
        SewWinSelection::SetUp();
        ASSERT_TRUE(m_app->isReady());
    }
    void TearDown() override
    {
        m_window->close();
        pump();
        m_app->terminate();
        SewWinSelection::TearDown();
    }
};

}  // namespace sewwintest
