/*
 * Arranges the visible items of a panel in a grid, and does so again when an item, or a widget
 * watched inside one, is shown or hidden. `add` watches each widget and keeps the list sorted by
 * position; `layout` passes the visible ones to `CUIFGridLayout` and applies the places it
 * answers. With scrolling on, added items go into a separate scroll host, which joins the panel's
 * parent at the first show. The setters only store numbers, which count from the next layout.
 */
#include "UIF/CUIFGridPanel.h"

#include "UIF/CUIFScrollablePanel.h"

#include "MMU/PooledClass.h"
#include "OSSI/Assert.h"

#include <algorithm>
#include <new>

namespace UIF {

namespace {

constexpr const char* kCUIFGridPanelSource = "CUIFGridPanel";
constexpr std::int32_t kAssertWrongSize = 1;

MMU::CUntypedMemPool& pool()
{
    static MMU::CUntypedMemPool* const made =
        MMU::createClassPool(CUIFGridPanel::kPoolBlocks, sizeof(CUIFGridPanel), kCUIFGridPanelSource);
    return *made;
}

// Makes the pool during static initialisation instead of with the first panel.
[[maybe_unused]] const MMU::CUntypedMemPool& kPoolStarter = pool();

// a before b when b lies more than half a's height lower, or, in that band,
// more than half a's width further right.
bool placedBefore(const CUIFWidget* a, const CUIFWidget* b)
{
    const PegPoint pa = a->position();
    const PegPoint pb = b->position();
    if (pb.y - pa.y > a->height() / 2) {
        return true;
    }
    // The mirror of the first test, measured with b's height, so that swapping a and b reverses
    // the answer.
    if (pa.y - pb.y > b->height() / 2) {
        return false;
    }
    return pb.x - pa.x > a->width() / 2;
}

}  // namespace

void CUIFGridPanel::CItemVisibilityChanged::execute(CUIFWidget* /*widget*/)
{
    if (m_grid != nullptr) {
        m_grid->layout();
    }
}

CUIFGridPanel::CUIFGridPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                             std::uint16_t style)
    : CUIFPanel(x, y, width, height, id, style)
{
    replaceHeld(m_visibilityAction, new CItemVisibilityChanged(this));
}

CUIFGridPanel::CUIFGridPanel(const CUIFGridPanel& other) : CUIFPanel(other), m_settings(other.m_settings)
{
    // The copy needs an action of its own, so that its items lay out the copy and not `other`; the
    // item list is likewise rebuilt from the copy's own children.
    replaceHeld(m_visibilityAction, new CItemVisibilityChanged(this));
    for (PegThing* child = getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* widget = asWidget(child)) {
            watchVisibility(widget);
            m_items.push_back(widget);
        }
    }
    sortItems();
}

CUIFWidget* CUIFGridPanel::clone()
{
    return new CUIFGridPanel(*this);
}

CUIFGridPanel::~CUIFGridPanel()
{
    // The items still hold this action while they are destroyed; cut off first, it cannot lay out
    // a half-destroyed panel.
    m_visibilityAction->detach();
    // Items go with their parent; the list of them must not outlive it.
    m_items.clear();
    // Once added, the host belongs to the parent it was added to; before that, nobody else deletes
    // it.
    if (m_scrollHost != nullptr && m_hostAdded == 0) {
        delete m_scrollHost;
    }
    m_scrollHost = nullptr;
    destroyChildren();
    replaceHeld(m_visibilityAction, static_cast<CItemVisibilityChanged*>(nullptr));
}

void* CUIFGridPanel::operator new(std::size_t size)
{
    if (!VXK_CHECK(size == sizeof(CUIFGridPanel), kCUIFGridPanelSource, kAssertWrongSize)) {
        return ::operator new(size);
    }
    return pool().allocate();
}

void CUIFGridPanel::operator delete(void* block, std::size_t size) noexcept
{
    // The same size test as in `operator new`, so that a block goes back to where it came from:
    // the pool or the global heap.
    if (size != sizeof(CUIFGridPanel)) {
        ::operator delete(block);
        return;
    }
    pool().free(block);
}

// -1 lets the next added widget set that side to its own size; any other value of 0 or less stays,
// and the layout shares out the room.
void CUIFGridPanel::setCellSize(std::int32_t width, std::int32_t height)
{
    m_settings.cellWidth = width;
    m_settings.cellHeight = height;
}

void CUIFGridPanel::setGaps(std::int32_t columnGap, std::int32_t rowGap)
{
    m_settings.columnGap = columnGap;
    m_settings.rowGap = rowGap;
}

void CUIFGridPanel::setColumns(std::int32_t count)
{
    m_settings.columns = count;
}

void CUIFGridPanel::setMargins(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom)
{
    m_settings.leftMargin = left;
    m_settings.rightMargin = right;
    m_settings.topMargin = top;
    m_settings.bottomMargin = bottom;
}

void CUIFGridPanel::enableScrolling()
{
    if (m_scrollHost != nullptr) {
        return;
    }
    // Takes the panel's present place and size, so set those first. Items added before this call
    // stay in the panel itself; only later ones go into the host.
    m_scrollHost = new CUIFScrollablePanel(position().x, position().y, width(), height());
}

// Goes down the whole tree below the widget as it is now; widgets put into an item later are not
// watched.
void CUIFGridPanel::watchVisibility(CUIFWidget* widget)
{
    widget->addShowAction(m_visibilityAction);
    widget->addHideAction(m_visibilityAction);
    for (PegThing* child = widget->getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* inner = asWidget(child)) {
            watchVisibility(inner);
        }
    }
}

void CUIFGridPanel::sortItems()
{
    // Stable, so items of which neither goes before the other keep the order they had in the list.
    std::stable_sort(m_items.begin(), m_items.end(), placedBefore);
}

void CUIFGridPanel::add(PegThing* child, bool draw)
{
    if (m_scrollHost != nullptr) {
        m_scrollHost->add(child, draw);
    } else {
        CUIFPanel::add(child, draw);
    }
    CUIFWidget* const widget = asWidget(child);
    if (widget == nullptr) {
        return;
    }
    watchVisibility(widget);
    m_items.push_back(widget);
    // Only the first widget finds -1 here; its size then holds for the later ones too.
    if (m_settings.cellWidth == -1) {
        m_settings.cellWidth = widget->width();
    }
    if (m_settings.cellHeight == -1) {
        m_settings.cellHeight = widget->height();
    }
    sortItems();
}

int CUIFGridPanel::message(const PegMessage& message)
{
    const int handled = CUIFPanel::message(message);
    if (message.type == PegMsg::kShow && m_scrollHost != nullptr && m_hostAdded == 0 && getParent() != nullptr) {
        // Set before the host is added, so that a show message arriving during `add` cannot add it
        // twice.
        m_hostAdded = 1;
        getParent()->add(m_scrollHost, true);
        layout();
    }
    return handled;
}

void CUIFGridPanel::layout()
{
    if (!isShown()) {
        return;
    }
    CUIFWidget* const host = m_scrollHost != nullptr ? static_cast<CUIFWidget*>(m_scrollHost) : this;
    std::vector<CUIFWidget*> visible;
    for (CUIFWidget* item : m_items) {
        if (item->isVisible()) {
            visible.push_back(item);
        }
    }
    std::vector<CUIFGridLayout::SItem> cells(visible.size());
    for (std::size_t i = 0; i < visible.size(); ++i) {
        cells[i].userValue = visible[i]->userValue();
    }
    const PegRect hostRect = host->getRect();
    const CUIFGridLayout grid(m_settings, hostRect);
    grid.run(cells);
    const PegRect hostClient = host->getClientRect();
    for (std::size_t i = 0; i < visible.size(); ++i) {
        CUIFWidget* const item = visible[i];
        const PegRect& placed = cells[i].placed;
        if (placed == item->getRect()) {
            continue;
        }
        // Places are screen coordinates, positions are relative to the host's client area: a cell
        // at 62 in a client area starting at 12 gets position 50.
        item->setPosition(PegPoint{static_cast<std::int16_t>(placed.left - hostClient.left),
                                   static_cast<std::int16_t>(placed.top - hostClient.top)});
        PegMessage size(PegMsg::kSize, item);
        size.rect = placed;
        item->message(size);
        item->updateRects();
        addDirtyRect(item->getClip());
    }
    const PegRect wanted = grid.hostRect(visible.size());
    // The wanted rectangle keeps the host's left and top, so the items just placed stay right when
    // the host changes size.
    if (!(wanted == hostRect)) {
        PegMessage size(PegMsg::kSize, host);
        size.rect = wanted;
        host->message(size);
        addDirtyRect(wanted);
    }
}

}  // namespace UIF
