// The design drawer's small models and actions: the grid, pan and zoom toggles, the bitmap provider that runs its draw pass, and the touch actions of the hoop views.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>

namespace UICEby {

class CUICEbyDrawer;

// What every one of them holds: the drawer (required: a missing one is an
// assertion in the source named after the class, and the object then does
// nothing). The objects the drawer keeps for itself only point to it and
// are detached when it ends; those it makes for the window retain it.
class CDrawerLink {
public:
    CDrawerLink(CUICEbyDrawer* drawer, const char* source, bool retained);
    ~CDrawerLink();
    CDrawerLink(const CDrawerLink&) = delete;
    CDrawerLink& operator=(const CDrawerLink&) = delete;

    CUICEbyDrawer* drawer() const { return m_drawer; }
    // The drawer goes: from now on the object does nothing.
    void detach();

private:
    CUICEbyDrawer* m_drawer;
    bool m_retained;
};

// The drawer's grid mode 0 to 2; setting sends the change request.
class CModelGrid : public UIF::CUIFValueModel, public CDrawerLink {
public:
    static constexpr const char* kSource = "CModelGrid";
    explicit CModelGrid(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    float value() override;
    bool isSelected() override;
    float maximum() override { return 2.0f; }
    void setValue(float value) override;
};

// 1 while the drawer pans (pan mode in drawing mode 6); visible in mode 6.
class CModelPan : public UIF::CUIFValueModel, public CDrawerLink {
public:
    static constexpr const char* kSource = "CModelPan";
    explicit CModelPan(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    float value() override;
    bool isSelected() override;
    bool isVisible() override;
    void setValue(float value) override;
};

// 1 in drawing mode 6; setting a value other than 0 selects mode 6, 0 mode 0.
class CModelZoom : public UIF::CUIFValueModel, public CDrawerLink {
public:
    static constexpr const char* kSource = "CModelZoom";
    explicit CModelZoom(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    float value() override;
    bool isSelected() override;
    void setValue(float value) override;
};

// The bitmap provider of the drawer's presentation model: no bitmap, the
// draw pass of the widget instead.
class CDrawer : public UIF::IUIFBitmapProvider, public CDrawerLink {
public:
    static constexpr const char* kSource = "CDrawer";
    explicit CDrawer(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    const PegBitmap* bitmap() override { return nullptr; }
    void drawWithoutBitmap(PegThing* widget) override;
};

// The touched point becomes reference point 1 (the border's end point).
class CActionSelectBorderRefEndPoint : public UIF::IUIFActionPosCB, public CDrawerLink {
public:
    static constexpr const char* kSource = "CActionSelectBorderRefEndPoint";
    explicit CActionSelectBorderRefEndPoint(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;
};

// The touched point becomes reference point 2 (the border's start point).
class CActionSelectBorderRefStartPoint : public UIF::IUIFActionPosCB, public CDrawerLink {
public:
    static constexpr const char* kSource = "CActionSelectBorderRefStartPoint";
    explicit CActionSelectBorderRefStartPoint(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, false) {}
    void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;
};

// The stitch nearest the touched point becomes the current one.
class CActionSelectStitch : public UIF::IUIFActionPosCB, public CDrawerLink {
public:
    static constexpr const char* kSource = "CActionSelectStitch";
    explicit CActionSelectStitch(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, true) {}
    void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;
};

// A drag (a report with the dragging flag) pans or moves the selected design by its movement.
class CActionMoveDesign : public UIF::IUIFActionPosCB, public CDrawerLink {
public:
    static constexpr const char* kSource = "CActionMoveDesign";
    explicit CActionMoveDesign(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, true) {}
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
};

// A drag turns the combined design's hoop-position mode off.
class CActionSelectHoopPosInMiddleOfDesign : public UIF::IUIFActionPosCB, public CDrawerLink {
public:
    static constexpr const char* kSource = "CActionSelectHoopPosInMiddleOfDesign";
    explicit CActionSelectHoopPosInMiddleOfDesign(CUICEbyDrawer* drawer) : CDrawerLink(drawer, kSource, true) {}
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
};

}  // namespace UICEby
