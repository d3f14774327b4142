/*
 * Gives widgets their embroidery appearance by key: a function here hands its widget to applyLook
 * together with the look that embroiderylooks::named finds for a string. That string is spelled
 * exactly like the function holding it, so the function name doubles as the key into the look
 * names. The functions keep no state, do not call one another and can run in any order. Looks
 * picked by table position instead of by key are applied in EmbroideryLooks.cpp.
 */
#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UIM43/embroidery/EmbroideryLookTable.h"
#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

// The language does not tie the key string to the function identifier. Renaming the function
// leaves the string as it was, so a rename has to cover the declaration, this definition and the
// key together, or the one-to-one spelling is lost.
void styleEbyBreadcrumbGroup(UIF::CUIFWidget* widget)
{
    // The lookup is an argument of applyLook, so it finishes before applyLook starts. If the
    // lookup threw, applyLook would not run at all for this widget.
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbGroup"));
}

void styleEbyBreadcrumbLetterManipulation(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbLetterManipulation"));
}

void styleEbyEmbossBladeline(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossBladeline"));
}

void styleEbyEmbossPunchwork(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossPunchwork"));
}

void styleEbyEmbossAdvisorNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyEmbossAdvisorNeedle"));
}

void styleEbyBreadcrumbFirstAdvisorPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstAdvisorPanel"));
}

// This key is the opening part of styleEbyBreadcrumbFirstAdvisorPanel. The two looks stay apart
// only while the whole string is compared, not just its beginning.
void styleEbyBreadcrumbFirstAdvisor(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFirstAdvisor"));
}

void styleEbyBreadcrumbFollowPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBreadcrumbFollowPlain"));
}

void styleEbyMoreMiniButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyMoreMiniButton"));
}

void styleEbyBanderoleDeleteIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyBanderoleDeleteIcon"));
}

// The digits and underscores are plain characters of the key, not numbers that get parsed. Leading
// zeros therefore count: 10_009_01 and 10_9_1 would be different strings.
void styleEbyStopLayerIcon10_009_01Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_01Centred"));
}

void styleEbyStopLayerIcon10_009_02Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_02Centred"));
}

void styleEbyStopLayerIcon10_009_03Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_03Centred"));
}

// Last of four keys that differ in a single digit, 01 to 04. A copied body with the old digit left
// in would still compile and would ask for a sibling's look.
void styleEbyStopLayerIcon10_009_04Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_009_04Centred"));
}

// Differs from the 10_009_01 function in the middle group only, 006 against 009, so the two are
// easy to confuse when editing.
void styleEbyStopLayerIcon10_006_01Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerIcon10_006_01Centred"));
}

void styleEbyStopLayerCouchingNoFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerCouchingNoFrame"));
}

// Unlike the 10_009 keys above, this one has neither StopLayer before Icon nor Centred at the end.
void styleEbyIcon06_045_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIcon06_045_01"));
}

void styleEbyIcon06_045_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyIcon06_045_02"));
}

void styleEbyStopLayerSizeSS6High(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS6High"));
}

void styleEbyStopLayerSizeSS10High(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS10High"));
}

void styleEbyStopLayerSizeSS12High(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS12High"));
}

// The key extends styleEbyStopLayerSizeSS12High with Left. Cutting the suffix would give another
// key that is also in use here, so the slip would not show up as an unknown name.
void styleEbyStopLayerSizeSS12HighLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS12HighLeft"));
}

void styleEbyStopLayerSizeSS16High(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyStopLayerSizeSS16High"));
}

void styleEbyTextLeftWhiteFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextLeftWhiteFont1"));
}

void styleEbyTextLeftBlackFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextLeftBlackFont1"));
}

// The key uses the spelling Centred, while the selector keys below use Color. Both spellings
// belong to the strings and have to match the name table letter for letter.
void styleEbyTextCentredBlackFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyTextCentredBlackFont1"));
}

void styleEbyColorSelectorEntryNumbered(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorEntryNumbered"));
}

// Shorter form of styleEbyColorSelectorEntryNumbered; the suffix alone selects between the two
// entry looks.
void styleEbyColorSelectorEntry(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorEntry"));
}

void styleEbyColorSelectorNameMedium(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorNameMedium"));
}

void styleEbyColorSelectorNameBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorNameBig"));
}

void styleEbyColorSelectorColorSwitch(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyColorSelectorColorSwitch"));
}

void styleEbyScreenSetupRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenSetupRaster"));
}

void styleEbyScreenSetupThinFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenSetupThinFrame"));
}

void styleEbyScreenSetupWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenSetupWhite"));
}

// Foreground is the only difference from styleEbyScreenSetupWhite, and each of the two does its
// own lookup, so neither builds on the other's look.
void styleEbyScreenSetupForegroundWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenSetupForegroundWhite"));
}

void styleEbyScreenTutorial(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenTutorial"));
}

void styleEbyScreenColorAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenColorAlternate"));
}

// To add another function in this style, repeat its name as the key and make sure the name table
// has an entry for it.
void styleEbyScreenHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::named("styleEbyScreenHourglass"));
}

}  // namespace UIM43
