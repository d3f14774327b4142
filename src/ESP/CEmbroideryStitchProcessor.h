// One stitch recalculation: feeds the engine from the request's stitch records on a thread of its own and publishes progress and result.
#pragma once

#include "ESPI/IEmbroideryStitchProcessor.h"
#include "ESPRecalc/IEspDataProvider.h"
#include "THMI/CRunOnceTask.h"

#include <atomic>
#include <cstdint>

namespace MSBI {
class CEbyStitchData;
class IMsg;
}  // namespace MSBI

namespace ESP {

// The engine call: scale X, scale Y, factor B, parameter A, provider.
using RecalcEngine = void (*)(float, float, float, float, IEspDataProvider*);

// Counted task "WSP": the bus client holds one reference while the request is
// first in its list, the thread one from `start` to the end of the run.
// Scales above the pass limit are applied in passes of at most the limit.
class CEmbroideryStitchProcessor : public THMI::CRunOnceTask,
                                   public IEspDataProvider,
                                   public ESPI::IEmbroideryStitchProcessor {
public:
    static constexpr const char* kTaskName = "WSP";
    static constexpr float kPassLimit = 3.0F;
    // Engine kinds of the records' jump and outside-the-hoop flags.
    static constexpr std::int32_t kKindJump = 88;
    static constexpr std::int32_t kKindOutside = 89;
    static constexpr std::int32_t kKindEnd = 3;
    // The memory check runs once every this many written records, plus one.
    static constexpr std::uint32_t kMemoryCheckInterval = 1000;

    // Takes a reference to `input`; without input the result (null) is
    // published at once and the run calls no engine.
    CEmbroideryStitchProcessor(std::int32_t requestReference, MSBI::CEbyStitchData* input, float scaleX, float scaleY,
                               float factorB, float parameterA, RecalcEngine engine);
    ~CEmbroideryStitchProcessor() override;

    // IEmbroideryStitchProcessor
    void abort() override { m_aborted.store(true); }
    bool isAborted() const override { return m_aborted.load(); }
    std::int32_t getState() const override { return m_state.load(); }
    std::int32_t getRequestReference() const override { return m_requestReference; }

    // IEspDataProvider, on the task's thread.
    bool readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes]) override;
    void writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* codes) override;

    // The engine kind of a record's flags, and the flags of an engine kind.
    static std::int32_t kindOfFlags(std::uint8_t flags);
    static std::uint8_t flagsOfKind(std::int32_t kind);
    // The bus form of a request reference, as the result and progress carry it.
    static const void* toBusReference(std::int32_t requestReference);
    static std::int32_t fromBusReference(const void* reference);
    // Process-wide: set once memory ran low; the output stops growing.
    static bool isMemoryShort();
    // Tests only: forget an earlier shortage.
    static void resetMemoryCheck();

protected:
    void run() override;

private:
    void publish(MSBI::IMsg* message);
    void publishProgress(std::int32_t progress);
    void checkMemory();

    float m_passLimit{kPassLimit};
    std::atomic<bool> m_aborted{false};
    std::int32_t m_progress{0};
    bool m_inPass{false};
    MSBI::CEbyStitchData* m_input{nullptr};
    MSBI::CEbyStitchData* m_output{nullptr};
    std::uint32_t m_inputCount{0};
    std::uint32_t m_remaining{0};
    std::uint32_t m_step{1};
    float m_scaleX{1.0F};
    float m_scaleY{1.0F};
    std::int32_t m_requestReference{0};
    float m_parameterA{0.0F};
    std::atomic<std::int32_t> m_state{kCreated};
    float m_factorB{1.0F};
    std::uint32_t m_readIndex{0};
    bool m_pendingJump{false};
    RecalcEngine m_engine{nullptr};
};

}  // namespace ESP
