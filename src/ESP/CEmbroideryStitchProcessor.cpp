/*
 * Recalculates the stitches of one request by letting the engine call back: run passes this object
 * to m_engine, which pulls records through readStitch and delivers new ones through writeStitch.
 * Large scales take several engine calls, each reading what the one before it wrote. m_inPass
 * marks the calls before the last, and only the closing record of the last one publishes the
 * result. The buffers and counters belong to the task's thread once it has started; abort reaches
 * it through an atomic flag that both callbacks check.
 */
#include "ESP/CEmbroideryStitchProcessor.h"

#include "EXMI/IExmMGR.h"
#include "MSBI/CEbyStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchDataProgress.h"
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"
#include "MSBI/IMsg.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ESP {

namespace {

constexpr const char* kCEmbroideryStitchProcessorSource = "CEmbroideryStitchProcessor";
constexpr std::int32_t kLineNoBus = 240;
constexpr std::int32_t kLineNoData = 259;
constexpr std::int32_t kDoneProgress = 100;
constexpr std::int32_t kProgressStep = 10;
constexpr std::uint32_t kProgressParts = 10;

// The records written since the last memory check, and whether memory ran
// short; both process-wide, as only one recalculation runs at a time.
std::atomic<std::uint32_t> g_writtenSinceCheck{0};
std::atomic<bool> g_memoryShort{false};

}  // namespace

CEmbroideryStitchProcessor::CEmbroideryStitchProcessor(std::int32_t requestReference, MSBI::CEbyStitchData* input,
                                                       float scaleX, float scaleY, float factorB, float parameterA,
                                                       RecalcEngine engine)
    : THMI::CRunOnceTask(kTaskName),
      m_input(input),
      m_output(new MSBI::CEbyStitchData()),
      m_scaleX(scaleX),
      m_scaleY(scaleY),
      m_requestReference(requestReference),
      m_parameterA(parameterA),
      m_factorB(factorB),
      m_engine(engine)
{
    // This object's own reference, given back by writeStitch after the result is published, or
    // else by the destructor.
    m_output->addRef();
    if (m_input == nullptr) {
        publish(new MSBI::CMsgEbyRecalculateStitchDataResult(toBusReference(m_requestReference), nullptr));
        return;
    }
    m_input->addRef();
    m_inputCount = static_cast<std::uint32_t>(m_input->getRecords().size());
    m_remaining = m_inputCount;
    // At least 1, so that the modulo in readStitch never divides by zero when there are fewer than
    // ten records.
    m_step = std::max<std::uint32_t>(1, m_remaining / kProgressParts);
    // The output is about as long as the input: growing it record by record
    // would cost more than the copying itself.
    m_output->getRecords().reserve(m_inputCount + 1);
}

CEmbroideryStitchProcessor::~CEmbroideryStitchProcessor()
{
    if (m_input != nullptr) {
        m_input->release();
    }
    if (m_output != nullptr) {
        m_output->release();
    }
}

void CEmbroideryStitchProcessor::run()
{
    m_state.store(kRunning);
    // A request without stitch data had its (empty) result already.
    const bool hasData = m_input != nullptr;
    if (hasData) {
        publishProgress(m_progress);
        float scaleX = m_scaleX;
        float scaleY = m_scaleY;
        // Scales of 10 and 2 with the limit 3: the first pass applies 3 and 2 and leaves 3.33 and
        // 1, the second applies 3 and 1 and leaves 1.11 and 1 for the last call. A scale of
        // exactly 3 needs no pass.
        while (!isAborted() && (scaleX > m_passLimit || scaleY > m_passLimit)) {
            m_inPass = true;
            m_engine(std::min(scaleX, m_passLimit), std::min(scaleY, m_passLimit), m_factorB, m_parameterA, this);
            if (!VXK_CHECK(m_output != nullptr, kCEmbroideryStitchProcessorSource, kLineNoData)) {
                break;
            }
            // Already null when the engine has read past the last record, since readStitch
            // releases the input there.
            if (m_input != nullptr) {
                m_input->release();
            }
            m_input = m_output;
            // The pass's closing record is no stitch of the design: read again
            // it would end the next pass at once.
            std::vector<MSBI::CEbyStitchData::CRecord>& records = m_input->getRecords();
            if (!records.empty() && records.back() == MSBI::CEbyStitchData::CRecord{0, 0, kKindEnd}) {
                records.pop_back();
            }
            m_inputCount = static_cast<std::uint32_t>(m_input->getRecords().size());
            // m_remaining is not reset with the read position: it counts the request's own
            // records, so after they are used up later passes publish no progress before the final
            // 100.
            m_readIndex = 0;
            m_pendingJump = false;
            m_output = new MSBI::CEbyStitchData();
            m_output->addRef();
            m_output->getRecords().reserve(m_inputCount + 1);
            scaleX = scaleX > m_passLimit ? scaleX / m_passLimit : 1.0F;
            scaleY = scaleY > m_passLimit ? scaleY / m_passLimit : 1.0F;
        }
        // From here on a closing record publishes the result and gives the output away.
        m_inPass = false;
        if (!isAborted()) {
            m_engine(scaleX, scaleY, m_factorB, m_parameterA, this);
        }
    }
    // The state goes first: the thread's reference may be the last one.
    m_state.store(kFinished);
    // Gives back the reference the bus client took for the thread; no member may be touched after
    // it.
    release();
}

bool CEmbroideryStitchProcessor::readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes])
{
    // Dropping the input makes an aborted run look like the end of the data, so the engine can
    // return by its normal path.
    if (isAborted() && m_input != nullptr) {
        m_input->release();
        m_input = nullptr;
    }
    if (m_input == nullptr) {
        codes[0] = kKindEnd;
        return false;
    }
    // The first read past the end returns false and leaves the codes as they were; reads after it
    // find no input and also set the end kind.
    if (m_readIndex >= m_inputCount) {
        m_input->release();
        m_input = nullptr;
        return false;
    }
    const MSBI::CEbyStitchData::CRecord& record = m_input->getRecords()[m_readIndex];
    // The bytes hold signed steps: 0xFE is -2, and the range is -128 to 127.
    dx = static_cast<std::int8_t>(record[0]);
    dy = static_cast<std::int8_t>(record[1]);
    std::fill(std::begin(codes), std::end(codes), 0);
    // Flags 4 followed by flags 0 gives two jumps. If the next record has flags from 1 to 5, its
    // own kind replaces the carried jump below.
    if (m_pendingJump) {
        m_pendingJump = false;
        codes[0] = kKindJump;
    }
    const std::uint8_t flags = record[2];
    if (flags == 4) {
        // A jump that also makes the next ordinary record a jump.
        m_pendingJump = true;
    }
    if (flags == 1 || flags == 2 || flags == 3 || flags == 4 || flags == 5) {
        codes[0] = kindOfFlags(flags);
    }
    ++m_readIndex;
    if (m_remaining > 0) {
        // With 100 records the step is 10: the 1st read publishes 10, the 11th 20 and the 81st 90.
        // The 91st reaches 100, which is held back until the result is ready.
        if (m_remaining % m_step == 0) {
            m_progress += kProgressStep;
            if (m_progress < kDoneProgress) {
                publishProgress(m_progress);
            }
        }
        --m_remaining;
    }
    return true;
}

void CEmbroideryStitchProcessor::writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* codes)
{
    // Nothing is stored after an abort, and a closing record publishes no result either.
    if (isAborted()) {
        return;
    }
    checkMemory();
    const std::int32_t kind = codes[0];
    // When memory is short the record is left out, but a closing record still publishes what was
    // stored before, so the request comes to an end.
    if (!g_memoryShort.load() && m_output != nullptr) {
        // Only the low byte of each step is kept: -2 is stored as 254 and read back as -2. Steps
        // must lie within -128 to 127 to survive this.
        m_output->getRecords().push_back(
            {static_cast<std::uint8_t>(*dx & 0xFF), static_cast<std::uint8_t>(*dy & 0xFF), flagsOfKind(kind)});
    }
    // The result goes once: a second closing record finds the output gone.
    if (kind == kKindEnd && !m_inPass && m_output != nullptr) {
        publishProgress(kDoneProgress);
        m_progress = 0;
        publish(new MSBI::CMsgEbyRecalculateStitchDataResult(toBusReference(m_requestReference), m_output));
        m_output->release();
        m_output = nullptr;
    }
}

std::int32_t CEmbroideryStitchProcessor::kindOfFlags(std::uint8_t flags)
{
    switch (flags) {
    case 1:
    case 4:
        return kKindJump;
    case 2:
    case 3:
        return flags;
    case 5:
        return kKindOutside;
    default:
        return 0;
    }
}

// Not the exact inverse of kindOfFlags: flags 4 become a jump and come back as 1. The following
// record needs no carried jump then, as it was delivered with a jump kind of its own. Kinds 2 and
// 3 pass unchanged.
std::uint8_t CEmbroideryStitchProcessor::flagsOfKind(std::int32_t kind)
{
    if (kind == kKindJump) {
        return 1;
    }
    if (kind == kKindOutside) {
        return 5;
    }
    return static_cast<std::uint8_t>(kind & 0xFF);
}

// The pointer carries a number and is no address; widening through intptr_t lets negative
// references come back unchanged too.
const void* CEmbroideryStitchProcessor::toBusReference(std::int32_t requestReference)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(requestReference));
}

std::int32_t CEmbroideryStitchProcessor::fromBusReference(const void* reference)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(reference));
}

bool CEmbroideryStitchProcessor::isMemoryShort()
{
    return g_memoryShort.load();
}

void CEmbroideryStitchProcessor::resetMemoryCheck()
{
    g_memoryShort.store(false);
    g_writtenSinceCheck.store(0);
}

void CEmbroideryStitchProcessor::publish(MSBI::IMsg* message)
{
    // Keeps the message alive during the send; the release below also lets it go when there is no
    // bus.
    message->addRef();
    MSBI::IMsgBusMGR* const manager = MSBI::IMsgBusMGR::getInstance();
    MSBI::IMsgBus* const bus = manager != nullptr ? manager->getMsgBus() : nullptr;
    if (VXK_CHECK(bus != nullptr, kCEmbroideryStitchProcessorSource, kLineNoBus)) {
        bus->send(message);
    }
    message->release();
}

void CEmbroideryStitchProcessor::publishProgress(std::int32_t progress)
{
    publish(new MSBI::CMsgEbyRecalculateStitchDataProgress(progress, toBusReference(m_requestReference)));
}

void CEmbroideryStitchProcessor::checkMemory()
{
    const std::uint32_t written = g_writtenSinceCheck.fetch_add(1) + 1;
    // The first 1000 records return here and the 1001st asks for the alarm. Once memory was short
    // the question is not asked again, so the Error line appears once, and the flag holds for
    // later requests until resetMemoryCheck.
    if (g_memoryShort.load() || written <= kMemoryCheckInterval) {
        return;
    }
    g_writtenSinceCheck.store(0);
    EXMI::IExmMGR* const exceptions = EXMI::IExmMGR::findInstance();
    // Without an exception manager there is no alarm to ask for, and the output goes on growing.
    if (exceptions != nullptr && exceptions->isMemoryAlarm()) {
        g_memoryShort.store(true);
        TCSI::trace(TCSI::Channel::ESP, TCSI::kError, TCSI::kDefault,
                    "Allocate ESP::StitchCoord failed! Not enough Memory!");
    }
}

}  // namespace ESP
