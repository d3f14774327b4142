// What a widget shows: its state flags, texts, bitmap and help page; and the plain model that stores the flags.
#pragma once

#include "UIF/CUIFModel.h"

#include <cstdint>

namespace UIF {

class CUIFWidget;

class CUIFPresentationModel : public CUIFModel {
public:
    virtual const char* helpPage() { return nullptr; }
    virtual bool isPressed() { return false; }
    virtual bool isEnabled() { return true; }
    virtual bool isSelected() { return false; }
    virtual bool isVisible() { return true; }
    // Called by the widget's draw just before it draws.
    virtual void setAuxiliaryState(CUIFWidget* /*widget*/) {}
    virtual void setPressed(bool /*pressed*/) {}
    virtual void setEnabled(bool /*enabled*/) {}
    virtual void setSelected(bool /*selected*/) {}
    virtual void setVisible(bool /*visible*/) {}
};

// Setters store and notify only when the flag changes.
class CUIFDefaultPresentationModel : public CUIFPresentationModel {
public:
    bool isPressed() override { return m_pressed != 0; }
    bool isEnabled() override { return m_enabled != 0; }
    bool isSelected() override { return m_selected != 0; }
    bool isVisible() override { return m_visible != 0; }
    void setPressed(bool pressed) override { store(m_pressed, pressed); }
    void setEnabled(bool enabled) override { store(m_enabled, enabled); }
    void setSelected(bool selected) override { store(m_selected, selected); }
    void setVisible(bool visible) override { store(m_visible, visible); }

private:
    void store(std::uint8_t& flag, bool value);

    std::uint8_t m_pressed{0};
    std::uint8_t m_enabled{1};
    std::uint8_t m_selected{0};
    std::uint8_t m_visible{1};
};

// Mixed into widget classes that can be bound to a model.
class IUIFModelRegistrar {
public:
    virtual ~IUIFModelRegistrar() = default;
    virtual void registerModel(CUIFPresentationModel* /*model*/) {}
    virtual void setModel(CUIFPresentationModel* /*model*/) {}
};

}  // namespace UIF
