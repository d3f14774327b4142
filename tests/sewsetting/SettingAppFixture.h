// The sewing window's machine-setting screens over the built data directory in the entered sewing area (run mode 0), with a machine on its own thread that keeps the parameters a test publishes, answers their change requests and notes them and the save requests: what the screen tests share, and how they reach the screens' widgets.
#pragma once

#include "WelcomeFixture.h"
#include "ZrgAppFixture.h"

#include "SewWinWidgets.h"

#include "UIM43/CUISubAppSewing.h"
#include "UIM43/CUIWinSewing.h"

#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIManualIncrementEncoderItems.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <string>
#include <vector>

namespace sewsettingtest {

using Lines = std::vector<std::string>;
using PARI::CVariant;
using sewwintest::childAt;
using sewwintest::lastChildOf;
using zrgwintest::boolParameter;
using zrgwintest::floatParameter;
using zrgwintest::longParameter;
using zrgwintest::parameter;

class SettingAppFixture : public uiapptest::WelcomeFixture {
protected:
    // Long enough for a screen to slide out and the next to slide in.
    static constexpr int kSlideTicks = 24;

    void SetUp() override
    {
        WelcomeFixture::SetUp();
        m_machineThread = makeOwnerThread("Machine", 10);
        m_machine = makeOn<zrgwintest::CMachine>(m_machineThread);
        enter(0);
        // The status bar's cells show while their parameters apply.
        publish(floatParameter(14, 0.5f, 0.5f, 0.0f, 1.0f));
        publish(floatParameter(15, 0.0f, 0.0f, -1.0f, 1.0f));
        publish(floatParameter(316, 0.0f, 0.0f, 0.0f, 1.0f));
        publish(boolParameter(55, true));
        publish(parameter(534, new CVariant(""), new CVariant("80")));
        ticks(kSlideTicks);
        machine();
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_machine);
        WelcomeFixture::TearDown();
    }

    UIM43::CUIWinSewing* window() const { return m_app->sewing()->window(); }
    UIF::CUIFCardDeck* mainDeck() const { return window()->mainDeck(); }
    UIF::CUIFWidget* screen(int card) const { return mainDeck()->card(static_cast<std::size_t>(card))->widget(); }

    // Kit timer ticks (50 ms each) as the window thread's loop turns them.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
        }
        settle();
        pump();
    }
    void publish(PARI::CParameter* made)
    {
        runOn(m_machineThread, [&] { m_machine->publish(made); });
        settle();
        pump();
    }
    Lines machine()
    {
        settle();
        return m_machine->take();
    }
    // Sets `deck`'s selector to card `card` the way the window's buttons do,
    // without ticks.
    void choose(UIF::CUIFCardDeck* deck, int card)
    {
        runOn(m_thread, [&] {
            UIF::CUIFValueModel* const selector = deck->selector();
            auto* action = new UIF::CUIFActionSelectValue(selector, selector->minimum() + static_cast<float>(card));
            action->retain();
            action->execute(nullptr);
            action->release();
        });
        pump();
    }
    void open(int card)
    {
        choose(mainDeck(), card);
        ticks(kSlideTicks);
    }
    int shownOn(const UIF::CUIFCardDeck* deck)
    {
        int index = -2;
        runOn(m_thread, [&] { index = deck != nullptr ? sewwintest::shownCard(deck) : -2; });
        return index;
    }
    // A press and a release at (x, y), dispatched, without ticks.
    void touch(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
        settle();
        pump();
    }
    // A touch, then long enough for the slides it starts.
    void tapAt(int x, int y)
    {
        touch(x, y);
        ticks(kSlideTicks);
    }
    // Turns encoder `code` by `increments` detents.
    void turn(std::int16_t code, std::int32_t increments)
    {
        runOn(m_thread, [&] {
            auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(m_app->mieMapAction());
            map->findEncoder(code)->applyIncrements(increments);
        });
        settle();
        pump();
    }
    // How many bindings encoder `code` has stacked.
    std::size_t bindings(std::int16_t code)
    {
        std::size_t size = 0;
        runOn(m_thread, [&] {
            auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(m_app->mieMapAction());
            size = map->findEncoder(code)->stackSize();
        });
        return size;
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = model->value(); });
        return value;
    }
    std::string textOf(UIF::CUIFWidget* widget)
    {
        std::string text;
        runOn(m_thread, [&] {
            UIF::IUIFTextProvider* const provider = widget->model()->textProvider();
            text = provider != nullptr && provider->text() != nullptr ? provider->text() : "";
        });
        return text;
    }
    int leftOf(UIF::CUIFWidget* widget)
    {
        int left = 0;
        runOn(m_thread, [&] { left = widget->getRect().left; });
        return left;
    }

    OMThread* m_machineThread{nullptr};
    std::unique_ptr<zrgwintest::CMachine> m_machine;
};

}  // namespace sewsettingtest
