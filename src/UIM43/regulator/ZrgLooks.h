// The looks of the stitch-regulator window: view pages, backgrounds, the full-screen help, breadcrumb segments, the close and back buttons, the side bar and the main view's middle column.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <span>

namespace UIF {
// A forward declaration is enough because the functions below handle the widget only by pointer.
// Code that creates a widget or calls its members needs the full class definition from elsewhere.
class CUIFWidget;
}

namespace UIM43 {

// The window's look records, in the order of the functions below.
std::span<const SLook> zrgLooks();

// View pages (432 x 272, right of the side bar).
void styleZrgViewPageFootPressure(UIF::CUIFWidget* widget);
// All the style functions share one signature, so any of them can be stored in a void
// (*)(UIF::CUIFWidget*) or listed in a table of looks. Keep new ones to the same form, or such
// uses stop compiling.
void styleZrgViewPageFootPressureAlternate(UIF::CUIFWidget* widget);
void styleZrgViewPageThreadTension(UIF::CUIFWidget* widget);
void styleZrgViewPageFeedDog(UIF::CUIFWidget* widget);
void styleZrgViewPageNeedle(UIF::CUIFWidget* widget);
void styleZrgViewPageLowerBobbin(UIF::CUIFWidget* widget);
// The needle view's matrix pages (black is see-through).
void styleZrgNeedleMatrixPage(UIF::CUIFWidget* widget);
// Eighth declaration of the list, so by the order promised for zrgLooks() its record has index 7.
// A function added above this point moves that index, and its record has to go into the same place
// in the table.
void styleZrgNeedleMatrixPageAlternate(UIF::CUIFWidget* widget);
// Window and main-view backgrounds.
void styleZrgMainMenuHomeSmall(UIF::CUIFWidget* widget);
void styleZrgMainMenuHomePractical(UIF::CUIFWidget* widget);
// One function for the whole window's background, next to the two for the main view. They are
// meant for different widgets, so dressing the window does not dress the main view.
void styleZrgWindowBackground(UIF::CUIFWidget* widget);
// The full-screen help.
void styleZrgHelpHourglass(UIF::CUIFWidget* widget);
void styleZrgHelpLightPanel(UIF::CUIFWidget* widget);
void styleZrgHelpPagePrevious(UIF::CUIFWidget* widget);
// Changes the look of the button only. Turning the page, or hiding the button on the last one, is
// no part of this call.
void styleZrgHelpPageNext(UIF::CUIFWidget* widget);
void styleZrgHelpClose(UIF::CUIFWidget* widget);
// Breadcrumb segments.
void styleZrgBreadcrumbThreadTension(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbFootPressure(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbNeedle(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbSewingSettings(UIF::CUIFWidget* widget);
// The two First segments are alternatives for the same kind of place, one plain and one with a
// number. The caller picks by what the segment is to show, since the function has no parameter for
// it.
void styleZrgBreadcrumbFirstPlain(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbFirstNumber(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbStitchWidth(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbStitchLength(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbSetup(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbNeedleReminder(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbIdialog(UIF::CUIFWidget* widget);
// Close, back and overlay buttons: the back looks draw nothing until their
// model raises the alert flag.
void styleZrgBackAlertButton(UIF::CUIFWidget* widget);
// Framed and held are variants of the same back look, and the note on the alert flag above covers
// all three. A blank button after this call may therefore just be waiting for its model.
void styleZrgBackAlertButtonFramed(UIF::CUIFWidget* widget);
void styleZrgBackAlertButtonHeld(UIF::CUIFWidget* widget);
void styleZrgCloseButtonFramed(UIF::CUIFWidget* widget);
void styleZrgCloseAlertButton(UIF::CUIFWidget* widget);
// The side bar: frame, view buttons, tension icons, stitch-plate labels.
void styleZrgSideBarBackground(UIF::CUIFWidget* widget);
// View buttons are dressed one by one. Which view is currently open is not passed in, so marking
// the active button has to come from the widget, its model or a further call.
void styleZrgSideBarThreadTensionButton(UIF::CUIFWidget* widget);
void styleZrgSideBarTensionIconDeck(UIF::CUIFWidget* widget);
void styleZrgSideBarPresserFootButton(UIF::CUIFWidget* widget);
void styleZrgSideBarPresserFootButtonGreyText(UIF::CUIFWidget* widget);
void styleZrgSideBarPresserFootButtonText(UIF::CUIFWidget* widget);
void styleZrgSideBarFootPressureButtonText(UIF::CUIFWidget* widget);
void styleZrgSideBarFootPressureButton(UIF::CUIFWidget* widget);
void styleZrgSideBarFeedDogButton(UIF::CUIFWidget* widget);
void styleZrgSideBarBobbinButton(UIF::CUIFWidget* widget);
void styleZrgSideBarBobbinLevelButton(UIF::CUIFWidget* widget);
// Use this together with the alternate look below for the two phases of a blink. Applying the
// normal one last leaves the icon in its resting state when blinking stops.
void styleZrgBobbinBlinkIconNormal(UIF::CUIFWidget* widget);
void styleZrgBobbinBlinkIconAlternate(UIF::CUIFWidget* widget);
void styleZrgSideBarAlertBanderole(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon10(UIF::CUIFWidget* widget);
// The list counts down, so this is the second of ten. With icon 10 at table index 46, icon 09 is
// at 47 and icon 01 at 46 + 9 = 55, provided the records keep the order of the declarations.
void styleZrgThreadTensionIcon09(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon08(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon07(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon06(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon05(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon04(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon03(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon02(UIF::CUIFWidget* widget);
void styleZrgThreadTensionIcon01(UIF::CUIFWidget* widget);
// Check that the size and colour you need are declared as a pair before writing code that selects
// labels, because each colour covers its own set of sizes.
void styleZrgPlateLabel5p5mmGrey(UIF::CUIFWidget* widget);
void styleZrgPlateLabel9mmGrey(UIF::CUIFWidget* widget);
void styleZrgPlateLabel5p5mmYellow(UIF::CUIFWidget* widget);
void styleZrgPlateLabel0mmYellow(UIF::CUIFWidget* widget);
void styleZrgPlateLabelCutYellow(UIF::CUIFWidget* widget);
void styleZrgPlateLabelPunchYellow(UIF::CUIFWidget* widget);
// The main view's middle column.
void styleZrgFootGraphPanel(UIF::CUIFWidget* widget);
void styleZrgPresserFootPicture(UIF::CUIFWidget* widget);
void styleZrgNeedlePositionButton(UIF::CUIFWidget* widget);
void styleZrgNeedleStopButton(UIF::CUIFWidget* widget);
void styleZrgStopAtEndIcon(UIF::CUIFWidget* widget);
void styleZrgStitchWidthDisplay(UIF::CUIFWidget* widget);
void styleZrgSecuringStatus(UIF::CUIFWidget* widget);
void styleZrgRepeatStatusButton(UIF::CUIFWidget* widget);
void styleZrgRecordStatusPanel(UIF::CUIFWidget* widget);
void styleZrgLengthStatusPanel(UIF::CUIFWidget* widget);
void styleZrgTaperingLengthPanel(UIF::CUIFWidget* widget);
void styleZrgSegmentBackPanel(UIF::CUIFWidget* widget);
void styleZrgSegmentEmptyPanel(UIF::CUIFWidget* widget);
// The three stitch-height looks are separate choices for one widget each. A second call on the
// same widget passes a new record for it and does not style a second button.
void styleZrgStitchHeightButton(UIF::CUIFWidget* widget);
void styleZrgStitchHeightAlternateButton(UIF::CUIFWidget* widget);
void styleZrgStitchHeightAlternateLowerButton(UIF::CUIFWidget* widget);
void styleZrgLengthAuto123Button(UIF::CUIFWidget* widget);
void styleZrgLengthSl2Button(UIF::CUIFWidget* widget);
void styleZrgLengthAutoButton(UIF::CUIFWidget* widget);
void styleZrgLengthAutoSlButton(UIF::CUIFWidget* widget);
void styleZrgModeSwitchPressed(UIF::CUIFWidget* widget);
void styleZrgModeSwitchNormal(UIF::CUIFWidget* widget);
void styleZrgToggleBarBackground(UIF::CUIFWidget* widget);
void styleZrgToggleBarTopButton(UIF::CUIFWidget* widget);
void styleZrgToggleBarBottomButton(UIF::CUIFWidget* widget);
void styleZrgToggleBarSoundButton(UIF::CUIFWidget* widget);
void styleZrgRegulatorKeyNormal(UIF::CUIFWidget* widget);
// Changed is meant in combination with normal or pressed, so a caller tracks both states and picks
// one of four functions whenever either state moves.
void styleZrgRegulatorKeyNormalChanged(UIF::CUIFWidget* widget);
void styleZrgRegulatorKeyPressed(UIF::CUIFWidget* widget);
void styleZrgRegulatorKeyPressedChanged(UIF::CUIFWidget* widget);
// Selection lists: pattern list items, needle, plate and size choices, plate markers.
void styleZrgPatternListItem(UIF::CUIFWidget* widget);
void styleZrgNeedleChoiceButton(UIF::CUIFWidget* widget);
void styleZrgStitchPlateChoiceButton(UIF::CUIFWidget* widget);
void styleZrgNeedleSizeButton(UIF::CUIFWidget* widget);
void styleZrgNeedleReminderButton(UIF::CUIFWidget* widget);
void styleZrgNeedlePageSwitchButton(UIF::CUIFWidget* widget);
void styleZrgPlateMarker(UIF::CUIFWidget* widget);
// Belongs with styleZrgPlateMarker: apply that one first and this one when the choice is
// confirmed. Withdrawing the choice needs the first function again.
void styleZrgPlateMarkerConfirmed(UIF::CUIFWidget* widget);
// Value editors and pattern buttons: i-dialog panels, dials, step keys,
// sliders, regular buttons, tension labels, thread types, small buttons,
// icon cards, toggle-bar segments, marks and labels.
void styleZrgIdialogPanel(UIF::CUIFWidget* widget);
void styleZrgIdialogFadeOutBottom(UIF::CUIFWidget* widget);
void styleZrgValueDialBoth(UIF::CUIFWidget* widget);
void styleZrgValueDialTop(UIF::CUIFWidget* widget);
void styleZrgValueDialBottom(UIF::CUIFWidget* widget);
void styleZrgValueDialSetupOverride(UIF::CUIFWidget* widget);
// Only the minus key has a foot-pressure version, so in a foot-pressure editor the plus key still
// takes styleZrgStepPlusButton.
void styleZrgStepMinusButtonFootPressure(UIF::CUIFWidget* widget);
void styleZrgStepMinusButton(UIF::CUIFWidget* widget);
void styleZrgStepPlusButton(UIF::CUIFWidget* widget);
void styleZrgSliderScaleThreadTension(UIF::CUIFWidget* widget);
// For a slider that has nothing to show. The other scales are each tied to one setting, so a
// slider reused for several settings has to be given a new scale when the setting changes.
void styleZrgSliderScaleNoValue(UIF::CUIFWidget* widget);
void styleZrgSliderScaleFootPressure(UIF::CUIFWidget* widget);
void styleZrgSliderScaleStitchWidthAlternate(UIF::CUIFWidget* widget);
void styleZrgSliderScaleStitchWidth(UIF::CUIFWidget* widget);
void styleZrgSliderScaleStitchHeight(UIF::CUIFWidget* widget);
void styleZrgSliderDefaultMark(UIF::CUIFWidget* widget);
void styleZrgSliderHandle(UIF::CUIFWidget* widget);
void styleZrgTensionBarWhite(UIF::CUIFWidget* widget);
void styleZrgRegularButtonWidthIcon(UIF::CUIFWidget* widget);
void styleZrgRegularButtonLengthIcon(UIF::CUIFWidget* widget);
void styleZrgTensionParameterLabel(UIF::CUIFWidget* widget);
void styleZrgSetupOffsetLabel(UIF::CUIFWidget* widget);
void styleZrgServiceOffsetLabel(UIF::CUIFWidget* widget);
void styleZrgSpecialThreadTypeFrame(UIF::CUIFWidget* widget);
void styleZrgThreadTypeNormal(UIF::CUIFWidget* widget);
void styleZrgThreadTypeMetallic(UIF::CUIFWidget* widget);
void styleZrgThreadTypeType2(UIF::CUIFWidget* widget);
void styleZrgThreadTypeType3(UIF::CUIFWidget* widget);
void styleZrgThreadTypeType4(UIF::CUIFWidget* widget);
// Numbers in the small-button names are neither sorted nor unique: 018 alone occurs four times, as
// First and Second, each also in a Plain form. Search for the full name when looking for one of
// them.
void styleZrgSmallButtonIcon003(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon007(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon018First(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon018Second(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon009(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon011(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon058(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon002(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon018FirstPlain(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon018SecondPlain(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon058Plain(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon006Plain(UIF::CUIFWidget* widget);
void styleZrgSmallButtonMirrorIcon(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon004Text(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon014(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon010(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon044Text(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon011NoPressedIcon(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon006(UIF::CUIFWidget* widget);
// Disabled is only a look here. Applying it does not by itself promise that the button stops
// reacting, so treat the widget's enabled state as a separate matter.
void styleZrgSmallButtonIcon015Disabled(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon015(UIF::CUIFWidget* widget);
void styleZrgSmallButtonIcon006Cross(UIF::CUIFWidget* widget);
void styleZrgIconCard001First(UIF::CUIFWidget* widget);
void styleZrgIconCard001Second(UIF::CUIFWidget* widget);
void styleZrgIconCard050First(UIF::CUIFWidget* widget);
void styleZrgIconCard050Second(UIF::CUIFWidget* widget);
void styleZrgIconCard050Third(UIF::CUIFWidget* widget);
// A toggle bar is put together from a top, some middle segments and a bottom, each with its own
// widget and call. For a disabled bar every segment needs its disabled look, or the bar ends up
// mixed.
void styleZrgToggleBarTop(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleIcon005(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleIcon043(UIF::CUIFWidget* widget);
void styleZrgToggleBarBottom(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleIcon051(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleIcon013(UIF::CUIFWidget* widget);
void styleZrgToggleBarTopDisabled(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleDisabledIcon043(UIF::CUIFWidget* widget);
void styleZrgToggleBarMiddleDisabledIcon013(UIF::CUIFWidget* widget);
void styleZrgToggleBarBottomDisabled(UIF::CUIFWidget* widget);
void styleZrgCrossMark(UIF::CUIFWidget* widget);
void styleZrgSmallValueMark(UIF::CUIFWidget* widget);
// Selection is shown by swapping to this look. When it moves from one mark to another, two calls
// are needed: the plain look for the old mark and this one for the new.
void styleZrgSmallValueMarkSelected(UIF::CUIFWidget* widget);
void styleZrgToggleBarValueLabel(UIF::CUIFWidget* widget);
void styleZrgToggleBarValueLabelMedium(UIF::CUIFWidget* widget);

// Sewing-window looks this window gives its widgets under names that say
// what they show: each applies the sewing record (the widget's look name is
// the record's).
void styleModelPictureTop3(UIF::CUIFWidget* widget);         // sewStyle036
// These aliases have no records of their own in zrgLooks(). Code that compares a widget's look
// name must expect the sewing record's name and not the name of the function called.
void styleModelTextLeftTwoStates(UIF::CUIFWidget* widget);   // sewStyle225
void styleFlatNormalSelectedAlert(UIF::CUIFWidget* widget);  // sewStyle308
void styleThinModelTextFont1(UIF::CUIFWidget* widget);       // sewStyle453
void styleAlertTextFont5(UIF::CUIFWidget* widget);           // stylePressedTextFont5
// Despite its Zrg prefix this one belongs to the sewing aliases and not to the keyed looks. It
// stands at the end here but comes first among the aliases where the functions are defined, so
// take no index from its place.
void styleZrgDebugPanel(UIF::CUIFWidget* widget);            // sewStyle138

}  // namespace UIM43
