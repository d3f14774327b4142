// The simulator panel's context help: shows, beside the machine's screen, the help page of what the pointer rests on
// and scrolls it slowly while the pointer stays.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"

#include "UIF/CUIFPresentationModel.h"

#include <cstdint>
#include <string>

namespace UIF {
class CUIFHTMLPanel;
}

namespace UICSim {

// Made and used on the window thread. The first HTML panel that draws with
// this model shows the pages. Every pointing message (re)starts a periodic
// 600 ms timer; on expiry the help page of the first toolkit widget with one,
// from the widget under the last pointing position upwards, is loaded when it
// is new. An unchanged page rests 8 s, then scrolls one step every 100 ms,
// rests 4 s at its end and jumps back to its top. The auto-scroll flag is one
// for the whole process.
class CUISimModelContextHelp : public UIF::CUIFPresentationModel,
                               public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver,
                               public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kFollowMs = 600;
    static constexpr std::uint32_t kRestMs = 8000;
    static constexpr std::uint32_t kStepMs = 100;
    static constexpr std::uint32_t kEndRestMs = 4000;

    CUISimModelContextHelp() = default;
    ~CUISimModelContextHelp() override;
    CUISimModelContextHelp(const CUISimModelContextHelp&) = delete;
    CUISimModelContextHelp& operator=(const CUISimModelContextHelp&) = delete;

    bool isEnabled() override { return true; }
    bool isVisible() override { return true; }
    // Keeps the first HTML panel that draws with this model.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;

    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    // The timer's step: looks at the last pointing position.
    void step();

    const std::string& currentPage() const { return m_currentPage; }
    UIF::CUIFHTMLPanel* htmlPanel() const { return m_panel; }
    // The period of the running timer, 0 when none runs.
    std::uint32_t period() const { return m_period; }

    static bool isAutoScrolling() { return s_autoScroll; }
    static void setAutoScrolling(bool on) { s_autoScroll = on; }

private:
    void restart(std::uint32_t ms);
    void stop();
    // The help page of the first toolkit widget with one under the point, or null.
    static const char* helpPageAt(std::int32_t x, std::int32_t y);

    std::string m_currentPage;
    UIF::CUIFHTMLPanel* m_panel{nullptr};
    std::uint32_t m_period{0};

    static bool s_autoScroll;
};

}  // namespace UICSim
