// A snapshot of a few parameters that a screen takes when it shows and sends back when it closes or is cancelled.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <vector>

namespace UICI {
class CUIParameters;
}

namespace UICUtil {

// Its sub-application makes one, registers it as a thing and hands its save
// and restore actions to buttons (the save as show action, the restore as
// click or hide action). `terminate` deletes it; the actions it made must be
// released before. Window thread only.
class CUIActionSaveRestoreParams : public UICI::IUIThing,
                                   public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    // Takes the current parameters of its ids into the owner's snapshot,
    // replacing what the snapshot held.
    class CActionSave : public UICI::IUIAction {
    public:
        // A null owner asserts; the action then does nothing.
        CActionSave(CUIActionSaveRestoreParams* owner, std::int32_t firstId, std::int32_t secondId);
        void run(float context) override;

    private:
        CUIActionSaveRestoreParams* m_owner;
        std::vector<std::int32_t> m_ids;
    };

    // Asks for every parameter of the snapshot to take its saved value again.
    class CActionRestore : public UICI::IUIAction {
    public:
        // A null owner asserts; the action then does nothing.
        explicit CActionRestore(CUIActionSaveRestoreParams* owner);
        void run(float context) override;

    private:
        CUIActionSaveRestoreParams* m_owner;
    };

    // A null set of parameters asserts (nothing is then saved).
    explicit CUIActionSaveRestoreParams(UICI::CUIParameters* parameters);
    ~CUIActionSaveRestoreParams() override;

    // New actions (count 0) for the two ids in this order, and for the restore.
    CActionSave* createActionSave(std::int32_t firstId, std::int32_t secondId);
    CActionRestore* createActionRestore();

    // An id the store holds no parameter of gets an empty entry.
    void save(const std::vector<std::int32_t>& ids);
    // One change request per non-empty entry, in order; the snapshot stays.
    void restore();
    std::size_t snapshotSize() const { return m_snapshot.size(); }

    bool isReady() override { return true; }
    bool activate() override { return true; }
    // Drops the snapshot and deletes the object.
    void terminate() override;

    const char* getClassName() const override { return "CUIActionSaveRestoreParams"; }

private:
    UICI::CUIParameters* m_parameters;
    std::vector<PARI::CParameterRef> m_snapshot;
};

}  // namespace UICUtil
