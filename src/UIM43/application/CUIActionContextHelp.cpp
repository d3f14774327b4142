#include "UIM43/application/CUIActionContextHelp.h"

#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/popups/PopupLooks.h"

#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICI/IMIEMapAction.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"

#include "kit/PegThing.h"

namespace UIM43 {

namespace {

using namespace looks;

constexpr std::uint16_t kOrdered = PegThing::kStatusOrdered;
constexpr std::int32_t kFont = 5;
constexpr std::int32_t kKnob1 = 1;
constexpr std::int32_t kKnob2 = 2;
constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateDisabled = 1;
constexpr std::uint32_t kStateSelected = 2;
constexpr std::uint32_t kStateSelectedDisabled = 3;
constexpr std::uint32_t kStatePressed = 4;
constexpr std::uint32_t kStateHeld = 6;

UIF::CUIFVisualAspect* picture(std::uint32_t state, const char* name)
{
    return withBackground(plain(state, kFrameNone), name);
}

// A paging button of the page: "BUTTONPAGINGTUTORIAL" + `direction` + the state's ending.
UIF::CUIFActionButton* pagingButton(std::int16_t y, const std::string& direction)
{
    const std::string base = "BUTTONPAGINGTUTORIAL" + direction;
    auto* button = new UIF::CUIFActionButton(428, y, 44, 44);
    button->setName("scroll");
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    button->addVisualAspect(picture(kStateNormal, (base + "NORMAL").c_str()));
    button->addVisualAspect(picture(kStateDisabled, (base + "DISABLED").c_str()));
    button->addVisualAspect(picture(kStateSelected, (base + "PRESSED").c_str()));
    button->addVisualAspect(picture(kStateSelectedDisabled, (base + "DISABLED").c_str()));
    return button;
}

}  // namespace

CUIActionContextHelp::CWinContextHelp::CWinContextHelp()
{
    m_root = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    m_root->addStatus(kOrdered);
    m_root->addVisualAspect(plain(kStateNormal, kFrameNone));

    UIF::CUIFValueModel* const shown = helpShownModel();
    shown->setMaximum(shown->minimum() + 1.0f);
    auto* deck = new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, shown);
    deck->addStatus(kOrdered);
    deck->setPagingMode(UIF::CUIFCardDeck::kModeUserValue);
    deck->addVisualAspect(withText(plain(kStateNormal, kFrameNone), "", kFont, black()));

    auto* overlay = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    overlay->addStatus(kOrdered);
    overlay->setUserValueFromInt(0);
    // The overlay's white is left out: the screen stays in sight, and the user touches what the question is about.
    UIF::CUIFLoadableBitmapProvider* const frame = UIF::getBitmapProvider("PANELMAINMENUHELPNORMAL");
    frame->setTransparentColor(255, 255, 255);
    UIF::CUIFVisualAspect* const see = plain(kStateNormal, kFrameNone);
    see->backgroundBitmap()->setProvider(frame, centred());
    overlay->addVisualAspect(see);
    deck->addCard(overlay);
    deck->addCard(createPageCard());
    m_root->add(deck, false);
}

CUIActionContextHelp::CWinContextHelp::~CWinContextHelp() = default;

UIF::CUIFPanel* CUIActionContextHelp::CWinContextHelp::createPageCard()
{
    auto* page = new UIF::CUIFPanel(0, 0, kWidth, kHeight, UICUtil::CUIBackgroundImagePresentationModel::getInstance());
    page->addStatus(kOrdered);
    page->setUserValueFromInt(1);
    page->addVisualAspect(withForeground(plain(kStateNormal, kFrameNone), "PANELMAINMENUHELPLIGHTNORMAL"));

    auto* frame = new UIF::CUIFPanel(12, 13, 403, 246);
    frame->addStatus(kOrdered);
    frame->addVisualAspect(plain(kStateNormal, kFrameNone));
    m_html = new UIF::CUIFHTMLPanel(0, 0, 403, 246, helpModel());
    m_html->addVisualAspect(withText(plain(kStateNormal, kFrameNone), "", kFont, black()));
    // The knobs scroll the page while it is shown and get their bindings back after.
    if (UICI::IMIEMapAction* const knobs = mieMapAction()) {
        UIF::CUIFValueModel* const scroll = m_html->scrollModel();
        m_html->addShowAction(knobs->createActionPushValueAction(kKnob1, scroll, 0.0f, kKnob1Step));
        m_html->addShowAction(knobs->createActionPushValueAction(kKnob2, scroll, 0.0f, kKnob2Step));
        m_html->addHideAction(knobs->createActionPopAction(kKnob1));
        m_html->addHideAction(knobs->createActionPopAction(kKnob2));
    }
    frame->add(m_html, false);
    page->add(frame, false);

    UIF::CUIFActionButton* const previous = pagingButton(216, "PREV");
    m_html->setHistoryForwardWidget(previous);
    page->add(previous, false);
    UIF::CUIFActionButton* const next = pagingButton(166, "NEXT");
    m_html->setHistoryBackWidget(next);
    page->add(next, false);

    auto* close = new UIF::CUIFActionButton(437, 3, 39, 39);
    close->addVisualAspect(picture(kStateNormal, "BUTTONPANELCLOSENORMAL"));
    close->addVisualAspect(plain(kStateSelected, kFrameNone));
    close->addVisualAspect(
        withForeground(withBackground(plain(kStatePressed, kFrameNone), "BACK", topCentred()), "I_SMALL_ALERT"));
    close->addVisualAspect(picture(kStateHeld, "BUTTONPANELCLOSEPRESSED"));
    close->addClickAction(closeAction());
    page->add(close, false);
    m_close = close;
    return page;
}

PegThing* CUIActionContextHelp::CWinContextHelp::helpWindow()
{
    return m_root;
}

void CUIActionContextHelp::CWinContextHelp::close()
{
    // The kit destroys the root once; the dialog deletes this window after it.
    if (m_root != nullptr && !m_closing) {
        m_closing = true;
        m_root->postDestroy();
    }
}

bool CUIActionContextHelp::open()
{
    PegThing* const parent = screenRootWidget();
    if (parent == nullptr) {
        return false;
    }
    return UIF::showContextHelpDialog(new UIF::CUIFContextHelpDialog(new CWinContextHelp()), parent);
}

void CUIActionContextHelp::run(float /*context*/)
{
    open();
}

}  // namespace UIM43
