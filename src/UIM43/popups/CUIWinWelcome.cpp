#include "UIM43/popups/CUIWinWelcome.h"

#include "UIM43/popups/PopupLooks.h"

#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

namespace UIM43 {

namespace {

using namespace looks;

constexpr std::uint16_t kOrdered = PegThing::kStatusOrdered;
constexpr std::int32_t kTextFont = 8;
constexpr std::int32_t kSmallFont = 5;
constexpr const char* kHourglass = "ICONHOURGLASS_NORMAL";
constexpr const char* kLogo = "VXK_VELMORA";
constexpr const char* kLogoName = "_noPlayPauseDecoration";

UIF::CUIFPanel* screenPanel()
{
    auto* panel = new UIF::CUIFPanel(0, 0, CUIWinWelcome::kWidth, CUIWinWelcome::kHeight);
    return panel;
}

UIF::CUIFPanel* textCard(const char* text)
{
    UIF::CUIFPanel* card = screenPanel();
    card->addVisualAspect(withText(plain(0, kFrameNone), text, kTextFont, black()));
    return card;
}

}  // namespace

CUIWinWelcome::~CUIWinWelcome()
{
    close();
}

std::string CUIWinWelcome::debugEndScript()
{
    return "<root><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands>"
           "<Element v=\"CCmdPARChangeParameter\"><ParamName>VXK_WELCOME_TEXT</ParamName>"
           "<ParamValue v=\"VARIANT\"><VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE></VARIANT_VALUE></ParamValue>"
           "</Element>"
           "<Element v=\"CCmdMsg\"><Message v=\"CMsgPARSaveParameterSettings\"></Message></Element>"
           "</Commands></CCmdComposite></root>";
}

void CUIWinWelcome::createWindow(PegThing* parent)
{
    if (parent == nullptr || m_root != nullptr) {
        return;
    }
    UIF::CUIFPanel* root = screenPanel();
    root->addStatus(kOrdered);
    root->addVisualAspect(plain(0, kFrameNone));
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, statusModel());
    deck->addStatus(kOrdered);
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    for (std::int32_t status = kStatusStarting; status <= kStatusDebug; ++status) {
        deck->addCard(createStatusCard(status));
    }
    root->add(deck, false);
    m_root = root;
    parent->add(root);
}

UIF::CUIFWidget* CUIWinWelcome::createStatusCard(std::int32_t status)
{
    UIF::CUIFPanel* card = screenPanel();
    card->setUserValueFromInt(status);
    switch (status) {
    case kStatusStarting:
        card->addVisualAspect(withBackground(plain(0, kFrameNone), kHourglass));
        break;
    case kStatusWelcome: {
        card->addStatus(kOrdered);
        card->setName(kLogoName);
        card->addVisualAspect(withBackground(plain(0, kFrameNone), kLogo));
        auto* text = new UIF::CUIFPanel(4, 2, 471, 48, parameterAdapter(kWelcomeTextId));
        text->addVisualAspect(withText(plain(0, kFrameNone), nullptr, kTextFont, black()));
        card->add(text, false);
        break;
    }
    case kStatusWaiting:
        card->addVisualAspect(withForeground(plain(0, kFrameNone), kHourglass));
        break;
    case kStatusStarted:
        card->addVisualAspect(plain(0, kFrameNone));
        break;
    default: {
        card->addStatus(kOrdered);
        UIF::CUIFVisualAspect* orange = plain(0, kFrameNone);
        orange->fillColor() = UIF::CUIFColor(255, 163, 70, 0);
        card->addVisualAspect(orange);
        card->add(createDebugDeck(), false);
        break;
    }
    }
    return card;
}

UIF::CUIFWidget* CUIWinWelcome::createDebugDeck()
{
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight);
    deck->addStatus(kOrdered);
    UIF::CUIFValueModel* const selector = deck->selector();
    selector->setMaximum(selector->minimum() + 2.0f);
    deck->setAnimation(kDebugCardTicks);
    m_debugDeck = deck;

    // A touch keeps the debug mode and goes straight on to the start.
    UIF::CUIFPanel* confirm = screenPanel();
    confirm->addStatus(kOrdered);
    confirm->addVisualAspect(plain(0, kFrameNone));
    auto* button = new UIF::CUIFActionButton(0, 0, kWidth, kHeight);
    button->addVisualAspect(withText(plain(0, kFrameRaised), kConfirmText, kTextFont, black()));
    button->addVisualAspect(withText(plain(2, kFrameBevel), kConfirmText, kSmallFont, black()));
    button->addClickAction(new UIF::CUIFActionSelectValue(selector, selector->minimum() + 2.0f));
    confirm->add(button, false);
    deck->addCard(confirm);

    // Without a touch the debug mode ends: the welcome text is cleared and saved.
    UIF::CUIFPanel* deactivated = textCard(kDeactivatedText);
    deactivated->addShowAction(new UICUtil::CUIActionExecuteCmd(debugEndScript().c_str()));
    deck->addCard(deactivated);

    UIF::CUIFPanel* starting = textCard(kStartingText);
    starting->addShowAction(enterInitialModeAction());
    deck->addCard(starting);
    return deck;
}

void CUIWinWelcome::close()
{
    if (m_root == nullptr) {
        return;
    }
    PegThing* const root = m_root;
    m_root = nullptr;
    m_debugDeck = nullptr;
    // Without the kit its tree went first and took the root with it.
    PegPresentationManager* const presentation = PegThing::presentation();
    if (presentation == nullptr) {
        return;
    }
    presentation->destroy(root);
    if (PegMessageQueue* const queue = PegThing::messageQueue()) {
        queue->post(PegMessage(PegMsg::kDraw, presentation));
    }
}

}  // namespace UIM43
