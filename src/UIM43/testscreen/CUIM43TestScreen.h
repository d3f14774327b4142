// The screen the user-interface stand-in shows until the main application exists: pages of widgets in a card deck, paged by "<" and ">".
#pragma once

#include "UIM43/testscreen/CUIM43ParametersWindow.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIM43/testscreen/CUIM43HelpPage.h"
#include "UIM43/testscreen/CUIM43ToolkitPages.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UIM43 {

// Page "Buttons": action buttons in the frame styles 1, 3, 4, 5, 6, 7 and 8;
// a counter 0 to 99 with "-", its value, "+" (auto-repeat, no wrap-around)
// and "0" (a long press resets it). Page "Deck": a deck of four coloured
// cards that advances every second. Page "Parameters": "-", the text and
// "+" of the sewing stitch counter (475), and a debug label that shows only
// while the welcome text is the debug word; those are bound to their
// parameter adapters by `bindParameters`. Then the pages of
// `CUIM43ToolkitPages`, and "Help" (`CUIM43HelpPage`). The places are listed
// in README.md.
class CUIM43TestScreen {
public:
    static constexpr std::int16_t kWidth = 480;
    static constexpr std::int16_t kHeight = 272;
    static constexpr std::int32_t kPageButtons = 0;
    static constexpr std::int32_t kPageDeck = 1;
    static constexpr std::int32_t kPageParameters = 2;
    static constexpr std::int32_t kPageList = 3;
    static constexpr std::int32_t kPageScroll = 4;
    static constexpr std::int32_t kPageSlider = 5;
    static constexpr std::int32_t kPageHelp = 6;
    static constexpr std::int32_t kDeckTicks = 20;

    // Builds the widgets (not shown yet).
    CUIM43TestScreen();
    ~CUIM43TestScreen();
    CUIM43TestScreen(const CUIM43TestScreen&) = delete;
    CUIM43TestScreen& operator=(const CUIM43TestScreen&) = delete;

    // Binds page "Parameters" to its window adapter, made here: on the
    // window thread, where the adapters listen for their parameters. Until
    // then its buttons do nothing and its label shows no value.
    void bindParameters();
    // The root panel; the caller adds it to the kit's tree, which then owns it.
    UIF::CUIFPanel* root() const { return m_root; }
    // Gives up the root (the kit's tree deleted it, or will).
    UIF::CUIFPanel* releaseRoot();
    UIF::CUIFCardDeck* pages() const { return m_pages; }
    UIF::CUIFValueModel* pageSelector() const { return m_pageSelector; }
    UIF::CUIFValueModel* counter() const { return m_counter; }
    UIF::CUIFCardDeck* colourDeck() const { return m_colours; }
    CUIM43ToolkitPages& toolkitPages() const { return *m_toolkit; }
    CUIM43HelpPage& helpPage() const { return *m_help; }
    CUIM43ParametersWindow* parametersWindow() const { return m_parametersWindow.get(); }
    // The text in the bar between "<" and ">" (the run mode shown).
    void setTitle(const std::string& title);
    const std::string& title() const;

private:
    UIF::CUIFPanel* buildButtonsPage();
    UIF::CUIFPanel* buildDeckPage();
    UIF::CUIFPanel* buildParametersPage();

    UIF::CUIFPanel* m_root{nullptr};
    UIF::CUIFCardDeck* m_pages{nullptr};
    UIF::CUIFValueModel* m_pageSelector{nullptr};
    UIF::CUIFValueModel* m_counter{nullptr};
    UIF::CUIFCardDeck* m_colours{nullptr};
    class CTitle;
    CTitle* m_title{nullptr};
    UIF::CUIFPresentationModel* m_titleModel{nullptr};
    std::unique_ptr<CUIM43ToolkitPages> m_toolkit;
    std::unique_ptr<CUIM43HelpPage> m_help;
    // Page "Parameters", owned by the tree.
    UIF::CUIFActionButton* m_counterMinus{nullptr};
    UIF::CUIFPanel* m_counterValue{nullptr};
    UIF::CUIFActionButton* m_counterPlus{nullptr};
    UIF::CUIFPanel* m_debugLabel{nullptr};
    // Goes after the widgets, which hold its adapters.
    std::unique_ptr<CUIM43ParametersWindow> m_parametersWindow;
};

}  // namespace UIM43
