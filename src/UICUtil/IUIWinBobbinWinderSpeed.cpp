#include "UICUtil/IUIWinBobbinWinderSpeed.h"

#include "UICUtil/CUIModelBobbinWinderSpeed.h"

#include "OSSI/Assert.h"
#include "UICI/CUIParameters.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

namespace {

constexpr const char* kSource = "IUIWinBobbinWinderSpeed";
constexpr std::int32_t kAssertNoModel = 76;
constexpr std::int32_t kFeedbackKind = 0;

}  // namespace

IUIWinBobbinWinderSpeed::IUIWinBobbinWinderSpeed(CUIModelBobbinWinderSpeed* model)
{
    if (!VXK_CHECK(model != nullptr, kSource, kAssertNoModel)) {
        return;
    }
    UIF::replaceHeld(m_model, model);
    m_model->addObserver(this);
}

IUIWinBobbinWinderSpeed::~IUIWinBobbinWinderSpeed()
{
    close();
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        UIF::replaceHeld(m_model, static_cast<CUIModelBobbinWinderSpeed*>(nullptr));
    }
}

UICI::CUIParamAdapter* IUIWinBobbinWinderSpeed::parameterAdapter(std::int32_t id)
{
    UICI::CUIParameters* const set = m_model != nullptr ? m_model->parameterSet() : nullptr;
    return set != nullptr ? set->adapter(id) : IUIWinAdapter::parameterAdapter(id);
}

void IUIWinBobbinWinderSpeed::modelChanged()
{
    const bool on = m_model != nullptr && m_model->isWinderOn();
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
