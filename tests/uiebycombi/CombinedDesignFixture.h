// The combined design on a window thread "UI" over the design model's own combined design, with designs made of
// point tables, a hoop centre of the test's choosing and every observer call noted as a text line.
#pragma once

#include "CLockedTraceRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/IUIEbyDesignCB.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPI/ILetteringData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ebycombitest {

using Lines = std::vector<std::string>;

struct SXY {
    float x;
    float y;
};

// "changed <full> <reason>" and "layer <old> <new>", in call order.
class CObserverLog : public UICEby::IUIEbyDesignCB {
public:
    void onDesignChanged(bool full, std::int32_t reason) override;
    void onStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer) override;
    Lines take() { return std::exchange(lines, {}); }
    Lines lines;
};

// A hoop centre and size without a hoop model (unless told to ask the hoop model), the free stitch capacity
// of the test's choosing (below 0: the design model's) and the selections counted.
class CTestCombinedDesign : public UICEby::CUICEbyCombinedDesign {
public:
    bool getHoopCentre(SPosition& centre) const override;
    bool getHoopSize(SPosition& size) const override;
    std::int32_t getFreeStitchCapacity() override
    {
        return freeCapacity >= 0 ? freeCapacity : CUICEbyCombinedDesign::getFreeStitchCapacity();
    }
    void selectDesign(std::int32_t index) override
    {
        ++selectCalls;
        CUICEbyCombinedDesign::selectDesign(index);
    }
    std::int32_t freeCapacity{-1};
    int selectCalls{0};
    bool useHoopModel{false};
    bool hasHoop{true};
    SPosition hoopCentre{};
    SPosition hoopSize{};
};

// Notes the lettering calls of its design.
class CTestLettering : public UEPI::ILetteringData {
public:
    const char* getText() override { return "AB"; }
    void setArc(std::int32_t mode, double curvature) override;
    void setSpacing(std::int32_t spacing) override { calls.push_back("spacing " + std::to_string(spacing)); }
    void setText(const char* /*text*/) override {}
    Lines calls;
};

// A plain design that answers as a lettering design.
class CLetteringStandIn : public UEPExp::CDesign {
public:
    CLetteringStandIn() : CDesign(nullptr) {}
    UEPI::ILetteringData* getLetteringData() override { return &lettering; }
    CTestLettering lettering;
};

class CombinedDesignFixture : public testsupport::MessageThreadsFixture {
protected:
    CombinedDesignFixture() : MessageThreadsFixture(m_trace) {}

    void SetUp() override;
    void TearDown() override;

    // Runs on "UI" and waits.
    void ui(const std::function<void()>& work) { runOn(m_ui, work); }
    // Made (and built) on "UI"; activated when a design manager is installed.
    void makeDesign(bool withManager = true);
    // The stitch coordinates come from a pool of this limit with plenty of
    // memory (until the test ends); call before making designs.
    void useStitchPool(std::int32_t limit);
    // A design of one stop layer per list of stitches, appended (on "UI"), shares synchronised.
    UEPI::IDesign* addDesign(const std::vector<std::vector<SXY>>& layers);
    UEPI::IDesign* addLettering(const std::vector<SXY>& points);
    // The square (x, y) .. (x + size, y + size) as one stop layer.
    UEPI::IDesign* addSquare(float x, float y, float size);
    UICEby::CDesignTransformationShare* shareOf(UEPI::IDesign* design);
    UEPI::CDesignExtent boxOf(UEPI::IDesign* design);

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::UICEby};
    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    OMThread* m_ui{nullptr};
    CTestCombinedDesign* m_design{nullptr};
    CObserverLog m_log;
};

}  // namespace ebycombitest
