// The assertion function for failed preconditions between our own classes, and its checking macro.
#pragma once

#include <cstdint>

// Reports a failed precondition: to the trace controller (when one is
// installed) with the calling thread, `file` and `line`, and the first time in
// the run to the abort handler of the OS services. Then it returns and the
// caller goes on after its check. `file` is the source name of the class that
// checks (for example "CSystemMGR"), not a path.
void assertionFailed(const char* file, std::int32_t line);

namespace TCSI {
// Evaluates to `condition`; reports `file` and `line` when it is false.
inline bool check(bool condition, const char* file, std::int32_t line)
{
    if (!condition) {
        ::assertionFailed(file, line);
    }
    return condition;
}
}  // namespace TCSI

// `if (!VXK_CHECK(p != nullptr, "CSystemMGR", 78)) return;`
#define VXK_CHECK(condition, file, line) ::TCSI::check(static_cast<bool>(condition), (file), (line))
