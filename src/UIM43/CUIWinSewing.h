// The window of the sewing screen area over its sub-application; until its generated builder comes, `createWindow` shows the area's stand-in.
#pragma once

#include "UIM43/CUISubAppWindow.h"

#include "UICSew/CUICSewWin.h"

class PegThing;

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

class CUISubAppSewing;

class CUIWinSewing : public CUISubAppWindow<UICSew::CUICSewWin, CUISubAppSewing> {
public:
    explicit CUIWinSewing(CUISubAppSewing* subApp);

    // Builds the window on `parent`; when it is built already, only asks
    // for the redraw.
    void createWindow(PegThing* parent);

    // The looks of the window's own widgets (those other windows use too
    // are free functions, UIM43/SewingLooks.h): each gives the widget its
    // look from the window's look records.
    static void sewStyle030(UIF::CUIFWidget* widget);
    static void sewStyle104(UIF::CUIFWidget* widget);
    static void sewStyle138(UIF::CUIFWidget* widget);
    static void sewStyle139(UIF::CUIFWidget* widget);
    static void sewStyle141(UIF::CUIFWidget* widget);
    static void sewStyle176(UIF::CUIFWidget* widget);
    static void sewStyle184(UIF::CUIFWidget* widget);
    static void sewStyle187(UIF::CUIFWidget* widget);
    static void sewStyle188(UIF::CUIFWidget* widget);
    static void sewStyle189(UIF::CUIFWidget* widget);
    static void sewStyle190(UIF::CUIFWidget* widget);
    static void sewStyle203(UIF::CUIFWidget* widget);
    static void sewStyle209(UIF::CUIFWidget* widget);
    static void sewStyle211(UIF::CUIFWidget* widget);
    static void sewStyle212(UIF::CUIFWidget* widget);
    static void sewStyle213(UIF::CUIFWidget* widget);
    static void sewStyle214(UIF::CUIFWidget* widget);
    static void sewStyle215(UIF::CUIFWidget* widget);
    static void sewStyle216(UIF::CUIFWidget* widget);
    static void sewStyle226(UIF::CUIFWidget* widget);
    static void sewStyle227(UIF::CUIFWidget* widget);
    static void sewStyle228(UIF::CUIFWidget* widget);
    static void sewStyle229(UIF::CUIFWidget* widget);
    static void sewStyle230(UIF::CUIFWidget* widget);
    static void sewStyle287(UIF::CUIFWidget* widget);
    static void sewStyle292(UIF::CUIFWidget* widget);
    static void sewStyle293(UIF::CUIFWidget* widget);
    static void sewStyle294(UIF::CUIFWidget* widget);
    static void sewStyle295(UIF::CUIFWidget* widget);
    static void sewStyle380(UIF::CUIFWidget* widget);
    static void sewStyle444(UIF::CUIFWidget* widget);
};

}  // namespace UIM43
