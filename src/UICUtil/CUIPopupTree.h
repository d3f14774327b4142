// The widget tree of an open pop-up: built into a modeless dialog on opening, taken down on closing.
#pragma once

#include <cstdint>
#include <functional>

class PegThing;

namespace UIF {
class CUIFDialog;
class CUIFWidget;
}  // namespace UIF

namespace UICUtil {

// On the window thread; the pop-up adapters keep one each. One tree at a
// time: an opening while open does nothing. Each opening builds a fresh
// tree; a builder that gives none leaves the pop-up closed. Going away
// closes what is open.
class CUIPopupTree {
public:
    // No key feedback on opening.
    static constexpr std::int32_t kNoFeedback = -1;

    // How `close` takes the tree down.
    enum class EClosing {
        // The root's destruction is posted; its dialog closes itself when the root leaves it.
        kPostRootDestroy,
        // The presentation manager destroys the dialog with the tree (deferred while the kit dispatches).
        kDestroyDialog,
    };

    explicit CUIPopupTree(EClosing closing) : m_closing(closing) {}
    CUIPopupTree(const CUIPopupTree&) = delete;
    CUIPopupTree& operator=(const CUIPopupTree&) = delete;
    ~CUIPopupTree();

    // Nothing (null) while open or without a parent. Otherwise plays the key
    // feedback of `feedbackKind` (unless `kNoFeedback`), builds the tree with
    // `build` and shows it in a new modeless dialog on `parent`, which it
    // answers; null when `build` gave no tree.
    UIF::CUIFDialog* open(PegThing* parent, const std::function<UIF::CUIFWidget*()>& build, std::int32_t feedbackKind);
    // Takes the tree down and forgets it; false when closed already.
    bool close();

    bool isOpen() const { return m_open; }
    // Null while closed, and while the builder runs.
    UIF::CUIFWidget* root() const { return m_root; }

private:
    EClosing m_closing;
    bool m_open{false};
    UIF::CUIFWidget* m_root{nullptr};
};

}  // namespace UICUtil
