/*
 * Shows a run of consecutive entries of a value model in child widgets and turns clicks into a new
 * value or scroll position. Row i stands for entry m_scrollPosition + minimumEntry() + i, and
 * selection, stepping and refresh all rest on that sum. A model change rebuilds the rows in
 * template mode, finds the page holding the value, then refreshes rows, scroll controls and page
 * text. While the list is not shown, this work waits for kShow. Widgets reach the list through
 * reference-counted actions, which are detached when the list goes.
 */
#include "UIF/CUIFList.h"

#include "UIF/CUIFCardDeck.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace UIF {

namespace {

constexpr const char* kCUIFListSource = "CUIFList";
constexpr std::int32_t kAssertNoListOrWidget = 1;
constexpr std::int32_t kAssertNegativeReserve = 2;
constexpr std::size_t kPageTextSize = 20;

// Rounds toward zero, so 2.9 gives 2 and -1.5 gives -1. The value must fit std::int32_t, as the
// conversion is undefined otherwise.
std::int32_t truncated(float value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

std::uint32_t CUIFList::s_globalOptions{0};

// ---- item and control actions ----------------------------------------------

CUIFList::CListItem::CListItem(CUIFList* list, CUIFWidget* widget, std::int32_t index)
    : m_list(list), m_widget(widget), m_index(index)
{
    VXK_CHECK(list != nullptr && widget != nullptr, kCUIFListSource, kAssertNoListOrWidget);
}

void CUIFList::CListItem::execute(CUIFWidget* /*widget*/)
{
    // Null once the list has let go of this action; a click on a widget that outlives the list
    // then does nothing.
    if (m_list != nullptr) {
        m_list->selectItem(m_index);
    }
}

CUIFList::CScrollItem::CScrollItem(CUIFList* list, CUIFWidget* widget, std::int32_t direction)
    : m_list(list), m_widget(widget), m_direction(direction)
{
    VXK_CHECK(list != nullptr && widget != nullptr, kCUIFListSource, kAssertNoListOrWidget);
}

void CUIFList::CScrollItem::execute(CUIFWidget* /*widget*/)
{
    if (m_list != nullptr) {
        m_list->step(m_direction);
    }
}

// ---- construction --------------------------------------------------------

CUIFList::CUIFList(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                   std::uint16_t style)
    : CUIFList(x, y, width, height, new CUIFDefaultValueModel, id, style)
{
}

CUIFList::CUIFList(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFValueModel* model,
                   std::uint16_t id, std::uint16_t style)
    : CUIFWidget(x, y, width, height, id, style)
{
    addStatus(kStatusOrdered);
    // Runs modelChanged() as well. A null model is ignored by registerModel, which leaves values()
    // null; the other methods test for that.
    registerModel(model);
}

CUIFList::~CUIFList()
{
    replaceControl(m_forward, nullptr, CScrollItem::kForward);
    replaceControl(m_back, nullptr, CScrollItem::kBack);
    // The text model was built on m_pageText, so its reference is dropped before the buffer is
    // deleted.
    replaceHeld(m_textModel, static_cast<CUIFPresentationModel*>(nullptr));
    delete[] m_pageText;
    m_pageText = nullptr;
    for (CListItem* item : m_items) {
        // Detached before the release, because the widget's click actions may keep the item alive
        // after the list's own reference is gone.
        item->detach();
        item->release();
    }
    m_items.clear();
    delete m_template;
    m_template = nullptr;
    if (m_model != nullptr) {
        // The observer is removed while the list still holds its reference; after replaceHeld the
        // model may no longer exist.
        m_model->removeObserver(this);
        replaceHeld(m_model, static_cast<CUIFPresentationModel*>(nullptr));
    }
}

// The copy shares this list's value model, so both follow the same selection. Items, template,
// scroll controls, options and scroll position are not carried over.
CUIFWidget* CUIFList::clone()
{
    return new CUIFList(position().x, position().y, width(), height(), values(), getId(), getStyle());
}

CUIFValueModel* CUIFList::values() const
{
    // The static cast relies on registerModel, which stores a model only after a dynamic cast to
    // CUIFValueModel has succeeded.
    return static_cast<CUIFValueModel*>(m_model);
}

CUIFWidget* CUIFList::itemWidget(std::size_t index) const
{
    return index < m_items.size() ? m_items[index]->widget() : nullptr;
}

CUIFWidget* CUIFList::forwardControl() const
{
    return m_forward != nullptr ? m_forward->widget() : nullptr;
}

CUIFWidget* CUIFList::backControl() const
{
    return m_back != nullptr ? m_back->widget() : nullptr;
}

void CUIFList::registerModel(CUIFPresentationModel* model)
{
    auto* const selection = dynamic_cast<CUIFValueModel*>(model);
    // A model of another type leaves the present one in place, and registering the same model
    // again causes no second observer entry and no refresh.
    if (selection == nullptr || selection == m_model) {
        return;
    }
    // Unsubscribing comes before replaceHeld, which may drop the last reference to the old model.
    if (m_model != nullptr) {
        m_model->removeObserver(this);
    }
    replaceHeld(m_model, static_cast<CUIFPresentationModel*>(selection));
    m_model->addObserver(this);
    modelChanged();
}

// Width kept free at the start of the first row in template mode. It is read by templateBuild only
// when rows are built, so a change does not move existing rows.
void CUIFList::setFirstRowReserve(std::int32_t width)
{
    if (!VXK_CHECK(width >= 0, kCUIFListSource, kAssertNegativeReserve)) {
        return;
    }
    m_firstRowReserve = width;
}

// Only stores the bits; nothing is refreshed here, so a change shows at the next update of the
// rows or controls.
void CUIFList::setOptionFlags(std::uint32_t bits, bool on)
{
    m_options = on ? (m_options | bits) : (m_options & ~bits);
}

// The bits are static and so common to all lists; no list is refreshed by the change.
void CUIFList::setGlobalOptionFlags(std::uint32_t bits, bool on)
{
    s_globalOptions = on ? (s_globalOptions | bits) : (s_globalOptions & ~bits);
}

void CUIFList::replaceControl(CScrollItem*& held, CUIFWidget* widget, std::int32_t direction)
{
    // The old control keeps the detached action: it may be gone already
    // when the list goes.
    if (held != nullptr) {
        held->detach();
        replaceHeld(held, static_cast<CScrollItem*>(nullptr));
    }
    if (widget != nullptr) {
        // The list keeps its own reference to the action besides handing it to the widget, so that
        // it can detach it later.
        replaceHeld(held, new CScrollItem(this, widget, direction));
        widget->addClickAction(held);
    }
}

// Holds `widget` as the kForward control, so a click on it adds m_scrollStep to the position. Null
// just removes the present control.
void CUIFList::setScrollBackWidget(CUIFWidget* widget)
{
    replaceControl(m_forward, widget, CScrollItem::kForward);
    updateControls();
}

void CUIFList::setScrollForwardWidget(CUIFWidget* widget)
{
    replaceControl(m_back, widget, CScrollItem::kBack);
    updateControls();
}

// Creates the page text on first use. Until then m_pageText is null and updatePageText returns at
// once, so lists without a page display do no formatting.
CUIFPresentationModel* CUIFList::textModel()
{
    if (m_textModel == nullptr) {
        if (m_pageText == nullptr) {
            m_pageText = new char[kPageTextSize]{};
        }
        replaceHeld(m_textModel,
                    static_cast<CUIFPresentationModel*>(new CUIFSimpleTextPresentationModel(m_pageText, false)));
        // Called after m_textModel is set, since it fills the buffer and then notifies that
        // model's observers.
        updatePageText();
    }
    return m_textModel;
}

void CUIFList::addItem(CUIFWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    // The first widget added in template mode serves as the pattern. It is cloned before the click
    // action is attached below, so the pattern does not carry an action bound to item 0.
    if (m_templateMode != 0 && m_template == nullptr) {
        m_template = widget->clone();
    }
    // The index is the item's place in m_items and stays fixed; reordering or erasing single items
    // would make clicks select the wrong entry.
    auto* const item = new CListItem(this, widget, static_cast<std::int32_t>(m_items.size()));
    item->retain();
    m_items.push_back(item);
    widget->addClickAction(item);
    add(widget, false);
}

// ---- stepping --------------------------------------------------------------

std::int32_t CUIFList::minimumEntry()
{
    // Callers must have checked values() for null. The result is the base to which
    // m_scrollPosition is added, so position 0 means the first entry.
    return truncated(values()->minimum());
}

bool CUIFList::canStepBack()
{
    if (values() == nullptr) {
        return false;
    }
    return static_cast<float>(m_scrollPosition + minimumEntry()) > values()->minimum();
}

bool CUIFList::canStepForward()
{
    if (values() == nullptr) {
        return false;
    }
    // True while at least one entry lies behind the page. With minimum 0, maximum 9 and 4 items,
    // position 4 allows a step (9 >= 8) and position 8 does not (9 < 12).
    const auto count = static_cast<std::int32_t>(m_items.size());
    return values()->maximum() >= static_cast<float>(m_scrollPosition + minimumEntry() + count);
}

void CUIFList::step(std::int32_t direction)
{
    if (values() == nullptr) {
        return;
    }
    if (direction == CScrollItem::kForward) {
        if (canStepForward()) {
            m_scrollPosition += m_scrollStep;
        }
    } else if (canStepBack()) {
        m_scrollPosition -= m_scrollStep;
        // A step back may overshoot when the position is not a multiple of the step: from 2 with a
        // step of 4 it reaches -2 and is set to 0.
        if (static_cast<float>(m_scrollPosition + minimumEntry()) < values()->minimum()) {
            m_scrollPosition = 0;
        }
    }
    // Runs even when no step was possible, which brings the enabled state of the controls up to
    // date.
    updateItems();
    updateControls();
    updatePageText();
}

void CUIFList::selectItem(std::int32_t index)
{
    CUIFValueModel* const selection = values();
    if (selection == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_items.size()) {
        return;
    }
    CUIFWidget* const widget = m_items[static_cast<std::size_t>(index)]->widget();
    // A row without a model shows no entry and cannot be selected.
    if (widget == nullptr || widget->model() == nullptr) {
        return;
    }
    // At position 8 with minimum 0, row 1 selects entry 9; with maximum 9, row 2 would be entry 10
    // and is ignored.
    const auto entry = static_cast<float>(m_scrollPosition + minimumEntry() + index);
    if (entry >= selection->minimum() && entry <= selection->maximum()) {
        selection->setValue(entry);
    }
}

// ---- model side ------------------------------------------------------------

void CUIFList::modelChanged()
{
    // Nothing is built while the list is not shown. The flag makes message() call this method
    // again on kShow, and the search then starts from position 0.
    if (!isShown()) {
        m_rebuildPending = 1;
        m_scrollPosition = 0;
        return;
    }
    m_rebuildPending = 0;
    CUIFWidget::modelChanged();
    if (m_templateMode != 0) {
        templateBuild();
        m_built = 1;
    }
    CUIFValueModel* const selection = values();
    if (selection != nullptr) {
        const std::int32_t min = minimumEntry();
        const std::int32_t max = truncated(selection->maximum());
        // The model may have shrunk: with minimum 0, position 8 no longer exists once the maximum
        // falls to 5, so the list returns to the first page.
        if (max < min + m_scrollPosition) {
            m_scrollPosition = 0;
        }
        const auto count = static_cast<std::int32_t>(m_items.size());
        if (m_templateMode == 0 && count < m_scrollStep) {
            const std::string line = "CUIFList: page size " + std::to_string(m_scrollStep) + " exceeds the " +
                                     std::to_string(count) + " items; stepping by " + std::to_string(count);
            TCSI::trace(TCSI::Channel::UIF, TCSI::kError, TCSI::kProcessing, line.c_str());
            // A step larger than the page would skip entries. The lower value is stored, so it
            // also applies to later steps.
            m_scrollStep = count;
        }
        const std::int32_t f = m_scrollStep;
        const std::int32_t g = truncated(selection->value());
        // The search only ends when a step fits the page (a template list keeps
        // its page size however few items it built).
        if (f > 0 && count > 0 && f <= count && min <= g && g <= max) {
            for (;;) {
                // Moves by whole steps until the value is on the page. With 4 items, step 4,
                // minimum 0 and value 9, the position goes 0, 4, 8 and stops, since 4 + 0 + 8 - 1
                // = 11 >= 9.
                if (g < min + m_scrollPosition) {
                    m_scrollPosition -= f;
                } else if (count + min + m_scrollPosition - 1 >= g) {
                    break;
                } else {
                    m_scrollPosition += f;
                }
            }
            // When the value sits in the last row, moves on by one step to show what follows. With
            // 4 items, step 3, minimum 0 and value 3, the position goes from 0 to 3 and the value
            // moves to the first row.
            if ((options() & kOptionLookAhead) != 0 && min + count + m_scrollPosition == g + 1) {
                m_scrollPosition += f;
            }
        }
    }
    updateItems();
    updateControls();
    updatePageText();
    // Comes last, because the scroll request to the parent depends on the row height and column
    // count of the finished build.
    if (m_templateMode != 0) {
        showSelectedRow();
    }
}

void CUIFList::updateItems()
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        updateItem(i);
    }
}

void CUIFList::updateItem(std::size_t index)
{
    CUIFValueModel* const selection = values();
    CUIFWidget* const widget = m_items[index]->widget();
    if (selection == nullptr || widget == nullptr) {
        return;
    }
    auto* const registrar = dynamic_cast<IUIFModelRegistrar*>(widget);
    if (registrar == nullptr) {
        return;
    }
    const auto entry = static_cast<float>(m_scrollPosition + minimumEntry() + static_cast<std::int32_t>(index));
    // Rows behind the last entry stay in place but lose their model, and their decks get a state
    // model without an entry. This happens on a last page that is not full.
    if (entry < selection->minimum() || entry > selection->maximum()) {
        registrar->setModel(nullptr);
        for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<CUIFCardDeck*>(child)) {
                deck->setSelector(new CUIFSelectedStateModel(nullptr));
            }
        }
        return;
    }
    CUIFPresentationModel* const shown = selection->itemModel(entry);
    auto* const shownValues = dynamic_cast<CUIFValueModel*>(shown);
    if (shown != nullptr) {
        registrar->setModel(shown);
        if ((options() & kOptionNoChildModels) == 0) {
            for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
                auto* const inner = dynamic_cast<IUIFModelRegistrar*>(child);
                // Decks are passed over here because they get a selector instead of a model in the
                // loop further down.
                if (inner == nullptr || dynamic_cast<CUIFCardDeck*>(child) != nullptr) {
                    continue;
                }
                if (shownValues != nullptr) {
                    inner->registerModel(shown);
                } else {
                    inner->setModel(shown);
                }
            }
        }
    } else {
        // The entry exists but the model has nothing to show for it. The row still gets a model of
        // its own, so it can carry the selected state and be clicked.
        registrar->setModel(new CUIFDefaultPresentationModel);
        for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
            auto* const inner = dynamic_cast<IUIFModelRegistrar*>(child);
            if (inner != nullptr && dynamic_cast<CUIFCardDeck*>(child) == nullptr) {
                inner->setModel(nullptr);
            }
        }
    }
    for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
        if (auto* deck = dynamic_cast<CUIFCardDeck*>(child)) {
            // A marker in the key (a deck its entry does not choose the card of) shows its card by the entry's
            // selected state only: the entry's picture and text belong to the key, not to the marker.
            deck->setSelector(shownValues != nullptr ? shownValues : new CUIFSelectedStateModel(shown));
        }
    }
    // Done after the row's model has been replaced, so the state lands on the new one. The
    // comparison is exact: a value of 2.5 matches no row, although modelChanged uses its truncated
    // form to find the page.
    if (CUIFPresentationModel* itemModel = widget->model()) {
        itemModel->setVisible(true);
        itemModel->setSelected(selection->value() == entry);
    }
}

void CUIFList::updateControl(CScrollItem* control, bool back)
{
    if (control == nullptr || values() == nullptr || control->widget() == nullptr) {
        return;
    }
    CUIFPresentationModel* const shown = control->widget()->model();
    if (shown == nullptr) {
        return;
    }
    const bool canBack = canStepBack();
    const bool canForward = canStepForward();
    // Both controls stay visible while either direction is open, and only the one that cannot step
    // is disabled. On the first of several pages, back is disabled and forward enabled. With one
    // page both are hidden unless kOptionKeepControls is set.
    if (canBack || canForward || (options() & kOptionKeepControls) != 0) {
        shown->setVisible(true);
        shown->setEnabled(back ? canBack : canForward);
    } else {
        shown->setVisible(false);
    }
}

void CUIFList::updateControls()
{
    updateControl(m_back, true);
    updateControl(m_forward, false);
}

void CUIFList::updatePageText()
{
    if (m_pageText == nullptr) {
        return;
    }
    const auto count = static_cast<std::int32_t>(m_items.size());
    if (values() != nullptr && count > 0) {
        // With 4 items, position 8, minimum 0 and maximum 9, page is (4 + 8) / 4 = 3 and pages is
        // (4 + 9 - 0) / 4 = 3. The test for count > 0 guards both divisions.
        const std::int32_t page = (count + m_scrollPosition) / count;
        const std::int32_t pages = (count + truncated(values()->maximum()) - minimumEntry()) / count;
        // Text longer than the buffer is cut to 19 characters and still terminated.
        std::snprintf(m_pageText, kPageTextSize, "%d / %d", static_cast<int>(page), static_cast<int>(pages));
    } else {
        m_pageText[0] = '\0';
    }
    if (m_textModel != nullptr) {
        m_textModel->notifyObservers();
    }
}

// ---- template mode ---------------------------------------------------------

void CUIFList::destroyItems()
{
    std::vector<CListItem*> items;
    // m_items is emptied first, so code reached while the widgets are removed and deleted finds no
    // half-destroyed rows.
    items.swap(m_items);
    for (CListItem* item : items) {
        // Read before release(), which may delete the item.
        CUIFWidget* const widget = item->widget();
        item->release();
        if (widget != nullptr) {
            remove(widget, false);
            delete widget;
        }
    }
}

void CUIFList::sizeToRows(std::int32_t rows)
{
    m_rowCount = static_cast<std::uint32_t>(std::max(0, rows));
    const std::int32_t itemHeight = m_template != nullptr ? m_template->height() : 0;
    // Three rows of height 20 with a gap of 5 and a top margin of 4 give 3 * 25 + 4 - 1 = 78,
    // which is added to the top edge to get the bottom.
    std::int32_t extent = rows * (itemHeight + m_verticalGap) + m_topMargin - 1;
    PegThing* const parent = getParent();
    PegThing* const grandparent = parent != nullptr ? parent->getParent() : nullptr;
    // A list shorter than its grandparent is stretched to that height, adjusted by its offset from
    // the parent.
    if (grandparent != nullptr && extent < grandparent->getRect().height()) {
        extent = grandparent->getRect().height() - 1 + (getRect().top - parent->getRect().top);
    }
    if (parent != nullptr) {
        PegMessage parentSize(PegMsg::kSize, parent);
        parentSize.rect = parent->getRect();
        parent->message(parentSize);
    }
    PegMessage ownSize(PegMsg::kSize, this);
    ownSize.rect = getRect();
    ownSize.rect.bottom = static_cast<std::int16_t>(getRect().top + extent);
    message(ownSize);
}

void CUIFList::templateBuild()
{
    CUIFValueModel* const selection = values();
    if (selection == nullptr || m_template == nullptr) {
        return;
    }
    const float maximum = selection->maximum();
    PegThing* const parent = getParent();
    // A maximum of -1 means no entries, as the count below is the maximum plus one. Other negative
    // values leave the existing rows alone.
    if (maximum == -1.0f) {
        if (parent != nullptr && parent->getParent() != nullptr) {
            destroyItems();
            sizeToRows(0);
        }
        return;
    }
    if (maximum < 0.0f) {
        return;
    }
    const std::int32_t n = truncated(maximum) + 1;
    // With an unchanged count the widgets are kept, and updateItems gives them their new models.
    if (m_built != 0 && static_cast<std::int32_t>(m_items.size()) == n) {
        return;
    }
    destroyItems();
    const std::int32_t w = m_template->width();
    const std::int32_t h = m_template->height();
    const std::int32_t parentWidth = parent != nullptr ? parent->getRect().width() : width();
    const std::int32_t available = parentWidth - m_leftMargin;
    std::int32_t k = 1;
    if (m_singleColumn == 0 && w > 0) {
        k = available / w;
        // Overlapping items may leave room for one more column: width 50, gap -5 and 145 available
        // give 2 by division, but 3 columns need only 140.
        if (m_horizontalGap < 0 && available >= k * m_horizontalGap + w * (k + 1)) {
            ++k;
        } else if (m_horizontalGap > 0 && parentWidth - w * k < m_horizontalGap * (k - 1)) {
            --k;
        }
    }
    // At least one column, since k is a divisor below.
    k = std::max<std::int32_t>(1, k);
    m_columnCount = k;
    std::int32_t firstRowSlots = k;
    if (m_firstRowReserve >= 1 && w > 0) {
        firstRowSlots = std::clamp<std::int32_t>((parentWidth - m_firstRowReserve) / w, 0, k);
    }
    // Leaves the reserved slots at the left empty. With 4 columns of width 50, a parent width of
    // 200 and a reserve of 60, firstRowSlots is 2, so entry 0 takes slot 2 and entry 2 starts the
    // second row.
    std::int32_t slot = k - firstRowSlots;
    for (std::int32_t entry = 0; entry < n; ++entry, ++slot) {
        const std::int32_t x = (m_horizontalGap + w) * (slot % k) + m_leftMargin;
        const std::int32_t y = (m_verticalGap + h) * (slot / k) + m_topMargin;
        // The pattern itself is moved to the slot before it is cloned, because addItem sets no
        // position.
        m_template->setPosition(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        m_template->updateRect();
        addItem(m_template->clone());
    }
    std::int32_t rows = 0;
    if (firstRowSlots == k) {
        rows = n / k + (n % k != 0 ? 1 : 0);
    } else {
        const std::int32_t rest = n - firstRowSlots;
        // The first row is counted apart: 9 entries with 2 slots there and 4 columns leave 7,
        // giving 7 / 4 + 1 + 1 = 3 rows.
        rows = rest / k + 1 + (rest % k != 0 ? 1 : 0);
    }
    sizeToRows(rows);
    // The new items join the shown tree without their show handling.
    for (CListItem* item : m_items) {
        if (CUIFWidget* widget = item->widget()) {
            widget->updateRects();
        }
    }
}

void CUIFList::showSelectedRow()
{
    PegThing* const parent = getParent();
    CUIFValueModel* const selection = values();
    if (parent == nullptr || selection == nullptr || m_template == nullptr || m_columnCount <= 0) {
        return;
    }
    const float v = selection->value();
    if (v < 0.0f) {
        return;
    }
    // Entry 9 in 4 columns lies in row 2; with height 20 and gap 5 the parent is asked to show the
    // area at offset 50. The test of m_columnCount above guards this division.
    const std::int32_t row = truncated(v) / m_columnCount;
    PegMessage area(PegMsg::kShowArea, parent);
    area.extra = row * (m_template->height() + m_verticalGap);
    area.data = m_template->height();
    parent->message(area);
}

int CUIFList::message(const PegMessage& message)
{
    // The base class goes first: modelChanged() would only defer again if isShown() were still
    // false.
    const int handled = CUIFWidget::message(message);
    if (message.type == PegMsg::kShow) {
        if (m_rebuildPending != 0) {
            modelChanged();
        } else {
            // No rebuild is due, but the rows are refreshed so that they match the model when the
            // list appears.
            updateItems();
        }
    }
    return handled;
}

}  // namespace UIF
