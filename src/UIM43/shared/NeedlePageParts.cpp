/*
 * Builds two widget trees of the same outer size, each a thin frame holding two lists, from the
 * looks the caller passes in. Every list gets a vector-parameter model made from two parameter
 * ids, the choices first and the current choice second, so the selection lives in the parameters
 * and nothing is stored here. Each function works from the inside out: it shapes a list, adds its
 * items, then attaches the list to its panel and the panel to the frame it returns.
 */
#include "UIM43/shared/NeedlePageParts.h"

#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"

#include "UICUtil/CUIModelVectorParam.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include <array>

namespace UIM43::needleparts {

namespace {

// The choices and the parameters that hold the current one.
constexpr std::int32_t kPlateNamesId = 211;
constexpr std::int32_t kNeedleTypesId = 212;
constexpr std::int32_t kNeedleTypeId = 378;
constexpr std::int32_t kNeedleSizesId = 379;
constexpr std::int32_t kNeedleSizeId = 380;
constexpr std::int32_t kPlateNameId = 525;
constexpr std::int32_t kNeedleNamesId = 533;
constexpr std::int32_t kNeedleNameId = 534;

// Each count is the first item plus its table below: 1 + 12 needles and 1 + 4 plates. An item
// added to a table needs its count raised too, or the page size no longer matches the items.
constexpr std::int32_t kNeedlesPerPage = 13;
constexpr std::int32_t kPlatesPerPage = 5;

// The top left corner of an item, relative to its list; the size is the same for a whole table and
// is given where the items are made.
struct SItem {
    std::int16_t x;
    std::int16_t y;
};

// The needle items after the first (54 x 64): five beside it, seven below.
constexpr std::array<SItem, 12> kNeedleItems = {{{62, 7},
                                                 {119, 7},
                                                 {176, 7},
                                                 {233, 7},
                                                 {289, 7},
                                                 {5, 75},
                                                 {62, 75},
                                                 {119, 75},
                                                 {176, 75},
                                                 {233, 75},
                                                 {289, 75},
                                                 {347, 75}}};
// The plate items after the first (78 x 64).
constexpr std::array<SItem, 4> kPlateItems = {{{84, 3}, {164, 3}, {244, 3}, {324, 3}}};
// The eight sizes (52 x 48), two columns of four rows, row by row.
constexpr std::array<SItem, 8> kSizeItems = {
    {{3, 6}, {57, 6}, {3, 56}, {57, 56}, {3, 106}, {57, 106}, {3, 156}, {57, 156}}};

}  // namespace

// The first item of each list is made apart from its table because it is wider (62 against 54, 86
// against 78) and carries the marker deck. It must be added before the loop, as the items enter
// the list in page order.
UIF::CUIFPanel* needleAndPlateFrame(const SLooks& looks, MarkerDeck marker)
{
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);

    auto* needles = CTreeBuilder::shape(
        new UIF::CUIFList(
            0, 0, 412, 147,
            new UICUtil::CUIModelVectorParam(kNeedleNamesId, kNeedleNameId, "IconNeedleSelectionBig_", "", "needle_")),
        styleNormalFrameFlat, true);
    needles->setPageSize(kNeedlesPerPage);
    needles->textModel();
    auto* firstNeedle = CTreeBuilder::shape(new UIF::CUIFActionButton(1, 7, 62, 64), looks.needle, true);
    // The marker is called once per list, so the two decks are separate widgets; 34 and 58 are the
    // x positions inside the item.
    CTreeBuilder::attach(firstNeedle, marker(34));
    needles->addItem(firstNeedle);
    for (const SItem& at : kNeedleItems) {
        needles->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 54, 64), looks.needle, false));
    }
    CTreeBuilder::attach(frame, needles);

    // The needle list ends at 147; a gap of 5 puts the plates at 152, and 152 + 70 fills the
    // frame's 222 exactly.
    auto* plateFrame = CTreeBuilder::shape(new UIF::CUIFPanel(0, 152, 412, 70), styleNormalFrameThin, true);
    auto* plates = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 412, 70,
                          new UICUtil::CUIModelVectorParam(kPlateNamesId, kPlateNameId,
                                                           "IconNeedleSelectionStitch_plate_", "", "stitch_plate_")),
        styleNormalTextFont5, true);
    plates->setName("list");
    plates->setPageSize(kPlatesPerPage);
    auto* firstPlate = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 3, 86, 64), looks.plate, true);
    CTreeBuilder::attach(firstPlate, marker(58));
    plates->addItem(firstPlate);
    for (const SItem& at : kPlateItems) {
        plates->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 78, 64), looks.plate, false));
    }
    CTreeBuilder::attach(plateFrame, plates);
    CTreeBuilder::attach(frame, plateFrame);
    return frame;
}

// Type and size share the width: 295 for the types, a gap of 5, then 112 for the sizes from x 300,
// which makes 412. The type list grows with its parameter and therefore scrolls, while the sizes
// are fixed items.
UIF::CUIFPanel* typeAndSizeFrame(const SLooks& looks, bool typeTexts)
{
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(2, 43, 412, 222), styleNormalFrameThin, true);
    auto* area = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 412, 222), looks.typeAndSizeArea, true);

    auto* typeBox = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 295, 222), styleNormalFrameThin, true, "w4702");
    typeBox->setName("_box");
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 295, 222), styleNormalFrameThin, true);
    auto* types = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 295, 222,
                          new UICUtil::CUIModelVectorParam(kNeedleTypesId, kNeedleTypeId, "needle_type_")),
        styleNormalFrameThin, true, "w4702");
    if (typeTexts) {
        types->textModel();
    }
    // The margins repeat the template's own corner (4, 9). With items 73 high and a gap of 6 the
    // rows start at 9, 88 and 167, so the third would end at 240, past the 222 of the box; hence
    // the scroller around the list.
    types->setLeftMargin(4);
    types->setTopMargin(9);
    types->setHorizontalGap(0);
    types->setVerticalGap(6);
    types->setTemplateMode(true);
    types->setPageSize(0);
    // The only item added by hand: in template mode it is the pattern for the others, so its size
    // and look apply to every type.
    types->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(4, 9, 282, 73), looks.type, false, "w4702"));
    CTreeBuilder::attach(scroller, types);
    CTreeBuilder::attach(typeBox, scroller);
    CTreeBuilder::attach(area, typeBox);

    auto* sizeFrame = CTreeBuilder::shape(new UIF::CUIFPanel(300, 0, 112, 222), styleNormalFrameThin, true);
    auto* sizes = CTreeBuilder::shape(
        new UIF::CUIFList(0, 0, 112, 206, new UICUtil::CUIModelVectorParam(kNeedleSizesId, kNeedleSizeId)),
        styleNormalFrameThin, true);
    sizes->setName("list");
    // Taken from the table, so page size and items stay in step. The last row ends at 156 + 48 =
    // 204, just inside the list's height of 206.
    sizes->setPageSize(static_cast<std::int32_t>(kSizeItems.size()));
    for (const SItem& at : kSizeItems) {
        sizes->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(at.x, at.y, 52, 48), looks.size, false, "w4703"));
    }
    CTreeBuilder::attach(sizeFrame, sizes);
    CTreeBuilder::attach(area, sizeFrame);
    CTreeBuilder::attach(frame, area);
    return frame;
}

}  // namespace UIM43::needleparts
