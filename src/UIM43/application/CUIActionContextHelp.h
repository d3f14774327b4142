// The help key's action: a help overlay over the whole screen; the element touched next shows its help page, which the knobs and two paging buttons scroll.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/IUIFWinContextHelp.h"

namespace UIF {
class CUIFHTMLPanel;
class CUIFPanel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread only. Each run opens a new help dialog over the screen's
// root widget; a run while one is open closes that one instead.
class CUIActionContextHelp : public UICI::IUIAction {
public:
    // The window the help dialog shows: the overlay while the user chooses an
    // element, then the page with its buttons. The dialog owns and deletes it.
    class CWinContextHelp : public UIF::IUIFWinContextHelp, public UICI::IUIWinAdapter {
    public:
        static constexpr std::int16_t kWidth = 480;
        static constexpr std::int16_t kHeight = 272;
        // Knob steps over a shown page, in pixels.
        static constexpr float kKnob1Step = 20.0f;
        static constexpr float kKnob2Step = 40.0f;

        CWinContextHelp();
        ~CWinContextHelp() override;

        PegThing* helpWindow() override;
        // The root leaves the dialog, which closes itself; nothing without a root.
        void close() override;

        UIF::CUIFPanel* root() const { return m_root; }
        UIF::CUIFHTMLPanel* htmlPanel() const { return m_html; }
        UIF::CUIFWidget* closeButton() const { return m_close; }

    private:
        UIF::CUIFPanel* createPageCard();

        UIF::CUIFPanel* m_root{nullptr};
        UIF::CUIFHTMLPanel* m_html{nullptr};
        UIF::CUIFWidget* m_close{nullptr};
        bool m_closing{false};
    };

    // True when the overlay opened; false when an open one was closed instead
    // (or there is no screen).
    bool open();
    void run(float context) override;
};

}  // namespace UIM43
