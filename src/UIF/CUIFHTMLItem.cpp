/*
 * Lays out, draws and searches the tree of boxes that makes up a help page, and reads attribute
 * and colour values from tag text. A parent owns its children and a child points back to its
 * parent, so positions stay relative and are summed up on demand. Layout has to run first, because
 * it fills in the positions and sizes that drawing and hit tests rely on. The mark for a page cut
 * at kMaxExtent lives on the root, where items at every depth set and read it.
 */
#include "UIF/CUIFHTMLItem.h"

#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace UIF {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr std::array<NamedColor, 8> kColorNames{{
    {"black", 0, 0, 0},
    {"green", 0, 255, 0},
    {"blue", 0, 0, 255},
    {"red", 255, 0, 0},
    {"yellow", 255, 255, 0},
    {"white", 255, 255, 255},
    {"gray", 128, 128, 128},
    {"silver", 192, 192, 192},
}};

bool isValueEnd(char c)
{
    return c == ' ' || c == '\t' || c == '"' || c == '\'';
}

// The comparison is exact, case included: "red" is found and "Red" is not. Null leaves the
// fallback colour to the caller.
const NamedColor* findColor(std::string_view value)
{
    for (const NamedColor& color : kColorNames) {
        if (color.name == value) {
            return &color;
        }
    }
    return nullptr;
}

CUIFColor rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    CUIFColor color;
    color.setRgb(red, green, blue);
    return color;
}

// Font indexes of page text.
constexpr std::int32_t kNormalFont = 5;
constexpr std::int32_t kBoldFont = 6;

// The integer a "width" value begins with; `percent` tells whether a '%' follows it.
bool readWidth(std::string_view value, long& number, bool& percent)
{
    // strtol needs a terminated string, which a view does not promise, hence the copy. "50%" gives
    // 50 with percent set, "120" gives 120 without it, and a value that starts with no number
    // fails.
    const std::string text(value);
    char* end = nullptr;
    number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return false;
    }
    percent = *end == '%';
    return true;
}

// The value of a hexadecimal digit, or -1.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// Takes ownership. The parent pointer set here is what absolutePosition, style and the page-cut
// mark climb by.
void CUIFHTMLItem::addChild(std::unique_ptr<CUIFHTMLItem> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

void CUIFHTMLItem::setPosition(std::int16_t x, std::int16_t y)
{
    m_x = x;
    m_y = y;
}

CUIFHTMLPen CUIFHTMLItem::absolutePosition() const
{
    CUIFHTMLPen pos;
    for (const CUIFHTMLItem* item = this; item != nullptr; item = item->m_parent) {
        pos.x += item->x();
        pos.y += item->y();
    }
    return pos;
}

CUIFHTMLPen CUIFHTMLItem::layout(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    return layoutFlow(pen, widthLimit);
}

void CUIFHTMLItem::draw(CUIFHTMLPen origin, CUIFWidget& widget)
{
    const PegRect rect = screenRect(origin);
    // Layout grows a box to hold its children, so a box outside the clip lets the whole subtree be
    // skipped.
    if (!isInClip(rect, widget)) {
        return;
    }
    const CUIFHTMLPen topLeft{rect.left, rect.top};
    for (const auto& child : m_children) {
        child->draw(topLeft, widget);
    }
}

PegRect CUIFHTMLItem::screenRect(CUIFHTMLPen origin) const
{
    // Right and bottom are inclusive: a box at left 10 with width 20 ends at 29.
    const int left = origin.x + x();
    const int top = origin.y + y();
    return PegRect(left, top, left + m_width - 1, top + m_height - 1);
}

bool CUIFHTMLItem::isInClip(const PegRect& rect, const CUIFWidget& widget)
{
    return !rect.isEmpty() && rect.overlaps(widget.getClip());
}

const PegFont* CUIFHTMLItem::style(CUIFColor& color, bool bold) const
{
    // The question climbs towards the root until an override of style answers it; the root's own
    // answer here is black with the normal or bold font.
    if (m_parent != nullptr) {
        return m_parent->style(color, bold);
    }
    color.setRgb(0, 0, 0);
    return fontByIndex(bold ? kBoldFont : kNormalFont);
}

CUIFHTMLItem* CUIFHTMLItem::hitTest(CUIFHTMLPen point)
{
    // The ranges are half-open: x 10 with width 20 takes 10 to 29. The point is then moved into
    // this item's coordinates, and the first child that reports a hit wins over later ones.
    if (point.x < x() || point.x >= x() + width() || point.y < y() || point.y >= y() + height()) {
        return nullptr;
    }
    const CUIFHTMLPen inner{point.x - x(), point.y - y()};
    for (const auto& child : m_children) {
        if (CUIFHTMLItem* hit = child->hitTest(inner); hit != nullptr) {
            return hit;
        }
    }
    return this;
}

bool CUIFHTMLItem::click(CUIFHTMLPen /*point*/)
{
    return false;
}

bool CUIFHTMLItem::drag(bool /*pressed*/, CUIFHTMLPen /*point*/, std::int32_t /*stepX*/, std::int32_t /*stepY*/)
{
    return false;
}

void CUIFHTMLItem::bind()
{
    for (const auto& child : m_children) {
        child->bind();
    }
}

// A plain number caps the limit: "300" within 500 gives 300. A percentage is taken of the nearest
// ancestor whose width value starts with a number: "50%" below "400" gives 200. Without such an
// ancestor, or without a readable width, the limit stays as it came.
std::int32_t CUIFHTMLItem::limitWidth(std::int32_t widthLimit) const
{
    long number = 0;
    bool percent = false;
    if (!readWidth(widthAttribute(), number, percent)) {
        return widthLimit;
    }
    if (!percent) {
        return std::min<std::int32_t>(widthLimit, static_cast<std::int32_t>(number));
    }
    for (const CUIFHTMLItem* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        long base = 0;
        bool basePercent = false;
        if (readWidth(ancestor->widthAttribute(), base, basePercent)) {
            return std::min<std::int32_t>(widthLimit, static_cast<std::int32_t>(number * base / 100));
        }
    }
    return widthLimit;
}

// Starts from the size the item already has and only enlarges it, so a second run on the same tree
// would put the children after the earlier total width. A caller that needs another width builds a
// new tree.
CUIFHTMLPen CUIFHTMLItem::layoutFlow(CUIFHTMLPen pen, std::int32_t widthLimit)
{
    if (m_parent == nullptr) {
        m_pageCut = false;
    }
    widthLimit = limitWidth(widthLimit);
    setPosition(static_cast<std::int16_t>(pen.x), static_cast<std::int16_t>(pen.y));
    if (m_children.empty()) {
        return {pen.x + m_width, pen.y};
    }
    // Needs the position set above, since the extent is measured from the page's top-left and not
    // from this item's.
    const CUIFHTMLPen origin = absolutePosition();
    const auto beyond = [&origin](std::int32_t x, std::int32_t y) {
        return origin.x + x > kMaxExtent || origin.y + y > kMaxExtent;
    };
    CUIFHTMLPen inner{m_width, 0};
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        CUIFHTMLItem& child = *m_children[i];
        // Checked before the child's layout, so that a pen already past the limit is not narrowed
        // into the child's 16-bit position.
        bool cut = isPageCut() || beyond(inner.x, inner.y);
        if (!cut) {
            inner = child.layout(inner, widthLimit - pen.x);
            // Checked again because the child's size is known only now: with the origin at 29900,
            // a child ending at 150 reaches 30050 and is dropped.
            cut = beyond(child.x() + child.width(), child.y() + child.height());
        }
        if (cut) {
            m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i), m_children.end());
            markPageCut();
            break;
        }
        m_height = std::max(m_height, child.y() + child.height());
        m_width = std::max(m_width, child.x() + child.width());
        // The cut happened deeper inside this child, which keeps what fitted; its later siblings
        // go.
        if (isPageCut()) {
            m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_children.end());
            break;
        }
    }
    return {pen.x + inner.x, pen.y + inner.y};
}

void CUIFHTMLItem::markPageCut()
{
    CUIFHTMLItem* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    root->m_pageCut = true;
}

bool CUIFHTMLItem::isPageCut() const
{
    const CUIFHTMLItem* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    return root->m_pageCut;
}

bool isLargeScreen()
{
    constexpr int kLargeScreenMinWidth = 500;
    const L32Screen* const shownOn = PegThing::screen();
    return shownOn != nullptr && shownOn->getWidth() > kLargeScreenMinWidth;
}

std::string getAttribute(std::string_view attributes, std::string_view name)
{
    const std::size_t at = attributes.find(name);
    if (name.empty() || at == std::string_view::npos) {
        return {};
    }
    std::size_t pos = attributes.find('=', at + name.size());
    if (pos == std::string_view::npos) {
        return {};
    }
    // For width = "50%" the search stands behind the '=' here, skips the blank and the quote, and
    // ends at the closing quote with 50%.
    ++pos;
    while (pos < attributes.size() && isValueEnd(attributes[pos])) {
        ++pos;
    }
    std::size_t end = pos;
    while (end < attributes.size() && !isValueEnd(attributes[end])) {
        ++end;
    }
    return std::string(attributes.substr(pos, end - pos));
}

CUIFColor backgroundColorByName(std::string_view value)
{
    const NamedColor* color = findColor(value);
    return color != nullptr ? rgb(color->red, color->green, color->blue) : rgb(255, 255, 255);
}

CUIFColor textColorByValue(std::string_view value)
{
    if (value.size() == 7 && value[0] == '#') {
        // Digits that do not read as hexadecimal end the number where they start, as the page reader always did.
        std::uint32_t number = 0;
        for (std::size_t i = 1; i < value.size() && hexDigit(value[i]) >= 0; ++i) {
            number = number * 16 + static_cast<std::uint32_t>(hexDigit(value[i]));
        }
        // Each colour takes one byte of the number: "#FF8000" gives 255, 128, 0. "#12G456" stops
        // at the G with hexadecimal 12 and gives 0, 0, 18.
        return rgb(static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 8),
                   static_cast<std::uint8_t>(number));
    }
    const NamedColor* color = findColor(value);
    return color != nullptr ? rgb(color->red, color->green, color->blue) : rgb(0, 0, 0);
}

}  // namespace UIF
