// The reset to factory's deletion of the user's own sewing data: the combinations and the personal sewing programs.
#pragma once

#include "UICUtil/CThingReference.h"

#include "PARI/IAppScope.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICUtil {
class CUIStorageDeviceCatalog;
}

namespace UICStp {

// Made by the setup area over its combinations and personal-programs
// catalogs (either may be null) and registered as its thing: the build step
// takes the area's reference, the end gives it back. Runs only for the
// sewing scopes (8 and 12, the scope the reset model sets); the scope it
// reports is always 12. Before the setup area was first entered the
// combinations are only emptied, later they are deleted with their folders.
class CUIActionStpDeletePersonalSewingProgram : public UICI::IUIAction, public UICI::IUIThing, public PARI::IAppScope {
public:
    static constexpr std::uint32_t kScopeSewing = 8;
    static constexpr std::uint32_t kScopeBoth = 12;

    CUIActionStpDeletePersonalSewingProgram(UICUtil::CUIStorageDeviceCatalog* combinations,
                                            UICUtil::CUIStorageDeviceCatalog* personal);

    void run(float context) override;

    bool isReady() override;
    void terminate() override;

    std::uint32_t getAppScope() const override { return kScopeBoth; }
    void setAppScope(std::uint32_t appScope) override { m_scope = appScope; }
    std::uint32_t storedScope() const { return m_scope; }

    // The process-wide mark the setup area sets on its first initialise.
    static void markSetupEntered();
    static bool wasSetupEntered();
    // Back to the state at program start (tests that run several systems).
    static void resetSetupEntered();

private:
    std::uint32_t m_scope{kScopeBoth};
    UICUtil::CUIStorageDeviceCatalog* m_combinations;
    UICUtil::CUIStorageDeviceCatalog* m_personal;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICStp
