// The test screen's page "Help": the toolkit's help page in an HTML panel, "?" that opens the context help over
// the screen, and a "+" that names a help page of its own.
#pragma once

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFWinContextHelp.h"

#include <cstdint>

namespace UIM43 {

// The help window the context help shows on the test screen: transparent over the whole screen until a page is
// chosen, then a framed HTML panel with the page and "Close", which closes the help.
class CUIM43HelpWindow : public UIF::IUIFWinContextHelp {
public:
    CUIM43HelpWindow(std::int16_t width, std::int16_t height);
    ~CUIM43HelpWindow() override;

    // The kit's tree owns it once the dialog holds it.
    PegThing* helpWindow() override { return m_window; }
    UIF::CUIFHTMLPanel* htmlPanel() const { return m_html; }
    UIF::CUIFActionButton* closeButton() const { return m_close; }

private:
    class CShowWhenChosen;

    UIF::CUIFPanel* m_window{nullptr};
    UIF::CUIFHTMLPanel* m_html{nullptr};
    UIF::CUIFActionButton* m_close{nullptr};
    UIF::CUIFDefaultPresentationModel* m_contentVisible{nullptr};
    CShowWhenChosen* m_watcher{nullptr};
};

// The places are listed in README.md.
class CUIM43HelpPage {
public:
    static constexpr const char* kStartPage = "toolkit.htm";
    static constexpr const char* kPlusPage = "toolkit_plus.htm";

    // `counter` is what "+" counts (retained by the button).
    explicit CUIM43HelpPage(UIF::CUIFValueModel* counter) : m_counter(counter) {}

    // Made once; the card deck it is added to owns it.
    UIF::CUIFPanel* build(std::int16_t width, std::int16_t height);

    UIF::CUIFHTMLPanel* htmlPanel() const { return m_html; }
    UIF::CUIFActionButton* helpButton() const { return m_help; }
    UIF::CUIFWidget* plusButton() const { return m_plus; }

private:
    UIF::CUIFValueModel* m_counter{nullptr};
    UIF::CUIFHTMLPanel* m_html{nullptr};
    UIF::CUIFActionButton* m_help{nullptr};
    UIF::CUIFWidget* m_plus{nullptr};
};

}  // namespace UIM43
