// A panel that arranges its children in columns and rows, again whenever one of them is shown or hidden, optionally inside an inner scrollable panel.
#pragma once

#include "UIF/CUIFGridLayout.h"
#include "UIF/CUIFPanel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UIF {

class CUIFScrollablePanel;

// Objects come from the fixed-block pool "CUIFGridPanel" of 40.
class CUIFGridPanel : public CUIFPanel {
public:
    static constexpr std::uint32_t kPoolBlocks = 40;

    // Lays the grid out again when executed (a show and hide action of every
    // item and the widgets below it).
    class CItemVisibilityChanged : public IUIFActionCB {
    public:
        explicit CItemVisibilityChanged(CUIFGridPanel* grid) : m_grid(grid) {}
        void execute(CUIFWidget* widget) override;
        void detach() { m_grid = nullptr; }

    private:
        CUIFGridPanel* m_grid;
    };

    CUIFGridPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id = 0,
                  std::uint16_t style = 0);
    // The copy `clone` makes: settings and the cloned children as items (a
    // scroll host's items are not copied).
    CUIFGridPanel(const CUIFGridPanel& other);
    ~CUIFGridPanel() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    int message(const PegMessage& message) override;
    // Into the scroll host when there is one.
    void add(PegThing* child, bool draw = true) override;
    CUIFWidget* clone() override;

    void setCellSize(std::int32_t width, std::int32_t height);
    void setGaps(std::int32_t columnGap, std::int32_t rowGap);
    void setColumns(std::int32_t count);
    void setMargins(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom);
    // Once: the items then lie in a scrollable panel of the grid's place and
    // size, added to the grid's parent when the grid is shown.
    void enableScrolling();
    CUIFScrollablePanel* scrollHost() const { return m_scrollHost; }
    // Places the visible items (only while the grid is shown).
    void layout();

private:
    void watchVisibility(CUIFWidget* widget);
    void sortItems();

    std::vector<CUIFWidget*> m_items;
    SUIFGridSettings m_settings;
    std::uint8_t m_hostAdded{0};
    CItemVisibilityChanged* m_visibilityAction{nullptr};
    CUIFScrollablePanel* m_scrollHost{nullptr};
};

}  // namespace UIF
