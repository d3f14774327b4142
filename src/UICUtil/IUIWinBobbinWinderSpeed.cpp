#include "UICUtil/IUIWinBobbinWinderSpeed.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIModelBobbinWinderSpeed.h"

#include "OSSI/Assert.h"
#include "UICI/CUIParameters.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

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
    PegPresentationManager* const presentation = PegThing::presentation();
    if (m_open || presentation == nullptr) {
        return;
    }
    CUIAudioOutputDevice::playKeyFeedback(kFeedbackKind);
    m_open = true;
    m_root = createWindow();
    if (m_root == nullptr) {
        m_open = false;
        return;
    }
    auto* dialog = new UIF::CUIFDialog(m_root);
    dialog->show(presentation);
}

void IUIWinBobbinWinderSpeed::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    UIF::CUIFWidget* const root = m_root;
    m_root = nullptr;
    // The dialog closes itself when its widget leaves it.
    if (root != nullptr) {
        root->postDestroy();
    }
}

}  // namespace UICUtil
