// One virtual function on one key-code handler: its key reflectors and the stack of callbacks, of which the last is told.
#pragma once

#include "VFM/IVirtualFunctionCB.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VFM {

class CKeyCodeHandler;
class CKeyCodeMapEntry;
class CKeyStateReflector;

// The activation condition: no key, never; one key, its state equals
// ActivationOnPressed; several keys, all of them pressed. When it holds and
// a callback is attached, a key click is requested and the last callback
// attached is told.
class CVirtualFunctionDelegator : public IVirtualFunctionCB {
public:
    CVirtualFunctionDelegator(const CKeyCodeMapEntry& entry, CKeyCodeHandler& handler);
    ~CVirtualFunctionDelegator() override;

    CVirtualFunctionDelegator(const CVirtualFunctionDelegator&) = delete;
    CVirtualFunctionDelegator& operator=(const CVirtualFunctionDelegator&) = delete;

    // Called by the reflectors: evaluate and fire.
    void onVirtualFunction() override;
    std::uint32_t getIndex() const override { return 0; }
    void setIndex(std::uint32_t /*index*/) override {}

    // Appends the callback; the first one puts the reflectors into their
    // registries. False when a reflector was already registered.
    bool attach(IVirtualFunctionCB* callback);
    // Takes the last occurrence of the callback off the stack, wherever it
    // is; the last one leaving takes the reflectors out of their registries.
    // False when a reflector was not in its registry.
    bool detach(IVirtualFunctionCB* callback);

    const CKeyCodeMapEntry& getEntry() const { return m_entry; }
    std::size_t getCallbackCount() const { return m_callbacks.size(); }
    // The activation condition for the reflectors' current flags.
    bool isConditionMet() const;

private:
    const CKeyCodeMapEntry& m_entry;
    CKeyCodeHandler& m_handler;
    std::vector<std::unique_ptr<CKeyStateReflector>> m_reflectors;
    std::vector<IVirtualFunctionCB*> m_callbacks;
};

}  // namespace VFM
