// Script command: succeeds when the current run mode and sub-mode are among the selected ones, at once or within the time-out.
#pragma once

#include "CMDI/ICmd.h"
#include "MACI/IModeCmdListener.h"
#include "SYMI/CRunModeSelection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace MACI {

class CCheckModeReceiver;

// "RunMode" and "SubMode" are comma-separated lists of table names (empty or
// "*": all), read when the command is attached. "TimeoutMs" 0 fails at once
// when the pair does not match, a negative value waits without limit.
class CCmdMACCheckSystemMode : public CMDI::ICmd, public IModeCmdListener {
public:
    static constexpr const char* kClassName = "CCmdMACCheckSystemMode";

    CCmdMACCheckSystemMode();
    ~CCmdMACCheckSystemMode() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override { notifyFailed(); }

    void onModeChanged(std::int32_t runMode, std::int32_t subMode) override;

protected:
    // The not-variant passes true: a pair that is not selected succeeds.
    explicit CCmdMACCheckSystemMode(bool negated);
    void onAttached() override;

private:
    bool isWanted(std::int32_t runMode, std::int32_t subMode) const;

    bool m_negated{false};
    std::int32_t m_timeoutMs{0};
    std::string m_runMode;
    std::string m_subMode;
    SYMI::CRunModeSelection m_selection;
    std::unique_ptr<CCheckModeReceiver> m_receiver;
};

// Succeeds when the current (or a later announced) pair is not selected.
class CCmdMACCheckNotSystemMode : public CCmdMACCheckSystemMode {
public:
    static constexpr const char* kClassName = "CCmdMACCheckNotSystemMode";

    CCmdMACCheckNotSystemMode() : CCmdMACCheckSystemMode(true) {}

    const char* getClassName() const override { return kClassName; }
};

}  // namespace MACI
