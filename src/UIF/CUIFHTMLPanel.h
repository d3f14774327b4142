// The widget that shows one help page at a time: loads it by name, keeps a browsing history, follows links and
// scripts, scrolls by dragging; with the items of a page and the parser that builds their tree.
#pragma once

#include "UIF/CUIFHTMLItem.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapCB.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UIF {

class CUIFLoadableBitmapProvider;

// The page's items live in `CUIFHTMLPanelItems.cpp`, the widget in `CUIFHTMLPanel.cpp`.
class CUIFHTMLPanel : public CUIFPanel {
public:
    // A tag: its name and attribute text; the generic item (empty name) takes the name of the tag it reads.
    class CItemDefault : public CUIFHTMLItem {
    public:
        explicit CItemDefault(std::string tagName = {});

        std::string_view attributes() const override { return m_attributes; }
        std::string_view widthAttribute() const override { return m_width; }
        std::string_view hrefAttribute() const override { return m_href; }
        // The "bgcolor" fill, then the content.
        void draw(CUIFHTMLPen origin, CUIFWidget& widget) override;
        // The children; a map among them finds its image among them.
        void bind() override;
        std::unique_ptr<CUIFHTMLItem> newInstance() const override;
        std::size_t parse(std::string_view text, std::size_t length) override;

        const std::string& tagName() const { return m_tagName; }

    protected:
        // Keeps the attribute values that layout and drawing ask for again and again.
        virtual void readAttributes();

    private:
        std::string m_attributes;
        std::string m_tagName;
        std::string m_width;
        std::string m_href;
        std::string m_background;
        bool m_generic;
    };

    // A tag item of a fixed name whose kind is `Derived`.
    template <typename Derived> class CItemTag : public CItemDefault {
    public:
        explicit CItemTag(const char* tagName) : CItemDefault(tagName) {}
        std::unique_ptr<CUIFHTMLItem> newInstance() const override { return std::make_unique<Derived>(); }
    };

    // Its bitmap provider is retained while the item lives; animated bitmaps run while they are drawn.
    class CItemImg : public CItemTag<CItemImg>, public IUIFBitmapCB {
    public:
        CItemImg() : CItemTag("img") {}
        ~CItemImg() override;
        std::size_t parse(std::string_view text, std::size_t length) override;
        // The bitmap's size, then the flow layout.
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
        void draw(CUIFHTMLPen origin, CUIFWidget& widget) override;
        // Toggles the animation, unless the image is a link.
        bool click(CUIFHTMLPen point) override;
        bool drag(bool pressed, CUIFHTMLPen point, std::int32_t stepX, std::int32_t stepY) override;
        void bitmapChanged(IUIFBitmapProvider* provider) override;
        // "language::" and the "src" file name without folder and three-letter extension.
        const std::string& bitmapName() const { return m_bitmapName; }
        IUIFBitmapProvider* bitmapProvider() const { return m_provider; }

    private:
        std::string m_bitmapName;
        IUIFBitmapProvider* m_provider{nullptr};
    };

    class CItemMap : public CItemTag<CItemMap> {
    public:
        CItemMap() : CItemTag("map") {}
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override
        {
            (void)widthLimit;
            return pen;
        }
        void draw(CUIFHTMLPen /*origin*/, CUIFWidget& /*widget*/) override {}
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
        void draw(CUIFHTMLPen /*origin*/, CUIFWidget& /*widget*/) override {}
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
        // The bullet ("type" square, circle, else a disc), then the content right of it.
        void draw(CUIFHTMLPen origin, CUIFWidget& widget) override;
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

    protected:
        void readAttributes() override;

    private:
        std::string m_color;
        std::string m_size;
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

    // A run of text up to the next tag, its character entities decoded and its line breaks, tabs and the blanks
    // around them one blank. "$$name$$" shows the text of the parameter model of that name (the name when
    // there is none); the models found are held and observed until the item goes.
    class CItemText : public CUIFHTMLItem, public CUIFModelCB {
    public:
        CItemText() = default;
        ~CItemText() override;
        std::unique_ptr<CUIFHTMLItem> newInstance() const override;
        std::size_t parse(std::string_view text, std::size_t length) override;
        // The text wrapped at the width available, then the flow layout.
        CUIFHTMLPen layout(CUIFHTMLPen pen, std::int32_t widthLimit) override;
        // The lines top to bottom, underlined inside a link.
        void draw(CUIFHTMLPen origin, CUIFWidget& widget) override;
        // A placeholder's model changed: the widget drawn into redraws.
        void modelChanged() override;
        const std::string& text() const { return m_text; }
        const std::vector<std::string>& lines() const { return m_lines; }
        // `line` with its placeholders replaced.
        std::string expandPlaceholders(const std::string& line);

    private:
        std::vector<std::string> m_lines;
        std::string m_text;
        std::map<std::string, CUIFValueModel*> m_models;
        CUIFWidget* m_widget{nullptr};
    };

    // Moves the panel back (direction 1) or forward (0) through its history when the widget is clicked.
    class CScrollHistoryItem : public IUIFActionCB {
    public:
        // Adds itself to the widget's click actions.
        CScrollHistoryItem(CUIFHTMLPanel* panel, CUIFWidget* widget, bool back);
        void execute(CUIFWidget* widget) override;
        // The panel goes: later clicks do nothing.
        void detach() { m_panel = nullptr; }
        CUIFWidget* widget() const { return m_widget; }
        CUIFHTMLPanel* panel() const { return m_panel; }
        bool isBack() const { return m_back != 0; }

    private:
        std::uint8_t m_back{0};
        CUIFWidget* m_widget{nullptr};
        CUIFHTMLPanel* m_panel{nullptr};
    };

    CUIFHTMLPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                  std::uint16_t style = 0);
    // Bound to `model`: its help page, or the page its text names, is shown.
    CUIFHTMLPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFPresentationModel* model,
                  std::uint16_t id = 0, std::uint16_t style = 0);
    // History, offsets and page name; the page is built again when it is laid out.
    CUIFHTMLPanel(const CUIFHTMLPanel& other);
    ~CUIFHTMLPanel() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    int message(const PegMessage& message) override;
    CUIFWidget* clone() override;
    void drawBitmaps() override;
    // Builds and lays out the page when it is not built yet, and takes its height.
    void updateRect() override;
    void modelChanged() override;

    // Shows the page of that name (".htm" added when it has no '.'; found by its file name alone); nothing
    // happens for an empty name or the name of the page shown. `record` adds it to the history behind the
    // current entry. Answers whether a page was loaded.
    bool loadPage(const char* name, bool record);
    void clearHistory();
    void back();
    void forward();
    // As the window builders call them: the widget given to `setHistoryBackWidget` moves forward, the one
    // given to `setHistoryForwardWidget` moves back.
    void setHistoryBackWidget(CUIFWidget* widget);
    void setHistoryForwardWidget(CUIFWidget* widget);

    const std::vector<std::string>& history() const { return m_history; }
    std::int32_t historyIndex() const { return m_historyIndex; }
    const std::string& pageName() const { return m_pageName; }
    CUIFHTMLItem* rootItem() const { return m_root.get(); }
    PegPoint linkFeedbackPoint() const { return m_feedback; }
    // True while the pointer held since the last press has moved the page by more than a few pixels.
    static bool isDragging() { return s_dragging; }

    // The name with ".htm" appended when it holds no '.'.
    static std::string resolvePageName(std::string_view name);
    // The file name of a page name: what follows its last '/'.
    static std::string fileNameOf(std::string_view name);

    // The first item the text starts with, offered to each kind in turn; `length` (the range to read) becomes
    // what the item consumed. Null when no kind accepts the text.
    static std::unique_ptr<CUIFHTMLItem> parseItem(std::string_view text, std::size_t& length);
    // "&name;" of the entity table replaced by its Windows-1252 byte; anything else copied unchanged.
    static std::string decodeEntities(std::string_view text);

    // Elements nested deeper than this end the parse of the page.
    static constexpr int kMaxNesting = 64;
    // Longer tag names are refused with a Warning.
    static constexpr std::size_t kMaxTagName = 29;
    // A vertical step of more than this many pixels makes a press a drag, which follows no link.
    static constexpr int kDragThreshold = 5;

private:
    void buildPage();
    void followLink(PegPoint point);
    void dragPage(const PegMessage& message);
    // Loads the help page or the text-provider page of the model.
    void loadModelPage(bool fromShow);
    void bindControl(CScrollHistoryItem*& control, CUIFWidget* widget, bool back);
    void updateControl(CScrollHistoryItem* control);
    void updateControls();
    void setHeight(std::int16_t height);

    std::vector<std::string> m_history;
    std::int32_t m_historyIndex{-1};
    std::int32_t m_offsetX{0};
    std::int32_t m_offsetY{0};
    std::int16_t m_minHeight{0};
    PegPoint m_feedback{0, 0};
    std::string m_pageName;
    std::unique_ptr<CUIFHTMLItem> m_root;
    CScrollHistoryItem* m_forwardControl{nullptr};
    CScrollHistoryItem* m_backControl{nullptr};
    // The page's layout cut it and that was reported.
    bool m_cutReported{false};
    // The client width the page's tree was laid out for; -1 while it is not laid out.
    std::int32_t m_laidOutWidth{-1};

    static bool s_dragging;
};

}  // namespace UIF
