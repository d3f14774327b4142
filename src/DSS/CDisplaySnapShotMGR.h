// The display snapshot's subsystem manager: makes the snapshot service on its thread and opens channel 85 for it.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace DSS {

class CDisplaySnapShot;

class CDisplaySnapShotMGR : public SYMI::ISubSystemMGR {
public:
    CDisplaySnapShotMGR() = default;
    ~CDisplaySnapShotMGR() override;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CDisplaySnapShotMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CDisplaySnapShotMGR* getInstance();

    const char* getName() const override { return "DSS"; }
    std::uint32_t getDefaultPriority() const override { return 24; }
    bool isFlagged() const override { return true; }

    void doCreateSubSystem() override;
    // Needs the user interface and the protocol manager, and channel 85.
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;

    CDisplaySnapShot* getSnapShot() const { return m_snapShot; }

private:
    // Asserts (with `id`) when the snapshot object is missing.
    bool checkSnapShot(std::int32_t id) const;

    CDisplaySnapShot* m_snapShot{nullptr};
};

}  // namespace DSS
