/*
 * Chooses a help page from the last pointer position and moves the panel's scroll value, driven by
 * a single periodic timer. A pointing message only restarts that timer; the lookup, loading and
 * scrolling happen in step on expiry. step then picks the next period itself, so m_period and
 * s_autoScroll together tell which phase is running.
 */
#include "UICSim/CUISimModelContextHelp.h"

#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cstdint>

namespace UICSim {

bool CUISimModelContextHelp::s_autoScroll{false};

CUISimModelContextHelp::~CUISimModelContextHelp()
{
    stop();
}

void CUISimModelContextHelp::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    if (m_panel == nullptr && widget != nullptr) {
        m_panel = dynamic_cast<UIF::CUIFHTMLPanel*>(widget);
    }
}

void CUISimModelContextHelp::onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& /*message*/)
{
    if (m_panel == nullptr) {
        return;
    }
    restart(kFollowMs);
}

void CUISimModelContextHelp::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    step();
}

void CUISimModelContextHelp::restart(std::uint32_t ms)
{
    stopTimer();
    // When no timer could be started the period is 0, and nothing moves until the next pointing
    // message.
    m_period = startTimerPeriodic(ms) ? ms : 0;
}

void CUISimModelContextHelp::stop()
{
    stopTimer();
    m_period = 0;
}

const char* CUISimModelContextHelp::helpPageAt(std::int32_t x, std::int32_t y)
{
    PegPresentationManager* const screen = PegThing::presentation();
    if (screen == nullptr) {
        return nullptr;
    }
    // Pointing positions come from outside: far ones stay far, never wrap onto the screen.
    const auto coordinate = [](std::int32_t value) {
        // Clamped before narrowing: 70000 becomes 32767, where a plain cast would wrap to 4464.
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
    };
    for (PegThing* thing = screen->findUnder(PegPoint{coordinate(x), coordinate(y)}); thing != nullptr;
         thing = thing->getParent()) {
        if (UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(thing)) {
            const char* const page = widget->helpPage();
            if (page != nullptr && *page != '\0') {
                return page;
            }
        }
    }
    return nullptr;
}

void CUISimModelContextHelp::step()
{
    if (m_panel == nullptr) {
        return;
    }
    const char* const page = helpPageAt(PDCI::CMsgPDCPointingStateChanged::lastPointerX(),
                                        PDCI::CMsgPDCPointingStateChanged::lastPointerY());
    if (page == nullptr) {
        return;
    }
    // Compares the text, not the pointer, so moving between widgets that share a page does not
    // reload it. After a load the current period runs on, and the next expiry begins the rest.
    if (m_currentPage != page) {
        m_currentPage = page;
        m_panel->loadPage(page, false);
        s_autoScroll = false;
        return;
    }
    UIF::CUIFValueModel* const scroll = m_panel->scrollModel();
    if (scroll == nullptr) {
        return;
    }
    stop();
    if (!s_autoScroll) {
        restart(kRestMs);
        s_autoScroll = true;
        return;
    }
    // With a range of 0 to 300, a value of 299 goes to 300 and rests 4 s. The next step gets 301,
    // returns to 0 and clears the flag, so the expiry 100 ms later starts the 8 s rest at the top.
    float next = scroll->value() + 1.0f;
    if (next > scroll->maximum()) {
        s_autoScroll = false;
        next = scroll->minimum();
    }
    restart(next == scroll->maximum() ? kEndRestMs : kStepMs);
    scroll->setValue(next);
}

}  // namespace UICSim
