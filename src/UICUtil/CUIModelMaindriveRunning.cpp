/*
 * Presents the last activation flag of CMsgUSSSet through one shared model. No copy is kept:
 * value() and isEnabled() read the flag on each call, as opposites, and a message only makes the
 * observers read again.
 */
#include "UICUtil/CUIModelMaindriveRunning.h"

#include "OSSI/Assert.h"

namespace UICUtil {

namespace {

constexpr const char* kCUIModelMaindriveRunningSource = "CUIModelMaindriveRunning";
CUIModelMaindriveRunning* s_instance = nullptr;

}  // namespace

CUIModelMaindriveRunning::CUIModelMaindriveRunning()
{
    // Runs before getInstance() stores the pointer, so the first instance passes and a second one
    // asserts.
    VXK_CHECK(s_instance == nullptr, kCUIModelMaindriveRunningSource, kAssertSecondInstance);
}

CUIModelMaindriveRunning::~CUIModelMaindriveRunning()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

CUIModelMaindriveRunning* CUIModelMaindriveRunning::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUIModelMaindriveRunning();
        // This reference keeps the model alive while no widget holds it; destroyInstance() gives
        // it back.
        s_instance->retain();
    }
    return s_instance;
}

void CUIModelMaindriveRunning::destroyInstance()
{
    CUIModelMaindriveRunning* const instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

float CUIModelMaindriveRunning::value()
{
    return USSI::CMsgUSSSet::lastActivate() ? 1.0f : 0.0f;
}

bool CUIModelMaindriveRunning::isEnabled()
{
    return !USSI::CMsgUSSSet::lastActivate();
}

void CUIModelMaindriveRunning::onMsgUSSSet(const USSI::CMsgUSSSet& /*message*/)
{
    notifyObservers();
}

}  // namespace UICUtil
