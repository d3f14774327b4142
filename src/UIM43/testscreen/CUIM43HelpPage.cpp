/*
 * Builds the test screen's help page and the window that its "?" button opens as context help. The
 * page loads its start page at once; the window starts with its content hidden, and an observer on
 * the inherited shown model reveals it when a page is chosen. Small action classes link the
 * buttons to opening and closing. Both parts take their colours, frames and labels from the same
 * two helpers, look and styled.
 */
#include "UIM43/testscreen/CUIM43HelpPage.h"

#include "UIM43/testscreen/CUIM43TestScreen.h"

#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFFontProvider.h"

#include "kit/PegPresentationManager.h"

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using UIF::CUIFVisualAspect;

constexpr std::int32_t kFontIndex = 3;
constexpr std::int16_t kContentInset = 40;
constexpr std::int16_t kButtonHeight = 36;

UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

// Makes a new aspect for one state. Frame style 0 leaves the frame colour untouched, any other
// gets a black one, and a null label leaves the aspect without a primary text.
CUIFVisualAspect* look(std::uint32_t state, const CUIFColor& fill, std::uint32_t frameStyle, const char* label)
{
    auto* aspect = new CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    if (frameStyle != 0) {
        aspect->frameColor() = CUIFColor(0, 0, 0, 0);
    }
    aspect->setFrameStyle(frameStyle);
    if (label != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(label, false), centred(), CUIFColor(0, 0, 0, 0),
                                   UIF::fontByIndex(kFontIndex));
    }
    return aspect;
}

// Gives states 0 and 2 the same appearance, each through an aspect and text provider of its own.
// It returns the widget in its own type, so a call can wrap the construction.
template <typename W> W* styled(W* widget, const CUIFColor& fill, std::uint32_t frameStyle, const char* label)
{
    widget->addVisualAspect(look(0, fill, frameStyle, label));
    widget->addVisualAspect(look(2, fill, frameStyle, label));
    return widget;
}

// Closes the help: the window leaves its dialog, which then closes itself.
class CActionCloseHelp : public UIF::IUIFActionCB {
public:
    explicit CActionCloseHelp(UIF::CUIFWidget* window) : m_window(window) {}
    // The button that runs this sits inside the window it closes, so the removal is posted instead
    // of deleting the window in the middle of its own click.
    void execute(UIF::CUIFWidget* /*widget*/) override { m_window->postDestroy(); }

private:
    UIF::CUIFWidget* m_window;
};

// Opens the context help over the whole screen with a new test help window (the kit's rectangle may hold a row
// that is never shown: the window takes the screen's size).
class CActionOpenHelp : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* /*widget*/) override
    {
        PegPresentationManager* const root = PegThing::presentation();
        // Checked before anything is made, so without a presentation manager the click does
        // nothing and leaves no window behind.
        if (root == nullptr) {
            return;
        }
        auto* window = new CUIM43HelpWindow(CUIM43TestScreen::kWidth, CUIM43TestScreen::kHeight);
        UIF::showContextHelpDialog(new UIF::CUIFContextHelpDialog(window), root);
    }
};

}  // namespace

// Shows the window's content once a page is chosen.
class CUIM43HelpWindow::CShowWhenChosen : public UIF::CUIFModelCB {
public:
    // Registers only and does not read the model, so the content keeps the visibility it was given
    // until the first change. Both pointers are held without a retain: the help window must keep
    // the two models alive for as long as this observer exists.
    CShowWhenChosen(UIF::CUIFValueModel* shown, UIF::CUIFPresentationModel* content)
        : m_shown(shown), m_content(content)
    {
        m_shown->addObserver(this);
    }
    ~CShowWhenChosen() override { m_shown->removeObserver(this); }
    void modelChanged() override { m_content->setVisible(m_shown->value() == 1.0f); }

private:
    UIF::CUIFValueModel* m_shown;
    UIF::CUIFPresentationModel* m_content;
};

CUIM43HelpWindow::CUIM43HelpWindow(std::int16_t width, std::int16_t height)
{
    m_window = new UIF::CUIFPanel(0, 0, width, height);
    m_window->setName("help window");
    m_window->addVisualAspect(new CUIFVisualAspect(0));

    // The retain is matched by the release in the destructor; it keeps the model usable for the
    // observer even if the content panel has gone first.
    m_contentVisible = new UIF::CUIFDefaultPresentationModel;
    m_contentVisible->retain();
    m_contentVisible->setVisible(false);
    // The content stands 40 in from the sides but only 20 from top and bottom. A window of 480 x
    // 272 gives a content of 400 x 232 at (40, 20).
    const auto contentWidth = static_cast<std::int16_t>(width - 2 * kContentInset);
    const auto contentHeight = static_cast<std::int16_t>(height - kContentInset);
    auto* content = styled(new UIF::CUIFPanel(kContentInset, kContentInset / 2, contentWidth, contentHeight),
                           CUIFColor(255, 255, 255, 0), 4, nullptr);
    content->setVisibleModel(m_contentVisible);
    // The 12 are three gaps of 4: above the view, between view and button, and below the button.
    // With a content height of 232 the view runs from 4 to 188 and the button from 192 to 228.
    auto* view = new UIF::CUIFPanel(4, 4, static_cast<std::int16_t>(contentWidth - 8),
                                    static_cast<std::int16_t>(contentHeight - kButtonHeight - 12));
    view->addVisualAspect(new CUIFVisualAspect(0));
    m_html = new UIF::CUIFHTMLPanel(0, 0, view->width(), view->height(), helpModel());
    view->add(m_html, false);
    content->add(view, false);
    m_close = styled(
        new UIF::CUIFActionButton(static_cast<std::int16_t>((contentWidth - 100) / 2),
                                  static_cast<std::int16_t>(contentHeight - kButtonHeight - 4), 100, kButtonHeight),
        CUIFColor(230, 230, 230, 0), 4, "Close");
    m_close->addClickAction(new CActionCloseHelp(m_window));
    content->add(m_close, false);
    m_window->add(content, false);
    // Made last, since it needs the visibility model that the content already follows.
    m_watcher = new CShowWhenChosen(helpShownModel(), m_contentVisible);
}

CUIM43HelpWindow::~CUIM43HelpWindow()
{
    // The observer goes first: it must leave the shown model while the base class still exists,
    // and it points to the visibility model released next. The widgets are not deleted here, as
    // they belong to the window's tree.
    delete m_watcher;
    m_contentVisible->release();
}

// Besides returning the page, this fills the pointers that the accessors hand out; before it has
// run they are null.
UIF::CUIFPanel* CUIM43HelpPage::build(std::int16_t width, std::int16_t height)
{
    auto* page = new UIF::CUIFPanel(0, 0, width, height);
    page->setName("Help");
    page->addVisualAspect(look(0, CUIFColor(240, 240, 240, 0), 1, nullptr));
    page->add(styled(new UIF::CUIFPanel(120, 4, 240, 24), CUIFColor(false), 0, "Help"), false);

    auto* view = styled(new UIF::CUIFPanel(8, 32, 392, static_cast<std::int16_t>(height - 40)),
                        CUIFColor(255, 255, 255, 0), 1, nullptr);
    m_html = new UIF::CUIFHTMLPanel(2, 2, static_cast<std::int16_t>(view->width() - 4),
                                    static_cast<std::int16_t>(view->height() - 4));
    m_html->setName("help page");
    view->add(m_html, false);
    page->add(view, false);
    m_html->loadPage(kStartPage, true);

    m_help = styled(new UIF::CUIFActionButton(408, 40, 64, 40), CUIFColor(230, 230, 230, 0), 4, "?");
    m_help->addClickAction(new CActionOpenHelp);
    page->add(m_help, false);

    // Counts in the model given to the constructor, in steps of 1. With wrap-around off it does
    // not start again from the other end at the limit. The help page set here is its own, apart
    // from the start page loaded above.
    auto* plus = new UIF::CUIFValueButton(408, 100, 64, 40, m_counter);
    plus->setStep(1.0f);
    plus->setWrapAround(false);
    plus->setHelpPage(kPlusPage);
    m_plus = styled(plus, CUIFColor(230, 230, 230, 0), 4, "+");
    page->add(m_plus, false);
    return page;
}

}  // namespace UIM43
