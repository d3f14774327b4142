// A command whose name the data exchange does not know: it fails at once, so that the host hears why.
#pragma once

#include "ADX/CCmdBase.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ADX {

// Made by the factory for a name not in its table (its arguments skipped):
// executing it fails with `kErrorUnknownCommand`, answered "Status" "false"
// with that "Message" like every failed command, so no request of the host
// goes unanswered.
class CCmdUnknown final : public CCmdBase {
public:
    static constexpr std::int32_t kErrorUnknownCommand = 3;

    explicit CCmdUnknown(std::string name) : m_name(std::move(name)) {}

    bool execute() override
    {
        setErrorCode(kErrorUnknownCommand);
        return false;
    }
    std::string getName() const override { return m_name; }

private:
    std::string m_name;
};

}  // namespace ADX
