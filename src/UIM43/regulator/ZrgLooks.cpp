/*
 * Dresses widgets of the regulator window by handing each one a named look record. Most functions
 * take the same two steps: zrglooks::named turns a text key into a record, and applyLook puts that
 * record on the widget passed in. The last six skip the key and forward to a look function of the
 * sewing window. zrgLooks() exposes the record table itself for callers that walk it instead of
 * asking for one look. No function here keeps state or remembers a widget, so the calls need no
 * set-up among themselves, and choosing the right look at the right moment is left to the caller.
 */
#include "UIM43/regulator/ZrgLooks.h"

#include "UIM43/regulator/ZrgLookTable.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

// Returns a view and copies no records: a span is only a pointer and a length. The table has
// static lifetime, so the view may be kept, but its elements are const and cannot be changed
// through it.
std::span<const SLook> zrgLooks()
{
    // The span takes its length from kLooks by conversion, so adding or removing a record needs no
    // change here. Callers should loop over the span's own size and not over a count of their own.
    return zrglooks::kLooks;
}

// The lookup is an argument of applyLook, so it is finished before applyLook begins. If the lookup
// threw, applyLook would not run and this call would leave the widget as it was. The pointer is
// passed on without a null check here, and the void result tells the caller nothing about the
// outcome.
void styleZrgViewPageFootPressure(UIF::CUIFWidget* widget)
{
    // The key repeats the function's own name as plain text. The two are not linked by the
    // language, so renaming the function leaves the key as it was; change the key only together
    // with the name the record is filed under.
    applyLook(widget, zrglooks::named("styleZrgViewPageFootPressure"));
}

// An alternate look is a record of its own, reached by its full name, and not a flag set on top of
// the base look. To go back, the caller applies the base function again, since nothing here stores
// what the widget wore before.
void styleZrgViewPageFootPressureAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgViewPageFootPressureAlternate"));
}

// ThreadTension occurs in several keys: this page, a breadcrumb, a side-bar button, a slider scale
// and the numbered icons. The part before or after it is what tells them apart, so copy the whole
// key when adding a neighbour.
void styleZrgViewPageThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgViewPageThreadTension"));
}

void styleZrgViewPageFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgViewPageFeedDog"));
}

void styleZrgViewPageNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgViewPageNeedle"));
}

void styleZrgViewPageLowerBobbin(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgViewPageLowerBobbin"));
}

// Not a variant of styleZrgViewPageNeedle, although both concern the needle view: the two keys
// differ and lead to separate lookups. A change meant for both has to be made for each.
void styleZrgNeedleMatrixPage(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleMatrixPage"));
}

void styleZrgNeedleMatrixPageAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleMatrixPageAlternate"));
}

void styleZrgMainMenuHomeSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgMainMenuHomeSmall"));
}

// Takes the same path as styleZrgMainMenuHomeSmall with another key. Applying one after the other
// to a single widget does not combine them on purpose here; each call simply hands applyLook one
// complete record.
void styleZrgMainMenuHomePractical(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgMainMenuHomePractical"));
}

void styleZrgWindowBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgWindowBackground"));
}

void styleZrgHelpHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgHelpHourglass"));
}

void styleZrgHelpLightPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgHelpLightPanel"));
}

// Previous and next have separate keys, so neither picture is derived by mirroring the other in
// this code. Swapping the two strings would still compile and would give each button the other's
// look.
void styleZrgHelpPagePrevious(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgHelpPagePrevious"));
}

void styleZrgHelpPageNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgHelpPageNext"));
}

void styleZrgHelpClose(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgHelpClose"));
}

// Each breadcrumb segment gets one fixed record. Which segment a widget stands for is decided by
// the caller's choice of function, since no text or position is passed along with the widget.
void styleZrgBreadcrumbThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbThreadTension"));
}

void styleZrgBreadcrumbFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbFootPressure"));
}

void styleZrgBreadcrumbNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbNeedle"));
}

void styleZrgBreadcrumbSewingSettings(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbSewingSettings"));
}

void styleZrgBreadcrumbFirstPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbFirstPlain"));
}

// Only the look is chosen here. Whatever number the segment has to show is not an argument, so it
// must reach the widget by another route than this call.
void styleZrgBreadcrumbFirstNumber(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbFirstNumber"));
}

void styleZrgBreadcrumbStitchWidth(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbStitchWidth"));
}

void styleZrgBreadcrumbStitchLength(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbStitchLength"));
}

void styleZrgBreadcrumbSetup(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbSetup"));
}

void styleZrgBreadcrumbNeedleReminder(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbNeedleReminder"));
}

void styleZrgBreadcrumbIdialog(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBreadcrumbIdialog"));
}

// Sets the look and nothing else. The alert flag that makes the back looks draw is not touched
// here, so after this call the button can still be blank until its model raises that flag.
void styleZrgBackAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBackAlertButton"));
}

void styleZrgBackAlertButtonFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBackAlertButtonFramed"));
}

// Held is chosen by calling this function, not worked out from the widget's state here. Code that
// uses it for a temporary state has to apply the wanted look again when that state ends.
void styleZrgBackAlertButtonHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBackAlertButtonHeld"));
}

void styleZrgCloseButtonFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgCloseButtonFramed"));
}

void styleZrgCloseAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgCloseAlertButton"));
}

void styleZrgSideBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarBackground"));
}

void styleZrgSideBarThreadTensionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarThreadTensionButton"));
}

// Takes the widget alone and no tension value, so this call cannot pick one of the ten numbered
// tension icons. Those have functions of their own further down.
void styleZrgSideBarTensionIconDeck(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarTensionIconDeck"));
}

void styleZrgSideBarPresserFootButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarPresserFootButton"));
}

// The grey text is a full record beside the plain button and the normal text version. Moving
// between the three means calling another of these functions; there is no separate call that
// changes just the text colour.
void styleZrgSideBarPresserFootButtonGreyText(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarPresserFootButtonGreyText"));
}

void styleZrgSideBarPresserFootButtonText(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarPresserFootButtonText"));
}

// The text version stands before the plain one here, while the presser-foot group above starts
// with the plain one. Keep the order as it is when editing, because the record table is documented
// as following it.
void styleZrgSideBarFootPressureButtonText(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarFootPressureButtonText"));
}

void styleZrgSideBarFootPressureButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarFootPressureButton"));
}

void styleZrgSideBarFeedDogButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarFeedDogButton"));
}

void styleZrgSideBarBobbinButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarBobbinButton"));
}

void styleZrgSideBarBobbinLevelButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarBobbinLevelButton"));
}

// Applies one record once and starts no timer. A blinking icon needs a caller that switches
// between this function and the alternate one, and that ends on the look it wants to leave on the
// screen.
void styleZrgBobbinBlinkIconNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBobbinBlinkIconNormal"));
}

void styleZrgBobbinBlinkIconAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgBobbinBlinkIconAlternate"));
}

void styleZrgSideBarAlertBanderole(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSideBarAlertBanderole"));
}

// The tension icons run downwards from 10 to 01. Icon n therefore stands 10 - n places after this
// one: for 7 that is 3 places on, which is styleZrgThreadTensionIcon07. An index that simply grows
// with the tension would pick from the wrong end.
void styleZrgThreadTensionIcon10(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon10"));
}

// Numbers below ten keep their leading zero in the key. A key put together from the number 9
// without padding would end in Icon9, which is a different string from Icon09.
void styleZrgThreadTensionIcon09(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon09"));
}

void styleZrgThreadTensionIcon08(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon08"));
}

void styleZrgThreadTensionIcon07(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon07"));
}

void styleZrgThreadTensionIcon06(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon06"));
}

void styleZrgThreadTensionIcon05(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon05"));
}

void styleZrgThreadTensionIcon04(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon04"));
}

void styleZrgThreadTensionIcon03(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon03"));
}

void styleZrgThreadTensionIcon02(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon02"));
}

// The lowest icon of the run. No function here covers 0 or numbers above 10, so a caller that maps
// a measured or set value to an icon has to limit it to 1 to 10 first or handle the rest itself.
void styleZrgThreadTensionIcon01(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTensionIcon01"));
}

// Size and colour do not combine freely. Grey exists for 5p5mm and 9mm, yellow for 5p5mm, 0mm, Cut
// and Punch. A name assembled from any size and any colour, such as 9mm with yellow, may have no
// function here.
void styleZrgPlateLabel5p5mmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabel5p5mmGrey"));
}

void styleZrgPlateLabel9mmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabel9mmGrey"));
}

void styleZrgPlateLabel5p5mmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabel5p5mmYellow"));
}

void styleZrgPlateLabel0mmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabel0mmYellow"));
}

void styleZrgPlateLabelCutYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabelCutYellow"));
}

void styleZrgPlateLabelPunchYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateLabelPunchYellow"));
}

void styleZrgFootGraphPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgFootGraphPanel"));
}

void styleZrgPresserFootPicture(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPresserFootPicture"));
}

void styleZrgNeedlePositionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedlePositionButton"));
}

void styleZrgNeedleStopButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleStopButton"));
}

void styleZrgStopAtEndIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStopAtEndIcon"));
}

// Styles the display only; the width itself is not passed in. The width slider and the width
// breadcrumb have their own keys, so changing this record's key does not affect them.
void styleZrgStitchWidthDisplay(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStitchWidthDisplay"));
}

void styleZrgSecuringStatus(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSecuringStatus"));
}

void styleZrgRepeatStatusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRepeatStatusButton"));
}

void styleZrgRecordStatusPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRecordStatusPanel"));
}

void styleZrgLengthStatusPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgLengthStatusPanel"));
}

void styleZrgTaperingLengthPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgTaperingLengthPanel"));
}

void styleZrgSegmentBackPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSegmentBackPanel"));
}

// The empty panel is a separate look and not the back panel with its content removed. The caller
// decides when a segment counts as empty, as nothing is measured here.
void styleZrgSegmentEmptyPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSegmentEmptyPanel"));
}

void styleZrgStitchHeightButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStitchHeightButton"));
}

void styleZrgStitchHeightAlternateButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStitchHeightAlternateButton"));
}

// Third of the stitch-height looks. Its key differs from the alternate one just by the word Lower,
// so check the whole string when copying: a key without that word selects the other record.
void styleZrgStitchHeightAlternateLowerButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStitchHeightAlternateLowerButton"));
}

// The four length keys share the same beginning and differ in short middle parts: Auto123, Sl2,
// Auto and AutoSl. Each is a whole name of its own, and none is built from the others at run time.
void styleZrgLengthAuto123Button(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgLengthAuto123Button"));
}

void styleZrgLengthSl2Button(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgLengthSl2Button"));
}

void styleZrgLengthAutoButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgLengthAutoButton"));
}

void styleZrgLengthAutoSlButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgLengthAutoSlButton"));
}

// Pressed comes before normal in this pair, whereas the regulator keys below start with normal. Do
// not assume one fixed order of states when working with positions in the table.
void styleZrgModeSwitchPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgModeSwitchPressed"));
}

void styleZrgModeSwitchNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgModeSwitchNormal"));
}

void styleZrgToggleBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarBackground"));
}

// The names ending in Button are separate from the segments styleZrgToggleBarTop and
// styleZrgToggleBarBottom further down. Dropping the ending from the key would ask for one of
// those instead.
void styleZrgToggleBarTopButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarTopButton"));
}

void styleZrgToggleBarBottomButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarBottomButton"));
}

void styleZrgToggleBarSoundButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarSoundButton"));
}

// Four functions cover two yes-or-no states, pressed and changed: 2 x 2 = 4. A key that is pressed
// while its value is changed needs styleZrgRegulatorKeyPressedChanged; applying the pressed look
// and then the changed one would not add up to it, as each call hands over a single record.
void styleZrgRegulatorKeyNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegulatorKeyNormal"));
}

void styleZrgRegulatorKeyNormalChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegulatorKeyNormalChanged"));
}

void styleZrgRegulatorKeyPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegulatorKeyPressed"));
}

void styleZrgRegulatorKeyPressedChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegulatorKeyPressedChanged"));
}

void styleZrgPatternListItem(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPatternListItem"));
}

void styleZrgNeedleChoiceButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleChoiceButton"));
}

void styleZrgStitchPlateChoiceButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStitchPlateChoiceButton"));
}

void styleZrgNeedleSizeButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleSizeButton"));
}

void styleZrgNeedleReminderButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedleReminderButton"));
}

void styleZrgNeedlePageSwitchButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgNeedlePageSwitchButton"));
}

void styleZrgPlateMarker(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateMarker"));
}

// Confirmation is expressed by switching to this record. The call records no choice anywhere, so
// the fact that a plate was confirmed must be held by the caller.
void styleZrgPlateMarkerConfirmed(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgPlateMarkerConfirmed"));
}

void styleZrgIdialogPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIdialogPanel"));
}

void styleZrgIdialogFadeOutBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIdialogFadeOutBottom"));
}

// Both, top and bottom are three separate keys. A dial that needs both parts takes this one call,
// not the top and bottom functions one after the other.
void styleZrgValueDialBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgValueDialBoth"));
}

void styleZrgValueDialTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgValueDialTop"));
}

void styleZrgValueDialBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgValueDialBottom"));
}

void styleZrgValueDialSetupOverride(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgValueDialSetupOverride"));
}

// This longer key begins with the whole of styleZrgStepMinusButton and comes before it. Names must
// therefore be compared in full: a search that accepted a matching beginning would stop here when
// asked for the shorter name.
void styleZrgStepMinusButtonFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStepMinusButtonFootPressure"));
}

void styleZrgStepMinusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStepMinusButton"));
}

// The plus key has a single look here, while the minus key has a second one for foot pressure.
// Code that styles the two keys as a pair cannot add the same ending to both names.
void styleZrgStepPlusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgStepPlusButton"));
}

void styleZrgSliderScaleThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleThreadTension"));
}

// The look for a scale without a value is chosen by the caller. No value is passed in or tested
// here, so the caller has to switch back to the fitting scale once there is one.
void styleZrgSliderScaleNoValue(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleNoValue"));
}

void styleZrgSliderScaleFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleFootPressure"));
}

// The alternate scale stands ahead of the normal stitch-width scale, the reverse of the view pages
// at the top.
void styleZrgSliderScaleStitchWidthAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleStitchWidthAlternate"));
}

void styleZrgSliderScaleStitchWidth(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleStitchWidth"));
}

void styleZrgSliderScaleStitchHeight(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderScaleStitchHeight"));
}

// Mark, handle and scale are looked up separately, so a slider made of several widgets needs one
// call for each widget. Positions are not set in this code.
void styleZrgSliderDefaultMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderDefaultMark"));
}

void styleZrgSliderHandle(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSliderHandle"));
}

void styleZrgTensionBarWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgTensionBarWhite"));
}

void styleZrgRegularButtonWidthIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegularButtonWidthIcon"));
}

void styleZrgRegularButtonLengthIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgRegularButtonLengthIcon"));
}

void styleZrgTensionParameterLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgTensionParameterLabel"));
}

void styleZrgSetupOffsetLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSetupOffsetLabel"));
}

void styleZrgServiceOffsetLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgServiceOffsetLabel"));
}

void styleZrgSpecialThreadTypeFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSpecialThreadTypeFrame"));
}

void styleZrgThreadTypeNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTypeNormal"));
}

void styleZrgThreadTypeMetallic(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTypeMetallic"));
}

// The word Type appears twice because the group is called ThreadType and this member Type2. Both
// parts belong to the key, so shortening it to ThreadType2 would ask for another name.
void styleZrgThreadTypeType2(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTypeType2"));
}

void styleZrgThreadTypeType3(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTypeType3"));
}

void styleZrgThreadTypeType4(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgThreadTypeType4"));
}

// The numbers in these names are labels and not positions: the run goes 003, 007, 018, 018, 009.
// Never compute a table index from them.
void styleZrgSmallButtonIcon003(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon003"));
}

void styleZrgSmallButtonIcon007(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon007"));
}

void styleZrgSmallButtonIcon018First(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon018First"));
}

// First and Second share the number 018, so the number alone does not identify a record. The
// ending is needed to choose between them.
void styleZrgSmallButtonIcon018Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon018Second"));
}

void styleZrgSmallButtonIcon009(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon009"));
}

void styleZrgSmallButtonIcon011(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon011"));
}

void styleZrgSmallButtonIcon058(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon058"));
}

void styleZrgSmallButtonIcon002(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon002"));
}

// The Plain ending follows the First or Second of the name it varies, giving 018FirstPlain. This
// key starts with the complete 018First key, another case in which a partial match would be
// ambiguous.
void styleZrgSmallButtonIcon018FirstPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon018FirstPlain"));
}

void styleZrgSmallButtonIcon018SecondPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon018SecondPlain"));
}

void styleZrgSmallButtonIcon058Plain(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon058Plain"));
}

void styleZrgSmallButtonIcon006Plain(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon006Plain"));
}

void styleZrgSmallButtonMirrorIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonMirrorIcon"));
}

void styleZrgSmallButtonIcon004Text(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon004Text"));
}

void styleZrgSmallButtonIcon014(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon014"));
}

void styleZrgSmallButtonIcon010(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon010"));
}

void styleZrgSmallButtonIcon044Text(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon044Text"));
}

void styleZrgSmallButtonIcon011NoPressedIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon011NoPressedIcon"));
}

void styleZrgSmallButtonIcon006(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon006"));
}

// The disabled look is not tied to the widget's enabled state by this call. Code that disables or
// enables the button has to apply the matching look as well, here or through
// styleZrgSmallButtonIcon015.
void styleZrgSmallButtonIcon015Disabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon015Disabled"));
}

void styleZrgSmallButtonIcon015(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon015"));
}

void styleZrgSmallButtonIcon006Cross(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallButtonIcon006Cross"));
}

void styleZrgIconCard001First(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIconCard001First"));
}

void styleZrgIconCard001Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIconCard001Second"));
}

void styleZrgIconCard050First(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIconCard050First"));
}

void styleZrgIconCard050Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIconCard050Second"));
}

// Card 050 has three looks while card 001 has two, so a loop over both groups needs a separate
// limit for each.
void styleZrgIconCard050Third(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgIconCard050Third"));
}

void styleZrgToggleBarTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarTop"));
}

void styleZrgToggleBarMiddleIcon005(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleIcon005"));
}

void styleZrgToggleBarMiddleIcon043(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleIcon043"));
}

void styleZrgToggleBarBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarBottom"));
}

void styleZrgToggleBarMiddleIcon051(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleIcon051"));
}

void styleZrgToggleBarMiddleIcon013(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleIcon013"));
}

void styleZrgToggleBarTopDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarTopDisabled"));
}

// Disabled stands before the icon number in the middle segments but at the end for top and bottom:
// MiddleDisabledIcon043 against TopDisabled. Middle icons 043 and 013 have such a look here and
// 005 and 051 do not, so it cannot be derived for every middle segment.
void styleZrgToggleBarMiddleDisabledIcon043(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleDisabledIcon043"));
}

void styleZrgToggleBarMiddleDisabledIcon013(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarMiddleDisabledIcon013"));
}

void styleZrgToggleBarBottomDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarBottomDisabled"));
}

void styleZrgCrossMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgCrossMark"));
}

void styleZrgSmallValueMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallValueMark"));
}

void styleZrgSmallValueMarkSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgSmallValueMarkSelected"));
}

void styleZrgToggleBarValueLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarValueLabel"));
}

// Last function that goes through zrglooks::named. Counting from styleZrgViewPageFootPressure as
// 0, it has position 170, which makes 171 keyed looks in this group.
void styleZrgToggleBarValueLabelMedium(UIF::CUIFWidget* widget)
{
    applyLook(widget, zrglooks::named("styleZrgToggleBarValueLabelMedium"));
}

// Forwards to a ready-made function and uses no key, so the name styleZrgDebugPanel is never
// looked up here. Searching the table for it because of its prefix would be a mistake.
void styleZrgDebugPanel(UIF::CUIFWidget* widget)
{
    styleTextDebug(widget);
}

// From here on the names are aliases for sewing-window looks. A change to the called function
// shows up in this window too, and a look wanted for this window alone needs its own record and a
// keyed function like those above.
void styleModelPictureTop3(UIF::CUIFWidget* widget)
{
    sewStyle036(widget);
}

void styleModelTextLeftTwoStates(UIF::CUIFWidget* widget)
{
    sewStyle225(widget);
}

void styleFlatNormalSelectedAlert(UIF::CUIFWidget* widget)
{
    sewStyle308(widget);
}

void styleThinModelTextFont1(UIF::CUIFWidget* widget)
{
    sewStyle453(widget);
}

// The local name says alert while the function called says pressed. Both lead to the same look, so
// whoever edits the pressed look also changes the alert text here.
void styleAlertTextFont5(UIF::CUIFWidget* widget)
{
    stylePressedTextFont5(widget);
}

}  // namespace UIM43
