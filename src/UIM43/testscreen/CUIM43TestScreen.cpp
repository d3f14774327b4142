/*
 * Builds the widget tree of the screen in the constructor: a root panel, a bar with two paging
 * buttons and a title, and below it a card deck with seven pages. The deck and the paging share
 * one selector model, and a second model joins the counter's buttons to the panel that shows its
 * value, so little code has to run after construction. The widgets belong to the tree, while the
 * models are reference counted and the screen holds its own reference to them. `bindParameters`
 * has an effect only before `releaseRoot`, which hands the tree away and clears the widget
 * pointers kept here.
 */
#include "UIM43/testscreen/CUIM43TestScreen.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFFontProvider.h"

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using UIF::CUIFPlacement;
using UIF::CUIFVisualAspect;

// Comes off the height of each page: the deck starts at y 36 and is 272 - 36 = 236 high.
constexpr std::int16_t kBarHeight = 36;
constexpr std::int32_t kFontIndex = 3;
constexpr std::int32_t kCounterMax = 99;

CUIFPlacement centred()
{
    CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

// An aspect of state `state`: fill, frame style and colour, and a centred
// black text (`label` as its own text, or the model's text when null).
CUIFVisualAspect* makeAspect(std::uint32_t state, const CUIFColor& fill, std::uint32_t frameStyle, const char* label,
                             bool modelText = false)
{
    auto* aspect = new CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    // Style 0 means no frame, so the frame colour is then left as the aspect was made.
    if (frameStyle != 0) {
        aspect->frameColor() = CUIFColor(0, 0, 0, 0);
    }
    aspect->setFrameStyle(frameStyle);
    const CUIFColor black(0, 0, 0, 0);
    if (label != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(label, false), centred(), black,
                                   UIF::fontByIndex(kFontIndex));
    }
    // A null `label` alone gives no text; the model's text appears only when `modelText` is set.
    // No provider is passed, as the text comes from the model of the widget that carries the
    // aspect.
    if (modelText) {
        aspect->secondaryText()->set(nullptr, centred(), black, UIF::fontByIndex(kFontIndex));
    }
    return aspect;
}

// Looks for states 0 and 2 (a selected widget keeps its normal looks).
template <typename W>
W* styled(W* widget, const CUIFColor& fill, std::uint32_t frameStyle, const char* label, bool modelText = false)
{
    // The state is fixed when an aspect is made, so the same look for two states takes two
    // aspects.
    widget->addVisualAspect(makeAspect(0, fill, frameStyle, label, modelText));
    widget->addVisualAspect(makeAspect(2, fill, frameStyle, label, modelText));
    return widget;
}

// The title only becomes the panel's name here; the builders add the visible heading themselves.
UIF::CUIFPanel* titledPage(const char* title)
{
    auto* page = new UIF::CUIFPanel(0, 0, CUIM43TestScreen::kWidth, CUIM43TestScreen::kHeight - kBarHeight);
    page->setName(title);
    page->addVisualAspect(makeAspect(0, CUIFColor(240, 240, 240, 0), 1, nullptr));
    return page;
}

}  // namespace

// The title's text, held by the screen and shown by the title label.
class CUIM43TestScreen::CTitle : public UIF::IUIFTextProvider {
public:
    // Points into `m_text`, so the result holds only until `setTitle` stores a different text.
    const char* text() override { return m_text.c_str(); }
    std::string m_text;
};

CUIM43TestScreen::CUIM43TestScreen()
{
    m_root = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    m_root->setName("root");
    m_root->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 1, nullptr));

    m_pageSelector = new UIF::CUIFDefaultValueModel;
    m_pageSelector->retain();
    m_pageSelector->setMinimum(0.0f);
    // Page numbers run from 0 to `kPageHelp`, which is 6, so this limit must grow with the cards
    // added below.
    m_pageSelector->setMaximum(static_cast<float>(kPageHelp));

    auto* previous = styled(new UIF::CUIFActionButton(4, 4, 48, 28), CUIFColor(230, 230, 230, 0), 4, "<");
    // x is 480 - 52 = 428 and the button ends at 476, leaving the same 4 pixels as "<" has on the
    // left.
    auto* next = styled(new UIF::CUIFActionButton(kWidth - 52, 4, 48, 28), CUIFColor(230, 230, 230, 0), 4, ">");
    m_root->add(previous, false);
    m_root->add(next, false);

    m_title = new CTitle;
    m_title->retain();
    m_titleModel = new UIF::CUIFDefaultPresentationModel;
    m_titleModel->retain();
    auto* title = new UIF::CUIFPanel(60, 4, kWidth - 120, 28, m_titleModel);
    title->setName("title");
    auto* titleLook = makeAspect(0, CUIFColor(false), 0, nullptr);
    titleLook->primaryText()->set(m_title, centred(), CUIFColor(0, 0, 0, 0), UIF::fontByIndex(kFontIndex));
    title->addVisualAspect(titleLook);
    m_root->add(title, false);

    m_pages = new UIF::CUIFCardDeck(0, kBarHeight, kWidth, kHeight - kBarHeight, m_pageSelector);
    m_pages->setName("pages");
    // The order of these calls gives the cards their numbers and must match the `kPage` constants:
    // "Deck" comes second because `kPageDeck` is 1.
    m_pages->addCard(buildButtonsPage());
    m_pages->addCard(buildDeckPage());
    m_pages->addCard(buildParametersPage());
    m_toolkit = std::make_unique<CUIM43ToolkitPages>();
    m_pages->addCard(m_toolkit->buildListPage(kWidth, kHeight - kBarHeight));
    m_pages->addCard(m_toolkit->buildScrollPage(kWidth, kHeight - kBarHeight));
    m_pages->addCard(m_toolkit->buildSliderPage(kWidth, kHeight - kBarHeight));
    // Takes the counter that `buildButtonsPage` makes, so it must stay after that call; earlier
    // `m_counter` is still null.
    m_help = std::make_unique<CUIM43HelpPage>(m_counter);
    m_pages->addCard(m_help->build(kWidth, kHeight - kBarHeight));
    m_pages->setPreviousWidget(previous);
    m_pages->setNextWidget(next);
    m_root->add(m_pages, false);
}

CUIM43TestScreen::~CUIM43TestScreen()
{
    // The widgets go first, because they use the models released below and the adapters of
    // `m_parametersWindow`, a member destroyed after this body. After `releaseRoot` the pointer is
    // null and the delete does nothing.
    delete m_root;
    m_titleModel->release();
    m_title->release();
    if (m_counter != nullptr) {
        m_counter->release();
    }
    m_pageSelector->release();
}

// Stores the text before it notifies, so an observer that reads it during the notice gets the new
// one. An unchanged title returns early and causes no refresh.
void CUIM43TestScreen::setTitle(const std::string& title)
{
    if (title == m_title->m_text) {
        return;
    }
    m_title->m_text = title;
    // The label observes the model: a notice refreshes it.
    m_titleModel->notifyObservers();
}

const std::string& CUIM43TestScreen::title() const
{
    return m_title->m_text;
}

// Deletes nothing: it only forgets the pointers into the tree, so `root`, `pages` and `colourDeck`
// return null from then on. The models stay, as the screen has its own references. A second call
// returns null.
UIF::CUIFPanel* CUIM43TestScreen::releaseRoot()
{
    UIF::CUIFPanel* const root = m_root;
    m_root = nullptr;
    m_pages = nullptr;
    m_colours = nullptr;
    m_counterMinus = nullptr;
    m_counterValue = nullptr;
    m_counterPlus = nullptr;
    m_debugLabel = nullptr;
    return root;
}

UIF::CUIFPanel* CUIM43TestScreen::buildButtonsPage()
{
    UIF::CUIFPanel* page = titledPage("Buttons");
    page->add(styled(new UIF::CUIFPanel(120, 4, 240, 24), CUIFColor(false), 0, "Buttons"), false);

    // The two arrays run in parallel and the loop counts `kStyles`, so each style needs a label at
    // the same index.
    static constexpr std::uint32_t kStyles[] = {1, 3, 4, 5, 6, 7, 8};
    static constexpr const char* kLabels[] = {"1", "3", "4", "5", "6", "7", "8"};
    for (std::size_t i = 0; i < std::size(kStyles); ++i) {
        // Buttons 60 wide at a pitch of 66: the seventh has x 8 + 66 * 6 = 404 and ends at 464, so
        // an eighth would not fit into 480.
        const auto x = static_cast<std::int16_t>(8 + 66 * static_cast<int>(i));
        page->add(styled(new UIF::CUIFActionButton(x, 40, 60, 40), CUIFColor(190, 210, 230, 0), kStyles[i], kLabels[i]),
                  false);
    }

    // One model serves the three buttons and the value panel, so no code here passes the value
    // between them. The reference taken next keeps `counter()` valid when the widgets are gone.
    m_counter = new UIF::CUIFDefaultValueModel;
    m_counter->retain();
    m_counter->setMinimum(0.0f);
    m_counter->setMaximum(static_cast<float>(kCounterMax));

    auto* minus = new UIF::CUIFValueButton(8, 100, 60, 40, m_counter);
    minus->setStep(-1.0f);
    minus->setWrapAround(false);
    minus->setPressMode(UIF::CUIFClickable::kModeRepeat);
    page->add(styled(minus, CUIFColor(230, 230, 230, 0), 4, "-"), false);

    page->add(styled(new UIF::CUIFPanel(74, 100, 80, 40, m_counter), CUIFColor(255, 255, 255, 0), 1, nullptr, true),
              false);

    auto* plus = new UIF::CUIFValueButton(160, 100, 60, 40, m_counter);
    plus->setStep(1.0f);
    plus->setWrapAround(false);
    plus->setPressMode(UIF::CUIFClickable::kModeRepeat);
    page->add(styled(plus, CUIFColor(230, 230, 230, 0), 4, "+"), false);

    auto* reset = new UIF::CUIFValueButton(226, 100, 60, 40, m_counter);
    // Resets the counter instead of stepping it, so no step is set. The long press keeps a short
    // tap from clearing the count.
    reset->setMode(UIF::CUIFValueButton::kModeReset);
    reset->setPressMode(UIF::CUIFClickable::kModeLongPress);
    reset->clearPressedFeedback();
    page->add(styled(reset, CUIFColor(230, 230, 230, 0), 4, "0"), false);
    return page;
}

UIF::CUIFPanel* CUIM43TestScreen::buildDeckPage()
{
    UIF::CUIFPanel* page = titledPage("Deck");
    page->add(styled(new UIF::CUIFPanel(120, 4, 240, 24), CUIFColor(false), 0, "Deck"), false);

    m_colours = new UIF::CUIFCardDeck(140, 40, 200, 120);
    m_colours->setName("colours");
    m_colours->selector()->setMinimum(0.0f);
    // The highest card index, so it must stay one below the number of colours: four cards give 0
    // to 3.
    m_colours->selector()->setMaximum(3.0f);
    static const CUIFColor kColours[] = {CUIFColor(220, 60, 60, 0), CUIFColor(60, 180, 60, 0),
                                         CUIFColor(60, 90, 220, 0), CUIFColor(230, 200, 40, 0)};
    static constexpr const char* kNames[] = {"1", "2", "3", "4"};
    for (std::size_t i = 0; i < std::size(kColours); ++i) {
        auto* card = new UIF::CUIFPanel(0, 0, 200, 120);
        card->addVisualAspect(makeAspect(0, kColours[i], 1, kNames[i]));
        m_colours->addCard(card);
    }
    m_colours->setAutoAdvance(kDeckTicks);
    page->add(m_colours, false);
    return page;
}

UIF::CUIFPanel* CUIM43TestScreen::buildParametersPage()
{
    UIF::CUIFPanel* page = titledPage("Parameters");
    page->add(styled(new UIF::CUIFPanel(120, 4, 240, 24), CUIFColor(false), 0, "Parameters"), false);
    // Made without an action; the pointer is kept so that `bindParameters` can connect it later.
    // The same goes for the other three widgets kept below.
    m_counterMinus = styled(new UIF::CUIFActionButton(8, 100, 60, 40), CUIFColor(230, 230, 230, 0), 4, "-");
    page->add(m_counterMinus, false);
    m_counterValue = styled(new UIF::CUIFPanel(74, 100, 140, 40), CUIFColor(255, 255, 255, 0), 1, nullptr, true);
    m_counterValue->setName("counter");
    page->add(m_counterValue, false);
    m_counterPlus = styled(new UIF::CUIFActionButton(220, 100, 60, 40), CUIFColor(230, 230, 230, 0), 4, "+");
    page->add(m_counterPlus, false);
    m_debugLabel = styled(new UIF::CUIFPanel(8, 160, 200, 28), CUIFColor(255, 200, 0, 0), 1, "Debug");
    m_debugLabel->setName("debug");
    page->add(m_debugLabel, false);
    return page;
}

void CUIM43TestScreen::bindParameters()
{
    // Binding happens once: a second run would add another click action to each button, so that
    // one click stepped twice. Without a root the widget pointers used below are null.
    if (m_parametersWindow != nullptr || m_root == nullptr) {
        return;
    }
    m_parametersWindow = std::make_unique<CUIM43ParametersWindow>(m_pageSelector);
    constexpr std::int32_t kCounter = CUIM43ParametersWindow::kCounterId;
    // Both step actions and the panel's adapter use the same parameter id, so the panel shows the
    // value that the buttons change.
    m_counterMinus->addClickAction(m_parametersWindow->createStepAction(kCounter, -1.0f));
    m_counterValue->setModel(m_parametersWindow->parameterAdapter(kCounter));
    m_counterPlus->addClickAction(m_parametersWindow->createStepAction(kCounter, 1.0f));
    m_debugLabel->setModel(UICI::IUIWinAdapter::createDebugVisibleModel());
}

}  // namespace UIM43
