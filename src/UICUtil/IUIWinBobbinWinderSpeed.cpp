/*
 * Turns each model notice into a close followed, while the winder is on, by an open, so the window
 * is rebuilt rather than updated and no open-or-closed test is needed here.
 */
#include "UICUtil/IUIWinBobbinWinderSpeed.h"

#include "UICUtil/CUIModelBobbinWinderSpeed.h"

#include "OSSI/Assert.h"
#include "UICI/CUIParameters.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

namespace {

constexpr const char* kIUIWinBobbinWinderSpeedSource = "IUIWinBobbinWinderSpeed";
constexpr std::int32_t kAssertNoModel = 76;
constexpr std::int32_t kFeedbackKind = 0;

}  // namespace

IUIWinBobbinWinderSpeed::IUIWinBobbinWinderSpeed(CUIModelBobbinWinderSpeed* model) : m_model(model, *this)
{
    VXK_CHECK(model != nullptr, kIUIWinBobbinWinderSpeedSource, kAssertNoModel);
}

IUIWinBobbinWinderSpeed::~IUIWinBobbinWinderSpeed()
{
    // Inside a destructor this resolves to this class's close(), even if a derived class overrides
    // it.
    close();
}

UICI::CUIParamAdapter* IUIWinBobbinWinderSpeed::parameterAdapter(std::int32_t id)
{
    UICI::CUIParameters* const set = model() != nullptr ? model()->parameterSet() : nullptr;
    return set != nullptr ? set->adapter(id) : IUIWinAdapter::parameterAdapter(id);
}

void IUIWinBobbinWinderSpeed::modelChanged()
{
    // Read before close(), so the decision rests on the state at the time of the notice; a null
    // model counts as off.
    const bool on = model() != nullptr && model()->isWinderOn();
    // A further notice while on shows a fresh tree.
    close();
    if (on) {
        open();
    }
}

void IUIWinBobbinWinderSpeed::open()
{
    m_tree.open(
        PegThing::presentation(), [this] { return createWindow(); }, kFeedbackKind);
}

void IUIWinBobbinWinderSpeed::close()
{
    m_tree.close();
}

}  // namespace UICUtil
