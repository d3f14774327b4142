/*
 * Makes actions that change the bindings of a knob mapper when they are run. An action stores only
 * an encoder code and a shared link to the map; `CAction::run` follows the link, finds the mapper
 * by its code and calls the subclass's `act`, which pushes or pops an item. The mapper is looked
 * up at each run, so an action can be made before its mapper is registered and does nothing after
 * the mapper is removed.
 */
#include "UICUtil/CMIEMapAction.h"

#include "UICUtil/CUIManualIncrementEncoderItems.h"

#include "TCSI/Assert.h"
#include "UICI/CUIParamAdapter.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <memory>

namespace UICUtil {

namespace {

constexpr const char* kCMIEMapActionSource = "CUIManualIncrementEncoder";
// These ids go to `VXK_CHECK` with the source name and tell the three checks apart.
constexpr std::int32_t kLineNoMap = 375;
constexpr std::int32_t kLinePushParamNoAdapter = 486;
constexpr std::int32_t kLinePushValueNoModel = 525;

using CMap = CUIManualIncrementEncoder::CMIEMapAction;

}  // namespace

UICI::IUIAction* CMap::createActionPopAction(std::int32_t encoderCode)
{
    return new CActionPopAction(encoderCode, this);
}

UICI::IUIAction* CMap::createActionPushAction(std::int32_t encoderCode, UICI::IUIAction* action, float factor)
{
    return new CActionPushAction(encoderCode, this, action, factor);
}

UICI::IUIAction* CMap::createActionPushNULLAction(std::int32_t encoderCode)
{
    return new CActionPushNULLAction(encoderCode, this);
}

UICI::IUIAction* CMap::createActionPushParamAction(std::int32_t encoderCode, UICI::CUIParamAdapter* adapter,
                                                   float degreesPerRange, float step)
{
    return new CActionPushParamAction(encoderCode, this, adapter, degreesPerRange, step);
}

UICI::IUIAction* CMap::createActionPushValueAction(std::int32_t encoderCode, UIF::CUIFValueModel* model,
                                                   float degreesPerRange, float step)
{
    return new CActionPushValueAction(encoderCode, this, model, degreesPerRange, step);
}

// The map does not own the mappers. Each one has to be removed before it is destroyed, because
// `findEncoder` reads the code through the stored pointers. If two share a code, the one added
// first is found.
void CMap::addEncoder(CUIManualIncrementEncoder* encoder)
{
    if (encoder != nullptr && std::find(m_encoders.begin(), m_encoders.end(), encoder) == m_encoders.end()) {
        m_encoders.push_back(encoder);
    }
}

void CMap::removeEncoder(CUIManualIncrementEncoder* encoder)
{
    if (encoder != nullptr) {
        m_encoders.erase(std::remove(m_encoders.begin(), m_encoders.end(), encoder), m_encoders.end());
    }
}

CUIManualIncrementEncoder* CMap::findEncoder(std::int32_t encoderCode) const
{
    const auto found = std::find_if(m_encoders.begin(), m_encoders.end(), [encoderCode](const auto* encoder) {
        return encoder->encoderCode() == encoderCode;
    });
    return found != m_encoders.end() ? *found : nullptr;
}

// The actions share the cell behind `m_self`, not the map itself. Clearing the cell tells them all
// at once that the map is gone, while the cell lives on until its last holder lets go.
CMap::~CMIEMapAction()
{
    *m_self = nullptr;
}

// The object must have been made with `new`, and neither this method nor its caller may touch it
// after the delete.
void CMap::terminate()
{
    IUIThing::terminate();
    delete this;
}

CMap::CAction::CAction(std::int32_t encoderCode, CMIEMapAction* map) : m_encoderCode(encoderCode)
{
    // With a null map the check reports it and `m_map` stays empty, so `run` later does nothing.
    if (VXK_CHECK(map != nullptr, kCMIEMapActionSource, kLineNoMap)) {
        m_map = map->m_self;
    }
}

void CMap::CAction::run(float /*context*/)
{
    // Two nulls are possible here: no cell, when the action was made without a map, and an empty
    // cell, when the map has been destroyed since.
    CMIEMapAction* const map = m_map != nullptr ? *m_map : nullptr;
    CUIManualIncrementEncoder* const encoder = map != nullptr ? map->findEncoder(m_encoderCode) : nullptr;
    if (encoder != nullptr) {
        act(*encoder);
    }
}

void CMap::CActionPopAction::act(CUIManualIncrementEncoder& encoder)
{
    encoder.popItem();
}

CMap::CActionPushAction::CActionPushAction(std::int32_t encoderCode, CMIEMapAction* map, UICI::IUIAction* action,
                                           float factor)
    : CAction(encoderCode, map), m_factor(factor)
{
    // The action is held for as long as this object lives, because every run passes it to a new
    // item; the destructor lets it go.
    UIF::replaceHeld(m_action, action);
}

CMap::CActionPushAction::~CActionPushAction()
{
    UIF::replaceHeld(m_action, static_cast<UICI::IUIAction*>(nullptr));
}

void CMap::CActionPushAction::act(CUIManualIncrementEncoder& encoder)
{
    // Each run makes a fresh item and hands over its ownership, so the same action can push again
    // after a pop.
    encoder.pushItem(std::make_unique<CActionItem>(m_factor, m_action));
}

void CMap::CActionPushNULLAction::act(CUIManualIncrementEncoder& encoder)
{
    // Pushes an item like the other push actions do, but with factor 0 and no action behind it.
    encoder.pushItem(std::make_unique<CActionItem>(0.0f, nullptr));
}

CMap::CActionPushParamAction::CActionPushParamAction(std::int32_t encoderCode, CMIEMapAction* map,
                                                     UICI::CUIParamAdapter* adapter, float degreesPerRange, float step)
    : CAction(encoderCode, map), m_degreesPerRange(degreesPerRange), m_step(step)
{
    VXK_CHECK(adapter != nullptr, kCMIEMapActionSource, kLinePushParamNoAdapter);
    UIF::replaceHeld(m_adapter, adapter);
}

CMap::CActionPushParamAction::~CActionPushParamAction()
{
    UIF::replaceHeld(m_adapter, static_cast<UICI::CUIParamAdapter*>(nullptr));
}

void CMap::CActionPushParamAction::act(CUIManualIncrementEncoder& encoder)
{
    // The range and step values are passed on unchanged; the item made here does the work with
    // them.
    encoder.pushItem(std::make_unique<CActionIncrementParam>(m_adapter, m_degreesPerRange, m_step));
}

CMap::CActionPushValueAction::CActionPushValueAction(std::int32_t encoderCode, CMIEMapAction* map,
                                                     UIF::CUIFValueModel* model, float degreesPerRange, float step)
    : CAction(encoderCode, map), m_degreesPerRange(degreesPerRange), m_step(step)
{
    VXK_CHECK(model != nullptr, kCMIEMapActionSource, kLinePushValueNoModel);
    UIF::replaceHeld(m_model, model);
}

CMap::CActionPushValueAction::~CActionPushValueAction()
{
    // Ends the hold taken in the constructor. Items pushed earlier are separate objects owned by
    // the mapper.
    UIF::replaceHeld(m_model, static_cast<UIF::CUIFValueModel*>(nullptr));
}

void CMap::CActionPushValueAction::act(CUIManualIncrementEncoder& encoder)
{
    encoder.pushItem(std::make_unique<CActionIncrementValue>(m_model, m_degreesPerRange, m_step));
}

}  // namespace UICUtil
