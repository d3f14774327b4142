#include "UIF/IUIFBitmapCB.h"

#include "UIF/IUIFBitmapProvider.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace UIF {

namespace {

using Pair = std::pair<IUIFBitmapCB*, IUIFBitmapProvider*>;

std::vector<Pair>& registry()
{
    static std::vector<Pair> pairs;
    return pairs;
}

// The pairs of `provider` as they are now: a listener may change the
// registry while it is told.
std::vector<IUIFBitmapCB*> listenersOf(IUIFBitmapProvider* provider)
{
    std::vector<IUIFBitmapCB*> result;
    for (const Pair& p : registry()) {
        if (p.second == provider) {
            result.push_back(p.first);
        }
    }
    return result;
}

bool isListed(IUIFBitmapCB* listener, IUIFBitmapProvider* provider)
{
    return std::find(registry().begin(), registry().end(), Pair{listener, provider}) != registry().end();
}

}  // namespace

IUIFBitmapCB::~IUIFBitmapCB()
{
    unwatchBitmaps(nullptr);
}

void IUIFBitmapCB::watchBitmap(IUIFBitmapProvider* provider)
{
    if (provider == nullptr || !provider->isAnimated()) {
        return;
    }
    m_registered = 1;
    if (isListed(this, provider)) {
        return;
    }
    registry().emplace_back(this, provider);
    provider->startAnimation(this);
}

void IUIFBitmapCB::unwatchBitmaps(IUIFBitmapProvider* provider)
{
    std::erase_if(registry(),
                  [&](const Pair& p) { return p.first == this && (provider == nullptr || p.second == provider); });
    if (provider == nullptr) {
        m_registered = 0;
    }
}

void IUIFBitmapCB::toggleAnimations(IUIFBitmapProvider* provider)
{
    if (m_registered == 0) {
        return;
    }
    std::vector<IUIFBitmapProvider*> providers;
    for (const Pair& p : registry()) {
        if (p.first == this && (provider == nullptr || p.second == provider)) {
            providers.push_back(p.second);
        }
    }
    for (IUIFBitmapProvider* p : providers) {
        p->toggleAnimation(this);
    }
}

bool IUIFBitmapCB::sendAnimationCommand(IUIFBitmapProvider* provider, std::int32_t command, std::int32_t argument)
{
    if (m_registered == 0) {
        return false;
    }
    std::vector<IUIFBitmapProvider*> providers;
    for (const Pair& p : registry()) {
        if (p.first == this && (provider == nullptr || p.second == provider)) {
            providers.push_back(p.second);
        }
    }
    bool taken = false;
    for (IUIFBitmapProvider* p : providers) {
        taken = p->animationCommand(this, command, argument) || taken;
    }
    return taken;
}

bool IUIFBitmapCB::notifyBitmapChanged(IUIFBitmapProvider* provider)
{
    const std::vector<IUIFBitmapCB*> listeners = listenersOf(provider);
    for (IUIFBitmapCB* listener : listeners) {
        if (isListed(listener, provider)) {
            listener->bitmapChanged(provider);
        }
    }
    return !listeners.empty();
}

bool IUIFBitmapCB::askAllowsPlayPause(IUIFBitmapProvider* provider)
{
    bool allowed = false;
    for (IUIFBitmapCB* listener : listenersOf(provider)) {
        allowed = listener->allowsPlayPause(provider);
    }
    return allowed;
}

void IUIFBitmapCB::forgetBitmapProvider(IUIFBitmapProvider* provider)
{
    std::erase_if(registry(), [&](const Pair& p) { return p.second == provider; });
}

int IUIFBitmapCB::listenerCount(IUIFBitmapProvider* provider)
{
    return static_cast<int>(listenersOf(provider).size());
}

}  // namespace UIF
