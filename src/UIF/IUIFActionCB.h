// What widgets run: plain, pointer and gesture actions, their records, and the toolkit's small composite actions.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include <cstdint>

namespace UIF {

class CUIFWidget;
class CUIFValueModel;

// Filled by the widget for press, release and pointer-move actions.
struct SUIFPointerRecord {
    std::int32_t moveX{0};
    std::int32_t moveY{0};
    std::int32_t x{0};
    std::int32_t y{0};
    std::uint8_t pressed{0};
};

// Filled by the widget for gesture actions.
struct SUIFGestureRecord {
    std::int32_t moveX{0};
    std::int32_t moveY{0};
    std::int32_t kind{0};
    std::int32_t x{0};
    std::int32_t y{0};
    float value{0.0f};
};

// Gesture kinds 1 to 10 from the kit messages 42 to 51 (zoom begin, on,
// end; rotation begin, on, end; pan begin, on, end; two-finger tap); 0 otherwise.
std::int32_t gestureKindOfMessage(std::int32_t messageType);

class IUIFActionCB : public IUIFReferenceCounted {
public:
    virtual void execute(CUIFWidget* widget) = 0;
};

class IUIFActionPosCB : public IUIFReferenceCounted {
public:
    // Runs `run` with the low 16 bits of the record's x and y.
    virtual void execute(CUIFWidget* widget, const SUIFPointerRecord& record);
    virtual void run(CUIFWidget* /*widget*/, std::uint16_t /*x*/, std::uint16_t /*y*/) {}
};

class IUIFActionGestureCB : public IUIFReferenceCounted {
public:
    virtual void execute(CUIFWidget* /*widget*/, const SUIFGestureRecord& /*record*/) {}
};

// A plain action where a position action is expected; the position is ignored.
class CUIFActionPosToActionCB : public IUIFActionPosCB {
public:
    explicit CUIFActionPosToActionCB(IUIFActionCB* action);
    ~CUIFActionPosToActionCB() override;
    void run(CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

private:
    IUIFActionCB* m_action{nullptr};
};

// Runs the first action, then the second (either may be null).
class CUIFMultipleAction : public IUIFActionCB {
public:
    CUIFMultipleAction(IUIFActionCB* first, IUIFActionCB* second);
    ~CUIFMultipleAction() override;
    void execute(CUIFWidget* widget) override;

private:
    IUIFActionCB* m_first{nullptr};
    IUIFActionCB* m_second{nullptr};
};

// Sets the target's value to the source's value when both are present.
class CUIFActionSelectValueFromModel : public IUIFActionCB {
public:
    CUIFActionSelectValueFromModel(CUIFValueModel* target, CUIFValueModel* source);
    ~CUIFActionSelectValueFromModel() override;
    void execute(CUIFWidget* widget) override;

private:
    CUIFValueModel* m_target{nullptr};
    CUIFValueModel* m_source{nullptr};
};

}  // namespace UIF
