// The sewing window's machine-setting screens over the built data directory in the entered sewing area (run mode 0), with a machine on its own thread that keeps the parameters a test publishes, answers their change requests and notes them and the save requests: what the screen tests share, and how they reach the screens' widgets.
#pragma once

#include "AreaMachineFixture.h"
#include "WelcomeFixture.h"
#include "ZrgAppFixture.h"

#include "SewWinWidgets.h"

#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <string>

namespace sewsettingtest {

using PARI::CVariant;
using sewwintest::childAt;
using sewwintest::lastChildOf;
using uiapptest::boolParameter;
using uiapptest::floatParameter;
using uiapptest::Lines;
using uiapptest::longParameter;
using uiapptest::parameter;

class SettingAppFixture : public uiapptest::AreaMachineFixture<uiapptest::WelcomeFixture, zrgwintest::CMachine> {
protected:
    void SetUp() override
    {
        AreaMachineFixture::SetUp();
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
    UIM43::CUIWinSewing* window() const { return m_app->sewing()->window(); }
    UIF::CUIFCardDeck* mainDeck() const { return window()->mainDeck(); }
    UIF::CUIFWidget* screen(int card) const { return mainDeck()->card(static_cast<std::size_t>(card))->widget(); }

    void open(int card)
    {
        choose(mainDeck(), card);
        ticks(kSlideTicks);
    }
    // A press and a release at (x, y), dispatched, without ticks.
    void touch(int x, int y) { WelcomeFixture::tap(x, y); }
    // A touch, then long enough for the slides it starts.
    void tapAt(int x, int y)
    {
        touch(x, y);
        ticks(kSlideTicks);
    }
    // How many bindings encoder `code` has stacked.
    std::size_t bindings(std::int16_t code)
    {
        std::size_t size = 0;
        runOn(m_thread, [&] { size = stackOf(code); });
        return size;
    }
    int leftOf(UIF::CUIFWidget* widget)
    {
        int left = 0;
        runOn(m_thread, [&] { left = widget->getRect().left; });
        return left;
    }
};

}  // namespace sewsettingtest
