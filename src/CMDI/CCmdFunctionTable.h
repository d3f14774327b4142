// The script functions of every session: per session id, function names and the definitions that registered them.
#pragma once

#include <cstdint>
#include <string>

namespace CMDI {

class CCmdFunctionDefine;
class ICmd;

// One process-wide table guarded by one mutex, so sessions on different
// threads may define, look up and remove at the same time. A session's
// entries are made with its first definition and dropped with its last.
class CCmdFunctionTable {
public:
    CCmdFunctionTable() = delete;

    // False (the entry stays) when the name is defined in the session already.
    static bool define(std::uint32_t sessionId, const std::string& name, CCmdFunctionDefine& definition);
    // The body of the definition registered under the name; null when none.
    static ICmd* find(std::uint32_t sessionId, const std::string& name);
    // Removes the name only when `definition` is the one registered under it.
    static void remove(std::uint32_t sessionId, const std::string& name, const CCmdFunctionDefine& definition);
    static bool hasFunctions(std::uint32_t sessionId);
};

}  // namespace CMDI
