// Classifies each new stitch of the design data's queue (straight run, zigzag, corner) and writes its thread tension; gives release angle and thread usage by stitch length.
#pragma once

#include "EMMCmd/CThreadTensionStrategy.h"
#include "EMMCmd/ICalculateThreadTension.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TCSI {
class CTraceChannel;
}

namespace EMMStrategiesNG {

// Serialised as "EMM_CalculateThreadTension". The strategy is chosen by
// `EBY_ENABLE_DRAFT_MODE` ("Hase"/"Kroete") and `EBY_SPECIAL_THREAD_TYPE`
// ("MitStdFaden"/"MitMetallicFaden"), which it listens to on the thread that
// made it; "KroeteMitStdFaden" after reading. Without a selected strategy
// (stored data without that name) the queue is left alone and the queries
// answer 0, with one Error line.
class CCalculateThreadTension : public EMMCmd::ICalculateThreadTension,
                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr const char* kClassName = "EMM_CalculateThreadTension";
    static constexpr const char* kDefaultStrategy = "KroeteMitStdFaden";
    static constexpr std::int32_t kEnableDraftModeId = 483;
    static constexpr std::int32_t kSpecialThreadTypeId = 574;
    // The item classified; the rule needs this many items.
    static constexpr std::size_t kClassifiedItem = 3;
    static constexpr std::size_t kMinQueueSize = 5;

    using Strategies = std::vector<std::unique_ptr<CThreadTensionStrategy>>;

    CCalculateThreadTension();
    ~CCalculateThreadTension() override;

    static TCSI::CTraceChannel& traceChannel();

    const char* getClassName() const override { return kClassName; }
    // Reading replaces the strategies and selects "KroeteMitStdFaden".
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    void processQueue(EMMCmd::CDriveSpeedQueue& queue) override;
    bool isStrategyEnabled() override { return m_enableOfsStrategy; }
    double getReleaseAngle(std::int32_t stitchLength) override;
    double getThreadUsage(std::int32_t stitchLength) override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // The first strategy of that name becomes the selected one; without one
    // the selection stays. False when none has the name.
    bool selectStrategy(const std::string& name);
    const CThreadTensionStrategy* getSelectedStrategy() const { return m_selected; }
    Strategies& getStrategies() { return m_strategies; }

    // Configuration.
    bool m_enableOfsStrategy{false};
    bool m_enablePPrevReduction{false};
    std::int32_t m_gsRange{1};
    double m_gsBastingFac{1.0};
    std::int32_t m_gsStartHighAngle{0};
    std::int32_t m_gsEndHighAngle{0};
    std::int32_t m_zzRange{1};

private:
    // The selected strategy's tables, or null after one Error line.
    const CThreadTensionStrategyConfig* config();
    double straightTension(const CThreadTensionStrategyConfig& config, std::int32_t length, bool high,
                           double base) const;
    double zigzagTension(const CThreadTensionStrategyConfig& config, std::int32_t length, double base) const;
    bool isInHighSector(std::int32_t direction) const;

    Strategies m_strategies;
    CThreadTensionStrategy* m_selected{nullptr};
    bool m_missingReported{false};
    std::uint16_t m_objectId{0};
};

}  // namespace EMMStrategiesNG
