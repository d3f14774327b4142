// The content of the embroidery window's presser-foot card (mode card 6): a scrolling grid of the feet available for embroidery with the recommended foot's button on its first row, and, while the card is shown, machine function 17 clearing the foot-recognised flag.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICI/CUIActionAction.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/CUIModelVectorParam.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

namespace UIM43 {

namespace {

constexpr std::int32_t kEmbroideryFeetId = 701;
constexpr std::int32_t kFootNameId = 350;
constexpr std::int32_t kFootRecognizedId = 369;
// The machine function that, while the card is shown, clears the flag.
constexpr std::int32_t kClearRecognizedFunction = 17;
// The first row leaves room for the recommended foot's button.
constexpr std::int32_t kFirstRowIndent = 202;

}  // namespace

void CUIWinEmbroidery::addFootCardActions(UIF::CUIFPanel* content)
{
    UICUtil::CUIVFMActionDelegator* const keys = getActionDelegator();
    if (keys == nullptr) {
        return;
    }
    content->addShowAction(keys->createActionPushAction(
        kClearRecognizedFunction,
        new UICI::CUIActionAction(new UIF::CUIFActionSelectValue(parameterAdapter(kFootRecognizedId), 0.0f))));
    content->addHideAction(keys->createActionPopAction(kClearRecognizedFunction));
}

void CUIWinEmbroidery::buildFootContent(CTreeBuilder& builder, UIF::CUIFPanel* content)
{
    // A deck of one card, reset to it on every showing.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(8, 0, 424, kHeight), styleNormalFrameFlat, true);
    builder.selectCard(deck, CTreeBuilder::EWhen::kShow, deck, 0);
    CTreeBuilder::rangeDeck(deck, 1);
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 424, kHeight), ebyStyle069, true);
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(5, 43, 406, 222), styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 406, 222), styleNormalFrameFlat, true);

    // The grid and the recommended foot's button scroll together.
    auto* feet = CTreeBuilder::shape(
        new UIF::CUIFList(
            0, 0, 404, 222,
            new UICUtil::CUIModelVectorParam(kEmbroideryFeetId, kFootNameId, UICUtil::CUIModelFoot::kPicturePrefix)),
        styleNormalFrameThin, true);
    feet->setLeftMargin(4);
    feet->setTopMargin(6);
    feet->setHorizontalGap(2);
    feet->setVerticalGap(3);
    feet->setFirstRowReserve(kFirstRowIndent);
    feet->setTemplateMode(true);
    feet->setPageSize(1);
    feet->addItem(CTreeBuilder::shape(new UIF::CUIFActionButton(202, 6, 97, 97), ebyStyle327, false));
    CTreeBuilder::attach(scroller, feet);

    UICUtil::CUIModelFoot::CModelRecommendedFoot* const recommended =
        UICUtil::CUIModelFoot::getInstance()->getModelRecommendedFoot();
    auto* recommendedButton =
        CTreeBuilder::shape(new UIF::CUIFActionButton(7, 9, 190, 91, recommended), ebyStyle278, true);
    recommendedButton->addClickAction(new UICUtil::CUIModelFoot::CActionSelectRecommendedFoot);
    CTreeBuilder::attach(recommendedButton,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 115, 91, recommended), ebyStyle328, false));
    CTreeBuilder::attach(scroller, recommendedButton);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(card, frame);

    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(381, 3, 39, 39), ebyStyle429, false);
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, m_modeDeck, 0);
    CTreeBuilder::attach(card, close);
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFPanel(1, 3, 56, 39), ebyStyle159, false));
    CTreeBuilder::attach(deck, card);
    CTreeBuilder::attach(content, deck);
}

}  // namespace UIM43
