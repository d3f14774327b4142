// The service script lists of the menu deck's cards 6 and 7 over a script archive of the test's own: their rows
// against the transcribed tables, the list that runs a script at a touch and stops it at the next, the list whose
// touched script shows on a card with a start/stop button, and the lists' arrows by the number of scripts.
#include "ServiceWinFixture.h"

#include "../storage/StorageFixture.h"
#include "support/CTempFolder.h"
#include "support/screen/WidgetAs.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageCreators.h"
#include "PLA/CZIPFileHandler.h"
#include "SERI/IFileContainer.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUIModelFileContainerFile.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFTextProvider.h"
#include "kit/PegPng.h"
#include "kit/PegTypes.h"

#include <filesystem>
#include <utility>

namespace servicewintest {
namespace {

constexpr int kScriptsCard = 6;
constexpr int kChooseCard = 7;
constexpr char kArchive[] = "servicescripts.zip";
// The list's items (the list lies at (5, 2)).
constexpr int kItemX = 5 + 234;
constexpr int kItemY[] = {2 + 2 + 25, 2 + 56 + 25, 2 + 109 + 25, 2 + 163 + 25};

std::string script(const std::string& commands)
{
    return "<root><CCmdComposite><Commands>" + commands + "</Commands></CCmdComposite></root>";
}

// Writes "step 1", waits a second of the test's clock and ends.
const std::string kStepScript = script(
    "<Element v=\"CCmdTrace\"><Level>Info</Level><Text>step 1</Text></Element>"
    "<Element v=\"CCmdWait\"><TimeoutMs>1000</TimeoutMs></Element>");
const std::string kWaitScript = script("<Element v=\"CCmdWait\"><TimeoutMs>60000</TimeoutMs></Element>");

std::string png()
{
    const std::vector<PegColor> pixels(4, pegRgb(9, 9, 9));
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels.data(), 2, 2, 2);
    return {bytes.begin(), bytes.end()};
}

// Every text a model showed, one line per notice.
class CTexts : public UIF::CUIFModelCB {
public:
    explicit CTexts(UIF::CUIFPresentationModel* model) : m_model(model) {}
    void modelChanged() override
    {
        const char* text = m_model->textProvider() != nullptr ? m_model->textProvider()->text() : nullptr;
        const std::string line = text != nullptr ? text : "";
        if (lines.empty() || lines.back() != line) {
            lines.push_back(line);
        }
    }
    Lines lines;

private:
    UIF::CUIFPresentationModel* m_model;
};

class ServiceWindowScripts : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        ServiceWinFixture::SetUp();
        components({"EBY", "WFC"});
        const std::string root = std::filesystem::canonical(m_folder.path()).string();
        m_data = root + "/bin/AppData";
        std::filesystem::create_directories(m_data);
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71"));
        MSGI::registerMessageCreators();
        CMDI::registerCommandCreators();
        // Archives open through the storage's handler of ZIP files.
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
    }
    void TearDown() override
    {
        ServiceWinFixture::TearDown();
        SERI::IFileContainer::CFactory::instance().releaseContainer(kArchive);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }
    void makeArchive(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        const std::string folder = m_folder.path() + "/content";
        std::filesystem::create_directories(folder);
        std::vector<std::string> arguments{m_data + "/" + kArchive};
        for (const auto& [name, bytes] : entries) {
            std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
            arguments.push_back(name);
        }
        ASSERT_TRUE(storagetest::runZip(folder, arguments));
        SERI::IFileContainer::CFactory::instance().releaseContainer(kArchive);
    }
    // The service window on the start menu, then on menu card `card`.
    void openCard(int card)
    {
        enter(2, 1);
        runOn(m_thread, [&] { window().menuDeck()->selector()->setValue(static_cast<float>(card)); });
        pump();
        ASSERT_EQ(shown(window().menuDeck()), card);
        requests();
    }
    PegThing* card(int index) { return window().menuDeck()->card(static_cast<std::size_t>(index))->widget(); }
    // The first widget of `kind` under `root` (depth first, a deck's cards
    // in card order), or null.
    template <typename Kind> Kind* find(PegThing* root)
    {
        if (auto* found = dynamic_cast<Kind*>(root)) {
            return found;
        }
        if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(root)) {
            for (std::size_t k = 0; k < deck->cardCount(); ++k) {
                if (Kind* found = find<Kind>(deck->card(k)->widget())) {
                    return found;
                }
            }
            return nullptr;
        }
        for (PegThing* child = root->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (Kind* found = find<Kind>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    UIF::CUIFList* list(int menuCard)
    {
        UIF::CUIFList* found = nullptr;
        runOn(m_thread, [&] { found = find<UIF::CUIFList>(card(menuCard)); });
        return found;
    }
    UICUtil::CUIModelFileContainer* scripts(int menuCard)
    {
        UIF::CUIFList* const found = list(menuCard);
        return testsupport::widgetAs<UICUtil::CUIModelFileContainer>(found != nullptr ? found->model() : nullptr,
                                                                     "the script list's files");
    }
    // "<text>|<pressed>" of the entry at `index`.
    std::string entry(UICUtil::CUIModelFileContainer* container, std::size_t index)
    {
        std::string text;
        runOn(m_thread, [&] {
            UICUtil::CUIModelFileContainer::CFile* file = container->fileAt(index);
            ASSERT_NE(file, nullptr) << index;
            text = std::string(file->textProvider()->text()) + (file->isPressed() ? "|pressed" : "|");
        });
        return text;
    }
    // The arrow of the list's foot at `x`: "hidden", "disabled" or "enabled".
    std::string arrow(int menuCard, int x)
    {
        std::string state = "missing";
        runOn(m_thread, [&] {
            PegThing* const screen = find<UIF::CUIFList>(card(menuCard))->getParent();
            for (PegThing* child = screen->getFirstChild(); child != nullptr; child = child->getNext()) {
                UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
                if (widget != nullptr && widget->position().x == x && widget->position().y >= 227) {
                    state = !widget->isVisible() ? "hidden" : widget->isEnabled() ? "enabled" : "disabled";
                }
            }
        });
        return state;
    }

    // The arrows of the list of `menuCard` over `count` scripts: without
    // paging neither pages; with it, back is disabled at the top and forward
    // moves the first item on by four.
    void expectPaging(int menuCard, int count, bool pages)
    {
        if (!pages) {
            for (const int x : {255, 327}) {
                const std::string state = arrow(menuCard, x);
                EXPECT_TRUE(state == "hidden" || state == "disabled") << x << " " << state;
            }
            return;
        }
        EXPECT_EQ(arrow(menuCard, 255), "disabled");
        EXPECT_EQ(arrow(menuCard, 327), "enabled");
        const int footY = menuCard == kScriptsCard ? 228 : 227;
        UIF::CUIFList* const shownList = list(menuCard);
        tap(327 + 30, footY + 20);
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const first = UIF::CUIFWidget::asWidget(shownList->itemWidget(0));
            ASSERT_NE(first->model(), nullptr);
            EXPECT_EQ(std::string(first->model()->textProvider()->text()), "s4.xml");
        });
        EXPECT_EQ(arrow(menuCard, 255), "enabled");
        EXPECT_EQ(arrow(menuCard, 327), count > 8 ? "enabled" : "disabled");
        tap(255 + 30, footY + 20);
        EXPECT_EQ(arrow(menuCard, 255), "disabled");
        EXPECT_EQ(arrow(menuCard, 327), "enabled");
        EXPECT_EQ(requests(), Lines{});
    }

    testsupport::CTempFolder m_folder;
    std::string m_data;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
};

TEST_F(ServiceWindowScripts, bothCards_asTheTablesGiveThem)
{
    makeArchive({{"a.xml", kStepScript}});
    enter(2, 1);
    const std::map<std::string, Lines> trees = transcribedTrees();
    for (const int index : {kScriptsCard, kChooseCard}) {
        SCOPED_TRACE("card " + std::to_string(index));
        EXPECT_EQ(trees.at("menu " + std::to_string(index)), treeLines(card(index), false));
    }
}

TEST_F(ServiceWindowScripts, runOnTouch_showsTheStatusAndOutput_othersWait_theSecondTouchStops_aPictureHidesTheName)
{
    makeArchive({{"a.xml", kStepScript}, {"b.xml", kWaitScript}, {"b.png", png()}});
    openCard(kScriptsCard);
    UICUtil::CUIModelFileContainer* const container = scripts(kScriptsCard);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->fileCount(), 2u);
    EXPECT_TRUE(container->runsOnSelect());
    // b.xml has a picture: no text while it has no status.
    EXPECT_EQ(entry(container, 0), "a.xml|");
    EXPECT_EQ(entry(container, 1), "|");
    runOn(m_thread, [&] {
        UICUtil::CUIModelFileContainer::CFile* const picture = container->fileAt(1);
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->bitmapProvider(), nullptr);
    });

    UICUtil::CUIModelFileContainer::CFile* const first = container->fileAt(0);
    ASSERT_NE(first, nullptr);
    CTexts texts(first);
    runOn(m_thread, [&] { first->addObserver(&texts); });
    tap(kItemX, kItemY[0]);
    EXPECT_EQ(texts.lines, (Lines{"a.xml: Running. Press to stop", "a.xml: step 1"}));
    EXPECT_EQ(entry(container, 0), "a.xml: step 1|pressed");
    // Its item shows the running (pressed) face.
    UIF::CUIFList* const items = list(kScriptsCard);
    const auto pressed = [&] {
        bool on = false;
        runOn(m_thread, [&] { on = items->itemWidget(0)->isPressed(); });
        return on;
    };
    EXPECT_TRUE(pressed());
    // Another entry while a.xml runs: nothing.
    tap(kItemX, kItemY[1]);
    EXPECT_EQ(entry(container, 1), "|");
    EXPECT_EQ(container->value(), 0.0f);
    // The second touch stops it.
    tap(kItemX, kItemY[0]);
    EXPECT_EQ(entry(container, 0), "a.xml|");
    EXPECT_FALSE(pressed());
    // Run again, it ends by itself.
    tap(kItemX, kItemY[0]);
    EXPECT_EQ(entry(container, 0), "a.xml: step 1|pressed");
    advance(1000);
    settle();
    pump();
    EXPECT_EQ(entry(container, 0), "a.xml|");
    runOn(m_thread, [&] { first->removeObserver(&texts); });
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(ServiceWindowScripts, chooseList_anItemShowsItsScriptsCard_theButtonStartsAndStopsIt_escLeadsBack)
{
    makeArchive({{"a.xml", kStepScript}, {"b.xml", kWaitScript}});
    enter(2, 1);
    requests();
    // The start menu's plain tile at (18, 209) opens the list.
    tap(18 + 72, 209 + 26);
    ASSERT_EQ(shown(window().menuDeck()), kChooseCard);
    UIF::CUIFCardDeck* deck = nullptr;
    UIF::CUIFValueButton* startStop = nullptr;
    runOn(m_thread, [&] {
        deck = find<UIF::CUIFCardDeck>(card(kChooseCard));
        startStop = find<UIF::CUIFValueButton>(card(kChooseCard));
    });
    ASSERT_NE(deck, nullptr);
    ASSERT_NE(startStop, nullptr);
    EXPECT_EQ(shown(deck), 0);
    // The outer card and the list card each ask for idle when shown.
    EXPECT_EQ(requests(), (Lines{"Mode 2,1", "Mode 2,1"}));
    UICUtil::CUIModelFileContainer* const container = scripts(kChooseCard);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container, window().getModelServiceScripts());
    EXPECT_FALSE(container->runsOnSelect());

    tap(kItemX, kItemY[1]);
    EXPECT_EQ(shown(deck), 1);
    EXPECT_EQ(container->value(), 1.0f);
    // Choosing runs nothing; the card shows the entry.
    EXPECT_EQ(entry(container, 1), "b.xml|");
    runOn(m_thread, [&] {
        UIF::CUIFPresentationModel* const selected = container->getModelSelectedFile(true);
        EXPECT_EQ(std::string(selected->textProvider()->text()), "b.xml");
        EXPECT_TRUE(startStop->isEnabled());
        EXPECT_FALSE(startStop->isSelected());
    });
    // The start/stop button at (198, 26) runs it, then stops it.
    tap(198 + 37, 26 + 29);
    EXPECT_EQ(entry(container, 1), "b.xml: Running. Press to stop|pressed");
    runOn(m_thread, [&] { EXPECT_TRUE(startStop->isSelected()); });
    tap(198 + 37, 26 + 29);
    EXPECT_EQ(entry(container, 1), "b.xml|");
    runOn(m_thread, [&] { EXPECT_FALSE(startStop->isSelected()); });
    // ESC of the script card: the list again, which asks for idle.
    tap(410 + 30, 227 + 20);
    EXPECT_EQ(shown(deck), 0);
    EXPECT_EQ(requests(), Lines{"Mode 2,1"});
    // ESC of the list: the start menu.
    tap(410 + 30, 227 + 20);
    EXPECT_EQ(shown(window().menuDeck()), 0);
}

TEST_F(ServiceWindowScripts, withoutTheArchive_bothListsAreEmpty_theirArrowsDoNotPage_andTheStartButtonIsDisabled)
{
    enter(2, 1);
    for (const int index : {kScriptsCard, kChooseCard}) {
        SCOPED_TRACE("card " + std::to_string(index));
        UICUtil::CUIModelFileContainer* const files = scripts(index);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->fileCount(), 0u);
        for (const int x : {255, 327}) {
            const std::string state = arrow(index, x);
            EXPECT_TRUE(state == "hidden" || state == "disabled") << x << " " << state;
        }
    }
    runOn(m_thread, [&] { EXPECT_FALSE(find<UIF::CUIFValueButton>(card(kChooseCard))->isEnabled()); });
}

TEST_F(ServiceWindowScripts, runOnTouchList_pagesByFourOnlyWithMoreThanFourScripts)
{
    // How many scripts the archive holds, and whether the list pages.
    const std::pair<int, bool> kCases[] = {{3, false}, {4, false}, {5, true}, {9, true}};
    for (const auto& [count, pages] : kCases) {
        SCOPED_TRACE(std::to_string(count) + " scripts");
        std::vector<std::pair<std::string, std::string>> entries;
        for (int k = 0; k < count; ++k) {
            entries.emplace_back("s" + std::to_string(k) + ".xml", kWaitScript);
        }
        makeArchive(entries);
        // A new tree reads the archive again for this list.
        if (window().isOpen()) {
            runOn(m_thread, [&] { window().close(); });
            enter(4, 0);
        }
        openCard(kScriptsCard);
        expectPaging(kScriptsCard, count, pages);
    }
}

TEST_F(ServiceWindowScripts, chooseList_pagesByFourWithMoreThanFourScripts)
{
    // The window's own list reads the archive once, when it is first made.
    makeArchive({{"s0.xml", kWaitScript},
                 {"s1.xml", kWaitScript},
                 {"s2.xml", kWaitScript},
                 {"s3.xml", kWaitScript},
                 {"s4.xml", kWaitScript},
                 {"s5.xml", kWaitScript}});
    openCard(kChooseCard);
    expectPaging(kChooseCard, 6, true);
}

}  // namespace
}  // namespace servicewintest
