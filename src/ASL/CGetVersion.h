// Reads one of the foot's versions; the kind is set for the whole class.
#pragma once

#include "ASL/CIdentityCommand.h"

namespace ASL {

// The text is stored under the kind the foot echoed, whatever was asked.
class CGetVersion : public CIdentityCommand {
public:
    static constexpr char kBootloader = 'B';
    static constexpr char kApplication = 'E';
    static constexpr char kHardwareRevision = 'H';

    CGetVersion(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CIdentityCommand(reader, writer, versions, "CGetVersion", 0, 4, 100)
    {
    }

    // Shared by every instance and read when a runner executes a command of
    // the class, not when it is added: set it on the regulator's thread while
    // no command of the class waits in a runner.
    static void setVersionKind(char kind) { s_request = static_cast<std::uint8_t>(kind); }

protected:
    std::span<const std::uint8_t> request() const override { return {&s_request, 1}; }
    bool store(char firstCharacter, const std::string& text) override;

private:
    static inline std::uint8_t s_request{kApplication};
};

}  // namespace ASL
