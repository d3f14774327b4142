// Whether an optional component is present: a model that shows and enables its widget only when a subsystem of a given name is registered.
#pragma once

#include "UIF/CUIFPresentationModel.h"

namespace UICUtil {

// Window builders bind variants for optional equipment to it, directly or
// through a presentation-to-value model that selects a card. The answer is
// asked once, at construction, and never changes (so it never notifies):
// a component registered later does not show up in an existing model.
class CUIModelIsSubSystemRegistered : public UIF::CUIFPresentationModel {
public:
    // The name is compared exactly (case counts); without a system manager,
    // or with no name, the component counts as absent.
    explicit CUIModelIsSubSystemRegistered(const char* componentName);

    bool isEnabled() override { return m_registered; }
    bool isVisible() override { return m_registered; }
    bool isPressed() override { return false; }
    bool isSelected() override { return false; }
    void setAuxiliaryState(UIF::CUIFWidget* /*widget*/) override {}
    void setPressed(bool /*pressed*/) override {}
    void setEnabled(bool /*enabled*/) override {}
    void setSelected(bool /*selected*/) override {}
    void setVisible(bool /*visible*/) override {}

private:
    bool m_registered{false};
};

}  // namespace UICUtil
