// Shows the entries of a value model through a page of item widgets it steps through, or, in template mode, as a grid of one item per entry.
#pragma once

#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include <cstdint>
#include <vector>

namespace UIF {

// Entry numbers run from the model's minimum to its maximum; the model's
// value is the selected entry; item i shows entry scroll position + minimum
// + i. Item widgets are widgets with a model registrar (action or value
// buttons). A card deck inside an item shows the card of its entry's value
// when the entry is a value model, else card 1 while the entry is selected
// and card 0 otherwise, with nothing of the entry's picture or text. A
// hidden list defers its work to its next show.
class CUIFList : public CUIFWidget, public IUIFModelRegistrar {
public:
    static constexpr std::int32_t kKind = 5;
    // Option bits (or-ed with the global ones).
    static constexpr std::uint32_t kOptionKeepControls = 1;
    static constexpr std::uint32_t kOptionLookAhead = 2;
    static constexpr std::uint32_t kOptionNoChildModels = 4;

    // Selects its item's entry when clicked.
    class CListItem : public IUIFActionCB {
    public:
        CListItem(CUIFList* list, CUIFWidget* widget, std::int32_t index);
        void execute(CUIFWidget* widget) override;
        void detach() { m_list = nullptr; }
        CUIFWidget* widget() const { return m_widget; }
        std::int32_t index() const { return m_index; }

    private:
        CUIFList* m_list;
        CUIFWidget* m_widget;
        std::int32_t m_index;
    };

    // Steps the list forward (0) or back (1) when clicked.
    class CScrollItem : public IUIFActionCB {
    public:
        static constexpr std::int32_t kForward = 0;
        static constexpr std::int32_t kBack = 1;

        CScrollItem(CUIFList* list, CUIFWidget* widget, std::int32_t direction);
        void execute(CUIFWidget* widget) override;
        void detach() { m_list = nullptr; }
        CUIFWidget* widget() const { return m_widget; }
        CUIFList* list() const { return m_list; }
        std::int32_t direction() const { return m_direction; }

    private:
        CUIFList* m_list;
        CUIFWidget* m_widget;
        std::int32_t m_direction;
    };

    // With a plain value model of its own.
    CUIFList(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
             std::uint16_t style = 0);
    CUIFList(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CUIFValueModel* model,
             std::uint16_t id = 0, std::uint16_t style = 0);
    ~CUIFList() override;
    CUIFList(const CUIFList&) = delete;

    int message(const PegMessage& message) override;
    // A list of default settings and no items on the same selection model.
    CUIFWidget* clone() override;
    CUIFPresentationModel* model() override { return m_model; }
    std::int32_t widgetKind() override { return kKind; }
    void modelChanged() override;
    void registerModel(CUIFPresentationModel* model) override;
    void setModel(CUIFPresentationModel* /*model*/) override {}

    // Item widgets must have a model registrar; the list adds them as children.
    void addItem(CUIFWidget* widget);
    void setTemplateMode(bool on) { m_templateMode = on ? 1 : 0; }
    void setPageSize(std::int32_t step) { m_scrollStep = step; }
    void setHorizontalGap(std::int32_t pixels) { m_horizontalGap = pixels; }
    void setVerticalGap(std::int32_t pixels) { m_verticalGap = pixels; }
    void setLeftMargin(std::int32_t pixels) { m_leftMargin = pixels; }
    void setTopMargin(std::int32_t pixels) { m_topMargin = pixels; }
    void setFirstRowReserve(std::int32_t width);
    void setSingleColumn(bool on) { m_singleColumn = on ? 1 : 0; }
    void setOptionFlags(std::uint32_t bits, bool on);
    static void setGlobalOptionFlags(std::uint32_t bits, bool on);
    static std::uint32_t globalOptionFlags() { return s_globalOptions; }
    // Binds the forward control (direction 0), as the builders call it.
    void setScrollBackWidget(CUIFWidget* widget);
    // Binds the back control (direction 1), as the builders call it.
    void setScrollForwardWidget(CUIFWidget* widget);
    // "%d / %d", made on first call.
    CUIFPresentationModel* textModel();

    std::int32_t scrollPosition() const { return m_scrollPosition; }
    std::int32_t scrollStep() const { return m_scrollStep; }
    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_rowCount); }
    std::int32_t columnCount() const { return static_cast<std::int32_t>(m_columnCount); }
    std::size_t itemCount() const { return m_items.size(); }
    CUIFWidget* itemWidget(std::size_t index) const;
    // The controls that step the list forward and back now (null: none).
    CUIFWidget* forwardControl() const;
    CUIFWidget* backControl() const;
    const char* pageText() const { return m_pageText != nullptr ? m_pageText : ""; }
    bool canStepBack();
    bool canStepForward();
    // A forward (0) or back (1) step, as the controls make it.
    void step(std::int32_t direction);
    void selectItem(std::int32_t index);

private:
    CUIFValueModel* values() const;
    std::uint32_t options() const { return m_options | s_globalOptions; }
    std::int32_t minimumEntry();
    void updateItem(std::size_t index);
    void updateItems();
    void updateControl(CScrollItem* control, bool back);
    void updateControls();
    void updatePageText();
    void templateBuild();
    void destroyItems();
    void sizeToRows(std::int32_t rows);
    void showSelectedRow();
    void replaceControl(CScrollItem*& held, CUIFWidget* widget, std::int32_t direction);

    std::uint8_t m_built{0};
    std::int32_t m_horizontalGap{0};
    std::uint8_t m_templateMode{0};
    std::uint8_t m_rebuildPending{1};
    std::int32_t m_scrollPosition{0};
    std::int32_t m_scrollStep{1};
    std::uint32_t m_options{0};
    std::uint32_t m_rowCount{0};
    std::int32_t m_columnCount{-1};
    std::int32_t m_firstRowReserve{-1};
    char* m_pageText{nullptr};
    std::uint8_t m_singleColumn{0};
    std::int32_t m_leftMargin{0};
    std::int32_t m_topMargin{0};
    std::int32_t m_verticalGap{0};
    std::vector<CListItem*> m_items;
    CUIFPresentationModel* m_textModel{nullptr};
    CUIFWidget* m_template{nullptr};
    CScrollItem* m_forward{nullptr};
    CScrollItem* m_back{nullptr};
    CUIFPresentationModel* m_model{nullptr};

    static std::uint32_t s_globalOptions;
};

}  // namespace UIF
