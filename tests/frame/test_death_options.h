// Sanitizer runtime options for the child processes of death tests.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace frametest {

// While it lives, the child processes of death tests (the "threadsafe" style
// starts the test program again) write sanitizer reports to standard error,
// where the death test expects its message, and not to the report files of
// tools/check/sanitize.sh; `allocatorOptions` are added for AddressSanitizer
// and ThreadSanitizer. Without a sanitizer the options are not read.
class CDeathTestSanitizerOptions {
public:
    explicit CDeathTestSanitizerOptions(const std::string& allocatorOptions = "")
    {
        for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
            const char* previous = std::getenv(variable);
            m_saved.push_back({variable, previous != nullptr, previous != nullptr ? previous : ""});
            std::string value = previous != nullptr ? std::string(previous) + ":" : std::string();
            value += "log_path=stderr";
            const std::string name = variable;
            if (!allocatorOptions.empty() && (name == "ASAN_OPTIONS" || name == "TSAN_OPTIONS")) {
                value += ":" + allocatorOptions;
            }
            setenv(variable, value.c_str(), 1);
        }
    }
    ~CDeathTestSanitizerOptions()
    {
        for (const SSaved& saved : m_saved) {
            if (saved.existed) {
                setenv(saved.variable, saved.value.c_str(), 1);
            } else {
                unsetenv(saved.variable);
            }
        }
    }
    CDeathTestSanitizerOptions(const CDeathTestSanitizerOptions&) = delete;
    CDeathTestSanitizerOptions& operator=(const CDeathTestSanitizerOptions&) = delete;

private:
    struct SSaved {
        const char* variable;
        bool existed;
        std::string value;
    };
    std::vector<SSaved> m_saved;
};

}  // namespace frametest
