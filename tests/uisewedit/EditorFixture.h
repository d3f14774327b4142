// The stitch editor on a window thread (its timer is a message receiver there) on the manual clock, with a
// combination picture to import from, a small headless screen and the helpers the editor tests share.
#pragma once

#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUIStitchEditor.h"

#include "PARI/CCurrentValueTable.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFModel.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace sewedittest {

using UICSew::CUIStitchEditor;
using Point = CUIStitchEditor::CEditorPoint;

// A point as the tests compare it: position and the triple flag.
struct SPoint {
    std::int32_t x{0};
    std::int32_t y{0};
    bool triple{false};
    // Compares all three members, so two points at the same position differ when just one of them
    // is triple.
    bool operator==(const SPoint&) const = default;
};

// Lets a failed comparison print readable points, for example "(3, 4)" or "(3, 4 T)" for a triple
// one.
inline std::ostream& operator<<(std::ostream& out, const SPoint& point)
{
    return out << "(" << point.x << ", " << point.y << (point.triple ? " T" : "") << ")";
}

using Points = std::vector<SPoint>;

// Walks the editor's linked list from the first point to the null at its end and copies it, so the
// result stays valid when the editor changes later. Flags other than triple are not carried over.
inline Points pointsOf(const CUIStitchEditor& editor)
{
    Points points;
    for (const Point* p = editor.firstPoint(); p != nullptr; p = p->next) {
        points.push_back({p->x, p->y, (p->flags & CUIStitchEditor::kFlagTriple) != 0});
    }
    return points;
}

// Adds each position with `addPoint` (after the selected point).
inline void addAll(CUIStitchEditor& editor, std::initializer_list<SPoint> points)
{
    for (const SPoint& point : points) {
        Point* const added = editor.addPoint(point.x, point.y);
        if (point.triple) {
            // Set directly on the returned point and combined with or, so flags the editor has
            // already given it are kept.
            added->flags |= CUIStitchEditor::kFlagTriple;
        }
    }
}

// Selects point `selected` and anchors the range at `anchor` (1-based; 0 none).
inline void selectRange(CUIStitchEditor& editor, std::int32_t selected, std::int32_t anchor)
{
    editor.setValue(static_cast<float>(selected));
    if (anchor > 0) {
        // The range start is taken from the current selection, so the selection moves to the
        // anchor, marks it and moves back. For selected 5 and anchor 2 it goes 5, 2, 5. With
        // anchor 0 this is skipped and an existing range is left alone.
        editor.executeCommand(CUIStitchEditor::kClearRange);
        editor.setValue(static_cast<float>(anchor));
        editor.executeCommand(CUIStitchEditor::kMarkRangeStart);
        editor.setValue(static_cast<float>(selected));
    }
}

class CCountingObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

class EditorFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // The screen is in place before the editor is made and is taken away after it has been
        // released.
        PegThing::setScreen(&m_screen);
        m_ui = makeOwnerThread("UI");
        // All objects are made on the UI thread, as the editor's timer receives its messages
        // there. App and combination come first because the editor is given pointers to both.
        runOn(m_ui, [&] {
            m_app = std::make_unique<UICSew::CUICSewApp>();
            m_combination = new UICSew::CUICSewStitchSnapshotCombination;
            m_combination->retain();
            m_combination->isReady();
            m_combination->initialize(UICI::CUIConfirmationToken::share(new UICI::CUIConfirmationToken(nullptr)));
            m_editor = new CUIStitchEditor(m_app.get(), nullptr, m_combination);
            m_editor->retain();
        });
    }
    void TearDown() override
    {
        runOn(m_ui, [&] {
            // Released in reverse order of creation and on the same thread: the editor goes before
            // the combination and app it points to.
            m_editor->release();
            m_combination->terminate();
            m_combination->release();
            m_app.reset();
        });
        PegThing::setScreen(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // Assertions collected during the test become failures here, so a test fails even if its
        // own expectations held.
        for (const auto& [source, line] : assertions()) {
            ADD_FAILURE() << "assertion " << source << " " << line;
        }
        MessageThreadsFixture::TearDown();
    }
    void onUi(const std::function<void(CUIStitchEditor&)>& work)
    {
        // Waits for the work to finish, so tests may capture locals by reference and read them
        // afterwards.
        runOn(m_ui, [&] { work(*m_editor); });
    }

    L32Screen m_screen{PegRect(0, 0, 199, 199)};
    OMThread* m_ui{nullptr};
    std::unique_ptr<UICSew::CUICSewApp> m_app;
    // Raw pointers to counted objects: the fixture holds one reference to each from SetUp and
    // gives it back in TearDown.
    UICSew::CUICSewStitchSnapshotCombination* m_combination{nullptr};
    CUIStitchEditor* m_editor{nullptr};
};

}  // namespace sewedittest
