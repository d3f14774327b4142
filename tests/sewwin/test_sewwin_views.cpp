// The named stitch views: the registry (one view per name, nothing made by a look-up), the fourteen views of the sewing window against their transcribed settings (views.txt), the zoom model and the focus actions.
#include "SewWinFixture.h"

#include "UICSew/CUICSewStitchView.h"

#include "UIF/CUIFPanel.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

using UICSew::CUICSewStitchView;

// Red, green, blue and alpha as "r,g,b/a", for example "20,20,255/50". The int{} casts matter: a
// std::uint8_t streams as a character, not as a number.
std::string colour(const UIF::CUIFColor& c)
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    c.getRgb(r, g, b);
    std::ostringstream out;
    out << int{r} << ',' << int{g} << ',' << int{b} << '/' << int{c.alpha()};
    return out.str();
}

// An unset colour prints as "none", so a view without one differs in the text from a view whose
// colour is merely transparent.
std::string colour(const std::optional<UIF::CUIFColor>& c)
{
    return c ? colour(*c) : "none";
}

// One line per view, in the order of the file; the labels are the window's
// names for the settings.
std::string describe(const CUICSewStitchView& view, const void* combination)
{
    // Values go out in the stream's default format, and the settings file has to spell them the
    // same way, since the two lines are compared as text.
    std::ostringstream out;
    // The source pointer is only compared, never read through: "?" marks a view that holds some
    // source other than the one expected.
    out << view.name() << " source "
        << (view.snapshot == nullptr       ? "none"
            : view.snapshot == combination ? "combi"
                                           : "?")
        << " stitch " << colour(view.lineColor) << " highlight " << colour(view.highlightColor) << " mode "
        << static_cast<int>(view.highlightMode) << " width " << view.highlightWidth << " edge " << view.shadowMode
        << " place " << static_cast<int>(view.mappingMode) << " scale " << view.mapping.pixelSpanY() << '/'
        << view.mapping.modelSpanY() << " zoom " << view.mapping.zoom() << " icons " << view.iconMode << " needle "
        << view.showNeedlePosition << " prepeat " << view.stitchListLevel << " top " << view.followOffsetY << " hcorr "
        << view.centreOffsetX << " joined " << view.relayoutPatterns << " multi " << view.followMultiPatternMove
        << " grid " << colour(view.gridColor) << " repeat " << view.repeatCount << " line " << colour(view.markerColor)
        << '/' << view.markerDistance;
    return out.str();
}

TEST(SewWinViews, getOrCreateView_givesOneViewPerName_andNullForNoName)
{
    CUICSewStitchView* const first = CUICSewStitchView::getOrCreateView("SingleView");
    ASSERT_NE(first, nullptr);
    // The second call has to give back the same pointer, not an equal view, because callers share
    // a view by its name alone.
    EXPECT_EQ(CUICSewStitchView::getOrCreateView("SingleView"), first);
    EXPECT_STREQ(first->name(), "SingleView");
    EXPECT_EQ(CUICSewStitchView::getOrCreateView(nullptr), nullptr);
}

TEST(SewWinViews, zoomModelOfAnUnknownName_isNull_andRegistersNothing)
{
    EXPECT_EQ(CUICSewStitchView::zoomModelOf("NoSuchViewAnywhere"), nullptr);
    // Asked after zoomModelOf() on purpose: had that look-up made the view, findView() would now
    // find it.
    EXPECT_EQ(CUICSewStitchView::findView("NoSuchViewAnywhere"), nullptr);
    EXPECT_EQ(CUICSewStitchView::zoomModelOf(nullptr), nullptr);
}

TEST(SewWinViews, theFourteenViews_matchTheirTranscribedSettings)
{
    // The address of a local int stands for the source. describe() needs no more than a distinct
    // address to tell "combi" from "none" and "?".
    int combination = 0;
    auto* const source = reinterpret_cast<UICSew::CUICSewStitchSnapshotCombination*>(&combination);
    UIM43::CUIWinSewing::configureStitchViews(source, UIF::CUIFColor(240, 240, 240, 0),
                                              UIF::CUIFColor(20, 20, 255, 50));
    std::ifstream in(VXK_SEWWIN_VIEWS_FILE);
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ++rows;
        // The name runs up to the first space. On a line without a space, find() gives npos and
        // substr() takes the whole line.
        const std::string name = line.substr(0, line.find(' '));
        const CUICSewStitchView* const view = CUICSewStitchView::findView(name.c_str());
        // ASSERT rather than EXPECT, since the next line dereferences the view.
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(describe(*view, source), line);
    }
    // Guards the loop itself: a settings file that is missing or empty would run no comparison at
    // all and otherwise pass.
    EXPECT_EQ(rows, 14);
}

// Counts its model's notifications.
class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

TEST(SewWinViews, zoomModel_changesTheFactorOnANewValueOnly_notBelowItsMinimum)
{
    // Views live as long as the program and keep their zoom: a run of the
    // test again in one process takes a view of its own, at the reference 1.0.
    static int runs = 0;
    const std::string name = "ZoomTestView" + std::to_string(++runs);
    CUICSewStitchView& view = *CUICSewStitchView::getOrCreateView(name.c_str());
    CUICSewStitchView::CModelZoom* const zoom = CUICSewStitchView::zoomModelOf(name.c_str());
    ASSERT_NE(zoom, nullptr);
    // The model belongs to the view: asking again, by name or through the view, gives the same
    // object, so an observer added to one is heard through all.
    EXPECT_EQ(CUICSewStitchView::zoomModelOf(name.c_str()), zoom);
    EXPECT_EQ(view.getZoomModel(), zoom);
    EXPECT_FLOAT_EQ(zoom->minimum(), 0.1f);
    EXPECT_FLOAT_EQ(zoom->maximum(), 1.0f);
    CCounter counter;
    zoom->addObserver(&counter);
    struct SStep {
        float set;
        float factor;
        int changes;
    };
    // The view starts at 1.0, so the first step changes nothing. 2.5 is taken although maximum()
    // is 1.0: only the minimum limits the factor. 0.01 is raised to 0.1 and counts as the second
    // change; 0.05 is raised to 0.1 as well, which is already the factor, so the count stays at 2.
    const SStep steps[] = {{1.0f, 1.0f, 0}, {2.5f, 2.5f, 1}, {2.5f, 2.5f, 1}, {0.01f, 0.1f, 2}, {0.05f, 0.1f, 2}};
    for (const SStep& step : steps) {
        zoom->setValue(step.set);
        EXPECT_FLOAT_EQ(view.mapping.zoom(), step.factor) << step.set;
        EXPECT_FLOAT_EQ(zoom->value(), step.factor) << step.set;
        EXPECT_EQ(counter.changes, step.changes) << step.set;
    }
    // The counter is a local and the view outlives the test, so the model must not keep its
    // address.
    zoom->removeObserver(&counter);
}

TEST(SewWinViews, focusActions_captureTheShownWidget_andReleaseOnlyTheirOwn)
{
    CUICSewStitchView& view = *CUICSewStitchView::getOrCreateView("FocusTestView");
    UIF::CUIFPanel first(0, 0, 10, 10);
    UIF::CUIFPanel second(0, 0, 10, 10);
    UIF::IUIFActionCB* const capture = view.createActionCaptureFocus();
    UIF::IUIFActionCB* const release = view.createActionReleaseFocus();
    // The test holds a reference of its own to each action while it runs them several times, and
    // gives it back at the end.
    capture->retain();
    release->retain();
    capture->execute(&first);
    EXPECT_EQ(view.widget(), &first);
    capture->execute(&second);
    // The second panel has taken over without a release in between, so this late release by the
    // first one must leave the view alone.
    release->execute(&first);
    EXPECT_EQ(view.widget(), &second);
    // This also leaves the lasting view without a pointer to a panel that ends with the test.
    release->execute(&second);
    EXPECT_EQ(view.widget(), nullptr);
    capture->release();
    release->release();
}

}  // namespace
}  // namespace sewwintest
