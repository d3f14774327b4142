// The value model of a list of the designs in the hoop: the selected design, one row per design (the first for all of them together) with its number, its thumbnail and whether it is transformed.
#pragma once

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/IUIEbyDesignCB.h"

#include "UEPI/CDesignExtent.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include "kit/PegTypes.h"

#include <cstdint>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;

// Value: the selected design (-1 none); upper limit the design count - 1
// (-1 without designs); lower limit -1 from two designs on (the row of all
// designs), else 0; setting another value selects that design. Observes the
// combined design from its construction to its end; both owners are
// required (assertion "CUICEbyModelDesignStack") and not owned. The rows
// are kept until the next full change of the designs. Counted.
class CUICEbyModelDesignStack : public UIF::CUIFValueModel, public IUIEbyDesignCB {
public:
    static constexpr const char* kSource = "CUICEbyModelDesignStack";
    static constexpr std::int32_t kAssertNoDesign = 1;
    static constexpr std::int32_t kAssertNoControl = 2;
    static constexpr std::int32_t kAssertDrawerNoDesign = 3;
    // The thumbnail's square lies this far in from the row's left edge and from its top and bottom.
    static constexpr std::int32_t kThumbnailLeft = 25;
    static constexpr std::int32_t kThumbnailInset = 4;

    // One row: the number of its design (only with two or more designs),
    // its thumbnail, selected for the selected design and pressed while
    // that design is transformed in any way. Counted.
    class CModelDesign : public UIF::CUIFPresentationModel {
    public:
        // Draws the design of its row into the square at the row's left.
        class CDesignDrawer : public UIF::IUIFBitmapProvider {
        public:
            CDesignDrawer(CUICEbyCombinedDesign* design, std::int32_t index);
            const PegBitmap* bitmap() override { return nullptr; }
            void drawWithoutBitmap(PegThing* widget) override;

        private:
            CUICEbyCombinedDesign* m_design;
            std::int32_t m_index;
        };

        CModelDesign(CUICEbyCombinedDesign* design, std::int32_t index);
        ~CModelDesign() override;
        CModelDesign(const CModelDesign&) = delete;
        CModelDesign& operator=(const CModelDesign&) = delete;

        UIF::IUIFTextProvider* textProvider() override;
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        bool isSelected() override;
        bool isPressed() override;
        std::int32_t index() const { return m_index; }

    private:
        std::int32_t m_index;
        CUICEbyCombinedDesign* m_design;
        CDesignDrawer* m_drawer{nullptr};
        UIF::CUIFSimpleTextProvider* m_text{nullptr};
    };

    CUICEbyModelDesignStack(CUICEbyCombinedDesign* design, CUICEbyControl* control);
    ~CUICEbyModelDesignStack() override;
    CUICEbyModelDesignStack(const CUICEbyModelDesignStack&) = delete;
    CUICEbyModelDesignStack& operator=(const CUICEbyModelDesignStack&) = delete;

    float value() override;
    void setValue(float value) override;
    float maximum() override;
    float minimum() override;
    // The row of design index trunc(`value`), kept for the next query; not
    // retained for the caller. Null outside the rows.
    UIF::CUIFPresentationModel* itemModel(float value) override;
    void onDesignChanged(bool full, std::int32_t reason) override;

    // The design rectangle a thumbnail shows: the hoop for the row of all of
    // two or more designs, else the design's box; made as high as it is wide
    // when wider than high. False when there is no such design.
    static bool thumbnailBox(CUICEbyCombinedDesign& design, std::int32_t index, UEPI::CDesignExtent& box);
    // The mapping of a thumbnail's box into `screen` on a tilted plane.
    static CCoordinateMapping thumbnailMapping(const UEPI::CDesignExtent& box, const CCoordinateMapping::SRect& screen);
    // Mirrored, moved, turned, scaled, shaped, respaced or with other stitch
    // settings: the design's share differs from a design just loaded.
    static bool isTransformed(CUICEbyCombinedDesign& design, std::int32_t index);

private:
    void releaseRows();

    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
    // Entry k is the row of design index k - 1.
    std::vector<CModelDesign*> m_rows;
};

}  // namespace UICEby
