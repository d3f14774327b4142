// A configured rule: needle moves run in the shaft window "UMSWindow" while the fabric thickness lies in its band.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace UHD {
class CStepperCmdTriggerUMSRestricted;
}

namespace NPXOM2 {

// "UMSWindow", "FabricThicknessMin", "FabricThicknessMax" (in the unit of
// parameter 313). The link to the handler's moves trigger is set when that
// trigger is made; the rule does not own it.
class CStepperCmdTriggerThickness : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CStepperCmdTriggerThickness";

    CStepperCmdTriggerThickness() = default;
    CStepperCmdTriggerThickness(std::string window, float thicknessMin, float thicknessMax);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    void setTrigger(UHD::CStepperCmdTriggerUMSRestricted* trigger) { m_trigger = trigger; }
    // Switches the linked trigger to this rule's window; false without one.
    bool apply();
    bool covers(float thickness) const { return thickness >= m_thicknessMin && thickness <= m_thicknessMax; }

    const std::string& getWindow() const { return m_window; }
    float getThicknessMin() const { return m_thicknessMin; }
    float getThicknessMax() const { return m_thicknessMax; }

private:
    std::uint16_t m_objectId{1};
    std::string m_window;
    float m_thicknessMin{0.0F};
    float m_thicknessMax{0.0F};
    UHD::CStepperCmdTriggerUMSRestricted* m_trigger{nullptr};
};

}  // namespace NPXOM2
