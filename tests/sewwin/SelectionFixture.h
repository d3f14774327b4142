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
    UIF::CUIFWidget* dialog() { return childAs(cardAs(m_window->rightDeck(), 0, "the selection card"), 0, "dialog()"); }
    UIF::CUIFCardDeck* backdrop() { return childAs<UIF::CUIFCardDeck>(childAt(dialog(), 0), 0, "backdrop()"); }
    UIF::CUIFCardDeck* content() { return childAs<UIF::CUIFCardDeck>(dialog(), 1, "content()"); }
    UIF::CUIFCardDeck* memoryView()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(content(), 0, "card 0 of content()"), 0, "memoryView()");
    }
    UIF::CUIFCardDeck* fileMenus()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(memoryView(), 0, "card 0 of memoryView()"), 0, "fileMenus()");
    }
    UIF::CUIFCardDeck* typeDeck()
    {
        return childAs<UIF::CUIFCardDeck>(cardAs(content(), 1, "card 1 of content()"), 0, "typeDeck()");
    }
    // The category icons of the pattern list's crumb.
    UIF::CUIFCardDeck* categoryIcons()
    {
        return childAs<UIF::CUIFCardDeck>(childAt(cardAs(typeDeck(), 0, "card 0 of typeDeck()"), 0), 0,
                                          "categoryIcons()");
    }
    // The keypad of the search card (in its frame).
    UIF::CUIFWidget* keypad()
    {
        return childAs(childAt(cardAs(typeDeck(), 2, "card 2 of typeDeck()"), 1), 0, "keypad()");
    }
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
