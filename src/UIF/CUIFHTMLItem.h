// The base of the items of a help page: a tree of boxes placed by layout, with the attribute lookup and the
// colour names of the page text.
#pragma once

#include "UIF/CUIFColor.h"

#include "kit/PegTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PegFont;

namespace UIF {

class CUIFWidget;

// A pen position of the layout, in the coordinates of the item being laid out.
struct CUIFHTMLPen {
    std::int32_t x{0};
    std::int32_t y{0};
    bool operator==(const CUIFHTMLPen&) const = default;
};

class CUIFHTMLItem {
public:
    // A page reaches at most this many pixels right and down from its top-left: further out the kit's 16-bit
    // coordinates would not hold it once it is placed on the screen, so layout cuts the page there.
    static constexpr std::int32_t kMaxExtent = 30000;

    CUIFHTMLItem() = default;
    virtual ~CUIFHTMLItem() = default;
    CUIFHTMLItem(const CUIFHTMLItem&) = delete;
    CUIFHTMLItem& operator=(const CUIFHTMLItem&) = delete;

    // Places the item at `pen` (in its parent's coordinates) and its children inside it, within
    // `widthLimit`; answers the pen position after the item.
    virtual CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit);
    // Draws the item and its children into `widget` with the kit's screen; `origin` is the parent's absolute
    // top-left.
    virtual void draw(CUIFHTMLPen origin, CUIFWidget& widget);
    // The font of text inside the item; `color` becomes its colour.
    virtual const PegFont* style(CUIFColor& color, bool bold) const;
    virtual std::int32_t height() const { return m_height; }
    // The attribute text of the item's tag; empty for text.
    virtual std::string_view attributes() const { return {}; }
    // The "width" and "href" values of the attribute text, kept when the tag is read.
    virtual std::string_view widthAttribute() const { return {}; }
    virtual std::string_view hrefAttribute() const { return {}; }
    virtual std::int16_t x() const { return m_x; }
    virtual std::int16_t y() const { return m_y; }
    virtual std::int32_t width() const { return m_width; }
    // The deepest item at `point` (relative to the parent's origin), or null.
    virtual CUIFHTMLItem* hitTest(CUIFHTMLPen point);
    // True when the item handled a click at `point` itself.
    virtual bool click(CUIFHTMLPen point);
    // True when the item handled a drag itself.
    virtual bool drag(bool pressed, CUIFHTMLPen point, std::int32_t stepX, std::int32_t stepY);
    // Resolves references between items once the page is laid out.
    virtual void bind();
    // A new, empty item of the same kind.
    virtual std::unique_ptr<CUIFHTMLItem> newInstance() const = 0;
    // Reads the item from the start of `text`, which may run on past `length` (a tag's end is searched in the
    // whole rest of the page); answers the characters consumed, 0 when the text is no item of this kind. The
    // content of an element inside a page is read afterwards by the page's parser (`CUIFHTMLPageParser`).
    virtual std::size_t parse(std::string_view text, std::size_t length) = 0;

    void addChild(std::unique_ptr<CUIFHTMLItem> child);
    CUIFHTMLItem* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<CUIFHTMLItem>>& children() const { return m_children; }
    void setWidth(std::int32_t width) { m_width = width; }
    void setHeight(std::int32_t height) { m_height = height; }
    void setPosition(std::int16_t x, std::int16_t y);
    // The position plus the positions of all ancestors.
    CUIFHTMLPen absolutePosition() const;
    // True when the last layout of the page this item belongs to cut it (`kMaxExtent`).
    bool isPageCut() const;

protected:
    // The item's rectangle on the screen when its parent's top-left is `origin`.
    PegRect screenRect(CUIFHTMLPen origin) const;
    // True when `rect` has something to draw within the widget's clip rectangle.
    static bool isInClip(const PegRect& rect, const CUIFWidget& widget);
    // `widthLimit` narrowed by the item's own "width" value.
    std::int32_t limitWidth(std::int32_t widthLimit) const;
    // The flow layout shared by every item: the item at `pen`, its children side by side after its own content.
    // A child that would reach beyond `kMaxExtent` is dropped with every item after it.
    CUIFHTMLPen layoutFlow(CUIFHTMLPen pen, std::int32_t widthLimit);
    // Records on the page's root that its layout cut it.
    void markPageCut();

private:
    std::int32_t m_height{0};
    std::int16_t m_x{0};
    std::int16_t m_y{0};
    std::int32_t m_width{0};
    std::vector<std::unique_ptr<CUIFHTMLItem>> m_children;
    CUIFHTMLItem* m_parent{nullptr};
    // Meaningful on the root only.
    bool m_pageCut{false};
};

// True when the kit's screen exists and is more than 500 pixels wide (frames are then shaded).
bool isLargeScreen();

// The value of `name` in a tag's attribute text: after the first occurrence of the name anywhere (no word
// boundaries) and the first '=' after it, quotes and blanks skipped, up to the next blank, tab or quote.
// Empty when the name or the '=' is missing.
std::string getAttribute(std::string_view attributes, std::string_view name);

// The colour of a "bgcolor" value: one of the eight names, else white.
CUIFColor backgroundColorByName(std::string_view value);
// The colour of a "color" value: '#' and six hexadecimal digits, one of the eight names, else black.
CUIFColor textColorByValue(std::string_view value);

}  // namespace UIF
