/*
 * Decides which stitch index to keep and when, and writes it to one fixed word of the EEPROM
 * through `m_saver`. A start message sets `m_reachedUnkept` and a stop that yields an index clears
 * it; `saveOnTermination` reads it to tell whether the stitch reached still has to be kept. Stops
 * and write requests are queued for the saver's thread, while power-down and termination write on
 * the calling thread.
 */
#include "EBY/CEbyWriteToEeprom.h"

#include "EBYI/IEbyDesign.h"
#include "FSAI/IEepromDevice.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MSGI/CMsgRef.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace EBY {

namespace {

constexpr std::int32_t kRunModeEmbroidery = 1;
constexpr std::int32_t kRunModeService = 2;
constexpr std::int32_t kSubModeDefault = 0;
constexpr std::int32_t kSubModeUserEbyTestPattern = 152;
constexpr std::int32_t kSubModeUserEmbroidery = 153;
constexpr std::int32_t kStitchIndexId = 557;  // EBY_STITCH_INDEX

// The effective value of "EBY_STITCH_INDEX", when it has one.
std::optional<std::int32_t> currentStitchIndex()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kStitchIndexId);
    if (!PARI::isParameterValueSet(parameter)) {
        return std::nullopt;
    }
    const PARI::CVariant* effective = parameter->getValue();
    if (effective == nullptr || effective->isNull() || !effective->isScalar()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(effective->getLong());
}

}  // namespace

// The saver calls this back on its own thread or on that of a direct write, so `writeStitchIndex`
// has to work on either; it uses no member data.
CEbyWriteToEeprom::CEbyWriteToEeprom() : m_saver([this](std::int32_t index) { writeStitchIndex(index); })
{
}

void CEbyWriteToEeprom::writeStitchIndex(std::int32_t index)
{
    if (!FSAI::IEepromDevice::isAvailable()) {
        return;
    }
    // Held over the write and the read-back, so that no other holder of the lock changes the word
    // in between.
    const FSAI::IEepromDevice::CAcquire lock;
    FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
    device->writeFixedData(kStitchIndexWord, index);
    std::int32_t readBack = -1;
    device->readFixedData(kStitchIndexWord, readBack);
    if (readBack != index) {
        TCSI::trace(TCSI::Channel::EBY, TCSI::kError, TCSI::kDefault, "Writing Index to EEprom failed");
    }
}

void CEbyWriteToEeprom::saveOnPowerDown()
{
    const MSGI::CMsgRef last = EBYI::CMsgEBYStitchingStopped::getLastMessage();
    // A null message or one of another type gives null here, which counts as a stop before the
    // end: the current index is saved.
    const auto* stopped = dynamic_cast<const EBYI::CMsgEBYStitchingStopped*>(last.get());
    if (const std::optional<std::int32_t> index =
            indexToSave(stopped != nullptr && stopped->getStopReason() == kStopReasonEndOfDesign)) {
        m_saver.writeNow(*index);
    }
}

void CEbyWriteToEeprom::saveOnTermination()
{
    if (m_reachedUnkept && isStitchingMode()) {
        // A missing or negative value falls through to the request that may still wait.
        if (const std::optional<std::int32_t> index = currentStitchIndex(); index.has_value() && *index >= 0) {
            // Newer than a request that waits, which it replaces.
            m_saver.writeNow(*index);
            return;
        }
    }
    // The saver's thread ends with the component and drops the request that waits: a stop's write is made here.
    m_saver.writePendingNow();
}

void CEbyWriteToEeprom::onMsgEBYStitchingStarted(const EBYI::CMsgEBYStitchingStarted& /*message*/)
{
    m_reachedUnkept = true;
}

void CEbyWriteToEeprom::onMsgEBYStitchingStopped(const EBYI::CMsgEBYStitchingStopped& message)
{
    // Without the design (the screens took it back) the stop keeps nothing: the orderly end still keeps the stitch.
    if (const std::optional<std::int32_t> index = indexToSave(message.getStopReason() == kStopReasonEndOfDesign)) {
        // Also cleared at the end of a design, where the index kept is -1. Without an index the
        // flag stays set for `saveOnTermination`.
        m_reachedUnkept = false;
        m_saver.requestWrite(*index);
    }
}

void CEbyWriteToEeprom::onMsgEBYWriteStitchIndexToEeprom(const EBYI::CMsgEBYWriteStitchIndexToEeprom& /*message*/)
{
    // `m_reachedUnkept` stays as it is, since the run goes on past the index kept here.
    if (const std::optional<std::int32_t> index = indexToSave(false)) {
        m_saver.requestWrite(*index);
    }
}

bool CEbyWriteToEeprom::isStitchingMode()
{
    // Run mode 0 matches neither case below. Mode 1 with sub-mode 0 and mode 2 with 153 give true,
    // mode 1 with 153 gives false.
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    return (runMode == kRunModeEmbroidery && subMode == kSubModeDefault) ||
           (runMode == kRunModeService && (subMode == kSubModeUserEbyTestPattern || subMode == kSubModeUserEmbroidery));
}

std::optional<std::int32_t> CEbyWriteToEeprom::indexToSave(bool endOfDesign)
{
    EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance();
    if (design == nullptr || design->getStitchCount() == 0 || !isStitchingMode()) {
        return std::nullopt;
    }
    return endOfDesign ? kNothingToResume : design->getCurrentStitchIndex();
}

}  // namespace EBY
