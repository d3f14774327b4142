// The setup window with a parameter store behind it and the machine's knobs: the fixture of the settings areas' pages.
#pragma once

#include "SetupParams.h"
#include "SetupWinFixture.h"
#include "support/TranscribedTrees.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "UICEby/CModelSensorDetected.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"
#include "UICI/CUIGenericParamAdapter.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIWinAdapter.h"
#include "UICUtil/CModelLanguages.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIModelTextures.h"
#include "UICUtil/CUIModelThemes.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/CUITraceLog.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace setupwintest {

class SetupAreaFixture : public SetupWinFixture {
protected:
    void SetUp() override
    {
        SetupWinFixture::SetUp();
        m_store = makeOn<CParameterStore>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_store);
        SetupWinFixture::TearDown();
    }

    // The setup menu on screen, the parameters told to the adapters the
    // build made, the requests so far taken.
    void openMenu()
    {
        enter(3, 1);
        ticks(1);
        m_store->announceAll();
        settle();
        pump();
        requests();
    }
    // The change requests the store answered since the last call.
    Lines changes()
    {
        settle();
        return m_store->log.take();
    }
    void define(std::int32_t id, EKind kind, float defaultValue, float minimum, float maximum)
    {
        m_store->define(id, kind, defaultValue, minimum, maximum);
        settle();
        pump();
    }
    // A value set from outside, as a host sets it.
    void publish(std::int32_t id, float value)
    {
        m_store->publish(id, value);
        settle();
        pump();
    }
    float value(std::int32_t id)
    {
        settle();
        return m_store->value(id);
    }
    // Turns knob `knob` by `delta` of `ticksPerRotation`, then lets the
    // knob's 50 ms settle and the change come back.
    void turn(std::int32_t knob, std::int32_t delta, std::int32_t ticksPerRotation)
    {
        m_turns.sendMsgMIEEncoderValueChanged(knob, delta, ticksPerRotation);
        settle();
        for (int step = 0; step < 8; ++step) {
            advance(10);
            settle();
        }
        pump();
    }
    // Pointer held at (x, y) moving there.
    void drag(int x, int y)
    {
        PegMessage message(PegMsg::kPointerMove);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = 1;
        m_queue.post(message);
        pump();
    }
    // The widget at the kit's point, the innermost one.
    UIF::CUIFWidget* widgetAt(int x, int y)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_thread, [&] {
            PegThing* thing = m_root->findUnder(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            found = UIF::CUIFWidget::asWidget(thing);
        });
        return found;
    }
    // The state number the button at (x, y) draws (0 normal, 1 disabled, 2
    // selected ...): the innermost clickable there, else the innermost widget.
    int stateAt(int x, int y)
    {
        int state = -1;
        UIF::CUIFWidget* const widget = widgetAt(x, y);
        runOn(m_thread, [&] {
            UIF::CUIFWidget* chosen = widget;
            for (PegThing* up = widget; up != nullptr; up = up->getParent()) {
                if (auto* clickable = dynamic_cast<UIF::CUIFClickable*>(up)) {
                    chosen = clickable;
                    break;
                }
            }
            if (chosen != nullptr) {
                state = chosen->stateNumber();
            }
        });
        return state;
    }
    // The deck holding the innermost widget at (x, y).
    UIF::CUIFCardDeck* deckAt(int x, int y)
    {
        UIF::CUIFCardDeck* found = nullptr;
        PegThing* const widget = widgetAt(x, y);
        runOn(m_thread, [&] {
            for (PegThing* up = widget; up != nullptr && found == nullptr; up = up->getParent()) {
                found = dynamic_cast<UIF::CUIFCardDeck*>(up);
            }
        });
        return found;
    }
    // The text the widget at (x, y) shows from its model.
    std::string textAt(int x, int y)
    {
        std::string text;
        UIF::CUIFWidget* widget = widgetAt(x, y);
        if (widget != nullptr) {
            runOn(m_thread, [&] {
                if (auto* model = widget->model(); model != nullptr && model->textProvider() != nullptr) {
                    const char* shown = model->textProvider()->text();
                    text = shown != nullptr ? shown : "";
                }
            });
        }
        return text;
    }
    // The deck below a full-screen area panel.
    UIF::CUIFCardDeck* areaDeck(int pageCard)
    {
        UIF::CUIFCardDeck* found = nullptr;
        runOn(m_thread, [&] {
            auto* area = dynamic_cast<UIF::CUIFWidget*>(window().pageDeck()->card(pageCard)->widget());
            found = dynamic_cast<UIF::CUIFCardDeck*>(area->getFirstChild());
        });
        return found;
    }
    void selectPage(int card) { selectCard(window().pageDeck(), card); }
    void selectCard(UIF::CUIFCardDeck* deck, int card)
    {
        runOn(m_thread, [&] { deck->selector()->setValue(deck->selector()->minimum() + static_cast<float>(card)); });
        pump();
    }

    // The lister's widget lines under `root`, each followed by what it is
    // bound to: " param <id>" for a parameter's adapter (a deck's selector
    // too), " generic <id>" for a generic adapter, " calibration" for the
    // reference-point calibration, " detected hoop" for the hoop the module
    // reported, " start/stop" and " test state" for the production-test
    // link's models, " languages", " themes", " textures", " trace log",
    // " debug mode" and " calculator text" for those models, " personal
    // programs" for the count of the user's sewing programs, " entries
    // MyDesign" and " entries EBY_PC_CARD" for a count of a design catalog's
    // entries, " free space MyDesign" for that catalog's free space, and
    // " fixed <value>" for a button writing a fixed value.
    Lines pageLines(PegThing* root)
    {
        Lines lines = widgetLines(root);
        Lines bindings;
        runOn(m_thread, [&] { bound(root, bindings); });
        EXPECT_EQ(lines.size(), bindings.size());
        for (std::size_t i = 0; i < lines.size() && i < bindings.size(); ++i) {
            lines[i] += bindings[i];
        }
        return lines;
    }
    std::string bindingOf(UIF::CUIFPresentationModel* model)
    {
        UICUtil::CUIStorageDeviceCatalog* const myDesigns = window().getCatalogMyDesign();
        if (auto* entries = dynamic_cast<UIF::CUIFMaxValueModel*>(model)) {
            return entries->source() == myDesigns                        ? " entries MyDesign"
                   : entries->source() == window().getCatalogEbyPcCard() ? " entries EBY_PC_CARD"
                                                                         : " entries ?";
        }
        if (dynamic_cast<UICStp::CUICStpWinSetup::CModelNrOfPersonalSewingEntries*>(model) != nullptr) {
            return " personal programs";
        }
        if (myDesigns != nullptr && model != nullptr && model == myDesigns->getModelDeviceFreeSpacePercentage("")) {
            return " free space MyDesign";
        }
        if (auto* adapter = dynamic_cast<UICI::CUIParamAdapter*>(model)) {
            return " param " + std::to_string(adapter->parameterId());
        }
        if (auto* generic = dynamic_cast<UICI::CUIGenericParamAdapter*>(model)) {
            return " generic " + std::to_string(generic->parameterId());
        }
        if (dynamic_cast<UICStp::CUICStpModelCalibrateReferencePoint*>(model) != nullptr) {
            return " calibration";
        }
        if (dynamic_cast<UICEby::CUICEbyModelDetectedEbyHoop*>(model) != nullptr) {
            return " detected hoop";
        }
        if (dynamic_cast<UICSrc::CUICSrcModelStartStop*>(model) != nullptr) {
            return " start/stop";
        }
        if (model != nullptr && typeid(*model) == typeid(UICSrc::CUICSrcModelState)) {
            return " test state";
        }
        if (dynamic_cast<UICUtil::CUIBitmapStreamFactory::CModelLanguages*>(model) != nullptr) {
            return " languages";
        }
        if (dynamic_cast<UICUtil::CUIModelThemes*>(model) != nullptr) {
            return " themes";
        }
        if (dynamic_cast<UICUtil::CUIModelTextures*>(model) != nullptr) {
            return " textures";
        }
        if (dynamic_cast<UICUtil::CUITraceLog*>(model) != nullptr) {
            return " trace log";
        }
        if (dynamic_cast<UICI::IUIWinAdapter::CUIModelCheatVisible*>(model) != nullptr) {
            return " debug mode";
        }
        if (dynamic_cast<UICUtil::CUIModelText*>(model) != nullptr) {
            return " calculator text";
        }
        return "";
    }
    void bound(PegThing* thing, Lines& bindings)
    {
        std::string binding;
        if (auto* widget = UIF::CUIFWidget::asWidget(thing)) {
            binding = bindingOf(widget->model());
        }
        if (auto* button = dynamic_cast<UIF::CUIFValueButton*>(thing);
            button != nullptr && button->mode() == UIF::CUIFValueButton::kModeFixed) {
            char text[24];
            std::snprintf(text, sizeof text, " fixed %g", static_cast<double>(button->fixedValue()));
            binding += text;
        }
        if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
            bindings.push_back(bindingOf(deck->selector()));
            for (std::size_t index = 0; index < deck->cardCount(); ++index) {
                if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                    bound(card, bindings);
                }
            }
            return;
        }
        bindings.push_back(binding);
        for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
            bound(child, bindings);
        }
    }

    // The trees transcribed in the given file, by their "tree" lines.
    static std::map<std::string, Lines> transcribed(const char* path) { return testsupport::transcribedTrees(path); }

    std::unique_ptr<CParameterStore> m_store;
    MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender m_turns;
};

}  // namespace setupwintest
