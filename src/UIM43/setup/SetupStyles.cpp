// The register of the setup window's style functions by name, and the routine every one of them runs.
#include "UIM43/setup/SetupStyles.h"

#include "UIM43/shared/LookRecords.h"
#include "UIM43/setup/SetupStyleTemplates.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace UIM43 {

namespace setupstyle {

void apply(UIF::CUIFWidget* widget, const char* name, const SSetupLook& look)
{
    // The SLook is a temporary that lives until applyLook returns. setupLooks pairs name and span
    // the same way, so the record listed there matches what is applied here.
    applyLook(widget, SLook{name, look.span()});
}

}  // namespace setupstyle

std::span<const SSetupStyleEntry> setupStyles()
{
    // Built on the first call and never changed afterwards, so the returned span stays valid for
    // later callers.
    static const std::vector<SSetupStyleEntry> kAll = [] {
        std::vector<SSetupStyleEntry> all;
        // This order fixes the index of each row here and in setupLooks. A table left out of the
        // list cannot be found by name.
        for (const auto table :
             {setupstyle::sharedStyles(), setupstyle::calculatorStyles(), setupstyle::titleBarStyles(),
              setupstyle::menuStyles(), setupstyle::valueEditingStyles(), setupstyle::sewingSettingsStyles(),
              setupstyle::embroiderySettingsStyles(), setupstyle::soundStyles(), setupstyle::homeStyles(),
              setupstyle::menuAndSewingStyles(), setupstyle::embroideryPageStyles(),
              setupstyle::machineSettingsStyles(), setupstyle::informationStyles(),
              setupstyle::serviceAndResetStyles()}) {
            all.insert(all.end(), table.begin(), table.end());
        }
        return all;
    }();
    return kAll;
}

SetupStyleFunction findSetupStyle(std::string_view name)
{
    // The keys are views of the characters behind entry.name, not copies, so those strings must
    // outlive the map.
    static const std::unordered_map<std::string_view, SetupStyleFunction> kByName = [] {
        std::unordered_map<std::string_view, SetupStyleFunction> byName;
        for (const SSetupStyleEntry& entry : setupStyles()) {
            // emplace keeps the first row of a repeated name, so the earlier table would win.
            byName.emplace(entry.name, entry.function);
        }
        return byName;
    }();
    const auto found = kByName.find(name);
    return found != kByName.end() ? found->second : nullptr;
}

std::span<const SLook> setupLooks()
{
    static const std::vector<SLook> kLooks = [] {
        std::vector<SLook> looks;
        for (const SSetupStyleEntry& entry : setupStyles()) {
            // The look is dereferenced unchecked, so a row must have one.
            looks.push_back(SLook{entry.name, entry.look->span()});
        }
        return looks;
    }();
    return kLooks;
}

}  // namespace UIM43
