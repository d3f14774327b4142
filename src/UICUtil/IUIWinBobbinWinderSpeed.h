// The bobbin-winder speed pop-up's adapter: opens the window while the winder is on and closes it when it goes off.
#pragma once

#include "UICUtil/CUIObservedModel.h"
#include "UICUtil/CUIPopupTree.h"

#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFWidget;
}

namespace UICUtil {

class CUIModelBobbinWinderSpeed;

// Window thread only. Each notice of the model while the winder is on builds
// a fresh tree (with the key feedback); a notice with the winder off, the
// close button and OK close it.
class IUIWinBobbinWinderSpeed : public UICI::IUIWinAdapter, public UIF::CUIFModelCB {
public:
    // A null model asserts ("IUIWinBobbinWinderSpeed" 76); the window then never opens.
    explicit IUIWinBobbinWinderSpeed(CUIModelBobbinWinderSpeed* model);
    ~IUIWinBobbinWinderSpeed() override;

    // Destroys the tree (deferred) and forgets it; nothing when closed.
    void close() override;
    // The adapter of `id` from the model's parameter set (the window's own set without one).
    UICI::CUIParamAdapter* parameterAdapter(std::int32_t id) override;
    void modelChanged() override;

    bool isOpen() const { return m_tree.isOpen(); }
    UIF::CUIFWidget* root() const { return m_tree.root(); }
    CUIModelBobbinWinderSpeed* model() const { return m_model.get(); }

protected:
    // The generated builder: the window's tree, not yet in the kit's tree.
    virtual UIF::CUIFWidget* createWindow() = 0;

private:
    void open();

    CUIPopupTree m_tree{CUIPopupTree::EClosing::kPostRootDestroy};
    CUIObservedModel<CUIModelBobbinWinderSpeed> m_model;
};

}  // namespace UICUtil
