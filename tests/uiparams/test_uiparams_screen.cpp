// A test window with a list over the stitch-plate choice: the offered plates page through four items, the current plate shows selected.
#include "UiParamsFixture.h"

#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"

namespace uiparamstest {
namespace {

constexpr std::int32_t kPlatesId = 211;
constexpr std::int32_t kPlateId = 525;

UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

// A look with a fill, a frame and the model's text centred in black.
UIF::CUIFVisualAspect* look(std::uint32_t state, const UIF::CUIFColor& fill)
{
    auto* aspect = new UIF::CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
    aspect->setFrameStyle(2);
    aspect->secondaryText()->set(nullptr, centred(), UIF::CUIFColor(0, 0, 0, 0), UIF::fontByIndex(3));
    return aspect;
}

class UiParamsScreen : public UiParamsFixture {};

TEST_F(UiParamsScreen, plateList_showsTheOfferedPlates_theCurrentOneSelected)
{
    own(kPlateId);
    publish(kPlatesId, PARI::CVariant::StringVector{"Standard", "Straight", "Jeans", "Quilt", "Leather"});
    publish(kPlateId, "Jeans");
    UICUtil::CUIModelVectorParam* choice = nullptr;
    ui([&] {
        choice = new UICUtil::CUIModelVectorParam(kPlatesId, kPlateId);
        choice->retain();
    });
    startKit();
    auto* window = new UIF::CUIFPanel(0, 0, 480, 272);
    auto* background = new UIF::CUIFVisualAspect(0);
    background->fillColor() = UIF::CUIFColor(230, 230, 240, 0);
    window->addVisualAspect(background);
    auto* list = new UIF::CUIFList(20, 100, 440, 60, choice);
    for (int i = 0; i < 4; ++i) {
        auto* item = new UIF::CUIFActionButton(static_cast<std::int16_t>(i * 110), 0, 100, 60);
        item->addVisualAspect(look(0, UIF::CUIFColor(190, 210, 230, 0)));
        item->addVisualAspect(look(2, UIF::CUIFColor(250, 200, 120, 0)));
        list->addItem(item);
    }
    list->setPageSize(4);
    window->add(list);
    m_root->add(window);
    idle();
    EXPECT_TRUE(expectScreen("plate_list.png"));

    // A tap on "Quilt" asks for it; the list follows the owner's answer.
    list->selectItem(3);
    settle();
    const std::vector<PARI::CParameterRef> requests = m_owner->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requestText(requests[0]), "Quilt");
    publish(kPlateId, "Quilt");
    idle();
    EXPECT_TRUE(expectScreen("plate_list_quilt.png"));

    m_root->destroy(window);
    idle();
    ui([&] { choice->release(); });
}

}  // namespace
}  // namespace uiparamstest
