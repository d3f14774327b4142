// Script command: waits until the main shaft is in (or out of) a window, optionally turning in a given direction.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UMSI {

// The window's first report is its current state. "Direction" 0 takes either
// direction; "TimeoutMs" 0 fails at once when that state does not match,
// negative waits without limit.
class CCmdUMSPositionWindowReached : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSPositionWindowReached";

    CCmdUMSPositionWindowReached();
    ~CCmdUMSPositionWindowReached() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

private:
    class CPositionWindowReachedReceiver;

    void onWindowReached(const CMsgUMSPositionWindowReached& message);
    void end(bool successful);

    std::string m_windowName;
    bool m_inWindow{false};
    std::int32_t m_direction{0};
    std::int32_t m_timeoutMs{0};
    std::unique_ptr<CPositionWindowReachedReceiver> m_receiver;
};

}  // namespace UMSI
