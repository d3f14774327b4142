// The stitch-regulator window's right-hand deck: the home page with the sewing screens' home background and, for the categories and selection kinds that list patterns, a breadcrumb and a list of three pattern buttons.
#include "UIM43/CUIWinZRG.h"

#include "UIM43/CTreeBuilder.h"
#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ZrgLooks.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kPageWidth = 248;
constexpr std::int16_t kPageHeight = 272;
constexpr std::int16_t kListAreaWidth = 197;
// Pages slide in from the right; the pattern list a shorter way.
constexpr std::int32_t kSlide = 350;
constexpr std::int32_t kListSlide = 221;
constexpr std::int32_t kSlideMs = 500;
// Category 6 shows no list; the list only for selection type 1.
constexpr std::int32_t kCategoryWithoutList = 6;
constexpr std::int32_t kListedSelectionType = 1;
constexpr std::int32_t kListItems = 3;

}  // namespace

UIF::CUIFPanel* CUIWinZRG::buildHomePage(UIF::CUIFCardDeck* right)
{
    auto* home = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::fader(page, 0, kSlide, 0, kSlideMs);
    CTreeBuilder::registerExitFader(page, CTreeBuilder::EWhen::kShow, right,
                                    CTreeBuilder::exitFader(page, kSlide, 0, kSlideMs));

    // The home background with the practical-stitch panel, always shown.
    auto* background =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgMainMenuHomeSmall, true);
    auto* practical =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(practical, 1);
    auto* panel =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgMainMenuHomePractical, false);
    CTreeBuilder::attachCard(practical, panel, 1);
    CTreeBuilder::attach(background, practical);
    CTreeBuilder::attach(page, background);

    // Category 6: nothing; any other: the list while the selection type is 1.
    auto* categories = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kListAreaWidth, kPageHeight, modelStitchCategory()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(categories, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(
        categories,
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, false),
        kCategoryWithoutList);
    auto* listing =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* kinds =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kListAreaWidth, kPageHeight, modelPatternSelectionType()),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(kinds, 1, UIF::CUIFCardDeck::kModeUserValue);
    auto* listed =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        listed, CTreeBuilder::shape(new UIF::CUIFPanel(8, 3, 56, 39), styleZrgBreadcrumbSewingSettings, false));
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(17, 45, 178, 217), styleNormalFrameFlat, true);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 178, 217, patternCatalog()), styleNormalFrameFlat, true);
    CTreeBuilder::fader(list, 0, kListSlide, 0, kSlideMs);
    list->textModel();
    list->setPageSize(kListItems);
    for (std::int16_t item = 0; item < kListItems; ++item) {
        auto* button =
            CTreeBuilder::shape(new UIF::CUIFActionButton(static_cast<std::int16_t>(6 + 56 * item), 5, 54, 64),
                                styleZrgPatternListItem, false);
        button->setUserValueFromInt(1);
        list->addItem(button);
    }
    CTreeBuilder::attach(frame, list);
    CTreeBuilder::attach(listed, frame);
    CTreeBuilder::attachCard(kinds, listed, kListedSelectionType);
    CTreeBuilder::attach(listing, kinds);
    CTreeBuilder::attach(categories, listing);
    CTreeBuilder::attach(page, categories);
    CTreeBuilder::attach(home, page);
    return home;
}

}  // namespace UIM43
