// Fuzz target: the settings file from outside (the machine's registry), decoded into its tree and written back.

#include "os/SettingsFormat.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    os::SettingsTree tree;
    std::string error;
    if (!os::decodeSettings(text, tree, error)) {
        return 0;
    }
    // What was read is written in the same form and reads back the same.
    const std::string written = os::encodeSettings(tree);
    os::SettingsTree again;
    if (!os::decodeSettings(written, again, error) || os::encodeSettings(again) != written) {
        std::abort();
    }
    return 0;
}
