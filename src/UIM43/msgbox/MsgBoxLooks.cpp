/*
 * Dresses the widgets of the message-box window by describing each look as data and handing it to
 * applyLook. A look is a name with a list of clauses, one per widget state, and a clause gives the
 * frame, pictures, texts or fill for that state. Fixed looks are constants gathered in one table,
 * and their style functions find the row by name at compile time. Looks that depend on a caller's
 * label or picture names are built on the stack at each call and do not appear in the table that
 * msgBoxLooks hands out.
 */
#include "UIM43/msgbox/MsgBoxLooks.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace UIM43 {
namespace {

// A place reads as a horizontal part, a slash and a vertical part, each a letter with an offset in
// pixels, and an optional "cut" that clips to the widget. Thus "L12/M0 cut" is 12 pixels in from
// the left edge, centred vertically and clipped, while this one is centred both ways and not
// clipped.
constexpr SLookPlace kCentred = at("C0/M0");
constexpr SLookColour kWhite = rgb(255, 255, 255);
constexpr SLookColour kBlack = rgb(0, 0, 0);

// Differs from kStyleCancelBigPressedSelected only in state 2: here a selected button keeps the
// normal plate, and the pressed plate appears in state 6 alone.
constexpr SLookClause kStyleCancelBigNormalSelected[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED", kCentred)},
};
constexpr SLookClause kStyleCancelBigPressedSelected[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED", kCentred)},
};
// The one look here with a clause for state 4, which brings two other pictures: BACK as the
// background, held to the top edge and clipped, and the alert icon as the centred foreground.
// State 2 sets a frame and names no picture.
constexpr SLookClause kStyleCloseButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};
constexpr SLookClause kStyleConfirmBig[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED", kCentred)},
};
constexpr SLookClause kStyleDigitPadBackspace[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", kCentred)},
};
constexpr SLookClause kStyleDigitPadCancel[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONPRESSED02", kCentred)},
};
constexpr SLookClause kStyleDigitPadCard[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPDIGIPAD", kCentred)},
};
constexpr SLookClause kStyleDigitPadConfirm[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED02", kCentred)},
};
// The three clauses are identical, so the field keeps its plate and text as its state moves
// between 0, 2 and 6. A change to one clause has to be made in all three to keep that.
constexpr SLookClause kStyleDigitPadField[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", kCentred),
     .secondary = modelText(at("C0/M0 cut"), kWhite, 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", kCentred),
     .secondary = modelText(at("C0/M0 cut"), kWhite, 1)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", kCentred),
     .secondary = modelText(at("C0/M0 cut"), kWhite, 1)},
};
// The picture is the foreground here, not the background as on the confirm and cancel keys. The
// two paging keys do the same.
constexpr SLookClause kStyleKeyboardBackspace[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDBACKSPACENORMAL", kCentred)},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDBACKSPACEPRESSED", kCentred)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDBACKSPACEPRESSED", kCentred)},
};
constexpr SLookClause kStyleKeyboardCancel[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONPRESSED", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONPRESSED", kCentred)},
};
constexpr SLookClause kStyleKeyboardCard[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPKEYBOARD", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", kCentred)},
};
constexpr SLookClause kStyleKeyboardConfirm[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED", kCentred)},
};
constexpr SLookClause kStyleKeyboardInputLine[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L6/M0 cut"), kWhite, 4)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L6/M0 cut"), kWhite, 4)},
};
// State 2 goes from font 4 to font 5, while kStyleKeyboardInputLine stays in font 4. The place is
// the same in both tables, so the text starts equally far from the edge on either keyboard.
constexpr SLookClause kStyleKeyboardInputLineCyrillic[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L6/M0 cut"), kWhite, 4)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L6/M0 cut"), kWhite, 5)},
};
constexpr SLookClause kStyleKeyboardInputPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDTEXT", kCentred)},
};
// State 1, the disabled one, has its own picture and gives no frame value, unlike the other two
// clauses. There is no clause for state 2, so selection has no picture of its own on the paging
// keys.
constexpr SLookClause kStyleKeyboardNext[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDNEXTNORMAL", kCentred)},
    {.state = 1, .foreground = bitmap("BUTTONPANELKEYBOARDNEXTDISABLED", kCentred)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDNEXTPRESSED", kCentred)},
};
constexpr SLookClause kStyleKeyboardPrevious[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDPREVIOUSNORMAL", kCentred)},
    {.state = 1, .foreground = bitmap("BUTTONPANELKEYBOARDPREVIOUSDISABLED", kCentred)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELKEYBOARDPREVIOUSPRESSED", kCentred)},
};
constexpr SLookClause kStyleKeyboardSpace[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDSPACENORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDSPACEPRESSED", kCentred)},
};
constexpr SLookClause kStyleMessageBlack[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), kBlack, 5)},
};
// Frame style 7 sets this look and its cut variant apart from the others, which use style 1 or 2.
// The text is not clipped here; kStyleMessageFramedWhiteCut is the same look with clipping.
constexpr SLookClause kStyleMessageFramedWhite[] = {
    {.state = 0, .frame = 7, .secondary = modelText(kCentred, kWhite, 5)},
};
constexpr SLookClause kStyleMessageFramedWhiteCut[] = {
    {.state = 0, .frame = 7, .secondary = modelText(at("C0/M0 cut"), kWhite, 5)},
};
constexpr SLookClause kStyleMessageText[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), kWhite, 5)},
};
// Both the picture and the words come from the widget's model. The picture is centred and the text
// stands 46 pixels below the top edge, so that offset has to suit the pictures the models bring.
constexpr SLookClause kStyleMessageWhiteTop[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(kCentred), .secondary = modelText(at("C0/T46"), kWhite, 5)},
};
constexpr SLookClause kStyleNormalFrameFlat[] = {
    {.state = 0, .frame = 1},
};
constexpr SLookClause kStyleNormalFrameThin[] = {
    {.state = 0, .frame = 2},
};
constexpr SLookClause kStylePictureQuestionCard[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPALTERNATE", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", kCentred)},
};
constexpr SLookClause kStylePictureQuestionCardPlain[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPALTERNATE", kCentred)},
};
constexpr SLookClause kStylePopupAnimation[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPANIMATION", kCentred)},
};
constexpr SLookClause kStyleQuestionIconFirst[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_07_014_01ALTERNATE", kCentred)},
};
constexpr SLookClause kStyleQuestionIconSecond[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_07_015_01ALTERNATE", kCentred)},
};
// The wallpaper is the only picture given kNoKey, so none of its colours is taken as transparent.
constexpr SLookClause kStyleRootBackground[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("SWGBACKGROUND", kCentred, kNoKey),
     .secondary = modelText(kCentred, kBlack, 5)},
};
constexpr SLookClause kStyleSetupCard[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUSETUPNORMAL", kCentred),
     .foreground = bitmap("PANELMAINMENUSETUPMATRIXALTERNATE05", at("C0/T42"))},
};
// Placed at the widget's top left corner, so the mark stays there if the widget is made larger.
constexpr SLookClause kStyleSetupCheckMark[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTCONFIRM", at("L0/T0"))},
};
constexpr SLookClause kStyleSetupFirstBreadcrumb[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSETUPNORMAL", at("L8/M0"))},
};
// The icon stands 11 pixels from the left edge, where the other breadcrumbs use 8.
constexpr SLookClause kStyleSetupStepBreadcrumb[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBLANGUAGESELECTIONNORMAL", at("L11/M0"))},
};
// The tutorial card: its plate, the introduction's plate and the breadcrumbs
// of the setup menu's path to the tutorial (the last one without a selected
// look).
constexpr SLookClause kStyleTutorialCard[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPTUTORIAL", kCentred)},
};
constexpr SLookClause kStyleTutorialIntroduction[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPKEYBOARD", kCentred)},
};
// State 0 equals kStyleSetupFirstBreadcrumb and state 2 repeats it. An edit to either clause
// belongs in both, or the breadcrumb will change when it is selected; the next three tables are
// built the same way.
constexpr SLookClause kStyleTutorialBreadcrumbSetup[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSETUPNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSETUPNORMAL", at("L8/M0"))},
};
constexpr SLookClause kStyleTutorialBreadcrumbMachineSettings[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", at("L8/M0"))},
};
constexpr SLookClause kStyleTutorialBreadcrumbService[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBSERVICENORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBSERVICENORMAL", at("L8/M0"))},
};
constexpr SLookClause kStyleTutorialBreadcrumbCleaning[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBCLEANINGNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBCLEANINGNORMAL", at("L8/M0"))},
};
constexpr SLookClause kStyleTutorialBreadcrumbThreadCutter[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBTHREADCUTTERNORMAL", at("L8/M0"))},
};
// A plain colour fill with no picture, the only use of fill among these looks.
constexpr SLookClause kStyleWhiteScreenCard[] = {
    {.state = 0, .frame = 1, .fill = kWhite},
};
constexpr SLookClause kStyleWhiteTextFont5TwoStates[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L12/M0 cut"), kWhite, 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L12/M0 cut"), kWhite, 5)},
};

// The rows go by name, not by the order of the arrays above, because msgBoxLooks promises that
// order to its readers; named would work with any order. A new fixed look needs a row here before
// a style function can ask for it, and the spelling must match to the letter.
constexpr SLook kLooks[] = {
    {"styleCancelBigNormalSelected", kStyleCancelBigNormalSelected},
    {"styleCancelBigPressedSelected", kStyleCancelBigPressedSelected},
    {"styleCloseButton", kStyleCloseButton},
    {"styleConfirmBig", kStyleConfirmBig},
    {"styleDigitPadBackspace", kStyleDigitPadBackspace},
    {"styleDigitPadCancel", kStyleDigitPadCancel},
    {"styleDigitPadCard", kStyleDigitPadCard},
    {"styleDigitPadConfirm", kStyleDigitPadConfirm},
    {"styleDigitPadField", kStyleDigitPadField},
    {"styleKeyboardBackspace", kStyleKeyboardBackspace},
    {"styleKeyboardCancel", kStyleKeyboardCancel},
    {"styleKeyboardCard", kStyleKeyboardCard},
    {"styleKeyboardConfirm", kStyleKeyboardConfirm},
    {"styleKeyboardInputLine", kStyleKeyboardInputLine},
    {"styleKeyboardInputLineCyrillic", kStyleKeyboardInputLineCyrillic},
    {"styleKeyboardInputPanel", kStyleKeyboardInputPanel},
    {"styleKeyboardNext", kStyleKeyboardNext},
    {"styleKeyboardPrevious", kStyleKeyboardPrevious},
    {"styleKeyboardSpace", kStyleKeyboardSpace},
    {"styleMessageBlack", kStyleMessageBlack},
    {"styleMessageFramedWhite", kStyleMessageFramedWhite},
    {"styleMessageFramedWhiteCut", kStyleMessageFramedWhiteCut},
    {"styleMessageText", kStyleMessageText},
    {"styleMessageWhiteTop", kStyleMessageWhiteTop},
    {"styleNormalFrameFlat", kStyleNormalFrameFlat},
    {"styleNormalFrameThin", kStyleNormalFrameThin},
    {"stylePictureQuestionCard", kStylePictureQuestionCard},
    {"stylePictureQuestionCardPlain", kStylePictureQuestionCardPlain},
    {"stylePopupAnimation", kStylePopupAnimation},
    {"styleQuestionIconFirst", kStyleQuestionIconFirst},
    {"styleQuestionIconSecond", kStyleQuestionIconSecond},
    {"styleRootBackground", kStyleRootBackground},
    {"styleSetupCard", kStyleSetupCard},
    {"styleSetupCheckMark", kStyleSetupCheckMark},
    {"styleSetupFirstBreadcrumb", kStyleSetupFirstBreadcrumb},
    {"styleSetupStepBreadcrumb", kStyleSetupStepBreadcrumb},
    {"styleTutorialBreadcrumbCleaning", kStyleTutorialBreadcrumbCleaning},
    {"styleTutorialBreadcrumbMachineSettings", kStyleTutorialBreadcrumbMachineSettings},
    {"styleTutorialBreadcrumbService", kStyleTutorialBreadcrumbService},
    {"styleTutorialBreadcrumbSetup", kStyleTutorialBreadcrumbSetup},
    {"styleTutorialBreadcrumbThreadCutter", kStyleTutorialBreadcrumbThreadCutter},
    {"styleTutorialCard", kStyleTutorialCard},
    {"styleTutorialIntroduction", kStyleTutorialIntroduction},
    {"styleWhiteScreenCard", kStyleWhiteScreenCard},
    {"styleWhiteTextFont5TwoStates", kStyleWhiteTextFont5TwoStates},
};

// The look of that name; a name the table lacks does not compile.
consteval const SLook& named(std::string_view name)
{
    // Walks from the front and takes the first row whose text equals the name, so a second row
    // with the same name could not be reached through here. The returned reference points into
    // kLooks, which lasts for the whole program.
    for (const SLook& look : kLooks) {
        if (name == look.name) {
            return look;
        }
    }
    // Reaching a throw ends constant evaluation, and since the function is consteval the compiler
    // then rejects the call. The exception is therefore never thrown in a running program.
    throw std::invalid_argument("no message-box look of that name");
}

// Serves the looks whose picture names arrive as arguments. The place is fixed to centred, so a
// picture that needs another place is written out by hand, as styleKeyboardModeKey does for its
// disabled plate. The key colour is SLookKey's default unless the caller gives one.
constexpr SLookBitmap namedBitmap(const char* name, SLookKey keyColour = {})
{
    return SLookBitmap{SLookBitmap::EKind::kNamed, name, kCentred, keyColour};
}

// Builds the key's faces from one label and applies either all three or only states 0 and 2. The
// normal face is in font 4, or font 5 when the label is exactly the one byte "\xBF"; the pressed
// face is in font 4 whatever the label. So "A" gives fonts 4 and 4, and "\xBF" gives 5 and 4. A
// null label skips the strcmp, which must not be given null, and takes font 4.
void applyKeyFace(UIF::CUIFWidget* widget, const char* label, bool withDisabled, const char* lookName)
{
    // The inverted question mark is drawn larger on the plain face.
    const std::int8_t normalFont = label != nullptr && std::strcmp(label, "\xBF") == 0 ? 5 : 4;
    // The label pointer goes into both texts as it is, which is why callers must pass text that
    // outlives the call.
    const SLookText normalText{SLookText::EKind::kFixed, label, kCentred, true, kBlack.rgb, normalFont};
    const SLookText pressedText{SLookText::EKind::kFixed, label, at("C0/M0 cut"), true, kWhite.rgb, 4};
    // State 1 names just a plate, with neither frame nor text, because the disabled face is
    // derived from the normal one. That plate is keyed on black, where the other two use the
    // default key.
    const std::array<SLookClause, 3> clauses{{
        {.state = 0, .frame = 1, .background = namedBitmap("BUTTONPANELKEYBOARDNORMAL"), .primary = normalText},
        {.state = 1, .background = namedBitmap("BUTTONPANELKEYBOARDDISABLED", key(0, 0, 0))},
        {.state = 2, .frame = 1, .background = namedBitmap("BUTTONPANELKEYBOARDPRESSED"), .primary = pressedText},
    }};
    if (withDisabled) {
        applyLook(widget, SLook{lookName, clauses});
        return;
    }
    // Picks the clauses by position, which drops the disabled one in the middle. Reordering the
    // array above would change which faces the two-state key gets.
    const std::array<SLookClause, 2> twoStates{clauses[0], clauses[2]};
    applyLook(widget, SLook{lookName, twoStates});
}

}  // namespace

// The span covers the constant table itself, so it stays valid for the whole run. Looks built at
// call time, such as the key faces and the page indicator, are not in it.
std::span<const SLook> msgBoxLooks()
{
    return kLooks;
}

// The pattern of all the fixed looks below: the compiler evaluates named, so a misspelt name is
// caught in the build, and at run time only the applyLook call remains.
void styleRootBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleRootBackground"));
}

void styleNormalFrameFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleNormalFrameFlat"));
}

void styleNormalFrameThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleNormalFrameThin"));
}

void stylePopupAnimation(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("stylePopupAnimation"));
}

void styleMessageText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleMessageText"));
}

void styleWhiteTextFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleWhiteTextFont5TwoStates"));
}

void styleCloseButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleCloseButton"));
}

void styleMessageFramedWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleMessageFramedWhite"));
}

void styleMessageFramedWhiteCut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleMessageFramedWhiteCut"));
}

void styleMessageWhiteTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleMessageWhiteTop"));
}

void styleMessageBlack(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleMessageBlack"));
}

void stylePictureQuestionCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("stylePictureQuestionCard"));
}

void stylePictureQuestionCardPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("stylePictureQuestionCardPlain"));
}

void styleWhiteScreenCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleWhiteScreenCard"));
}

void styleQuestionIconFirst(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleQuestionIconFirst"));
}

void styleQuestionIconSecond(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleQuestionIconSecond"));
}

void styleConfirmBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleConfirmBig"));
}

void styleCancelBigPressedSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleCancelBigPressedSelected"));
}

void styleCancelBigNormalSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleCancelBigNormalSelected"));
}

// Asks for the disabled face too, so states 0, 1 and 2 are set. The last argument serves only as
// the look's name and has no row in kLooks.
void styleKeyboardKey(UIF::CUIFWidget* widget, const char* label)
{
    applyKeyFace(widget, label, true, "styleKeyboardKey");
}

// Sets states 0 and 2 alone, so a key that can be disabled needs styleKeyboardKey to get the
// disabled plate.
void styleKeyboardKeyTwoStates(UIF::CUIFWidget* widget, const char* label)
{
    applyKeyFace(widget, label, false, "styleKeyboardKeyTwoStates");
}

// Starts from three clauses that hold only state and frame, then puts one picture into each. The
// names and clauses run in step: index 0 is state 0, index 1 is state 2 and index 2 is state 6, so
// an added state needs an entry in both arrays. Passing the same name as selected and touched
// makes states 2 and 6 look alike.
void stylePressedFeedback(UIF::CUIFWidget* widget, const char* normal, const char* selected, const char* touched,
                          EPictureLayer layer)
{
    const bool front = layer == EPictureLayer::kForeground;
    std::array<SLookClause, 3> clauses{{{.state = 0, .frame = 1}, {.state = 2, .frame = 1}, {.state = 6, .frame = 1}}};
    const std::array<const char*, 3> names{normal, selected, touched};
    // The conditional yields the field itself, not a copy, so the assignment lands in the chosen
    // layer of the clause and leaves the other layer unset.
    for (std::size_t index = 0; index < clauses.size(); ++index) {
        (front ? clauses[index].foreground : clauses[index].background) = namedBitmap(names[index]);
    }
    // The clause array is local and ends with this function, so nothing may refer to it after
    // applyLook returns. The constant arrays of the fixed looks have no such limit.
    applyLook(widget, SLook{"stylePressedFeedback", clauses});
}

void styleDigitPadCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleDigitPadCard"));
}

void styleDigitPadBackspace(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleDigitPadBackspace"));
}

void styleDigitPadField(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleDigitPadField"));
}

void styleDigitPadConfirm(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleDigitPadConfirm"));
}

void styleDigitPadCancel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleDigitPadCancel"));
}

void styleSetupCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleSetupCard"));
}

void styleSetupFirstBreadcrumb(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleSetupFirstBreadcrumb"));
}

void styleSetupStepBreadcrumb(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleSetupStepBreadcrumb"));
}

void styleTutorialCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialCard"));
}

void styleTutorialIntroduction(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialIntroduction"));
}

void styleTutorialBreadcrumbSetup(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialBreadcrumbSetup"));
}

void styleTutorialBreadcrumbMachineSettings(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialBreadcrumbMachineSettings"));
}

void styleTutorialBreadcrumbService(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialBreadcrumbService"));
}

void styleTutorialBreadcrumbCleaning(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialBreadcrumbCleaning"));
}

// Sets state 0 only, while the four breadcrumb functions before it also set state 2.
void styleTutorialBreadcrumbThreadCutter(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleTutorialBreadcrumbThreadCutter"));
}

void styleSetupCheckMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleSetupCheckMark"));
}

void styleKeyboardCard(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardCard"));
}

void styleKeyboardInputPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardInputPanel"));
}

void styleKeyboardInputLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardInputLine"));
}

// Differs from styleKeyboardInputLine only in the row it names, and that row only in the font of
// state 2.
void styleKeyboardInputLineCyrillic(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardInputLineCyrillic"));
}

void styleKeyboardConfirm(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardConfirm"));
}

void styleKeyboardCancel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardCancel"));
}

void styleKeyboardBackspace(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardBackspace"));
}

void styleKeyboardSpace(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardSpace"));
}

void styleKeyboardPrevious(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardPrevious"));
}

void styleKeyboardNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleKeyboardNext"));
}

// Five clauses share three pictures: the disabled one serves states 1 and 3, the pressed one
// states 2 and 6. A key that is both disabled and selected falls under state 3 and so keeps the
// disabled plate, not the pressed one.
void styleKeyboardModeKey(UIF::CUIFWidget* widget, const char* normal, const char* disabled, const char* pressed)
{
    // Written out instead of going through namedBitmap because this plate is clipped to the
    // widget; the key colour is the same default.
    const SLookBitmap off{SLookBitmap::EKind::kNamed, disabled, at("C0/M0 cut"), SLookKey{}};
    const std::array<SLookClause, 5> clauses{{
        {.state = 0, .frame = 1, .background = namedBitmap(normal)},
        {.state = 1, .frame = 1, .background = off},
        {.state = 2, .frame = 1, .background = namedBitmap(pressed)},
        {.state = 3, .frame = 1, .background = off},
        {.state = 6, .frame = 1, .background = namedBitmap(pressed)},
    }};
    applyLook(widget, SLook{"styleKeyboardModeKey", clauses});
}

// Has one clause, for state 0, built anew at each call around the caller's pointer. To show
// another page the caller passes another static text.
void stylePageIndicator(UIF::CUIFWidget* widget, const char* text)
{
    const std::array<SLookClause, 1> clauses{{
        {.state = 0, .frame = 1, .primary = SLookText{SLookText::EKind::kFixed, text, kCentred, true, kWhite.rgb, 1}},
    }};
    applyLook(widget, SLook{"stylePageIndicator", clauses});
}

}  // namespace UIM43
