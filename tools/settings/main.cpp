// vxk-settings: read or write one value of the machine's settings store ($XDG_CONFIG_HOME/Velmora/Vxk/registry).

#include "os/CSettingsStore.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vxk-settings get KEY NAME\n"
    "       vxk-settings set KEY NAME string TEXT\n"
    "       vxk-settings set KEY NAME dword NUMBER\n"
    "       vxk-settings delete KEY NAME\n"
    "The store is the one the machine uses: $XDG_CONFIG_HOME/Velmora/Vxk/registry\n"
    "(~/.config when the variable is unset). Example, the system manager's\n"
    "life-cycle banners on the console:\n"
    "  vxk-settings set 'Software\\Velmora\\Vxk\\PFGWin32' TraceLevels string 'SYM=4'\n"
    "exit status: 0 done, 1 usage error, 2 no such value, 3 the store could not be written\n";

int usageError(const std::string& problem)
{
    std::cerr << "vxk-settings: " << problem << "\n" << kUsage;
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help") {
        std::cout << kUsage;
        return args.empty() ? 1 : 0;
    }
    os::CSettingsStore store(os::CSettingsStore::defaultPath());
    const std::string& action = args[0];
    if (action == "get" && args.size() == 3) {
        if (const auto text = store.readString(args[1], args[2])) {
            std::cout << *text << "\n";
            return 0;
        }
        if (const auto number = store.readDword(args[1], args[2])) {
            std::cout << *number << "\n";
            return 0;
        }
        std::cerr << "vxk-settings: no string or DWORD value '" << args[2] << "' under '" << args[1] << "'\n";
        return 2;
    }
    if (action == "set" && args.size() == 5 && args[3] == "string") {
        return store.writeString(args[1], args[2], args[4]) ? 0 : 3;
    }
    if (action == "set" && args.size() == 5 && args[3] == "dword") {
        char* end = nullptr;
        const unsigned long long number = std::strtoull(args[4].c_str(), &end, 0);
        if (args[4].empty() || *end != '\0' || number > UINT32_MAX) {
            return usageError("bad DWORD '" + args[4] + "'");
        }
        return store.writeDword(args[1], args[2], static_cast<std::uint32_t>(number)) ? 0 : 3;
    }
    if (action == "delete" && args.size() == 3) {
        return store.deleteValue(args[1], args[2]) ? 0 : 2;
    }
    return usageError("unknown action or wrong number of arguments");
}
