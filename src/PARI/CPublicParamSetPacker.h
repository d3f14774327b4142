// A component's published parameter set: loaded from storage, it owns its ids, answers their change requests and broadcasts every new value.
#pragma once

#include "PARI/CParamSetPacker.h"
#include "PARI/CParameter.h"
#include "PARI/EParamLayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PARI {

class IParameterSet;

// Made by the owning component on its own thread, under the name of its set.
// Inert until `loadAndPublish`; from then on it serves the ids the set held
// at that moment and, on that thread:
// - a change request for one of them: the callbacks may filter it, the set's
//   parameter takes the value (clamped), the result is broadcast, the
//   callbacks hear of it, and with autosave the set is saved;
// - reset to factory (a scope mask): TEMP and, where it may be cleared, USER
//   of the parameters in scope are cleared; stored and broadcast when
//   something changed;
// - clear a layer: cleared where the callbacks agree, broadcast, not stored;
// - save: TEMP becomes USER and the set is stored, when anything changed.
// Storing waits until the storage has written the set.
class CPublicParamSetPacker {
public:
    // What a component may add to its published set; the defaults change nothing.
    class CPublicParamSetPackerCB {
    public:
        virtual ~CPublicParamSetPackerCB() = default;
        // Answers the request to apply (the given one, another one, or null
        // to ignore it). Each callback gets what the previous one answered.
        virtual CParameterRef filterRequest(const CParameterRef& requested);
        virtual bool mayClearLayer(const CParameterRef& parameter, EParamLayer layer);
        virtual void onParameterChanged(const CParameterRef& parameter);
        virtual bool mayPersist();
    };

    // The receivers of the published set, bound to the constructing thread.
    class CParamSetMsgHandler;

    explicit CPublicParamSetPacker(const std::string& name);
    CPublicParamSetPacker(const CPublicParamSetPacker&) = delete;
    CPublicParamSetPacker& operator=(const CPublicParamSetPacker&) = delete;
    ~CPublicParamSetPacker();

    // Has the storage load the set (the answer), serves every id the set then
    // holds and broadcasts each of its parameters. A disabled set asserts.
    bool loadAndPublish();
    // The set's parameter of the id, or null.
    CParameterRef getParameter(std::int32_t id) const;

    // Null and callbacks registered already are ignored.
    void addCallback(CPublicParamSetPackerCB* callback);
    void removeCallback(CPublicParamSetPackerCB* callback);

    // When anything changed since the last read or write: TEMP becomes USER
    // (then TEMP is cleared) and, when the set may persist, it is stored.
    void save();

    void setAutosave(bool autosave) { m_autosave = autosave; }
    bool isAutosave() const { return m_autosave; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    CParamSetPacker& getPacker() { return *m_packer; }
    const std::string& getSetName() const { return m_packer->getSetName(); }

private:
    void handleChangeRequest(const CParameterRef& request);
    void handleResetToFactory(std::uint32_t scopeMask);
    void handleClearLayer(std::int32_t layer);
    // Every callback agrees and the set is enabled.
    bool mayPersist();
    // Stores the packer and waits until it is written.
    void store();
    // Broadcasts every changed parameter, tells the callbacks, then autosave.
    void publishChanges(const IParameterSet& changed);
    void tellChanged(const CParameterRef& parameter);
    // The callbacks as they are now: one may remove itself while called.
    std::vector<CPublicParamSetPackerCB*> copyCallbacks() const;

    bool m_autosave{false};
    bool m_enabled{true};
    std::unique_ptr<CParamSetPacker> m_packer;
    std::unique_ptr<CParamSetMsgHandler> m_handler;
    std::vector<CPublicParamSetPackerCB*> m_callbacks;
};

}  // namespace PARI
