// Script command "CCmdEMMGetAndSetHoopType" of the Corvel module: runs the hoop-type detection and stores the detected hoop's id.
#pragma once

#include "EMMCmd/CCmdEMMGetAndSetHoopType.h"
#include "EMMCmdCorvel/ICommandCB.h"

#include <atomic>
#include <cstdint>

namespace EMMCmdCorvel {

// Binds itself as the detector's result callback before the generic
// execution starts the detection; unbinds on its time-out, its cancel and
// its destruction.
class CCmdEMMGetAndSetHoopTypeCorvel : public EMMCmd::CCmdEMMGetAndSetHoopType, public ICommandCB {
public:
    ~CCmdEMMGetAndSetHoopTypeCorvel() override;

    void doExecute() override;
    void onTimeout() override;
    void onCommandDone(std::int32_t result) override;

protected:
    void onCancel() override { unbind(); }

private:
    // Clears the detector's callback while it is this command; the detector
    // is gone with the command creator at shut-down.
    void unbind();

    std::atomic<bool> m_bound{false};
};

}  // namespace EMMCmdCorvel
