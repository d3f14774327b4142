// The assertion function for failed preconditions between our own classes, its checking macro and the hook through which the trace layer hears of each failure.
#pragma once

#include <cstdint>

// Reports a failed precondition: to the installed reporter (the trace layer
// installs one that hands it to the trace controller) with the calling
// thread, `file` and `line`, and the first time in the run to the abort
// handler of the OS services. Then it returns and the caller goes on after its
// check. `file` is the source name of the class that checks (for example
// "CSystemMGR"), not a path.
void assertionFailed(const char* file, std::int32_t line);

namespace OSSI {

// Hears of every failed assertion with the id of the calling thread.
using AssertionReporter = void (*)(std::uint32_t threadId, const char* file, std::int32_t line);

// Stores the reporter `assertionFailed` calls (null removes it). The layers
// below the trace layer check their preconditions without knowing it.
void setAssertionReporter(AssertionReporter reporter);

// Evaluates to `condition`; reports `file` and `line` when it is false.
inline bool check(bool condition, const char* file, std::int32_t line)
{
    if (!condition) {
        ::assertionFailed(file, line);
    }
    return condition;
}

}  // namespace OSSI

// `if (!VXK_CHECK(p != nullptr, "CSystemMGR", 78)) return;`
#define VXK_CHECK(condition, file, line) ::OSSI::check(static_cast<bool>(condition), (file), (line))
