// The maintenance watchdog ("MAC_CMaintenanceWatchDog"): at the first start of a run, reminds of a due service or lubrication.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace MAC {

// Configuration and state at once: the warning counts are stored back
// through the persistence manager whenever they change.
class CMaintenanceWatchDog : public SERI::IComplexType,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "MAC_CMaintenanceWatchDog";

    struct SCounts {
        std::uint32_t lubricationStitchInterval{180000};
        std::uint32_t lubricationWarningCount{0};
        std::uint32_t lubricationWarningLimit{3};
        std::uint32_t serviceStitchInterval{2000000};
        std::uint32_t serviceWarningCount{0};
        std::uint32_t serviceWarningLimit{3};
    };

    CMaintenanceWatchDog() = default;
    explicit CMaintenanceWatchDog(const SCounts& counts) : m_counts(counts) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Acts only at its first call in a run.
    void check();

    const SCounts& getCounts() const { return m_counts; }
    void setCounts(const SCounts& counts) { m_counts = counts; }

private:
    void store();
    void sendLong(std::int32_t id, std::int32_t value);

    SCounts m_counts;
    bool m_checked{false};
};

}  // namespace MAC
