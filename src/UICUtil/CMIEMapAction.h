// The knob-mapping entry the windows use (`UICI::IMIEMapAction`): makes the actions that push and pop the bindings of the knob mappers registered with it.
#pragma once

#include "UICUtil/CUIManualIncrementEncoder.h"

#include "UICI/IMIEMapAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UICUtil {

// One per program, on the window thread; the main application registers its
// two mappers from its initialise to its de-initialise step. It deletes
// itself when it is terminated; the actions it made may live longer (a tree
// whose destruction is still queued runs its hide actions then), and do
// nothing once it is gone.
class CUIManualIncrementEncoder::CMIEMapAction : public UICI::IUIThing, public UICI::IMIEMapAction {
public:
    class CAction;
    class CActionPopAction;
    class CActionPushAction;
    class CActionPushNULLAction;
    class CActionPushParamAction;
    class CActionPushValueAction;

    CMIEMapAction() = default;
    ~CMIEMapAction() override;
    CMIEMapAction(const CMIEMapAction&) = delete;
    CMIEMapAction& operator=(const CMIEMapAction&) = delete;

    UICI::IUIAction* createActionPopAction(std::int32_t encoderCode) override;
    UICI::IUIAction* createActionPushAction(std::int32_t encoderCode, UICI::IUIAction* action, float factor) override;
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoderCode) override;
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoderCode, UICI::CUIParamAdapter* adapter,
                                                 float degreesPerRange, float step) override;
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoderCode, UIF::CUIFValueModel* model,
                                                 float degreesPerRange, float step) override;

    // Null and mappers already listed are ignored.
    void addEncoder(CUIManualIncrementEncoder* encoder);
    void removeEncoder(CUIManualIncrementEncoder* encoder);
    // The first registered mapper of the code, or null.
    CUIManualIncrementEncoder* findEncoder(std::int32_t encoderCode) const;

    void terminate() override;

private:
    friend class CAction;

    std::vector<CUIManualIncrementEncoder*> m_encoders;
    // What its actions hold: this map while it lives, null after.
    std::shared_ptr<CMIEMapAction*> m_self{std::make_shared<CMIEMapAction*>(this)};
};

// A map action acts on the first mapper of its encoder code (nothing without one).
class CUIManualIncrementEncoder::CMIEMapAction::CAction : public UICI::IUIAction {
public:
    CAction(std::int32_t encoderCode, CMIEMapAction* map);
    void run(float context) override;

protected:
    virtual void act(CUIManualIncrementEncoder& encoder) = 0;

private:
    std::int32_t m_encoderCode;
    std::shared_ptr<CMIEMapAction*> m_map;
};

class CUIManualIncrementEncoder::CMIEMapAction::CActionPopAction : public CAction {
public:
    using CAction::CAction;

protected:
    void act(CUIManualIncrementEncoder& encoder) override;
};

class CUIManualIncrementEncoder::CMIEMapAction::CActionPushAction : public CAction {
public:
    CActionPushAction(std::int32_t encoderCode, CMIEMapAction* map, UICI::IUIAction* action, float factor);
    ~CActionPushAction() override;

protected:
    void act(CUIManualIncrementEncoder& encoder) override;

private:
    UICI::IUIAction* m_action{nullptr};
    float m_factor;
};

class CUIManualIncrementEncoder::CMIEMapAction::CActionPushNULLAction : public CAction {
public:
    using CAction::CAction;

protected:
    void act(CUIManualIncrementEncoder& encoder) override;
};

class CUIManualIncrementEncoder::CMIEMapAction::CActionPushParamAction : public CAction {
public:
    CActionPushParamAction(std::int32_t encoderCode, CMIEMapAction* map, UICI::CUIParamAdapter* adapter,
                           float degreesPerRange, float step);
    ~CActionPushParamAction() override;

protected:
    void act(CUIManualIncrementEncoder& encoder) override;

private:
    UICI::CUIParamAdapter* m_adapter{nullptr};
    float m_degreesPerRange;
    float m_step;
};

class CUIManualIncrementEncoder::CMIEMapAction::CActionPushValueAction : public CAction {
public:
    CActionPushValueAction(std::int32_t encoderCode, CMIEMapAction* map, UIF::CUIFValueModel* model,
                           float degreesPerRange, float step);
    ~CActionPushValueAction() override;

protected:
    void act(CUIManualIncrementEncoder& encoder) override;

private:
    UIF::CUIFValueModel* m_model{nullptr};
    float m_degreesPerRange;
    float m_step;
};

}  // namespace UICUtil
