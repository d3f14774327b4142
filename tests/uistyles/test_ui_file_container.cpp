// Lists of archive members: the members a pattern lists, choosing by index and by name, the text and preview each
// shows, and the scripts they run (started and stopped from the list, their output shown until they end).
#include "StylesFixture.h"

#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUIModelFileContainerFile.h"

#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"

#include <string>

namespace stylestest {
namespace {

using UICUtil::CUIModelFileContainer;

// Exercises the list model of archive members against a real zip of small command scripts, a chart
// and a picture. Models are created, changed and released on the window thread through runOn,
// while the test thread waits and then compares. Starting or stopping a script works through
// messages, so a settle has to come between the action and the check of its text. Time moves only
// when a test advances the clock, which keeps a waiting script running for as long as a test needs
// it.
std::string script(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

// Says something, then waits until it is stopped (the clock is the test's).
const std::string kTalkingScript = script(
    "<Element v=\"CCmdTrace\"><Level>Info</Level><Text>Moving to the left</Text></Element>"
    "<Element v=\"CCmdWait\"><TimeoutMs>60000</TimeoutMs></Element>");

class UiFileContainer : public StylesFixture {
protected:
    void SetUp() override
    {
        StylesFixture::SetUp();
        // The scripts name their commands as XML elements, and these registrations let the loader
        // create them. The command in broken.xml is meant to be unknown, so that this member fails
        // to load.
        CMDI::registerCommandCreators();
        MSGI::registerMessageCreators();
        // Packed out of alphabetical order, so the indexes used by the tests show the sorting.
        // pic.xml and pic.png share a stem, which gives that script its preview.
        makeArchive("scripts.zip",
                    {{"reset.tch", "chart"},
                     {"calib.xml", script("<Element v=\"CCmdWait\"><TimeoutMs>10</TimeoutMs></Element>")},
                     {"broken.xml", "<root><CCmdNoSuchCommand/></root>"},
                     {"talk.xml", kTalkingScript},
                     {"pic.xml", kTalkingScript},
                     {"pic.png", pngFile(pegRgb(7, 7, 7))}});
    }
    CUIModelFileContainer* open(const char* name, const char* pattern)
    {
        CUIModelFileContainer* made = nullptr;
        runOn(m_thread, [&] {
            made = new CUIModelFileContainer(name, pattern);
            // The test holds its own reference, which drop gives back. A model from open must
            // therefore be passed to drop once.
            made->retain();
        });
        return made;
    }
    void drop(CUIModelFileContainer* container)
    {
        runOn(m_thread, [&] { container->release(); });
        settle();
    }
    // "<text>|<pressed>" of the file at `index`.
    std::string shown(CUIModelFileContainer* container, std::size_t index)
    {
        std::string text;
        runOn(m_thread, [&] {
            // A failed ASSERT returns from the lambda only, and shown then yields an empty string.
            // A file that exists always yields at least the bar.
            CUIModelFileContainer::CFile* file = container->fileAt(index);
            ASSERT_NE(file, nullptr) << index;
            text = std::string(file->textProvider()->text()) + (file->isPressed() ? "|pressed" : "|");
        });
        return text;
    }
    void choose(CUIModelFileContainer* container, float index)
    {
        runOn(m_thread, [&] { container->setValue(index); });
        settle();
    }
};

// The archive lists its members by name: broken.xml, calib.xml, pic.png,
// pic.xml, reset.tch, talk.xml.
TEST_F(UiFileContainer, listsTheMatchingMembersInTheContainersOrder_aMissingContainerNone)
{
    auto* all = open("scripts.zip", "*.xml");
    // The maximum is the last index, not the count: broken, calib, pic and talk are 0 to 3. A
    // value of -1 means that nothing is chosen.
    EXPECT_EQ(all->maximum(), 3.0f);
    EXPECT_EQ(all->value(), -1.0f);
    const auto* const calib = all->fileAt(1);
    const auto* const talk = all->fileAt(3);
    ASSERT_NE(calib, nullptr);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(calib->path(), "scripts.zip|calib.xml");
    EXPECT_EQ(talk->name(), "talk.xml");
    EXPECT_EQ(all->itemModel(4.0f), nullptr);
    EXPECT_EQ(all->itemModel(-1.0f), nullptr);
    runOn(m_thread, [&] {
        // A new pattern rebuilds the list, here to reset.tch alone at index 0.
        all->setPattern("*.tch");
        EXPECT_EQ(all->maximum(), 0.0f);
        // The name is matched without regard to case. A member outside the pattern cannot be
        // chosen, and the failed attempt leaves the earlier selection in place.
        EXPECT_TRUE(all->selectByName("RESET.TCH"));
        EXPECT_FALSE(all->selectByName("calib.xml"));
        EXPECT_EQ(all->getSelectedPath(), "scripts.zip|reset.tch");
    });
    drop(all);
    auto* missing = open("missing.zip", "*.xml");
    // Last index of an empty list, the same result as count minus one.
    EXPECT_EQ(missing->maximum(), -1.0f);
    EXPECT_EQ(missing->getSelectedName(), "");
    runOn(m_thread, [&] {
        // Without a selection the model of the selected file still exists but is invisible, so a
        // widget can stay bound to it. The start/stop model shows -1 and is disabled, apart from
        // its 0 for idle and 1 for running.
        EXPECT_FALSE(missing->getModelSelectedFile(true)->isVisible());
        EXPECT_EQ(missing->getModelStartStopScript()->value(), -1.0f);
        EXPECT_FALSE(missing->getModelStartStopScript()->isEnabled());
    });
    drop(missing);
}

TEST_F(UiFileContainer, texts_nameWithoutChartEnding_statusBesideTheName_onlyTheStatusWithAPreview)
{
    // With all six members listed, pic.xml is 3 and reset.tch is 4.
    auto* container = open("scripts.zip", "*");
    EXPECT_EQ(shown(container, 4), "reset|");
    EXPECT_EQ(shown(container, 1), "calib.xml|");
    // The preview takes the place of the name, so an idle script with a picture has no text.
    EXPECT_EQ(shown(container, 3), "|");
    runOn(m_thread, [&] {
        CUIModelFileContainer::CFile* const reset = container->fileAt(4);
        CUIModelFileContainer::CFile* const picture = container->fileAt(3);
        ASSERT_NE(reset, nullptr);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(reset->bitmapProvider(), nullptr);
        UIF::IUIFBitmapProvider* preview = picture->bitmapProvider();
        ASSERT_NE(preview, nullptr);
        const PegBitmap* const bitmap = preview->bitmap();
        ASSERT_NE(bitmap, nullptr);
        // The picture is one colour throughout, so its first pixel is enough to recognise pic.png.
        EXPECT_EQ(bitmap->pixels[0], pegRgb(7, 7, 7));
    });
    // Started on the file itself and not through the list's value, so no selection is involved.
    runOn(m_thread, [&] { container->fileAt(3)->start(); });
    settle();
    EXPECT_EQ(shown(container, 3), "Moving to the left|pressed");
    runOn(m_thread, [&] { container->fileAt(3)->stop(); });
    settle();
    EXPECT_EQ(shown(container, 3), "|");
    drop(container);
}

TEST_F(UiFileContainer, runOnSelect_startsAndStopsTheChosenFile_othersWaitWhileOneRuns)
{
    auto* container = open("scripts.zip", "*.xml");
    // From here setValue starts or stops a script besides choosing it.
    runOn(m_thread, [&] { container->setRunOnSelect(); });
    // broken.xml, calib.xml, pic.xml, talk.xml
    choose(container, 3.0f);
    EXPECT_EQ(shown(container, 3), "talk.xml: Moving to the left|pressed");
    runOn(m_thread, [&] {
        EXPECT_EQ(container->getModelStartStopScript()->value(), 1.0f);
        EXPECT_TRUE(container->getModelSelectedFile(true)->isPressed());
    });
    // While talk.xml runs, choosing another file is refused outright: the value stays 3 and
    // calib.xml does not start.
    choose(container, 1.0f);
    EXPECT_EQ(container->value(), 3.0f);
    EXPECT_EQ(shown(container, 1), "calib.xml|");
    // Outside the list: nothing.
    choose(container, 7.0f);
    EXPECT_EQ(container->value(), 3.0f);
    // Choosing the running file again stops it. The index is the same as before, so setValue must
    // act even when the value does not change.
    choose(container, 3.0f);
    EXPECT_EQ(shown(container, 3), "talk.xml|");
    runOn(m_thread, [&] { EXPECT_EQ(container->getModelStartStopScript()->value(), 0.0f); });
    // A short script ends by itself on the clock.
    choose(container, 1.0f);
    // calib.xml only waits and puts out no text, so the standard running text is shown in its
    // place.
    EXPECT_EQ(shown(container, 1), "calib.xml: Running. Press to stop|pressed");
    // Exactly the 10 ms timeout of the script's wait command.
    advance(10);
    settle();
    EXPECT_EQ(shown(container, 1), "calib.xml|");
    drop(container);
}

TEST_F(UiFileContainer, aScriptThatDoesNotLoad_showsFailedToLoadWithItsPath_andDoesNotRun)
{
    auto* container = open("scripts.zip", "*.xml");
    runOn(m_thread, [&] {
        // Only selects the file; nothing is loaded or run yet.
        container->setValue(0.0f);
        EXPECT_EQ(container->getSelectedName(), "broken.xml");
        // Without run on select the start/stop model starts it.
        container->getModelStartStopScript()->setValue(1.0f);
    });
    settle();
    // The bar inside the path separates archive and member; the last one comes from shown and,
    // with nothing after it, means not pressed.
    EXPECT_EQ(shown(container, 0), "broken.xml: Failed to Load: scripts.zip|broken.xml|");
    drop(container);
}

TEST_F(UiFileContainer, theContainerGoesWhileAScriptRuns_theRunEndsWithIt)
{
    auto* container = open("scripts.zip", "*.xml");
    auto* other = open("scripts.zip", "*.xml");
    runOn(m_thread, [&] {
        EXPECT_TRUE(container->fileAt(3)->start());
        // Another list while it runs: the running file is kept aside.
        container->setPattern("*.tch");
        // The same member starts in a second list while the first still runs it: the rule of one
        // running file holds within a container, not across them.
        EXPECT_TRUE(other->fileAt(3)->start());
    });
    settle();
    // A widget may hold a file longer than its list: it runs nothing then.
    CUIModelFileContainer::CFile* kept = container->fileAt(0);
    runOn(m_thread, [&] { kept->retain(); });
    // The script is still in its 60000 ms wait and the clock stands still, so only the release of
    // the container can end the run.
    drop(container);
    drop(other);
    runOn(m_thread, [&] {
        // The file object survives through the test's reference, but with its container gone start
        // refuses and reports false.
        EXPECT_FALSE(kept->start());
        EXPECT_FALSE(kept->isRunning());
        kept->release();
    });
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace stylestest
