// One virtual function of the key-code map: its keys, when it fires, its rank and the functions it excludes.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <vector>

namespace VFM {

// Type name "KeyCodeMapEntry"; attributes "Priority", "ActivationOnPressed",
// "KeyCode" (list), "VirtualFunctionCode", "XOR_Functions" (list, may be
// empty). Priority (0) and ActivationOnPressed (true) may be left out.
class CKeyCodeMapEntry : public SERI::IComplexType {
public:
    static constexpr const char* kTypeName = "KeyCodeMapEntry";

    CKeyCodeMapEntry() = default;
    CKeyCodeMapEntry(std::uint16_t function, std::vector<std::uint16_t> keyCodes, bool activationOnPressed = true,
                     std::uint16_t priority = 0, std::vector<std::uint16_t> xorFunctions = {});

    const char* getClassName() const override { return kTypeName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::uint16_t getVirtualFunctionCode() const { return m_virtualFunctionCode; }
    bool isActivationOnPressed() const { return m_activationOnPressed; }
    const std::vector<std::uint16_t>& getKeyCodes() const { return m_keyCodes; }
    std::uint16_t getPriority() const { return m_priority; }
    const std::vector<std::uint16_t>& getXorFunctions() const { return m_xorFunctions; }
    // True when `function` is one of the functions this one excludes.
    bool excludes(std::uint16_t function) const;

private:
    std::uint16_t m_virtualFunctionCode{0};
    bool m_activationOnPressed{true};
    std::vector<std::uint16_t> m_keyCodes;
    std::uint16_t m_priority{0};
    std::vector<std::uint16_t> m_xorFunctions;
    std::uint16_t m_objectId{0};
};

}  // namespace VFM
