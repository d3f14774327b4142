/*
 * Gives a widget one named embroidery look per call. Each function takes a widget pointer, passes
 * its own name as a string to embroiderylooks::named, and hands the result to applyLook together
 * with the widget. No function here reads the widget, branches, loops or keeps state, so the
 * differences between looks come from what named returns for each string. The caller picks the
 * look by picking the function, and no function here depends on another having run first. Because
 * the link is plain text, a function name and its string have to be changed together.
 */
#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UIM43/embroidery/EmbroideryLookTable.h"
#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

// Pattern shared by the functions below: the string is the function's own name, letter for letter.
// The compiler checks the function name against its callers but not the text in the literal, so a
// typing slip in the string still builds and only shows when the function runs.
void styleEbyHoopPageButtonIcon06_034_01(UIF::CUIFWidget* widget)
{
    // The argument is evaluated before applyLook is entered, so the look is obtained first and the
    // widget is handed over afterwards. If named were to leave by an exception, applyLook would
    // not be called at all. The pointer is forwarded as received, null included, with no test at
    // this level.
    applyLook(widget, embroiderylooks::named("styleEbyHoopPageButtonIcon06_034_01"));
}

// The word Alternate is part of the string, not a flag passed separately. Dropping it from the
// literal would ask named for a different look, while the function would still compile and keep
// its callers.
void styleEbyIcon06_053_01Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIcon06_053_01Alternate"));
}

// Differs from the previous function only in the number groups, 037_02 instead of 053_01. The
// digits are plain characters inside the literal and nothing here parses them, so the zero padding
// counts: "37_2" would be different text from "037_02".
void styleEbyIcon06_037_02Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIcon06_037_02Alternate"));
}

void styleEbyNeedleReminderPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyNeedleReminderPlain"));
}

// This string is also the beginning of two longer ones, styleEbyCloseButtonPlainStates and
// styleEbyCloseButtonAlert. A plain text replacement of the short name would change those
// functions too, so a rename needs whole-word matching.
void styleEbyCloseButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCloseButton"));
}

// Confirm and cancel are two separate functions rather than one with a parameter. A dialog that
// shows both buttons has to make two calls, one for each widget, since a call here forwards a
// single pointer.
void styleEbyConfirmBigButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyConfirmBigButton"));
}

void styleEbyCancelBigButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCancelBigButton"));
}

// A third button choice beside the confirm and cancel pair. It shares no code with
// styleEbyConfirmBigButton and passes its own longer string, so changing the string in one of the
// two confirm functions leaves the other as it was.
void styleEbyConfirmBigButtonNoHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyConfirmBigButtonNoHeld"));
}

// Selects by its own string and does not call styleEbyCloseButton first. Nothing here layers one
// look over the other, so a caller wanting this variant calls this function directly.
void styleEbyCloseButtonPlainStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCloseButtonPlainStates"));
}

// Prev and Next have the same signature, so the compiler cannot notice if a caller mixes them up
// or if the two literals are exchanged. The direction is fixed by the function chosen; no page
// number or position is consulted.
void styleEbyPagingTutorialPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingTutorialPrev"));
}

void styleEbyPagingTutorialNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingTutorialNext"));
}

// One of three families of big paging looks: Foreground here, Framed and the unsuffixed pair
// further down. Each has a Next and a Prev function, giving six separate strings, so a change
// meant for big paging as a whole has to visit all six.
void styleEbyPagingBigNextForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigNextForeground"));
}

void styleEbyPagingBigPrevForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigPrevForeground"));
}

// The three file handling looks stand in the order 001, 004, 003 in their middle group. Position
// has no effect because each function carries its full string, so they can be reordered, but code
// that walks them by number cannot rely on this sequence.
void styleEbyFileHandlingIcon10_001_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFileHandlingIcon10_001_01"));
}

void styleEbyFileHandlingIcon10_004_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFileHandlingIcon10_004_01"));
}

void styleEbyFileHandlingIcon10_003_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyFileHandlingIcon10_003_01"));
}

// Chosen by the caller, as is its USB counterpart below. Neither function asks where data comes
// from; they only forward the widget with a fixed string, so a screen that changes its source has
// to call the matching function itself.
void styleEbySourceMachine(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySourceMachine"));
}

void styleEbySourceUsb(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySourceUsb"));
}

void styleEbySearchButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySearchButton"));
}

// Pressed is a look of its own here, not a reaction to input. The function does not query the
// widget for a press, so the caller decides when to switch to it and has to call
// styleEbySearchButton to ask for the other look again.
void styleEbySearchButtonPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySearchButtonPressed"));
}

void styleEbySearchButtonBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySearchButtonBig"));
}

// Background and bar are requested through two calls with two strings. This call passes on just
// the widget it was given and knows nothing of the bar drawn with it, so styling one is no
// substitute for styling the other.
void styleEbyDiskSpaceBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyDiskSpaceBarBackground"));
}

// Takes no fill level: the signature has only the widget, so whatever sets the bar's length has to
// do so elsewhere. The shorter name is also the start of styleEbyDiskSpaceBarBackground, which
// matters when searching or renaming by text.
void styleEbyDiskSpaceBar(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyDiskSpaceBar"));
}

// The progress bar looks are split by size and by part. Small has a background, a text and a bar
// function; big has a background, a bar and a framed bar. The bar functions stand much further
// down, so a change to the set touches two places.
void styleEbyProgressBarSmallBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarSmallBackground"));
}

void styleEbyProgressBarBigBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarBigBackground"));
}

// Chooses a look for the text and does not set the text itself, as no string or percentage comes
// in through the parameters. The literal belongs to the small size; there is no size argument that
// could redirect it to the big one.
void styleEbyProgressBarSmallText(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarSmallText"));
}

// Disabled here names a look, not an action. This call neither reads nor passes on an enabled
// flag, so the code that disables undo also has to choose between this function and
// styleEbySaaUndo, and choose again when undo becomes available.
void styleEbySaaUndoDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaUndoDisabled"));
}

void styleEbySaaRedoDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaRedoDisabled"));
}

// Counterpart of styleEbySaaZoomIn near the end of the namespace. The two are independent calls
// with their own strings; this one does not remember which look the widget had before, so going
// back means calling the other explicitly.
void styleEbySaaZoomInDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaZoomInDisabled"));
}

void styleEbyAdvisorJobButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyAdvisorJobButton"));
}

void styleEbyMoreMiniForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMoreMiniForeground"));
}

// First of the emboss advisor group, which is split: presser foot, hoop, basting and cord are
// here, while thread, lower thread, stabilizer, adhesive and starch follow later. Each item has
// its own literal, so adding one means a new function with a new string.
void styleEbyEmbossAdvisorPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorPresserFoot"));
}

void styleEbyEmbossAdvisorHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorHoop"));
}

void styleEbyEmbossAdvisorBasting(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorBasting"));
}

void styleEbyEmbossAdvisorCord(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorCord"));
}

// Prefix and suffix both select. styleEbyInfoTime, styleEbyInfoTimeColor, styleEbySaaInfoTimeFlat
// and styleEbySaaInfoTimeColor are four different strings. Removing Saa from the last gives
// exactly the second, so a careless edit can turn one function into a copy of another without a
// compile error.
void styleEbyInfoTime(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyInfoTime"));
}

void styleEbyInfoTimeColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyInfoTimeColor"));
}

void styleEbySaaInfoTimeFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaInfoTimeFlat"));
}

void styleEbySaaInfoTimeColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaInfoTimeColor"));
}

// The toggle background, the number input and the name of the color selector each have a function,
// the last one further down. No color value is accepted by them, so the selected color is not
// something this call can pass on.
void styleEbyColorSelectorToggleBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorToggleBackground"));
}

void styleEbyColorSelectorNumberInput(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorNumberInput"));
}

// The 3 in the name is only a character in the literal. No font size or index is passed to
// applyLook as a number, so using another font takes another named look rather than a changed
// argument.
void styleEbyTextWhiteFont3Left(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextWhiteFont3Left"));
}

void styleEbyTextWhiteFont3PresserFootAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextWhiteFont3PresserFootAlert"));
}

// Framed and Thin both belong to the two-state names, and a three-state framed variant stands
// further down. TwoStates and ThreeStates are spelled out in the string; the functions do not
// count or check the states of the widget they receive.
void styleEbyTextFont5TwoStatesFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextFont5TwoStatesFramed"));
}

void styleEbyTextFont5TwoStatesThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextFont5TwoStatesThin"));
}

// Keeps to the same one-call form even though the name speaks of selection. There is no test for a
// selected widget before the look is applied, so calling it on an unselected widget runs exactly
// the same path.
void styleEbyTextFont5SelectedOnly(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextFont5SelectedOnly"));
}

// The word order here is WhiteTextFont1, while the Font3 functions above use TextWhiteFont3. The
// literal follows the function's own order, so bringing the names into line would mean editing
// function, string and the name that named is expected to know, all together.
void styleEbyWhiteTextFont1Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyWhiteTextFont1Thin"));
}

void styleEbyModelPictureWithText(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyModelPictureWithText"));
}

// The slider is covered part by part: track, scale, value text, default value and handle are five
// calls on widgets chosen by the caller. They share no state, so the calls have no required order
// among themselves at this level.
void styleEbySliderColorWheelTrack(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySliderColorWheelTrack"));
}

void styleEbySliderScaleThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySliderScaleThreadTension"));
}

// Forwards a widget and a fixed string only, so the number to be shown is not set here. Updating
// the slider's value therefore gives no reason in this function to run again; it matters when the
// look itself has to be chosen.
void styleEbySliderValueText(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySliderValueText"));
}

void styleEbySliderDefaultValue(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySliderDefaultValue"));
}

void styleEbySliderHandle(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySliderHandle"));
}

// Five names begin with styleEbyColorWheel: this one, Background, PressedButton, DegreeButton and,
// near the end, Button. Since this string is the start of the other four, a text search for it
// finds all five.
void styleEbyColorWheel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorWheel"));
}

void styleEbyColorWheelBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorWheelBackground"));
}

void styleEbyColorWheelPressedButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorWheelPressedButton"));
}

void styleEbyColorWheelDegreeButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorWheelDegreeButton"));
}

void styleEbyColorSelectorName(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorName"));
}

void styleEbyBrandMappingButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBrandMappingButton"));
}

// PlainSelected is picked by calling this function, not by detecting a selection. Code that moves
// a selection from one entry to another needs two calls: this one for the new entry, and another
// function for the entry losing it.
void styleEbyBrandMappingPlainSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBrandMappingPlainSelected"));
}

// The home looks put size and variant into the name: FolderBig, StitchOutAlternate02, EditSmall
// and EditBigRaster. Nothing measures the widget, so a widget that changes size is not moved from
// the small to the big look by these functions.
void styleEbyHomeFolderBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeFolderBig"));
}

void styleEbyHomeStitchOutAlternate02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeStitchOutAlternate02"));
}

void styleEbyHomeEditSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeEditSmall"));
}

void styleEbyHomeEditBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHomeEditBigRaster"));
}

void styleEbyMainMenuEmbroideryEdit(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMainMenuEmbroideryEdit"));
}

void styleEbyIDialogSmallPanelRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIDialogSmallPanelRaster"));
}

// Start of the status bar looks, which continue in a second, larger block further down with thread
// tension, millimetre texts, feed dog and bobbin. The shared prefix is only a naming habit; there
// is no common helper that treats the bar as a whole.
void styleEbyStatusBarTextButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextButton"));
}

void styleEbyStatusBarPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarPresserFoot"));
}

void styleEbyStatusBarHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarHoop"));
}

void styleEbyStatusBarPictureSlot(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarPictureSlot"));
}

// Runs without looking for an alert condition. The caller has to know that an alert applies before
// calling, and has to choose another status bar look once it no longer does, because no timer or
// reset is started here.
void styleEbyStatusBarAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarAlert"));
}

// The unsuffixed partner of styleEbyWhiteTextFont1Thin, which stands earlier. The two do not call
// one another, so a change to which look this one requests is not carried over to the thin
// variant.
void styleEbyWhiteTextFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyWhiteTextFont1"));
}

void styleEbyExclamation(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyExclamation"));
}

void styleEbyEmbossColorPen(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossColorPen"));
}

void styleEbyEmbossAdvisorThread(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorThread"));
}

// LowerThread has a string of its own beside styleEbyEmbossAdvisorThread. As neither name is
// contained in the other, a search for one misses the other, and both need checking when thread
// looks change.
void styleEbyEmbossAdvisorLowerThread(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorLowerThread"));
}

void styleEbyEmbossAdvisorStabilizer(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorStabilizer"));
}

// Extends the stabilizer name above with Underneath. The shorter name is a prefix of this one, so
// replacing it by text without whole-word matching would alter both the function and the literal
// here.
void styleEbyEmbossAdvisorStabilizerUnderneath(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorStabilizerUnderneath"));
}

void styleEbyEmbossAdvisorAdhesive(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorAdhesive"));
}

void styleEbyEmbossAdvisorStarch(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorStarch"));
}

void styleEbyEmbossGemline(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossGemline"));
}

void styleEbyMoreMiniCorner(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMoreMiniCorner"));
}

// The bar that goes by name with styleEbyProgressBarSmallBackground and
// styleEbyProgressBarSmallText. Progress is not an argument, so calling this once or many times
// during a job passes the same string each time.
void styleEbyProgressBarSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarSmall"));
}

void styleEbyProgressBarBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarBig"));
}

// An alternative to styleEbyProgressBarBig rather than an addition to it: the function makes its
// single applyLook call with the framed string and does not go through the unframed function.
void styleEbyProgressBarBigFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyProgressBarBigFramed"));
}

// The breadcrumb functions take no text and no target page. They only select a look, so the label
// and what happens on a tap have to be supplied by other code using the same widget.
void styleEbyBreadcrumbSequenceControl(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbSequenceControl"));
}

void styleEbyBreadcrumbChangeStitchType(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbChangeStitchType"));
}

void styleEbyBreadcrumbMore(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMore"));
}

void styleEbyBreadcrumbEndlessEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbEndlessEmbroidery"));
}

void styleEbyBreadcrumbFirstColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstColor"));
}

void styleEbyBreadcrumbFirstThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstThreadTension"));
}

void styleEbyBreadcrumbNeedleReminder(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbNeedleReminder"));
}

void styleEbyBreadcrumbColorPen(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbColorPen"));
}

// Five folder breadcrumbs follow: embroidery, alphabets, sewing, personal and the general folder.
// Each has a partner with Inset added in the block after them, so the two sets pair up one to one
// and a new folder kind would need two functions to keep that pairing.
void styleEbyBreadcrumbFolderEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderEmbroidery"));
}

void styleEbyBreadcrumbFolderAlphabets(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderAlphabets"));
}

void styleEbyBreadcrumbFolderSewing(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderSewing"));
}

void styleEbyBreadcrumbFolderPersonal(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderPersonal"));
}

// The general folder is not used as an automatic fallback by the specific ones. A caller with a
// folder kind that has no function of its own has to choose this one itself.
void styleEbyBreadcrumbFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolder"));
}

// Inset goes at the very end, after the folder kind: FolderEmbroideryInset, not
// FolderInsetEmbroidery. For the general folder the kind is absent, which gives FolderInset.
void styleEbyBreadcrumbFolderEmbroideryInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderEmbroideryInset"));
}

void styleEbyBreadcrumbFolderAlphabetsInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderAlphabetsInset"));
}

void styleEbyBreadcrumbFolderSewingInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderSewingInset"));
}

void styleEbyBreadcrumbFolderPersonalInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderPersonalInset"));
}

void styleEbyBreadcrumbFolderInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFolderInset"));
}

void styleEbyStopLayerIcon10_005_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_005_01"));
}

// Four looks share the group 10_009 and differ in the last two digits, 01 to 04. The suffix is
// written out in each function, so there is no index to go out of range, but a caller with a
// number has to map it to a function.
void styleEbyStopLayerIcon10_009_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_01"));
}

void styleEbyStopLayerIcon10_009_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_02"));
}

void styleEbyStopLayerIcon10_009_03(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_03"));
}

void styleEbyStopLayerIcon10_009_04(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_04"));
}

void styleEbyStopLayerIcon10_006_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_006_01"));
}

// The sizes run 6, 10, 12, 16, with gaps and without zero padding. They are fixed text, so a size
// such as 8 is not rounded to a neighbour; the caller has to settle on one of the four functions
// before calling.
void styleEbyStopLayerSizeSS6(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS6"));
}

void styleEbyStopLayerSizeSS10(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS10"));
}

void styleEbyStopLayerSizeSS12(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS12"));
}

void styleEbyStopLayerSizeSS16(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS16"));
}

void styleEbyStopLayerIcon10_024_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_024_01"));
}

void styleEbyStopLayerIcon10_023_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_023_01"));
}

void styleEbyStopLayerCouching(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerCouching"));
}

// Ends in 042_02; the 042_01 look is a separate function much further down. The last group is what
// tells them apart, so both full numbers should be compared when deciding which one a screen uses.
void styleEbyRegularButtonIcon06_042_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_042_02"));
}

void styleEbyRegularButtonIcon10_011_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon10_011_01"));
}

void styleEbyRegularButtonIcon10_018_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon10_018_01"));
}

void styleEbyRegularButtonIcon10_020_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon10_020_01"));
}

void styleEbyRegularButtonIcon06_031_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_031_01"));
}

void styleEbyRegularButtonPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonPlain"));
}

// The four toggles end in 05, 06, 07 and 08. The toggle state is not passed in, so if on and off
// need different looks, the caller picks a function for each state.
void styleEbyRegularToggleIcon06_054_05(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularToggleIcon06_054_05"));
}

void styleEbyRegularToggleIcon06_054_06(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularToggleIcon06_054_06"));
}

void styleEbyRegularToggleIcon06_054_07(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularToggleIcon06_054_07"));
}

void styleEbyRegularToggleIcon06_054_08(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularToggleIcon06_054_08"));
}

void styleEbySmallButtonIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonIcon06_052_01"));
}

// The icon number 10_008_01 also occurs in styleEbyConfirmationBigIcon10_008_01 below. The same
// number under another prefix is a different string, so the number alone does not identify a look.
void styleEbySmallButtonIcon10_008_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonIcon10_008_01"));
}

void styleEbyConfirmationBigIcon10_008_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyConfirmationBigIcon10_008_01"));
}

// Text in the middle separates this from styleEbySmallButtonIcon06_052_01, and a regular-size text
// function uses the same number again. That makes three strings ending in Icon06_052_01, so the
// part before the number has to be checked when editing.
void styleEbySmallButtonTextIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonTextIcon06_052_01"));
}

// Here the number is 06_069_02, while the value dial below uses 06_069_01. Both the prefix and the
// final digit differ, so the two are not interchangeable despite the shared middle part.
void styleEbySmallValueButtonIcon06_069_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallValueButtonIcon06_069_02"));
}

// Normal and Pressed are explicit choices made by two calls. Neither installs a handler, so code
// following a press and release has to call the pressed function and then this one in that order.
void styleEbySaaButtonNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaButtonNormal"));
}

void styleEbySaaButtonPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaButtonPressed"));
}

void styleEbySaaWindowUp(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaWindowUp"));
}

void styleEbySaaWindowDown(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaWindowDown"));
}

// The partner of styleEbySaaRedoDisabled from earlier on. Whether there is something to redo is
// not examined here, so the choice between the two has to follow the caller's own history state.
void styleEbySaaRedo(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaRedo"));
}

void styleEbyValueDialIcon06_068_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialIcon06_068_01"));
}

void styleEbyValueDialIcon06_069_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialIcon06_069_01"));
}

void styleEbyValueDialBigTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigTop"));
}

void styleEbyValueDialBigTopDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigTopDisabled"));
}

// Minus and Plus each have a Disabled twin just below, which makes four strings for one value
// control. At the lower limit, for example, only the minus widget would need its disabled
// function; this code knows no limits and leaves that decision to the caller.
void styleEbyValueToggleMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueToggleMinus"));
}

void styleEbyValueTogglePlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueTogglePlus"));
}

void styleEbyValueToggleMinusDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueToggleMinusDisabled"));
}

void styleEbyValueTogglePlusDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueTogglePlusDisabled"));
}

// The setup versions stand apart from the ValueToggle ones and have their own strings. Plus comes
// before Minus here, the reverse of the pair above, so copying by position rather than by name
// would swap them.
void styleEbySetupTogglePlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupTogglePlus"));
}

void styleEbySetupToggleMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupToggleMinus"));
}

void styleEbySetupBasicSettingsIcon06_048_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupBasicSettingsIcon06_048_01"));
}

void styleEbySetupBasicSettingsIcon06_049_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySetupBasicSettingsIcon06_049_01"));
}

void styleEbySwitch(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySwitch"));
}

void styleEbyIcon06_037_01Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIcon06_037_01Alternate"));
}

// The digit keys stand in the order 1 to 9 and then 0. In a function table filled in this order,
// digit 1 is at index 0, digit 9 at index 8 and digit 0 at index 9, so the index is (digit + 9) %
// 10, not the digit itself.
void styleEbyKeyDigit1(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit1"));
}

void styleEbyKeyDigit2(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit2"));
}

void styleEbyKeyDigit3(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit3"));
}

void styleEbyKeyDigit4(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit4"));
}

void styleEbyKeyDigit5(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit5"));
}

void styleEbyKeyDigit6(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit6"));
}

void styleEbyKeyDigit7(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit7"));
}

void styleEbyKeyDigit8(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit8"));
}

void styleEbyKeyDigit9(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit9"));
}

// Zero is a key like the others and gets its own function; it is not a default for values outside
// 0 to 9. The digit in the name selects a look only, as no character to be typed is passed along.
void styleEbyKeyDigit0(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDigit0"));
}

void styleEbyKeyDeleteSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyKeyDeleteSmall"));
}

void styleEbyNumberInputField(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyNumberInputField"));
}

// The plain paging pair lists Next before Prev, while the tutorial pair above lists Prev first.
// The names carry the meaning, so wiring buttons by the order of the functions would reverse one
// of the pairs.
void styleEbyPagingNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingNext"));
}

void styleEbyPagingPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingPrev"));
}

void styleEbyPagingLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingLabel"));
}

void styleEbyPagingBigNextFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigNextFramed"));
}

void styleEbyPagingBigPrevFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigPrevFramed"));
}

// The unsuffixed big paging look. Its name is the beginning of both the Framed and the Foreground
// variant, so a text replacement of styleEbyPagingBigNext would reach three functions and their
// literals.
void styleEbyPagingBigNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigNext"));
}

void styleEbyPagingBigPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingBigPrev"));
}

void styleEbyPagingCentreIcon10_025_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPagingCentreIcon10_025_01"));
}

// Centred and Top are fixed by the two functions. The scroll position is not read, so a caller
// that wants the look to depend on where a list stands has to work that out first.
void styleEbyScrollUpCentred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScrollUpCentred"));
}

void styleEbyScrollUpTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScrollUpTop"));
}

void styleEbyHoopSelectionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyHoopSelectionButton"));
}

// Busy is chosen by the caller and does not end by itself. When the work is over, the caller has
// to ask for styleEbyMiddleHoopBig or another look, as this call leaves behind no callback.
void styleEbyMiddleHoopBigBusy(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMiddleHoopBigBusy"));
}

void styleEbyMiddleHoopBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMiddleHoopBig"));
}

void styleEbyNeedleSelectionFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyNeedleSelectionFramed"));
}

void styleEbyNeedleSelection(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyNeedleSelection"));
}

void styleEbyPresserFootRecommended(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPresserFootRecommended"));
}

void styleEbyPatternButtonFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternButtonFolder"));
}

// Bold and dimmed selection are two different strings, and neither function checks that the button
// is selected. If both are called on one widget, applyLook runs twice, once for each look, in the
// order of the calls.
void styleEbyPatternButtonBoldSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternButtonBoldSelected"));
}

void styleEbyPatternButtonDimmedSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternButtonDimmedSelected"));
}

void styleEbyPatternButtonLeftText(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternButtonLeftText"));
}

void styleEbyPatternTextPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternTextPanel"));
}

void styleEbyWhiteTextBox(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyWhiteTextBox"));
}

void styleEbyDebugPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyDebugPanel"));
}

// The three-state counterpart of styleEbyTextFont5TwoStatesFramed. Only the word for the count
// differs between the two strings, which makes them easy to confuse when copying a call.
void styleEbyTextFont5ThreeStatesFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextFont5ThreeStatesFramed"));
}

void styleEbyThinFrameSelectedFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThinFrameSelectedFlat"));
}

void styleEbyGreyFrameLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyGreyFrameLine"));
}

// The icon numbers in this run are not sorted: 042, 040, 002, 003, 041, 038, 067, 020. To find
// one, search for its full number instead of judging from its neighbours.
void styleEbyRegularButtonIcon06_042_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_042_01"));
}

void styleEbyRegularButtonIcon06_040_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_040_01"));
}

void styleEbyRegularButtonIcon06_002_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_002_01"));
}

void styleEbyRegularButtonIcon06_003_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_003_01"));
}

void styleEbyRegularButtonIcon06_041_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_041_01"));
}

void styleEbyRegularButtonIcon06_038_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_038_01"));
}

void styleEbyRegularButtonIcon06_067_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_067_01"));
}

void styleEbyRegularButtonIcon06_020_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_020_01"));
}

void styleEbyRegularButtonIcon18_024_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon18_024_02"));
}

// Adds PressedIcon to the name of the function before it. Both number groups and the suffix belong
// to one literal, so the suffix cannot be appended by the caller; it takes this separate function.
void styleEbyRegularButtonIcon18_024_02PressedIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon18_024_02PressedIcon"));
}

void styleEbyRegularButtonIcon18_025_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon18_025_02"));
}

void styleEbyRegularButtonIcon18_015_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon18_015_02"));
}

void styleEbyRegularButtonTextIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonTextIcon06_052_01"));
}

void styleEbyRegularButtonTextIcon06_010_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonTextIcon06_010_01"));
}

void styleEbyRegularButtonTextIcon06_019_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonTextIcon06_019_01"));
}

void styleEbyRegularButtonTextIcon06_037_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonTextIcon06_037_01"));
}

// Up and down are fixed in the string and no rotation or direction is passed to applyLook. A
// control with both arrows needs both functions, each with its own widget.
void styleEbyRegularButtonArrowUp(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonArrowUp"));
}

void styleEbyRegularButtonArrowDown(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonArrowDown"));
}

// The disabled form of styleEbyRegularButtonIcon06_020_01, placed well after it. When that look is
// renamed or replaced, this function has to be considered separately because nothing connects the
// two but the text.
void styleEbyRegularButtonIcon06_020_01Disabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyRegularButtonIcon06_020_01Disabled"));
}

void styleEbySmallButtonIcon06_031_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonIcon06_031_02"));
}

// The 90 in the name is text and not an angle handed on. Another angle would need another named
// look and another function, since there is no numeric argument to change.
void styleEbySmallButtonTextPlus90Degrees(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonTextPlus90Degrees"));
}

void styleEbySmallButtonTextAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySmallButtonTextAlternate"));
}

void styleEbyValueDialBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBoth"));
}

void styleEbyValueDialBigTopPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigTopPlain"));
}

// Bottom follows Big here, whereas styleEbyValueDialBottomBigNormal two functions later has the
// words the other way round. The literals keep that difference, so a name put together from parts
// in a fixed order would miss one of them.
void styleEbyValueDialBigBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigBottom"));
}

void styleEbyValueDialBigBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBigBoth"));
}

void styleEbyValueDialBottomBigNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialBottomBigNormal"));
}

void styleEbyValueToggleSmallMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueToggleSmallMinus"));
}

void styleEbyValueToggleSmallPlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueToggleSmallPlus"));
}

void styleEbyValueDialSetupOverride(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialSetupOverride"));
}

void styleEbyValueDialIcon06_070_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialIcon06_070_01"));
}

// DisabledIcon is added to the name of the function above, unlike other functions here that end in
// Disabled alone. The exact ending has to be kept when a caller's function or its literal is
// edited.
void styleEbyValueDialIcon06_070_01DisabledIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyValueDialIcon06_070_01DisabledIcon"));
}

void styleEbyTextSetupOffset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextSetupOffset"));
}

void styleEbyTextServiceOffset(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextServiceOffset"));
}

// The unusual letter sequence in the middle appears identically in the function name and the
// literal, including the doubled capital T. Tidying it in one place only would break the match
// between the two.
void styleEbyTextVxkTTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextVxkTTension"));
}

// Thread type is not a parameter: normal, metallic, two, three and four are five functions. A
// caller holding the type as a value needs its own mapping to them, including a decision for
// values outside the set.
void styleEbyThreadTypeNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThreadTypeNormal"));
}

void styleEbyThreadTypeMetallic(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThreadTypeMetallic"));
}

void styleEbyThreadTypeTwo(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThreadTypeTwo"));
}

void styleEbyThreadTypeThree(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThreadTypeThree"));
}

void styleEbyThreadTypeFour(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyThreadTypeFour"));
}

void styleEbyTextSpecialThreadType(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextSpecialThreadType"));
}

// Selects the look of the text only. No offsets are passed in or changed by this call, whatever
// the name suggests about increasing and decreasing them.
void styleEbyTextDecIncAllOffsets(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextDecIncAllOffsets"));
}

void styleEbyOffsetValueDisplay(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyOffsetValueDisplay"));
}

void styleEbyTextLeftFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextLeftFont5TwoStates"));
}

// The suffix counts down from 10 to 02, and the last function of the run has no number. A name
// built from a value therefore needs two digits, 9 as "09", and the unnumbered look has to be
// handled as its own case, since no 01 appears in the run.
void styleEbyStatusBarThreadTensionAlternate10(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate10"));
}

void styleEbyStatusBarThreadTensionAlternate09(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate09"));
}

void styleEbyStatusBarThreadTensionAlternate08(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate08"));
}

void styleEbyStatusBarThreadTensionAlternate07(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate07"));
}

void styleEbyStatusBarThreadTensionAlternate06(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate06"));
}

void styleEbyStatusBarThreadTensionAlternate05(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate05"));
}

void styleEbyStatusBarThreadTensionAlternate04(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate04"));
}

void styleEbyStatusBarThreadTensionAlternate03(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate03"));
}

void styleEbyStatusBarThreadTensionAlternate02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate02"));
}

// Ends the countdown without digits. Its name is the beginning of the nine numbered ones, so
// renaming it by plain text replacement would change ten functions and their strings at once.
void styleEbyStatusBarThreadTensionAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarThreadTensionAlternate"));
}

// Widths are spelled in words and joined to a color in one string, such as ZeroMm with Grey or
// Yellow. No measurement is formatted here, so a value of 5.5 reaches the FivePointFive look only
// if the caller chooses that function.
void styleEbyStatusBarTextZeroMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextZeroMmGrey"));
}

void styleEbyStatusBarTextZeroMmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextZeroMmYellow"));
}

void styleEbyStatusBarTextFivePointFiveMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextFivePointFiveMmGrey"));
}

void styleEbyStatusBarTextFivePointFiveMmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextFivePointFiveMmYellow"));
}

void styleEbyStatusBarTextNineMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextNineMmGrey"));
}

void styleEbyStatusBarTextPunch(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextPunch"));
}

void styleEbyStatusBarTextCut(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarTextCut"));
}

void styleEbyStatusBarFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarFeedDog"));
}

// The bobbin has four looks: button, foreground, panel and alternate. No fill level is taken or
// tested, so a display that follows the bobbin has to choose among them or set its contents by
// other means.
void styleEbyStatusBarBobbinButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarBobbinButton"));
}

void styleEbyStatusBarBobbinForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarBobbinForeground"));
}

void styleEbyStatusBarBobbinPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarBobbinPanel"));
}

void styleEbyStatusBarBobbinAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStatusBarBobbinAlternate"));
}

void styleEbySaaZoomIn(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaZoomIn"));
}

// The word Embroidery separates this from styleEbySaaZoomIn above. The earlier Disabled look
// carries the name without that word, so its direct counterpart by name is the function above, not
// this one.
void styleEbySaaEmbroideryZoomIn(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaEmbroideryZoomIn"));
}

void styleEbySaaEmbroideryZoomOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaEmbroideryZoomOut"));
}

void styleEbySaaEmbroideryPan(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaEmbroideryPan"));
}

void styleEbySaaEmbroideryMove(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaEmbroideryMove"));
}

// Joins styleEbySaaInfoTimeFlat and styleEbySaaInfoTimeColor from earlier. The elapsed or
// remaining time is not an argument; the call only chooses how the widget looks.
void styleEbySaaInfoTime(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaInfoTime"));
}

void styleEbySaaInfoTimeBackgroundLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaInfoTimeBackgroundLeft"));
}

void styleEbySaaInfoSize(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaInfoSize"));
}

// The look to request when undo is available again after styleEbySaaUndoDisabled. As with redo,
// the two functions are independent, so the caller switches by calling the one that fits.
void styleEbySaaUndo(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaUndo"));
}

void styleEbySaaActionWindow3D(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaActionWindow3D"));
}

// AddLayer extends the name above, but the call adds no layer: it performs the same single lookup
// and applyLook as the rest, with the longer string.
void styleEbySaaActionWindow3DAddLayer(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbySaaActionWindow3DAddLayer"));
}

void styleEbyColorWheelButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorWheelButton"));
}

void styleEbyConnectButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyConnectButton"));
}

// Inverted is a complete look requested by name. It does not flip whatever the widget shows now,
// so calling it twice asks for the same look twice and does not return to styleEbyConnectButton.
void styleEbyConnectButtonInverted(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyConnectButtonInverted"));
}

void styleEbyPatternEmbroideryButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPatternEmbroideryButton"));
}

// Third of the close button looks, far from the other two at the top. A change intended for every
// close button has to include this function as well.
void styleEbyCloseButtonAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyCloseButtonAlert"));
}

void styleEbyNeedleReminderButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyNeedleReminderButton"));
}

void styleEbyStitchPlateButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStitchPlateButton"));
}

// WhiteLine selects a different string from styleEbyStitchPlateButton and does not build on it. A
// caller needs one of the two for a widget, not both in sequence.
void styleEbyStitchPlateButtonWhiteLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStitchPlateButtonWhiteLine"));
}

void styleEbyPresserFootButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPresserFootButton"));
}

void styleEbyPresserFootPicture(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyPresserFootPicture"));
}

void styleEbyAdvisorButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyAdvisorButton"));
}

void styleEbyBreadcrumbMoveMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMoveMotif"));
}

void styleEbyBreadcrumbMultiDirectionalSewing(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbMultiDirectionalSewing"));
}

// Only the look of the breadcrumb is chosen. No scale factor passes through, so the proportional
// rescaling in the name has no part in this code.
void styleEbyBreadcrumbRescaleMotifProportionally(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbRescaleMotifProportionally"));
}

void styleEbyBreadcrumbRearrange(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbRearrange"));
}

}  // namespace UIM43
