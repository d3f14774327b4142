// The common part of the module commands that work through a module interface object of the generation.
#pragma once

#include "CMDI/ICmd.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/MoveStatus.h"
#include "TCSI/TraceTypes.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

// `TInterface` is the module interface the command asks for its move. The
// object is fetched from the module command creator when the command is
// prepared (and again at an execution that finds none), and deleted when
// the command ends, is cancelled or is destroyed. The generation's class
// ends a pending command through `endMove`, so that the object goes too.
template <typename TInterface> class CModuleMoveCmd : public CMDI::ICmd {
public:
    ~CModuleMoveCmd() override { releaseInterface(); }
    CModuleMoveCmd(const CModuleMoveCmd&) = delete;
    CModuleMoveCmd& operator=(const CModuleMoveCmd&) = delete;

    void forwardToChildren() override { fetchInterface(); }

    TInterface* getInterface() const { return m_interface; }
    std::int32_t getStatus() const { return m_status; }
    void setStatus(std::int32_t status) { m_status = status; }

    // Ends the command (when it runs) and deletes the interface object.
    void endMove(bool successful)
    {
        releaseInterface();
        if (!isRunning()) {
            return;
        }
        if (successful) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
    }

protected:
    CModuleMoveCmd() = default;

    void onCancel() override { releaseInterface(); }

    // The generation's new interface object, or null without a creator.
    virtual TInterface* createInterface(IModuleCmdCreator& creator) = 0;

    // True when there is an interface object; otherwise the Error line that
    // names what is missing and the command ends as failed. A script may
    // name these commands in a program whose generation has no creator: that
    // is a failed command, not a broken contract.
    bool checkInterface()
    {
        if (m_interface == nullptr) {
            fetchInterface();
        }
        if (m_interface != nullptr) {
            return true;
        }
        traceText(
            IModuleCmdCreator::findInstance() == nullptr ? "no module command creator" : "no module interface object",
            TCSI::kError);
        endMove(false);
        return false;
    }

    // The framework refuses a time-out of 0 or less: such a script value
    // fails the command before anything moves.
    bool checkTimeout(std::int32_t timeoutMs)
    {
        if (timeoutMs > 0) {
            return true;
        }
        traceText("TimeoutMs must be greater than 0, not " + std::to_string(timeoutMs), TCSI::kError);
        endMove(false);
        return false;
    }

private:
    void fetchInterface()
    {
        if (m_interface != nullptr) {
            return;
        }
        if (IModuleCmdCreator* creator = IModuleCmdCreator::findInstance(); creator != nullptr) {
            m_interface = createInterface(*creator);
        }
    }
    void releaseInterface()
    {
        delete m_interface;
        m_interface = nullptr;
    }

    TInterface* m_interface{nullptr};
    std::int32_t m_status{eDone};
};

}  // namespace EMMCmd
