// Fixture of the module design data tests: a design data object with a stand-in generation on its own thread, stitch data built in the test and parameters broadcast as the machine does.
#pragma once

#include "support/MessageThreadsFixture.h"

#include "EMMCmd/CEbyDesign.h"
#include "EBYI/CEBYStitches.h"
#include "PARI/CVariant.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace emmtest {

// The generation's timing stands in as fixed values: a stitch takes 60 ms
// whatever its length, stitching is 1.5 times slower (1.2 in draft mode), a
// colour change takes 10 s, the draft ratio is 1.25.
class CTestDesign : public EMMCmd::CEbyDesign {
public:
    static constexpr double kStitchMs = 60.0;

    double getStitchingTimeFactor() override;
    std::int32_t getGenerationValue() override { return 0; }
    double getStitchTime(std::int32_t dx, std::int32_t dy) override;
    double getDraftTimeRatio() override { return 1.25; }
    double getColourChangeTime() override { return 10.0; }
    void computeMoveParameters(EMMCmd::CDriveSpeedItem& item) override;

    // The distances (max of |dx|, |dy|) the stitch time was asked for.
    std::vector<std::int32_t> stitchTimeRequests;
    std::int32_t movesComputed{0};
};

// One stitch record of a test design: kind, x, y, layer.
struct SStitch {
    std::uint8_t kind;
    std::int32_t x;
    std::int32_t y;
    std::int32_t layer{0};
};

// One layer of a test design: its mode (the stitch range is worked out from the records).
struct SLayer {
    std::int32_t mode{0};
};

// Stitch data from records and layers, with each layer's first and last stitch.
EBYI::CEBYStitches* makeStitches(const std::vector<SStitch>& stitches, const std::vector<SLayer>& layers);

// One queued item as the tests compare it.
struct SItem {
    std::int32_t kind;
    std::uint32_t stitchIndex;
    std::int32_t x;
    std::int32_t y;
    bool operator==(const SItem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SItem& item);

class EmmDesignFixture : public testsupport::MessageThreadsFixture {
protected:
    EmmDesignFixture() = default;
    // Trace lines and assertions go to `controller`, which outlives the test.
    explicit EmmDesignFixture(testsupport::CTestTraceController& controller) : MessageThreadsFixture(controller) {}

    void SetUp() override;
    void TearDown() override;

    // A parameter broadcast (it becomes the current one), with optional limits.
    void broadcast(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min = nullptr,
                   PARI::CVariant* max = nullptr);
    void broadcastLong(std::int32_t id, std::int32_t value) { broadcast(id, new PARI::CVariant(value)); }
    void broadcastBool(std::int32_t id, bool value) { broadcast(id, new PARI::CVariant(value)); }
    void broadcastFloat(std::int32_t id, float value) { broadcast(id, new PARI::CVariant(value)); }
    // `EBY_SPEED_LIMIT` with its limits.
    void broadcastSpeedLimit(std::int32_t value, std::int32_t min, std::int32_t max);

    // The messages the screens and the hoop send.
    void sendStitchData(EBYI::CEBYStitches* stitches);
    void sendHoopStatus(std::int32_t x, std::int32_t y);
    void sendHoopMove(std::int32_t x, std::int32_t y, std::uint32_t stitchIndex);

    // Runs `work` with the design on its thread.
    void onDesign(const std::function<void(CTestDesign&)>& work);
    using SItem = emmtest::SItem;
    // The queue as (kind, stitch index, x, y) rows.
    std::vector<SItem> queueRows();

    // Standard output from the call of `beginTrace` on.
    void beginTrace();
    std::string takeTrace();

    OMThread* m_thread{nullptr};
    OMThread* m_sender{nullptr};
    std::unique_ptr<CTestDesign> m_design;

private:
    bool m_capturing{false};
};

}  // namespace emmtest
