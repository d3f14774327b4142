// The script activator: a list of activations, each running a command script when a digital input takes a set value.
#pragma once

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace PFE {

// "PFE_ScriptActivator": the activations in the collection
// "ScriptActivations", which the activator creates itself as their factory.
// It is read on the thread the activations are to run on (each binds to the
// thread that creates it).
class CScriptActivator : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    class CScriptActivation;

    CScriptActivator();
    ~CScriptActivator() override;

    CScriptActivator(const CScriptActivator&) = delete;
    CScriptActivator& operator=(const CScriptActivator&) = delete;

    const char* getClassName() const override { return "PFE_ScriptActivator"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // A new activation for "PFE_ScriptActivation". The class name comes from
    // the file being read: any other is an Error line and null.
    SERI::IComplexType* create(const char* className) override;

    std::size_t getActivationCount() const { return m_activations.size(); }
    // Null outside the list.
    CScriptActivation* getActivation(std::size_t index) const;

private:
    std::uint16_t m_objectId{0};
    std::vector<std::unique_ptr<CScriptActivation>> m_activations;
};

}  // namespace PFE
