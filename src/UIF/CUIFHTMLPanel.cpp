/*
 * Shows a help page inside a panel: a page name leads to text from the bitmap stream factory, the
 * text to an item tree, and the tree is laid out, drawn and searched for links. loadPage sets the
 * name and drops the old tree; updateRect builds and lays out the new one and fits the panel's
 * height to it; drawBitmaps then moves the root to its place on the panel, which hit tests depend
 * on. Followed links, history steps and model changes lead back to loadPage. A page is known by
 * its file name without directories, both in m_pageName and in the history.
 */
#include "UIF/CUIFHTMLPanel.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFWidgetPool.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/L32Screen.h"

#include <cstdlib>
#include <cstring>

namespace UIF {

namespace {

constexpr const char* kCUIFHTMLPanelSource = "CUIFHTMLPanel";
constexpr std::int32_t kAssertNoHistoryPanel = 1;
constexpr std::int32_t kAssertNoHistoryWidget = 2;
constexpr const char* kPageEnding = ".htm";
constexpr const char* kScriptLink = "script://";
constexpr const char* kHourglassName = "hourglass_small";
// The largest value a 16-bit coordinate holds; updateRect also caps the panel's height with it.
constexpr std::int32_t kMaxClientWidth = 32767;

// The link feedback of every panel, fetched once and kept for the rest of the process.
IUIFBitmapProvider* hourglass()
{
    // The initialiser runs once, so a picture that is not found on the first call stays null for
    // later calls too. The retain has no matching release, which keeps the provider alive.
    static IUIFBitmapProvider* provider = [] {
        CUIFLoadableBitmapProvider* found = getBitmapProvider(kHourglassName);
        if (found != nullptr) {
            found->retain();
            found->setTransparentColor(255, 255, 255);
        }
        return static_cast<IUIFBitmapProvider*>(found);
    }();
    return provider;
}

// The text of a text provider the caller holds for the moment; empty without one.
std::string textOf(IUIFTextProvider* provider)
{
    if (provider == nullptr) {
        return {};
    }
    provider->retain();
    const char* const text = provider->text();
    // Copied before the release, since the text may go away with its provider.
    std::string copy = text != nullptr ? text : "";
    provider->release();
    return copy;
}

}  // namespace

// Shared by all panels: it describes the one pointer gesture in progress, from one pointer down to
// the next.
bool CUIFHTMLPanel::s_dragging{false};

// ---- history controls ----------------------------------------------------

CUIFHTMLPanel::CScrollHistoryItem::CScrollHistoryItem(CUIFHTMLPanel* panel, CUIFWidget* widget, bool back)
    : m_back(back ? 1 : 0), m_widget(widget), m_panel(panel)
{
    VXK_CHECK(panel != nullptr, kCUIFHTMLPanelSource, kAssertNoHistoryPanel);
    // Without a widget there is nothing to click, so the control is created but registered
    // nowhere.
    if (VXK_CHECK(widget != nullptr, kCUIFHTMLPanelSource, kAssertNoHistoryWidget)) {
        widget->addClickAction(this);
    }
}

void CUIFHTMLPanel::CScrollHistoryItem::execute(CUIFWidget* /*widget*/)
{
    if (m_panel == nullptr) {
        return;
    }
    if (m_back != 0) {
        m_panel->back();
    } else {
        m_panel->forward();
    }
}

// ---- construction ----------------------------------------------------------

CUIFHTMLPanel::CUIFHTMLPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                             std::uint16_t style)
    : CUIFPanel(x, y, width, height, id, style), m_minHeight(height)
{
}

CUIFHTMLPanel::CUIFHTMLPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                             CUIFPresentationModel* model, std::uint16_t id, std::uint16_t style)
    : CUIFPanel(x, y, width, height, id, style), m_minHeight(height)
{
    addVisualAspect(new CUIFVisualAspect(0));
    registerModel(model);
}

// The page tree is not copied; the copy builds its own from m_pageName at its next updateRect. The
// history controls are shared and still act on the panel they were made for, so the copy takes its
// own references, which its destructor gives back.
CUIFHTMLPanel::CUIFHTMLPanel(const CUIFHTMLPanel& other)
    : CUIFPanel(other),
      m_history(other.m_history),
      m_historyIndex(other.m_historyIndex),
      m_offsetX(other.m_offsetX),
      m_offsetY(other.m_offsetY),
      m_minHeight(other.m_minHeight),
      m_feedback(other.m_feedback),
      m_pageName(other.m_pageName),
      m_forwardControl(other.m_forwardControl),
      m_backControl(other.m_backControl)
{
    if (m_forwardControl != nullptr) {
        m_forwardControl->retain();
    }
    if (m_backControl != nullptr) {
        m_backControl->retain();
    }
}

CUIFHTMLPanel::~CUIFHTMLPanel()
{
    m_root.reset();
    for (CScrollHistoryItem* control : {m_forwardControl, m_backControl}) {
        if (control != nullptr) {
            // A control shared with a copy serves the panel it was made for.
            if (control->panel() == this) {
                control->detach();
            }
            control->release();
        }
    }
}

void* CUIFHTMLPanel::operator new(std::size_t size)
{
    // The size differs from sizeof(CUIFHTMLPanel) when a derived class is allocated, so the pool
    // is given both.
    return CUIFWidgetPool::allocate(size, sizeof(CUIFHTMLPanel), kCUIFHTMLPanelSource);
}

void CUIFHTMLPanel::operator delete(void* block, std::size_t size) noexcept
{
    CUIFWidgetPool::release(block, size, sizeof(CUIFHTMLPanel));
}

CUIFWidget* CUIFHTMLPanel::clone()
{
    return new CUIFHTMLPanel(*this);
}

// ---- names and loading ---------------------------------------------------

std::string CUIFHTMLPanel::resolvePageName(std::string_view name)
{
    // "intro" becomes "intro.htm", while "intro.html" stays as it is. A dot anywhere in the name
    // counts as an ending.
    std::string resolved(name);
    if (resolved.find('.') == std::string::npos) {
        resolved += kPageEnding;
    }
    return resolved;
}

std::string CUIFHTMLPanel::fileNameOf(std::string_view name)
{
    // "help/intro.htm" gives "intro.htm"; a name without a slash comes back whole.
    const std::size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// Answers false and changes nothing when the name is null, empty or equal to the current page
// name. Callers that want the same page loaded afresh clear m_pageName first. The record flag is
// false for steps through the history, which must leave its entries in place.
bool CUIFHTMLPanel::loadPage(const char* name, bool record)
{
    if (name == nullptr || *name == '\0' || m_pageName == name) {
        return false;
    }
    m_pageName = fileNameOf(resolvePageName(name));
    if (record) {
        // A new page replaces what lay ahead: with A, B, C and index 0, loading D cuts the list to
        // A and appends D, which leaves A, D and index 1.
        if (m_historyIndex + 1 < static_cast<std::int32_t>(m_history.size())) {
            m_history.resize(static_cast<std::size_t>(m_historyIndex + 1));
        }
        m_history.push_back(m_pageName);
        m_historyIndex = static_cast<std::int32_t>(m_history.size()) - 1;
        updateControls();
    }
    // Dropping the tree is what makes the next buildPage read the new page, as it returns early
    // while a tree exists.
    m_root.reset();
    if (isShown() && isVisible()) {
        // The old page's place and the new one's are drawn again.
        addDirtyRect(getClip());
        updateRect();
        // The base version is called on purpose: this class's own modelChanged would ask the model
        // for its page again and could replace the one just loaded.
        CUIFPanel::modelChanged();
        addDirtyRect(getClip());
    }
    return true;
}

void CUIFHTMLPanel::clearHistory()
{
    // Index -1 goes with an empty list, and updateControls then hides the controls. The page on
    // display is left alone.
    m_history.clear();
    m_historyIndex = -1;
    updateControls();
}

void CUIFHTMLPanel::back()
{
    if (m_historyIndex > 0) {
        // With A, B, C and index 2 this loads B and moves the index to 1; C stays in the list for
        // forward. The index moves here because loadPage leaves it alone when it does not record.
        const std::string page = m_history[static_cast<std::size_t>(m_historyIndex - 1)];
        loadPage(page.c_str(), false);
        --m_historyIndex;
    }
    updateControls();
}

void CUIFHTMLPanel::forward()
{
    // The mirror of back: nothing happens on the last entry or with an empty history, where -1 + 1
    // is not below 0.
    if (m_historyIndex + 1 < static_cast<std::int32_t>(m_history.size())) {
        const std::string page = m_history[static_cast<std::size_t>(m_historyIndex + 1)];
        loadPage(page.c_str(), false);
        ++m_historyIndex;
    }
    updateControls();
}

void CUIFHTMLPanel::setHistoryBackWidget(CUIFWidget* widget)
{
    bindControl(m_forwardControl, widget, false);
}

void CUIFHTMLPanel::setHistoryForwardWidget(CUIFWidget* widget)
{
    bindControl(m_backControl, widget, true);
}

// Replaces the control held in the given member. The old one is taken off its widget before its
// reference is released, and is detached only if it was made for this panel, because a copied
// panel may share it. A null widget just removes the old control.
void CUIFHTMLPanel::bindControl(CScrollHistoryItem*& control, CUIFWidget* widget, bool back)
{
    if (control != nullptr) {
        if (control->panel() == this) {
            control->detach();
        }
        if (control->widget() != nullptr) {
            control->widget()->removeClickAction(control);
        }
        control->release();
        control = nullptr;
    }
    if (widget == nullptr) {
        return;
    }
    control = new CScrollHistoryItem(this, widget, back);
    // The panel's own reference, given back on the next binding or in the destructor.
    control->retain();
    updateControl(control);
}

void CUIFHTMLPanel::updateControl(CScrollHistoryItem* control)
{
    if (control == nullptr || control->widget() == nullptr) {
        return;
    }
    CUIFPresentationModel* const shown = control->widget()->model();
    if (shown == nullptr) {
        return;
    }
    const std::int32_t last = static_cast<std::int32_t>(m_history.size()) - 1;
    const bool canGoBack = m_historyIndex > 0;
    const bool canGoForward = m_historyIndex < last;
    // Both controls show as soon as one direction is possible, and the impossible one is disabled:
    // with three pages and index 0 forward is enabled and back is not. With one page or none both
    // are hidden.
    if (canGoBack || canGoForward) {
        shown->setVisible(true);
        shown->setEnabled(control->isBack() ? canGoBack : canGoForward);
    } else {
        shown->setVisible(false);
    }
}

void CUIFHTMLPanel::updateControls()
{
    updateControl(m_forwardControl);
    updateControl(m_backControl);
}

// ---- building and drawing ------------------------------------------------

void CUIFHTMLPanel::buildPage()
{
    IUIFBitmapStreamFactory* const factory = bitmapStreamFactory();
    // Returning early while a tree exists makes repeated calls from updateRect cheap.
    if (m_root != nullptr || factory == nullptr || m_pageName.empty()) {
        return;
    }
    IUIFTextProvider* const provider = factory->streamForName(m_pageName.c_str());
    // The provider is retained before its text is read and released only after parsing, since the
    // parser works on views into that text.
    const char* const text = provider != nullptr ? (provider->retain(), provider->text()) : nullptr;
    if (text != nullptr) {
        std::size_t length = std::strlen(text);
        m_root = parseItem(std::string_view(text, length), length);
        m_cutReported = false;
        // Marks the new tree as not laid out yet, so updateRect lays it out whatever the client
        // width is.
        m_laidOutWidth = -1;
    } else {
        // The tree stays null after a failure, so the next updateRect tries to load the page
        // again.
        TCSI::trace(TCSI::Channel::UIF, TCSI::kError, TCSI::kProcessing, "Failed to load HTM-Page: " + m_pageName);
    }
    if (provider != nullptr) {
        provider->release();
    }
}

void CUIFHTMLPanel::setHeight(std::int16_t height)
{
    setSize(width(), height);
}

void CUIFHTMLPanel::updateRect()
{
    buildPage();
    const int clientWidth = getClientRect().width();
    if (m_root != nullptr && clientWidth >= 1 && clientWidth <= kMaxClientWidth) {
        // The items grow from where their last layout left them, so a tree is laid out once: every move of the
        // panel or of a parent updates its geometry, which leaves the page as it is; another width builds the
        // page again and lays out the new tree.
        if (m_laidOutWidth >= 0 && m_laidOutWidth != clientWidth) {
            m_root.reset();
            buildPage();
        }
        if (m_root != nullptr && m_laidOutWidth != clientWidth) {
            // Layout starts at 0, 0 so that kMaxExtent is measured from the page's own corner; the
            // place on the panel is set when drawing. References between items are bound
            // afterwards, once the positions are known.
            m_root->layout({0, 0}, clientWidth - m_offsetX);
            m_root->bind();
            m_laidOutWidth = clientWidth;
        }
        if (m_root != nullptr && m_root->isPageCut() && !m_cutReported) {
            // Keeps the warning to one per tree, since updateRect runs on every move; buildPage
            // resets it.
            m_cutReported = true;
            TCSI::trace(TCSI::Channel::UIF, TCSI::kWarning, TCSI::kProcessing,
                        "UIF::CUIFHTMLPanel: page " + m_pageName + " too large to lay out, the rest is not shown");
        }
    }
    if (m_root != nullptr && m_laidOutWidth == clientWidth) {
        const std::int32_t pageHeight = m_root->height() + m_offsetY;
        // With a minimum of 200 and an offset of 10, a page of 300 gives 310 and a page of 100
        // gives 200. The cap below keeps the cast to 16 bits from overflowing.
        const std::int32_t fitted = pageHeight > m_minHeight - m_offsetY ? pageHeight : m_minHeight;
        setHeight(static_cast<std::int16_t>(std::min<std::int32_t>(fitted, kMaxClientWidth)));
    }
    CUIFPanel::updateRect();
}

void CUIFHTMLPanel::drawBitmaps()
{
    // The page is the panel's content: no bitmap or text of its aspects and model.
    if (m_root != nullptr) {
        const PegRect client = getClientRect();
        // The root alone carries the panel's position, while the items below stay relative to
        // their parents. It therefore draws from origin 0, 0, and pointer positions can go to
        // hitTest unchanged.
        m_root->setPosition(static_cast<std::int16_t>(client.left + m_offsetX),
                            static_cast<std::int16_t>(client.top + m_offsetY));
        m_root->draw({0, 0}, *this);
    }
    // The point 0, 0 means no feedback. The picture is centred on the point: 32 pixels wide at x
    // 100, it starts at 84.
    if (m_feedback.x >= 1 && m_feedback.y >= 1) {
        L32Screen* const shownOn = screen();
        IUIFBitmapProvider* const provider = hourglass();
        const PegBitmap* const picture = provider != nullptr ? provider->bitmap() : nullptr;
        if (shownOn != nullptr && picture != nullptr) {
            shownOn->bitmap(PegPoint{static_cast<std::int16_t>(m_feedback.x - picture->width / 2),
                                     static_cast<std::int16_t>(m_feedback.y - picture->height / 2)},
                            *picture);
        }
    }
}

// ---- input and model changes -----------------------------------------------

void CUIFHTMLPanel::followLink(PegPoint point)
{
    const CUIFHTMLPen at{point.x, point.y};
    CUIFHTMLItem* const hit = m_root->hitTest(at);
    // The item hit gets the click first; a link is looked for only if it declines.
    if (hit == nullptr || hit->click(at)) {
        return;
    }
    CUIFHTMLItem* link = nullptr;
    std::string href;
    // Text carries no attributes of its own, so the search climbs from the item hit to the nearest
    // ancestor with a non-empty href.
    for (CUIFHTMLItem* item = hit; item != nullptr; item = item->parent()) {
        href = getAttribute(item->attributes(), "href");
        if (!href.empty()) {
            link = item;
            break;
        }
    }
    if (link == nullptr) {
        return;
    }
    notifyClickListeners(this);
    const CUIFHTMLPen topLeft = link->absolutePosition();
    // The middle of the link: one that starts at x 100 and is 40 wide gives 120.
    m_feedback = PegPoint{static_cast<std::int16_t>(topLeft.x + link->width() / 2),
                          static_cast<std::int16_t>(topLeft.y + link->height() / 2)};
    // The feedback point is set just around this call, so a draw made within it shows the
    // hourglass and later draws do not.
    refresh(true);
    m_feedback = PegPoint{0, 0};
    if (const std::size_t script = href.find(kScriptLink); script != std::string::npos) {
        if (IUIFBitmapStreamFactory* factory = bitmapStreamFactory()) {
            factory->runScript(href.substr(script + std::strlen(kScriptLink)).c_str());
        }
        refresh(false);
        return;
    }
    // Comes last because loading destroys the tree, and with it the items that hit and link point
    // to; href is a copy and survives.
    loadPage(href.c_str(), true);
}

void CUIFHTMLPanel::dragPage(const PegMessage& message)
{
    // For pointer moves the message's rectangle carries the step since it is read here as a
    // distance, not as an area.
    const std::int32_t stepX = message.rect.right;
    const std::int32_t stepY = message.rect.bottom;
    const CUIFHTMLPen at{message.point.x, message.point.y};
    CUIFHTMLItem* const hit = m_root->hitTest(at);
    if (hit == nullptr || !hit->drag(true, at, stepX, stepY)) {
        CUIFValueModel* const scroll = scrollModel();
        // Dragging down moves the content down, so the value falls: 50 with a step of 10 gives 40.
        // It is then clamped to the model's range.
        float value = scroll->value() - static_cast<float>(stepY);
        value = std::min(value, scroll->maximum());
        value = std::max(value, scroll->minimum());
        scroll->setValue(value);
    }
    // Stays set until the next pointer down, so one vertical step above the threshold is enough to
    // keep the release from following a link. This holds for drags an item handled too.
    s_dragging = s_dragging || std::abs(stepY) > kDragThreshold;
}

// The model's help page takes precedence and is added to the history; its text is used as a page
// name only without one, and starts a new history. When not called for a show, a page already on
// display is left alone.
void CUIFHTMLPanel::loadModelPage(bool fromShow)
{
    CUIFPresentationModel* const shown = model();
    if (shown == nullptr) {
        return;
    }
    const char* const help = shown->helpPage();
    if (help != nullptr && *help != '\0') {
        const std::string page = resolvePageName(help);
        // A change of another model (the scroll position) leaves the page as it is.
        if (fromShow || fileNameOf(page) != m_pageName) {
            loadPage(page.c_str(), true);
        }
        return;
    }
    const std::string text = textOf(shown->textProvider());
    if (text.empty() || (!fromShow && fileNameOf(resolvePageName(text)) == m_pageName)) {
        return;
    }
    clearHistory();
    // Cleared so that loadPage does not turn the name down as the current page and leave the new
    // history empty.
    m_pageName.clear();
    loadPage(text.c_str(), true);
}

int CUIFHTMLPanel::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kPointerDown:
        s_dragging = false;
        break;
    case PegMsg::kPointerMove:
        if (m_root != nullptr && message.data == 1) {
            dragPage(message);
        }
        break;
    case PegMsg::kPointerUp:
        if (m_root != nullptr && !s_dragging) {
            followLink(message.point);
        }
        break;
    case PegMsg::kShow:
        loadModelPage(true);
        break;
    case PegMsg::kHide: {
        // The base class handles the hide first, while the page still exists; its answer is
        // returned at the end.
        const int handled = CUIFPanel::message(message);
        m_root.reset();
        // Hiding goes back to the first page: after A, B, C the history holds just A with index 0.
        // The name is copied before the list is cleared, and m_pageName is emptied because
        // loadPage would otherwise refuse A when it is the current page. Without a page the name
        // is empty and loadPage does nothing.
        const std::string home = m_history.empty() ? m_pageName : m_history.front();
        m_pageName.clear();
        m_history.clear();
        m_historyIndex = -1;
        loadPage(home.c_str(), true);
        return handled;
    }
    default:
        break;
    }
    return CUIFPanel::message(message);
}

void CUIFHTMLPanel::modelChanged()
{
    // The page is brought up to date before the base class reacts to the change.
    loadModelPage(false);
    CUIFPanel::modelChanged();
}

}  // namespace UIF
