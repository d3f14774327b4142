// The process's design stack with its add entry: the designs in the hoop as thumbnails behind an entry for all of them, an entry after the last design that adds one, and the step keys' models and actions.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "UEPI/CDesignExtent.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapProvider.h"

#include "kit/PegBitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICEby {

class CCoordinateMapping;
class CUICEbyCombinedDesign;
class CUICEbyControl;

// Value: the selected design (-1 none); lower limit -1 from two designs on
// (the entry of all designs), else 0; upper limit the design count: setting
// that value runs the add action chosen last (`CActionAddDesign`), any
// other selects that design. One lives at a time (`instance`); both owners
// are required (assertion "CUICEbyModelDesignStackAdd") and not owned.
// Counted; window thread only.
class CUICEbyModelDesignStackAdd : public UIF::CUIFValueModel, public IUIEbyDesignCB {
public:
    static constexpr const char* kSource = "CUICEbyModelDesignStackAdd";
    static constexpr std::int32_t kAssertNoDesign = 1;
    static constexpr std::int32_t kAssertNoControl = 2;
    static constexpr std::int32_t kAssertDrawerNoDesign = 3;
    static constexpr std::int32_t kAssertThumbnailDrawn = 4;
    static constexpr std::int32_t kNext = 0;
    static constexpr std::int32_t kPrevious = 1;
    // The thumbnail keeps this far from the entry's left and right edges and from its top and bottom.
    static constexpr std::int32_t kThumbnailSide = 25;
    static constexpr std::int32_t kThumbnailInset = 4;

    // One entry: design index -1 (all), 0 .. n - 1, or n (the add entry).
    // Its number shows once two or more designs are held; its thumbnail is
    // drawn once and kept until the designs change. Counted.
    class CModelDesign : public UIF::CUIFPresentationModel, public IUIEbyDesignCB {
    public:
        // The entry's thumbnail: made into a bitmap of the widget's size at
        // the first drawing, then the bitmap.
        class CDesignDrawer : public UIF::IUIFBitmapProvider {
        public:
            CDesignDrawer(CUICEbyCombinedDesign* design, std::int32_t index);
            const PegBitmap* bitmap() override;
            void drawWithoutBitmap(PegThing* widget) override;
            bool hasThumbnail() const { return m_thumbnail != nullptr; }

        private:
            CUICEbyCombinedDesign* m_design;
            std::int32_t m_index;
            std::unique_ptr<PegOwnedBitmap> m_thumbnail;
        };

        CModelDesign(CUICEbyCombinedDesign* design, std::int32_t index);
        ~CModelDesign() override;
        CModelDesign(const CModelDesign&) = delete;
        CModelDesign& operator=(const CModelDesign&) = delete;

        UIF::IUIFTextProvider* textProvider() override;
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        bool isPressed() override;
        bool isSelected() override;
        bool isEnabled() override { return true; }
        bool isVisible() override { return true; }
        void onDesignChanged(bool full, std::int32_t reason) override;
        std::int32_t index() const { return m_index; }
        // The drawer as it is (null until asked for or after a refresh).
        CDesignDrawer* drawer() const { return m_drawer; }

    private:
        // A new thumbnail at the next drawing.
        void refresh();

        std::int32_t m_index;
        CUICEbyCombinedDesign* m_design;
        CDesignDrawer* m_drawer{nullptr};
        UIF::CUIFSimpleTextProvider* m_text{nullptr};
    };

    // Enabled while the step of its code is possible: 0 (next) while the
    // selection lies from the lower limit up to the last design but one, 1
    // (previous) while it lies above the lower limit; other codes always.
    class CModelCanSelectDesign : public UIF::CUIFPresentationModel, public IUIEbyDesignCB {
    public:
        CModelCanSelectDesign(CUICEbyCombinedDesign* design, std::int32_t code);
        ~CModelCanSelectDesign() override;
        CModelCanSelectDesign(const CModelCanSelectDesign&) = delete;
        CModelCanSelectDesign& operator=(const CModelCanSelectDesign&) = delete;
        bool isEnabled() override;
        void onDesignChanged(bool full, std::int32_t reason) override;

    private:
        std::int32_t m_code;
        CUICEbyCombinedDesign* m_design;
    };

    // Makes its action the one the add entry runs (held), unless it is already.
    class CActionAddDesign : public UIF::IUIFActionCB {
    public:
        CActionAddDesign(CUICEbyModelDesignStackAdd* stack, UICI::IUIAction* action);
        ~CActionAddDesign() override;
        CActionAddDesign(const CActionAddDesign&) = delete;
        CActionAddDesign& operator=(const CActionAddDesign&) = delete;
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICEbyModelDesignStackAdd* m_stack;
        UICI::IUIAction* m_action;
    };

    // Steps the selection: code 0 to the next design, 1 to the previous
    // entry, each only while there is one; other codes do nothing.
    class CActionSelectDesign : public UIF::IUIFActionCB {
    public:
        CActionSelectDesign(CUICEbyModelDesignStackAdd* stack, std::int32_t code);
        ~CActionSelectDesign() override;
        CActionSelectDesign(const CActionSelectDesign&) = delete;
        CActionSelectDesign& operator=(const CActionSelectDesign&) = delete;
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICEbyModelDesignStackAdd* m_stack;
        std::int32_t m_code;
    };

    // The living one, or a new one (count 0) over the two owners.
    static CUICEbyModelDesignStackAdd* instance(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    static CUICEbyModelDesignStackAdd* existing();
    // The add action chosen last (null: none); not retained for the caller.
    static UICI::IUIAction* pendingAddAction();

    ~CUICEbyModelDesignStackAdd() override;
    CUICEbyModelDesignStackAdd(const CUICEbyModelDesignStackAdd&) = delete;
    CUICEbyModelDesignStackAdd& operator=(const CUICEbyModelDesignStackAdd&) = delete;

    float value() override;
    void setValue(float value) override;
    float maximum() override;
    float minimum() override;
    // The entry of design index trunc(`value`) (-1 to the design count),
    // made on the first query and kept; not retained for the caller.
    UIF::CUIFPresentationModel* itemModel(float value) override;
    void onDesignChanged(bool full, std::int32_t reason) override;

    // New models and actions (count 0).
    CActionAddDesign* createActionAddDesign(UICI::IUIAction* action);
    CActionSelectDesign* createActionSelectDesign(std::int32_t code);
    CModelCanSelectDesign* createModelCanSelectDesign(std::int32_t code);

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    // Whether the step of `code` is possible now (as `CModelCanSelectDesign`).
    static bool canStep(CUICEbyCombinedDesign& design, std::int32_t code);

    // The mapping of the box into a panel of `width` x `height` on a tilted plane.
    static CCoordinateMapping thumbnailMapping(const UEPI::CDesignExtent& box, std::int32_t width, std::int32_t height);

private:
    CUICEbyModelDesignStackAdd(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    void setPendingAddAction(UICI::IUIAction* action);
    void releaseItems();

    std::vector<CModelDesign*> m_items;
    CUICEbyCombinedDesign* m_design;
};

}  // namespace UICEby
