/*
 * Compares the stitches since the last maintenance and lubrication, and the thread cutter's
 * cycles, with their intervals and sends a reminder parameter when one is exceeded. check does
 * this once per object, reading values that others have published, so it has to run after
 * CMachineObserver has published its distances. The warning counts decide how soon the next
 * reminder comes; they are stored whenever they change.
 */
#include "MAC/CMaintenanceWatchDog.h"

#include "MMU/CGenericRcPtr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MAC {

namespace {

constexpr std::int32_t kOverMaintenance = 252;
constexpr std::int32_t kOverLubrication = 254;
constexpr std::int32_t kSinceLubrication = 490;
constexpr std::int32_t kSinceMaintenance = 491;
constexpr std::int32_t kThreadCutCycles = 839;
constexpr std::int32_t kThreadCutCyclesForService = 841;
constexpr std::int32_t kOverThreadCutterCleaning = 850;

// A parameter without a value reads as 0. For the two distances that looks like work just done, so
// check would then clear the warning counts.
std::int32_t valueOf(std::int32_t id)
{
    std::int32_t value = 0;
    if (!PARI::getLongParameterValue(id, value)) {
        return 0;
    }
    return value;
}

std::int32_t asLong(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

}  // namespace

// These six values are all that a store writes; m_checked is not among them, so a new object
// checks again.
void CMaintenanceWatchDog::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("LubricationStitchInterval", m_counts.lubricationStitchInterval));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("LubricationWarningCount", m_counts.lubricationWarningCount));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("LubricationWarningLimit", m_counts.lubricationWarningLimit));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("ServiceStitchInterval", m_counts.serviceStitchInterval));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("ServiceWarningCount", m_counts.serviceWarningCount));
    context.streamSimpleAttribute(
        SERI::CSimpleAttribute<std::uint32_t>("ServiceWarningLimit", m_counts.serviceWarningLimit));
}

void CMaintenanceWatchDog::sendLong(std::int32_t id, std::int32_t value)
{
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
}

// The reference-counted pointer gets an object of its own, because this one belongs to the
// manager's unique_ptr. If the store fails, the new counts last only as long as this object.
void CMaintenanceWatchDog::store()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr) {
        return;
    }
    // The storage writes a copy and is waited for.
    const MMU::CRcPtr<SERI::IComplexType> copy(new CMaintenanceWatchDog(m_counts));
    if (!persistence->storeSharedObject(copy)) {
        TCSI::trace(TCSI::Channel::MAC, TCSI::kError, TCSI::kDefault, "MAC_CMaintenanceWatchDog could not be stored");
    }
}

void CMaintenanceWatchDog::check()
{
    if (m_checked) {
        return;
    }
    m_checked = true;
    const std::int32_t since = valueOf(kSinceMaintenance);
    const std::int32_t lubrication = valueOf(kSinceLubrication);
    const std::int32_t cuts = valueOf(kThreadCutCycles);
    const std::int32_t cutsForService = valueOf(kThreadCutCyclesForService);
    const std::int32_t serviceInterval = asLong(m_counts.serviceStitchInterval);
    const std::int32_t lubricationInterval = asLong(m_counts.lubricationStitchInterval);
    // A limit of 0 in the file would divide by zero: it counts as 1.
    const std::int32_t serviceLimit = m_counts.serviceWarningLimit == 0 ? 1 : asLong(m_counts.serviceWarningLimit);
    const std::int32_t lubricationLimit =
        m_counts.lubricationWarningLimit == 0 ? 1 : asLong(m_counts.lubricationWarningLimit);

    // Counts from the file can be large: the thresholds are computed wide.
    const std::int64_t serviceThreshold =
        std::int64_t{serviceInterval} * (asLong(m_counts.serviceWarningCount) / serviceLimit + 1);
    // With 5000 cycles set and 5200 done, -200 is sent; at equal numbers nothing is.
    if (cutsForService - cuts < 0) {
        sendLong(kOverThreadCutterCleaning, cutsForService - cuts);
    }
    // The second part matters once the threshold has passed three intervals: with a threshold of
    // 5000 and an interval of 1000, 3500 stitches still give a warning.
    if (since > serviceThreshold || (since < serviceThreshold && since > 3 * std::int64_t{serviceInterval})) {
        sendLong(kOverMaintenance, since - serviceInterval);
        ++m_counts.serviceWarningCount;
        // A service warning takes precedence: the lubrication is not tested then, as a maintenance
        // resets both.
        store();
    } else if (lubrication >
               std::int64_t{lubricationInterval} * (asLong(m_counts.lubricationWarningCount) / lubricationLimit + 1)) {
        sendLong(kOverLubrication, lubrication - lubricationInterval);
        ++m_counts.lubricationWarningCount;
        store();
    }
    // Fewer stitches than one interval mean the maintenance was done, so the warnings start over.
    // The test for 0 avoids a needless store.
    if (since < serviceInterval && m_counts.serviceWarningCount != 0) {
        m_counts.serviceWarningCount = 0;
        store();
    }
    if (lubrication < lubricationInterval && m_counts.lubricationWarningCount != 0) {
        m_counts.lubricationWarningCount = 0;
        store();
    }
}

}  // namespace MAC
