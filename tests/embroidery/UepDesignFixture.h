// The design model's test fixture: designs built from point tables, a group that owns them, and a pool of the test's own.
#pragma once

#include "support/CConsoleTraceTest.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/ICombinedDesign.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace uep {

// Kinds by letter, for tables of points: stitch, jump, jump inside a run (hidden splits too).
inline constexpr std::uint8_t S = UEPExp::kKindStitch;
inline constexpr std::uint8_t J = UEPExp::kKindJump;
inline constexpr std::uint8_t H = UEPExp::kKindRunJump;

struct SPoint {
    float x;
    float y;
    std::uint8_t kind;
    bool shown{true};

    bool operator==(const SPoint& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const SPoint& point);

// A group that holds designs as a combined design does: owner, keep flag and
// next links. Only what the design model asks of its owner does anything.
class CTestGroup : public UEPI::ICombinedDesign, public UEPExp::CDesignContainer {
public:
    CTestGroup() = default;
    ~CTestGroup() override;

    // Held from now on (owner, keep flag); deleted with the group.
    void hold(UEPExp::CDesignContainer& container);
    UEPExp::CDesignContainer* firstHeld() const { return m_first; }

    // ICombinedDesign
    UEPI::IDesign* addDesign(UEPI::IDesign* /*design*/, std::int32_t /*position*/) override { return nullptr; }
    UEPI::IDesign* addDesignFromStitches(UEPI::CIteratorAccess<UEPI::IStitchIterator*>& /*stitches*/,
                                         std::int32_t /*position*/) override
    {
        return nullptr;
    }
    UEPI::IDesign* cloneDesign(std::int32_t /*id*/, std::int32_t /*position*/) override { return nullptr; }
    void removeDesign(std::int32_t /*id*/) override {}
    PARI::CParameterRef getThreadDataParameter() override { return {}; }
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> getDesignIterator() override;
    // IDesign: only the walks are real.
    void clear() override {}
    void getExtent(UEPI::CDesignExtent& extent, bool /*stitchesOnly*/) override { extent.clear(); }
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> getStitchIterator() override;
    void addRef() override {}
    void setRecalculationSettings(const UEPI::CRecalculationSettings& /*settings*/) override {}
    UEPI::IDesign* clone(bool /*newId*/) override { return nullptr; }
    std::int32_t getId() override { return CDesignContainer::getId(); }
    const char* getName() override { return nullptr; }
    std::int32_t getFirstStitchIndex() override { return 0; }
    UEPI::ILetteringData* getLetteringData() override { return nullptr; }
    UEPI::IStitchCoord* getCentrePoint() override { return nullptr; }
    std::int32_t getDesignCount() override { return 0; }
    std::int32_t getCoordinateCount() override { return 0; }
    void passToFirstDesign(std::int32_t /*first*/, std::int32_t /*second*/) override {}
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> getStopLayerIterator() override;
    bool normaliseStitches() override { return true; }
    std::int32_t getSkippedRecordCount() override { return 0; }
    bool needsRecalculation() override { return false; }
    UEPI::IUepStopWorkCB* recalculate(UEPI::IUepProgressCB* /*progress*/) override { return nullptr; }
    void refreshStitches() override {}
    void release() override {}
    bool reorderStopLayers(bool /*keepOverlapOrder*/) override { return false; }
    void setName(const char* /*name*/) override {}
    void setStartPoint(float /*x*/, float /*y*/) override {}
    void setRecalculationContext(OMThread* /*context*/) override {}
    void dumpDiagnostics() override {}
    void transform(const UEPI::CDesignTransformation& /*transformation*/) override {}
    // CDesignContainer
    UEPI::ICombinedDesign* asCombinedDesign() override { return this; }
    UEPI::IDesign* asIDesign() override { return this; }
    UEPExp::CDesign* getFirstDesign() override;
    void trimDesign() override {}
    void mergeStitchlessLayers() override {}

private:
    UEPExp::CDesignContainer* m_first{nullptr};
};

using LayerPoints = std::vector<SPoint>;

// Fresh trace capture and a pool of 600,000 of the test's own with plenty of memory.
class UepDesignTest : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A design of one layer per table, held by `m_group`.
    UEPExp::CDesign* makeDesign(std::initializer_list<LayerPoints> layers);
    // A design of one layer per table, not held.
    static UEPExp::CDesign* makeLooseDesign(std::initializer_list<LayerPoints> layers);
    static UEPExp::CStopLayer* makeLayer(const LayerPoints& points);
    static LayerPoints pointsOf(const UEPExp::CStopLayer* layer);
    static std::vector<LayerPoints> layersOf(const UEPExp::CDesign* design);
    // Every point a stitch iterator over the design yields.
    static LayerPoints walkOf(UEPI::IStitchIterator& iterator);
    bool traceHas(const std::string& text);

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    std::unique_ptr<CTestGroup> m_group;
    std::string m_trace;
};

}  // namespace uep
