/*
 * Builds three pages, with a list, a scrollable panel and a slider, and keeps the value models
 * behind the list and the slider. The models are made in the constructor, so the build methods do
 * not depend on each other's order. Each build method returns a finished page and stores pointers
 * to its main widgets, which are null until then. `width` and `height` size only the page panel,
 * since the places inside it are fixed numbers. The destructor gives back the model references and
 * leaves the widgets alone.
 */
#include "UIM43/testscreen/CUIM43ToolkitPages.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/IUIFFontProvider.h"

#include <array>
#include <string>

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using UIF::CUIFVisualAspect;

constexpr std::int32_t kFontIndex = 3;
// Equals the width of the test screen, so the page starts fully outside it. It does not follow the
// `width` given to `buildListPage`.
constexpr std::int32_t kSlideOffset = 480;
constexpr std::int32_t kSlideCurve = 1;
constexpr std::int32_t kSlideMs = 400;
constexpr float kSliderMaximum = 100.0f;

UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

// Fill, black frame of `frameStyle` (none for 0), and a centred black text:
// `label`, or the model's text when `modelText`.
CUIFVisualAspect* look(std::uint32_t state, const CUIFColor& fill, std::uint32_t frameStyle,
                       const char* label = nullptr, bool modelText = false)
{
    auto* aspect = new CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    if (frameStyle != 0) {
        aspect->frameColor() = CUIFColor(0, 0, 0, 0);
    }
    aspect->setFrameStyle(frameStyle);
    const CUIFColor black(0, 0, 0, 0);
    // `label` and `modelText` are independent: with neither, as for the page background, the
    // aspect gets no text.
    if (label != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(label, false), centred(), black,
                                   UIF::fontByIndex(kFontIndex));
    }
    if (modelText) {
        aspect->secondaryText()->set(nullptr, centred(), black, UIF::fontByIndex(kFontIndex));
    }
    return aspect;
}

template <typename W>
W* styled(W* widget, const CUIFColor& fill, std::uint32_t frameStyle, const char* label, bool modelText = false)
{
    // Both states look the same, so a widget styled here does not change when it is selected. The
    // list items need a visible selection and call `look` directly.
    widget->addVisualAspect(look(0, fill, frameStyle, label, modelText));
    widget->addVisualAspect(look(2, fill, frameStyle, label, modelText));
    return widget;
}

UIF::CUIFPanel* titledPage(const char* title, std::int16_t width, std::int16_t height)
{
    auto* page = new UIF::CUIFPanel(0, 0, width, height);
    page->setName(title);
    page->addVisualAspect(look(0, CUIFColor(240, 240, 240, 0), 1));
    // The heading spans x 120 to 360, which is the middle only on a page 480 wide.
    page->add(styled(new UIF::CUIFPanel(120, 4, 240, 24), CUIFColor(false), 0, title), false);
    return page;
}

}  // namespace

// Entries 0 to 19, each with a presentation model naming it.
class CUIM43ToolkitPages::CEntries : public UIF::CUIFDefaultValueModel {
public:
    CEntries()
    {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            m_names[i] = "Entry " + std::to_string(i);
            // The item gets a pointer into `m_names`, so the name must be stored first and must
            // not change afterwards.
            m_items[i] = new UIF::CUIFSimpleTextPresentationModel(m_names[i].c_str(), false);
            m_items[i]->retain();
        }
        setMinimum(0.0f);
        // Numbering starts at 0, so 20 entries end at 19.
        setMaximum(static_cast<float>(kEntries - 1));
    }
    ~CEntries() override
    {
        // Runs while `m_names` still exists, as members are destroyed only after this body.
        for (UIF::CUIFPresentationModel* item : m_items) {
            item->release();
        }
    }
    // The fraction is cut off, so 3.7 gives the model of "Entry 3". An index of 20 or more gives
    // null.
    UIF::CUIFPresentationModel* itemModel(float index) override
    {
        const auto at = static_cast<std::size_t>(index);
        return index >= 0.0f && at < m_items.size() ? m_items[at] : nullptr;
    }

private:
    std::array<std::string, kEntries> m_names;
    std::array<UIF::CUIFPresentationModel*, kEntries> m_items{};
};

CUIM43ToolkitPages::CUIM43ToolkitPages()
{
    m_entries = new CEntries;
    m_entries->retain();
    m_sliderValue = new UIF::CUIFDefaultValueModel;
    m_sliderValue->retain();
    m_sliderValue->setMinimum(0.0f);
    m_sliderValue->setMaximum(kSliderMaximum);
}

CUIM43ToolkitPages::~CUIM43ToolkitPages()
{
    m_sliderValue->release();
    m_entries->release();
}

UIF::CUIFValueModel* CUIM43ToolkitPages::listSelection() const
{
    return m_entries;
}

UIF::CUIFPanel* CUIM43ToolkitPages::buildListPage(std::int16_t width, std::int16_t height)
{
    UIF::CUIFPanel* page = titledPage("List", width, height);
    m_list = new UIF::CUIFList(40, 44, 400, 50, m_entries);
    for (int i = 0; i < kListItems; ++i) {
        // Items 94 wide at a pitch of 102: the fourth has x 306 and ends at 400, exactly the width
        // of the list.
        auto* item = new UIF::CUIFActionButton(static_cast<std::int16_t>(i * 102), 0, 94, 44);
        // Without a label the item shows the text of its model, so the same four buttons can serve
        // all twenty entries.
        item->addVisualAspect(look(0, CUIFColor(190, 210, 230, 0), 4, nullptr, true));
        item->addVisualAspect(look(2, CUIFColor(250, 200, 120, 0), 4, nullptr, true));
        m_list->addItem(item);
    }
    // The step equals the number of items, so a page step replaces all four entries: 0 to 3, then
    // 4 to 7, five pages in all.
    m_list->setPageSize(kListItems);
    auto* back = styled(new UIF::CUIFActionButton(40, 110, 80, 40), CUIFColor(230, 230, 230, 0), 4, "<<");
    auto* forward = styled(new UIF::CUIFActionButton(360, 110, 80, 40), CUIFColor(230, 230, 230, 0), 4, ">>");
    m_list->setScrollForwardWidget(back);
    m_list->setScrollBackWidget(forward);
    // Uses the text model of the list itself, so the page text needs no update code here.
    auto* pageText = styled(new UIF::CUIFPanel(180, 110, 120, 40, m_list->textModel()), CUIFColor(255, 255, 255, 0), 1,
                            nullptr, true);
    page->add(m_list, false);
    page->add(back, false);
    page->add(forward, false);
    page->add(pageText, false);
    // Slides in from the right each time it is shown, drawn from a snapshot.
    page->addShowAction(new UIF::CUIFFader(page, 0, kSlideOffset, 0, kSlideCurve, kSlideMs, nullptr,
                                           UIF::CUIFFader::kSnapshotAutomatic));
    return page;
}

UIF::CUIFPanel* CUIM43ToolkitPages::buildScrollPage(std::int16_t width, std::int16_t height)
{
    UIF::CUIFPanel* page = titledPage("Scroll", width, height);
    auto* view = styled(new UIF::CUIFPanel(40, 36, 400, 190), CUIFColor(255, 255, 255, 0), 1, nullptr);
    // The content is 600 high in a view of 190, which leaves 410 pixels to scroll.
    m_scrollContent = new UIF::CUIFScrollablePanel(0, 0, 400, 600);
    m_scrollContent->setName("scroll");
    static const char* const kLabels[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                          "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        // Two columns filled row by row: index 5, labelled "6", is in column 1 and row 2, at x 205
        // and y 126. The last row starts at y 532 and ends at 582, inside the 600 pixels, so more
        // labels need a higher panel.
        const auto x = static_cast<std::int16_t>(10 + static_cast<int>(i % 2) * 195);
        const auto y = static_cast<std::int16_t>(10 + static_cast<int>(i / 2) * 58);
        m_scrollContent->add(
            styled(new UIF::CUIFActionButton(x, y, 185, 50), CUIFColor(190, 210, 230, 0), 4, kLabels[i]), false);
    }
    view->add(m_scrollContent, false);
    page->add(view, false);
    return page;
}

UIF::CUIFPanel* CUIM43ToolkitPages::buildSliderPage(std::int16_t width, std::int16_t height)
{
    UIF::CUIFPanel* page = titledPage("Slider", width, height);
    m_slider = new UIF::CUIFBarGraph(40, 60, 400, 24, m_sliderValue);
    // The two aspects are not two looks of one selection here, unlike on the buttons: state 0 is
    // the framed track and state 2 the coloured bar.
    auto* normal = new CUIFVisualAspect(0);
    normal->fillColor() = CUIFColor(255, 255, 255, 0);
    normal->frameColor() = CUIFColor(0, 0, 0, 0);
    normal->setFrameStyle(4);
    m_slider->addVisualAspect(normal);
    auto* bar = new CUIFVisualAspect(2);
    bar->fillColor() = CUIFColor(34, 153, 255, 0);
    bar->frameColor() = CUIFColor(34, 153, 255, 0);
    bar->setFrameStyle(1);
    m_slider->addVisualAspect(bar);
    m_slider->setMode(true);
    // The graph knows its marker only by id, so the panel made next must carry the same one.
    m_slider->setMarker(kMarkerId);
    // Its centre is at x 40 and y 72, which is the left end of the graph and the middle of its
    // height (60 + 12).
    auto* marker = styled(new UIF::CUIFPanel(32, 52, 16, 40, static_cast<std::uint16_t>(kMarkerId)),
                          CUIFColor(250, 120, 0, 0), 4, nullptr);
    // Shares the model with the graph, so it shows the value the slider stands at.
    auto* value =
        styled(new UIF::CUIFPanel(200, 120, 80, 40, m_sliderValue), CUIFColor(255, 255, 255, 0), 1, nullptr, true);
    page->add(m_slider, false);
    page->add(marker, false);
    page->add(value, false);
    return page;
}

}  // namespace UIM43
