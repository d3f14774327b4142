// The items of a help page and the parser that builds their tree from the page text.
#pragma once

#include "UIF/CUIFHTMLItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UIF {

// For now only the page's items and their parser; the panel widget that lays them out, draws them and follows
// their links joins them here.
class CUIFHTMLPanel {
public:
    // A tag: its name and attribute text; the generic item (empty name) takes the name of the tag it reads.
    class CItemDefault : public CUIFHTMLItem {
    public:
        explicit CItemDefault(std::string tagName = {});

        std::string_view attributes() const override { return m_attributes; }
        std::unique_ptr<CUIFHTMLItem> newInstance() const override;
        std::size_t parse(std::string_view text, std::size_t length) override;

        const std::string& tagName() const { return m_tagName; }

    private:
        std::string m_attributes;
        std::string m_tagName;
        bool m_generic;
    };

    // A tag item of a fixed name whose kind is `Derived`.
    template <typename Derived> class CItemTag : public CItemDefault {
    public:
        explicit CItemTag(const char* tagName) : CItemDefault(tagName) {}
        std::unique_ptr<CUIFHTMLItem> newInstance() const override { return std::make_unique<Derived>(); }
    };

    class CItemImg : public CItemTag<CItemImg> {
    public:
        CItemImg() : CItemTag("img") {}
        std::size_t parse(std::string_view text, std::size_t length) override;
        // "language::" and the "src" file name without folder and three-letter extension.
        const std::string& bitmapName() const { return m_bitmapName; }

    private:
        std::string m_bitmapName;
    };

    class CItemMap : public CItemTag<CItemMap> {
    public:
        CItemMap() : CItemTag("map") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override
        {
            (void)widthLimit;
            return pen;
        }
        // Takes the place and size of the image that uses the map.
        void bind() override;
        CUIFHTMLItem* image() const { return m_image; }

    private:
        CUIFHTMLItem* m_image{nullptr};
    };

    class CItemArea : public CItemTag<CItemArea> {
    public:
        CItemArea() : CItemTag("area") {}
        // A "rect" with four "coords" places and sizes the area within its image; other shapes have no size.
        std::size_t parse(std::string_view text, std::size_t length) override;
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override
        {
            (void)widthLimit;
            return pen;
        }
    };

    class CItemBR : public CItemTag<CItemBR> {
    public:
        CItemBR() : CItemTag("br") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
    };

    class CItemLI : public CItemTag<CItemLI> {
    public:
        CItemLI() : CItemTag("li") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
        std::int32_t bulletWidth() const { return m_bulletWidth; }

    private:
        std::int32_t m_bulletWidth{20};
    };

    class CItemUL : public CItemTag<CItemUL> {
    public:
        CItemUL() : CItemTag("ul") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
    };

    class CItemTable : public CItemTag<CItemTable> {
    public:
        CItemTable() : CItemTag("table") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
    };

    class CItemTR : public CItemTag<CItemTR> {
    public:
        CItemTR() : CItemTag("tr") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
    };

    class CItemFont : public CItemTag<CItemFont> {
    public:
        CItemFont() : CItemTag("font") {}
        const PegFont* style(CUIFColor& color, bool bold) const override;
    };

    class CItemP : public CItemTag<CItemP> {
    public:
        CItemP() : CItemTag("p") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
    };

    class CItemB : public CItemTag<CItemB> {
    public:
        CItemB() : CItemTag("b") {}
        const PegFont* style(CUIFColor& color, bool bold) const override;
    };

    class CItemA : public CItemTag<CItemA> {
    public:
        CItemA() : CItemTag("a") {}
        const PegFont* style(CUIFColor& color, bool bold) const override;
    };

    // A run of text up to the next tag, its character entities decoded.
    class CItemText : public CUIFHTMLItem {
    public:
        std::unique_ptr<CUIFHTMLItem> newInstance() const override;
        std::size_t parse(std::string_view text, std::size_t length) override;
        // The text wrapped at the width available, then the flow layout.
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
        const std::string& text() const { return m_text; }
        const std::vector<std::string>& lines() const { return m_lines; }

    private:
        std::vector<std::string> m_lines;
        std::string m_text;
    };

    // The first item the text starts with, offered to each kind in turn; `length` (the range to read) becomes
    // what the item consumed. Null when no kind accepts the text.
    static std::unique_ptr<CUIFHTMLItem> parseItem(std::string_view text, std::size_t& length);
    // "&name;" of the entity table replaced by its Windows-1252 byte; anything else copied unchanged.
    static std::string decodeEntities(std::string_view text);

    // Elements nested deeper than this end the parse of the page.
    static constexpr int kMaxNesting = 64;
};

}  // namespace UIF
