/*
 * Builds a record holding one text field; the outer length is patched last, once the field is in.
 */
#include "ADX/CMachineState.h"

#include "ADX/AdxRecords.h"

namespace ADX {

void CMachineState::writeRecord(std::string& out) const
{
    out.clear();
    out.reserve(30);
    const std::size_t value = beginRecord(out, "MachineState");
    appendTextRecord(out, "State", m_state == kStarted ? "Started" : "Unknown");
    patchRecordLength(out, value);
}

}  // namespace ADX
