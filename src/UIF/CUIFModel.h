// Observable models: the observer interface and the model base every widget model derives from.
#pragma once

#include "UIF/IUIFReferenceCounted.h"

#include <algorithm>
#include <vector>

struct PegRect;

namespace UIF {

class CUIFWidget;
class IUIFBitmapProvider;
class IUIFTextProvider;
class IUIFNumericValueProvider;

// The part of a widget that a model change touched, for a model whose
// drawing changes in a small part of the widget at a time.
class IUIFChangedArea {
public:
    virtual ~IUIFChangedArea() = default;
    // In screen pixels; may reach beyond the widget.
    virtual PegRect changedIn(const CUIFWidget& widget) const = 0;
};

// Observers are not counted and not held: they remove themselves from every
// model they observe before they go away.
class CUIFModelCB {
public:
    virtual ~CUIFModelCB() = default;
    virtual void modelChanged() {}
    // Only `area` of what the model shows changed; an observer that cannot
    // tell takes it as a whole change.
    virtual void modelChangedIn(const IUIFChangedArea& /*area*/) { modelChanged(); }
};

class CUIFModel : public IUIFReferenceCounted {
public:
    ~CUIFModel() override = default;

    // The getters hand out a pointer without a reference.
    virtual IUIFBitmapProvider* bitmapProvider() { return nullptr; }
    virtual IUIFTextProvider* auxiliaryProvider() { return nullptr; }
    virtual IUIFNumericValueProvider* numericValueProvider() { return nullptr; }
    virtual IUIFTextProvider* textProvider() { return nullptr; }

    // Calls every observer in order of registration, synchronously; an
    // observer added or removed during the walk leaves the walk intact
    // (added ones are called in the same walk, removed ones are skipped).
    virtual void notifyObservers();
    // The same walk with `modelChangedIn`.
    void notifyObserversIn(const IUIFChangedArea& area);
    virtual void addObserver(CUIFModelCB* observer);
    virtual void removeObserver(CUIFModelCB* observer);

    std::size_t observerCount() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_observers.begin(), m_observers.end(), [](const CUIFModelCB* o) { return o != nullptr; }));
    }

private:
    template <typename Call> void walkObservers(const Call& call);

    std::vector<CUIFModelCB*> m_observers;
    int m_walkDepth{0};
};

}  // namespace UIF
