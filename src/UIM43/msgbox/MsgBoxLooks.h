// The looks of the message-box window: the frame's and the message cards' own looks, the flat and thin frames that
// every generated window shares, and the look families of the keys and one-picture buttons.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// The message box's single looks, in name order (the inspector finds them).
std::span<const SLook> msgBoxLooks();

// The root panel: the wallpaper picture, the model's text black in font 5.
void styleRootBackground(UIF::CUIFWidget* widget);
// State 0 with frame style 1 (nothing drawn) or 2 (thin, no line colour:
// framed, but no line is drawn).
void styleNormalFrameFlat(UIF::CUIFWidget* widget);
void styleNormalFrameThin(UIF::CUIFWidget* widget);
// States 0 and 2: no frame, the model's text white in font 5, 12 pixels in
// from the left edge, centred down, cut to the widget.
void styleWhiteTextFont5TwoStates(UIF::CUIFWidget* widget);
// The pop-up plate of the information, question and notice cards.
void stylePopupAnimation(UIF::CUIFWidget* widget);
// The information card's message: the model's text white, centred, font 5.
void styleMessageText(UIF::CUIFWidget* widget);
// Close: its plate, pressed by the model "BACK" with the alert below it,
// touched its pressed plate.
void styleCloseButton(UIF::CUIFWidget* widget);

// The message panels of the message cards.
void styleMessageFramedWhite(UIF::CUIFWidget* widget);
void styleMessageFramedWhiteCut(UIF::CUIFWidget* widget);
void styleMessageWhiteTop(UIF::CUIFWidget* widget);
void styleMessageBlack(UIF::CUIFWidget* widget);
// The card panels of the picture questions and of the white screen.
void stylePictureQuestionCard(UIF::CUIFWidget* widget);
void stylePictureQuestionCardPlain(UIF::CUIFWidget* widget);
void styleWhiteScreenCard(UIF::CUIFWidget* widget);
// The icons beside the picture questions' messages.
void styleQuestionIconFirst(UIF::CUIFWidget* widget);
void styleQuestionIconSecond(UIF::CUIFWidget* widget);

// A key face of the Latin keyboard: `label` (a static text, not copied)
// black on its plate, white on the pressed plate; the disabled face is the
// normal one derived, on the disabled plate. The key "\xBF" writes its
// normal label in font 5.
void styleKeyboardKey(UIF::CUIFWidget* widget, const char* label);
// The same without a disabled face (the Cyrillic keyboard).
void styleKeyboardKeyTwoStates(UIF::CUIFWidget* widget, const char* label);

// Which bitmap of the aspects a one-picture button sets.
enum class EPictureLayer { kBackground, kForeground };
// A button drawn by one picture per state: `normal` in state 0, `selected`
// in 2, `touched` in 6, each centred with the key colour white (static
// texts, not copied).
void stylePressedFeedback(UIF::CUIFWidget* widget, const char* normal, const char* selected, const char* touched,
                          EPictureLayer layer = EPictureLayer::kBackground);
// The members of that family on the message cards.
void styleConfirmBig(UIF::CUIFWidget* widget);
void styleCancelBigPressedSelected(UIF::CUIFWidget* widget);
void styleCancelBigNormalSelected(UIF::CUIFWidget* widget);

// The numeric entry card: its plate, the backspace key of the pad, the
// input field (the model's text white, centred, font 1) and the pad's
// confirm and cancel keys.
void styleDigitPadCard(UIF::CUIFWidget* widget);
void styleDigitPadBackspace(UIF::CUIFWidget* widget);
void styleDigitPadField(UIF::CUIFWidget* widget);
void styleDigitPadConfirm(UIF::CUIFWidget* widget);
void styleDigitPadCancel(UIF::CUIFWidget* widget);

// The initial setup card: its plate with the matrix 42 pixels below the
// top, the two breadcrumbs and the check mark of the current language.
void styleSetupCard(UIF::CUIFWidget* widget);
void styleSetupFirstBreadcrumb(UIF::CUIFWidget* widget);
void styleSetupStepBreadcrumb(UIF::CUIFWidget* widget);
void styleSetupCheckMark(UIF::CUIFWidget* widget);

// The tutorial card: its plate and the introduction's (each centred), the
// breadcrumbs setup, machine settings, service and cleaning (normal and
// selected alike) and thread cutter (normal only).
void styleTutorialCard(UIF::CUIFWidget* widget);
void styleTutorialIntroduction(UIF::CUIFWidget* widget);
void styleTutorialBreadcrumbSetup(UIF::CUIFWidget* widget);
void styleTutorialBreadcrumbMachineSettings(UIF::CUIFWidget* widget);
void styleTutorialBreadcrumbService(UIF::CUIFWidget* widget);
void styleTutorialBreadcrumbCleaning(UIF::CUIFWidget* widget);
void styleTutorialBreadcrumbThreadCutter(UIF::CUIFWidget* widget);

// The text-entry cards: the card plate, the input field and its line (the
// model's text white, 6 pixels from the left; the Cyrillic line writes its
// touched text in font 5), the confirm, cancel and backspace keys of the
// one-picture family, the space and paging keys.
void styleKeyboardCard(UIF::CUIFWidget* widget);
void styleKeyboardInputPanel(UIF::CUIFWidget* widget);
void styleKeyboardInputLine(UIF::CUIFWidget* widget);
void styleKeyboardInputLineCyrillic(UIF::CUIFWidget* widget);
void styleKeyboardConfirm(UIF::CUIFWidget* widget);
void styleKeyboardCancel(UIF::CUIFWidget* widget);
void styleKeyboardBackspace(UIF::CUIFWidget* widget);
void styleKeyboardSpace(UIF::CUIFWidget* widget);
void styleKeyboardPrevious(UIF::CUIFWidget* widget);
void styleKeyboardNext(UIF::CUIFWidget* widget);
// A mode key: `normal`, `disabled` (disabled, also while selected) and
// `pressed` (selected or touched) as its plate (static texts, not copied).
void styleKeyboardModeKey(UIF::CUIFWidget* widget, const char* normal, const char* disabled, const char* pressed);

// A keyboard's page indicator: `text` (static) white, centred, font 1.
void stylePageIndicator(UIF::CUIFWidget* widget, const char* text);

}  // namespace UIM43
