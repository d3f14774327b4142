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
    if (provider == nullptr || isListed(this, provider)) {
        return;
    }
    registry().emplace_back(this, provider);
    m_registered = 1;
}

void IUIFBitmapCB::unwatchBitmaps(IUIFBitmapProvider* provider)
{
    std::erase_if(registry(),
                  [&](const Pair& p) { return p.first == this && (provider == nullptr || p.second == provider); });
    m_registered =
        std::any_of(registry().begin(), registry().end(), [&](const Pair& p) { return p.first == this; }) ? 1 : 0;
}

void IUIFBitmapCB::toggleAnimations(IUIFBitmapProvider* provider)
{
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

void IUIFBitmapCB::notifyBitmapChanged(IUIFBitmapProvider* provider)
{
    for (IUIFBitmapCB* listener : listenersOf(provider)) {
        if (isListed(listener, provider)) {
            listener->bitmapChanged(provider);
        }
    }
}

bool IUIFBitmapCB::askAllowsPlayPause(IUIFBitmapProvider* provider)
{
    const std::vector<IUIFBitmapCB*> listeners = listenersOf(provider);
    return !listeners.empty() && std::all_of(listeners.begin(), listeners.end(),
                                             [&](IUIFBitmapCB* l) { return l->allowsPlayPause(provider); });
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
