#include "KICI/CBoundedStateStore.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"

#include <string>

namespace KICI {

namespace {

// The first refusal is reported, then every this many.
constexpr std::uint64_t kReportRefusedEvery = 1024;

}  // namespace

std::uint64_t CBoundedStateStore::record(std::int32_t id, bool state, bool keepNew)
{
    const auto found = m_lastState.find(id);
    if (found != m_lastState.end()) {
        found->second = state;
    } else if (keepNew || m_lastState.size() < m_maxIds) {
        m_lastState.emplace(id, state);
    } else {
        return ++m_refused;
    }
    return 0;
}

bool CBoundedStateStore::find(std::int32_t id, bool& state) const
{
    const auto found = m_lastState.find(id);
    if (found == m_lastState.end()) {
        return false;
    }
    state = found->second;
    return true;
}

void CBoundedStateStore::reportRefused(const TCSI::CTraceChannel& channel, const char* what, const char* store,
                                       const char* idName, std::int32_t id, std::uint64_t refused)
{
    if (refused % kReportRefusedEvery != 1 || !channel.isEnabled(TCSI::kError)) {
        return;
    }
    TCSI::openTraceLine(channel, TCSI::kError, TCSI::kDefault)
        ->writeText((std::string(what) + " not stored, the " + store + " is full: " + idName + " ").c_str())
        .writeLong(id)
        .writeText(", refused ")
        .writeText(std::to_string(refused).c_str());
}

}  // namespace KICI
