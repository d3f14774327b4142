// The design drawer on a window thread "UI" over the combined design of the design fixture and the hoop model over
// the shipped hoops, drawing onto a white 480 x 272 screen; a stand-in owner of "EBY_GRID_MODE" answers its change
// requests as the parameter's owner would.
#pragma once

#include "CombinedDesignFixture.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "HGD/CHoopMgr.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPanel.h"

#include "kit/L32Screen.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ebydrawtest {

// Serves "EBY_GRID_MODE": notes each requested value, makes it the current one and broadcasts it.
class CGridModeOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    CGridModeOwner();
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    std::vector<std::int32_t> take();

private:
    std::mutex m_lock;
    std::vector<std::int32_t> m_requests;
};

// Counts the notifications of a model.
class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class DrawerFixture : public ebycombitest::CombinedDesignFixture {
protected:
    // The shipped hoops in the list's (name) order.
    static constexpr std::int32_t kGrandor = 0;
    static constexpr std::int32_t kMedium = 1;  // 1500 x 2400, a rectangle
    static constexpr std::int32_t kOval = 3;
    static constexpr std::int32_t kMediumWidth = 1500;
    static constexpr std::int32_t kMediumHeight = 2400;

    void SetUp() override;
    void TearDown() override;

    // On "UI": selects the hoop of that list index.
    void selectHoop(std::int32_t index);
    // The grid mode as the parameter's current value (no broadcast).
    static void setGridParameter(std::int32_t mode);
    // A panel (kit style word `options`, user value `userValue`) in the screen's coordinates.
    static std::unique_ptr<UIF::CUIFPanel> panel(std::int16_t x, std::int16_t y, std::int16_t width,
                                                 std::int16_t height, std::uint16_t options, float userValue = 0.0f);
    // The draw pass of `widget` on "UI" onto a white screen.
    void drawOn(UIF::CUIFPanel& widget);
    bool fitOf(UIF::CUIFPanel& widget, UICEby::CCoordinateMapping& mapping);
    void clearScreen();
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0x00FFFFFFu; }
    // The pixel a design point maps to.
    static PegPoint onScreen(const UICEby::CCoordinateMapping& mapping, std::int32_t x, std::int32_t y);
    // Whether any pixel of the screen has that colour.
    bool shows(PegColor colour) const;
    ::testing::AssertionResult matchesReference(const std::string& name);
    std::int32_t undoCount();

    std::unique_ptr<HGD::CHoopMgr> m_manager;
    UICEby::CUICEbyModelHoop* m_hoop{nullptr};
    UICEby::CUICEbyDrawer* m_drawer{nullptr};
    std::unique_ptr<CGridModeOwner> m_gridOwner;
    OMThread* m_parameters{nullptr};
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
};

}  // namespace ebydrawtest
