/*
 * Builds a window of two cards, one listing exceptions and one listing trace records. Both cards
 * share a small value model that holds the number of the visible card: the information button
 * writes 1 into it, the cancel button of the trace card writes 0, and the deck follows. Each list
 * gets a fixed set of row buttons and a page size to match, and longer contents are reached
 * through two paging buttons. No widget here runs the window's own close action; OK runs what the
 * exceptions model supplies.
 */
#include "UIM43/popups/CUIWinExceptions.h"

#include "UIM43/popups/CUIPopupLooks.h"

#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICUtil/CUIModelExceptions.h"
#include "UICUtil/CUITraceLog.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFBitmapStreamFactory.h"

namespace UIM43 {

namespace {

using UIF::CUIFColor;
using Looks = CUIPopupLooks;

constexpr std::int32_t kTextFont = 5;
constexpr std::int32_t kExceptionFont = 6;
// Card numbers are positions in the deck, so they must match the order of the addCard calls in
// createWindow.
constexpr std::int32_t kCardExceptions = 0;
constexpr std::int32_t kCardTrace = 1;

struct SPlace {
    std::int16_t x, y, width, height;
};
constexpr SPlace kHeader{8, 6, 465, 52};
constexpr SPlace kExceptionList{5, 66, 471, 142};
// Rows are 64 high at a pitch of 74, which leaves a gap of 10. The second row ends at 74 + 64 =
// 138, inside the list's height of 142.
constexpr SPlace kExceptionRow{0, 0, 471, 64};
constexpr std::int16_t kExceptionRowPitch = 74;
constexpr SPlace kConfirm{390, 220, 82, 44};
constexpr SPlace kForward{114, 221, 51, 42};
constexpr SPlace kBack{188, 221, 51, 42};
constexpr SPlace kInformation{274, 218, 106, 48};
constexpr SPlace kTraceList{5, 3, 471, 218};
// The pitch is one less than the row height, so neighbouring rows overlap by a pixel and their
// thin frames fall on one line. Six rows end at 5 * 36 + 37 = 217, within the list's 218.
constexpr std::int16_t kTraceRowPitch = 36;
constexpr std::int16_t kTraceRowHeight = 37;

// The page shown by a presentation model: the shared background image.
UIF::CUIFPresentationModel* backgroundModel()
{
    // With no bitmap factory the result is null and the panel gets no presentation model.
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    return factory != nullptr ? factory->backgroundImageModel() : nullptr;
}

// Look of an exception row: red text centred on grey inside a drawn frame. Only the state varies
// between calls.
UIF::CUIFVisualAspect* rowA(std::uint32_t state)
{
    UIF::CUIFVisualAspect* const look =
        Looks::aspect(state, CUIFColor(192, 192, 192, 0), Looks::kFrameDrawn, CUIFColor(98, 98, 98, 0));
    Looks::setModelText(look, Looks::centred(true), CUIFColor(255, 0, 0, 0), kExceptionFont);
    return look;
}

// Look of a trace row: black text one pixel from the left edge and centred vertically. The caller
// picks the fill, since that is what tells the row states apart.
UIF::CUIFVisualAspect* rowB(std::uint32_t state, const CUIFColor& fill)
{
    UIF::CUIFVisualAspect* const look = Looks::aspect(state, fill, Looks::kFrameThin, Looks::black());
    Looks::setModelText(look, Looks::placed(Looks::kEdge, 1, Looks::kCentre, 0, true), Looks::black(), kTextFont);
    return look;
}

// A big paging button: its picture normal, disabled and (when given) held.
UIF::CUIFActionButton* pagingButton(const SPlace& place, const char* normal, const char* disabled, const char* held)
{
    auto* button = new UIF::CUIFActionButton(place.x, place.y, place.width, place.height);
    // The bare state numbers here are 0 for normal, 1 for disabled and 6 for held. The picture is
    // set as foreground over an aspect with neither fill nor frame.
    UIF::CUIFVisualAspect* const normalLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setForeground(normalLook, normal, Looks::centred(), Looks::white());
    button->addVisualAspect(normalLook);
    UIF::CUIFVisualAspect* const disabledLook = Looks::aspect(1, CUIFColor(false), Looks::kFrameNone);
    Looks::setForeground(disabledLook, disabled, Looks::centred(), Looks::white());
    button->addVisualAspect(disabledLook);
    // A null `held` adds no aspect for state 6; the trace card's back button uses this.
    if (held != nullptr) {
        UIF::CUIFVisualAspect* const heldLook = Looks::aspect(6, CUIFColor(false), Looks::kFrameNone);
        // The held picture is keyed on black, while the normal and disabled ones are keyed on
        // white. With the wrong key the picture's surround would be drawn.
        Looks::setForeground(heldLook, held, Looks::centred(), Looks::black());
        button->addVisualAspect(heldLook);
    }
    // No click action is set here. A paging button does nothing until its caller binds it to a
    // list.
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    return button;
}

}  // namespace

// The model is kept twice: the base class serves it to the list through model(), while
// m_exceptions keeps the concrete type that getActionConfirmOK needs.
CUIWinExceptions::CUIWinExceptions(UICUtil::CUIModelExceptions* model) : IUIWinExceptions(model), m_exceptions(model)
{
}

UIF::CUIFWidget* CUIWinExceptions::createWindow()
{
    auto* root = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    root->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
    // The card number lives in a model made with the tree, so no card choice is carried over from
    // an earlier opening.
    auto* cards = new UIF::CUIFDefaultValueModel();
    // A range of one step gives two values, one for each card: a minimum of 0 makes the maximum 1.
    // A third card would need a wider range as well as its own addCard.
    cards->setMaximum(cards->minimum() + 1.0f);
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, cards);
    deck->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
    // Every opening starts on the exception list.
    deck->addShowAction(new UIF::CUIFActionSelectValue(cards, static_cast<float>(kCardExceptions)));
    deck->addCard(createExceptionCard(cards));
    deck->addCard(createTraceCard(cards));
    root->add(deck, false);
    return root;
}

// Takes the deck's model only for the information button. The rows come from model(), and OK from
// m_exceptions.
UIF::CUIFPanel* CUIWinExceptions::createExceptionCard(UIF::CUIFValueModel* cards)
{
    auto* card = new UIF::CUIFPanel(0, 0, kWidth, kHeight, backgroundModel());
    UIF::CUIFVisualAspect* const cardLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setModelText(cardLook, Looks::centred(), Looks::black(), kTextFont);
    card->addVisualAspect(cardLook);

    auto* header = new UIF::CUIFPanel(kHeader.x, kHeader.y, kHeader.width, kHeader.height);
    UIF::CUIFVisualAspect* const headerLook = Looks::aspect(0, Looks::white(), Looks::kFrameNone);
    // The picture's transparent colour equals the panel's white fill, so the part around the
    // picture blends into the header bar.
    Looks::setBackground(headerLook, "VXK_FATAL_ERROR", Looks::centred(), Looks::white());
    header->addVisualAspect(headerLook);
    card->add(header, false);

    auto* list =
        new UIF::CUIFList(kExceptionList.x, kExceptionList.y, kExceptionList.width, kExceptionList.height, model());
    list->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
    // The buttons are row positions, not exceptions: two are made however many exceptions exist,
    // at y 0 and 74.
    for (std::int32_t row = 0; row < kExceptionRows; ++row) {
        auto* item = new UIF::CUIFActionButton(kExceptionRow.x, static_cast<std::int16_t>(row * kExceptionRowPitch),
                                               kExceptionRow.width, kExceptionRow.height);
        // States 0 and 2 get the same look, so a row does not change when it is selected.
        item->addVisualAspect(rowA(0));
        item->addVisualAspect(rowA(2));
        list->addItem(item);
    }
    // Must equal the number of items added above, so that one page fills the rows exactly.
    list->setPageSize(kExceptionRows);
    card->add(list, false);

    auto* confirm = new UIF::CUIFActionButton(kConfirm.x, kConfirm.y, kConfirm.width, kConfirm.height);
    UIF::CUIFVisualAspect* const confirmLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(confirmLook, "BUTTONPANELCONFIRMATIONBIGNORMAL", Looks::centred(), Looks::white());
    confirm->addVisualAspect(confirmLook);
    UIF::CUIFVisualAspect* const confirmSelected = Looks::aspect(2, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(confirmSelected, "BUTTONPANELCONFIRMATIONBIGPRESSED", Looks::centred(), Looks::black());
    confirm->addVisualAspect(confirmSelected);
    // The constructor accepts any pointer, and the model may offer no action. In both cases the
    // button is still drawn, but a click on it runs nothing.
    if (m_exceptions != nullptr && m_exceptions->getActionConfirmOK() != nullptr) {
        confirm->addClickAction(m_exceptions->getActionConfirmOK());
    }
    card->add(confirm, false);

    UIF::CUIFActionButton* const forward =
        pagingButton(kForward, "BUTTONPANELPAGINGBIGNEXTNORMAL", "BUTTONPANELPAGINGBIGNEXTDISABLED",
                     "BUTTONPANELPAGINGBIGNEXTPRESSED");
    UIF::CUIFActionButton* const back = pagingButton(
        kBack, "BUTTONPANELPAGINGBIGPREVNORMAL", "BUTTONPANELPAGINGBIGPREVDISABLED", "BUTTONPANELPAGINGBIGPREVPRESSED");
    // As the builders call them: the "back" binding is the forward control.
    list->setScrollBackWidget(forward);
    list->setScrollForwardWidget(back);
    // Binding a button to the list gives it its function; adding it to the card makes it part of
    // the tree. Both are needed.
    card->add(forward, false);
    card->add(back, false);

    auto* information =
        new UIF::CUIFActionButton(kInformation.x, kInformation.y, kInformation.width, kInformation.height);
    UIF::CUIFVisualAspect* const infoLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(infoLook, "BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", Looks::centred(), Looks::black());
    Looks::setForeground(infoLook, "ICON_12_035_01PRESSED", Looks::centred(), Looks::black());
    information->addVisualAspect(infoLook);
    UIF::CUIFVisualAspect* const infoSelected = Looks::aspect(2, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(infoSelected, "BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", Looks::centred(), Looks::black());
    Looks::setForeground(infoSelected, "ICON_12_035_01NORMAL", Looks::centred(), Looks::black());
    information->addVisualAspect(infoSelected);
    // Turning the card is just a write of 1 to the shared model. The exception list is left as it
    // is.
    information->addClickAction(new UIF::CUIFActionSelectValue(cards, static_cast<float>(kCardTrace)));
    card->add(information, false);
    return card;
}

// Has the same build as the exception card, with the list at the top and the buttons below, but
// its rows come from the trace log and not from the window's model.
UIF::CUIFPanel* CUIWinExceptions::createTraceCard(UIF::CUIFValueModel* cards)
{
    auto* card = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    card->addVisualAspect(Looks::aspect(0, CUIFColor(255, 255, 0, 0), Looks::kFrameNone));
    // The records are copied afresh each time the card is shown.
    if (traceLog() != nullptr && traceLog()->getActionDoSnapshot() != nullptr) {
        // Hung on the card and not on the window, so going back to the exceptions and in again
        // takes a new copy.
        card->addShowAction(traceLog()->getActionDoSnapshot());
    }

    // Occupies the place that OK has on the other card.
    auto* cancel = new UIF::CUIFActionButton(kConfirm.x, kConfirm.y, kConfirm.width, kConfirm.height);
    UIF::CUIFVisualAspect* const cancelLook = Looks::aspect(0, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(cancelLook, "BUTTONPANELCANCELATIONBIGNORMAL", Looks::centred(), Looks::white());
    cancel->addVisualAspect(cancelLook);
    UIF::CUIFVisualAspect* const cancelSelected = Looks::aspect(2, CUIFColor(false), Looks::kFrameNone);
    Looks::setBackground(cancelSelected, "BUTTONPANELCANCELATIONBIGPRESSED", Looks::centred(), Looks::white());
    cancel->addVisualAspect(cancelSelected);
    // Returns to the exception list; the window stays open.
    cancel->addClickAction(new UIF::CUIFActionSelectValue(cards, static_cast<float>(kCardExceptions)));
    card->add(cancel, false);

    auto* list = new UIF::CUIFList(kTraceList.x, kTraceList.y, kTraceList.width, kTraceList.height, traceLog());
    list->addVisualAspect(Looks::aspect(0, CUIFColor(false), Looks::kFrameNone));
    for (std::int32_t row = 0; row < kTraceRows; ++row) {
        auto* item = new UIF::CUIFActionButton(0, static_cast<std::int16_t>(row * kTraceRowPitch), kTraceList.width,
                                               kTraceRowHeight);
        // The fill shows the state: grey at rest, orange for state 2 and red for state 4.
        item->addVisualAspect(rowB(0, CUIFColor(192, 192, 192, 0)));
        item->addVisualAspect(rowB(2, CUIFColor(255, 128, 0, 0)));
        item->addVisualAspect(rowB(4, CUIFColor(255, 0, 0, 0)));
        list->addItem(item);
    }
    list->setPageSize(kTraceRows);
    card->add(list, false);

    UIF::CUIFActionButton* const forward =
        pagingButton(kForward, "BUTTONPANELPAGINGBIGNEXTNORMAL", "BUTTONPANELPAGINGBIGNEXTDISABLED",
                     "BUTTONPANELPAGINGBIGNEXTPRESSED");
    // The null leaves this button without a held look, so pagingButton adds two aspects here
    // instead of three.
    UIF::CUIFActionButton* const back =
        pagingButton(kBack, "BUTTONPANELPAGINGBIGPREVNORMAL", "BUTTONPANELPAGINGBIGPREVDISABLED", nullptr);
    // Same pairing as on the exception card. The buttons stand in the same places there, so the
    // two cards must be changed together to keep paging in one direction.
    list->setScrollBackWidget(forward);
    list->setScrollForwardWidget(back);
    card->add(forward, false);
    card->add(back, false);
    return card;
}

}  // namespace UIM43
