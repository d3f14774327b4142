// The test screen's pages of the scrolling toolkit widgets: "List" (slides in), "Scroll" and "Slider".
#pragma once

#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <vector>

namespace UIM43 {

// "List": entries 0 to 19 through four items, a page step of 4, its own
// back and forward buttons and the page text between them; the page slides
// in from the right when shown. "Scroll": a 600-pixel scrollable panel of
// buttons in a framed view. "Slider": an interactive bar graph on 0 to 100
// with a marker, and its value as text. The places are listed in README.md.
class CUIM43ToolkitPages {
public:
    static constexpr std::int32_t kEntries = 20;
    static constexpr std::int32_t kListItems = 4;
    static constexpr std::int16_t kMarkerId = 901;

    CUIM43ToolkitPages();
    ~CUIM43ToolkitPages();
    CUIM43ToolkitPages(const CUIM43ToolkitPages&) = delete;
    CUIM43ToolkitPages& operator=(const CUIM43ToolkitPages&) = delete;

    // The pages are made once; the card deck they are added to owns them.
    UIF::CUIFPanel* buildListPage(std::int16_t width, std::int16_t height);
    UIF::CUIFPanel* buildScrollPage(std::int16_t width, std::int16_t height);
    UIF::CUIFPanel* buildSliderPage(std::int16_t width, std::int16_t height);

    UIF::CUIFValueModel* listSelection() const;
    UIF::CUIFList* list() const { return m_list; }
    UIF::CUIFScrollablePanel* scrollContent() const { return m_scrollContent; }
    UIF::CUIFValueModel* sliderValue() const { return m_sliderValue; }
    UIF::CUIFBarGraph* slider() const { return m_slider; }

private:
    class CEntries;

    CEntries* m_entries{nullptr};
    UIF::CUIFList* m_list{nullptr};
    UIF::CUIFScrollablePanel* m_scrollContent{nullptr};
    UIF::CUIFValueModel* m_sliderValue{nullptr};
    UIF::CUIFBarGraph* m_slider{nullptr};
};

}  // namespace UIM43
