// The assertion function for failed preconditions between our own classes, and its checking macro.
#pragma once

#include <cstddef>
#include <cstdint>

// Reports a failed precondition: to the trace controller with the calling
// thread, `file` and `line` (before a controller is installed the report is
// kept, see `TCSI::reportPendingAssertions`), and the first time in the run
// to the abort handler of the OS services. Then it returns and the
// caller goes on after its check. `file` is the source name of the class that
// checks (for example "CSystemMGR"), not a path.
void assertionFailed(const char* file, std::int32_t line);

namespace TCSI {
// Hands the failed assertions kept while no trace controller was installed
// (at most `kMaxPendingAssertions`; further ones are only counted) to the
// controller installed now, in their order, and forgets them. Called once the
// start-up has installed the trace controller.
inline constexpr std::size_t kMaxPendingAssertions = 64;
void reportPendingAssertions();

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
