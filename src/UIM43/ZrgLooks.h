// The looks of the stitch-regulator window: view pages, backgrounds, the full-screen help, breadcrumb segments and the close and back buttons.
#pragma once

#include "UIM43/LookRecords.h"

#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

// The window's look records, in the order of the functions below.
std::span<const SLook> zrgLooks();

// View pages (432 x 272, right of the side bar).
void styleZrgViewPageFootPressure(UIF::CUIFWidget* widget);
void styleZrgViewPageFootPressureAlternate(UIF::CUIFWidget* widget);
void styleZrgViewPageThreadTension(UIF::CUIFWidget* widget);
void styleZrgViewPageFeedDog(UIF::CUIFWidget* widget);
void styleZrgViewPageNeedle(UIF::CUIFWidget* widget);
void styleZrgViewPageLowerBobbin(UIF::CUIFWidget* widget);
// The needle view's matrix pages (black is see-through).
void styleZrgNeedleMatrixPage(UIF::CUIFWidget* widget);
void styleZrgNeedleMatrixPageAlternate(UIF::CUIFWidget* widget);
// Window and main-view backgrounds.
void styleZrgMainMenuHomeSmall(UIF::CUIFWidget* widget);
void styleZrgMainMenuHomePractical(UIF::CUIFWidget* widget);
void styleZrgWindowBackground(UIF::CUIFWidget* widget);
// The full-screen help.
void styleZrgHelpHourglass(UIF::CUIFWidget* widget);
void styleZrgHelpLightPanel(UIF::CUIFWidget* widget);
void styleZrgHelpPagePrevious(UIF::CUIFWidget* widget);
void styleZrgHelpPageNext(UIF::CUIFWidget* widget);
void styleZrgHelpClose(UIF::CUIFWidget* widget);
// Breadcrumb segments.
void styleZrgBreadcrumbThreadTension(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbFootPressure(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbNeedle(UIF::CUIFWidget* widget);
void styleZrgBreadcrumbSewingSettings(UIF::CUIFWidget* widget);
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
void styleZrgBackAlertButtonFramed(UIF::CUIFWidget* widget);
void styleZrgBackAlertButtonHeld(UIF::CUIFWidget* widget);
void styleZrgCloseButtonFramed(UIF::CUIFWidget* widget);
void styleZrgCloseAlertButton(UIF::CUIFWidget* widget);

}  // namespace UIM43
