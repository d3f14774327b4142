// The rotary-hook configuration ("MAC_RotaryHookConfiguration"): sets the output that selects the rotary hook.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace MAC {

// Loaded at the configuration step and applied once to the digital output
// "doRotaryHookSelect"; without that output nothing happens.
class CRotaryHookConfiguration : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "MAC_RotaryHookConfiguration";
    static constexpr const char* kOutputName = "doRotaryHookSelect";

    CRotaryHookConfiguration() = default;
    explicit CRotaryHookConfiguration(bool select) : m_rotaryHookSelect(select) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Writes 1 or 0 to the output when the point registry has it as a
    // digital output.
    void apply() const;

    bool isRotaryHookSelect() const { return m_rotaryHookSelect; }

private:
    bool m_rotaryHookSelect{false};
};

}  // namespace MAC
