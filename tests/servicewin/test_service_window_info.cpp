// The service information area "1 Service Info": its ten cards against their transcribed rows, the taps that open
// and close them, the requests they send, the version pages, the system log list and its file, the data fields and
// their edit box, and the dealer data read from the memory card.
#include "ServiceWinFixture.h"

#include "support/CTempFolder.h"
#include "support/CTestTraceController.h"

#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CommandCreators.h"
#include "PARI/MessageCreators.h"
#include "TCSI/CLogEntry.h"
#include "TCSI/ITraceControlMgr.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFList.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace servicewintest {
namespace {

constexpr int kOpenServiceInfo[] = {18 + 72, 42 + 26};
constexpr int kEsc[] = {410 + 30, 228 + 20};
constexpr int kMenuCard = 5;

// The log records a snapshot copies.
class CLogRecords : public testsupport::CTestTraceController {
public:
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& entries) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        entries = records;
    }
    void set(std::vector<TCSI::CLogEntry> made)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        records = std::move(made);
    }

private:
    std::mutex m_lock;
    std::vector<TCSI::CLogEntry> records;
};

class CTraceControl : public TCSI::ITraceControlMgr {
public:
    explicit CTraceControl(TCSI::ITraceController* controller) : m_controller(controller) {}
    TCSI::ITraceController* getTraceController() override { return m_controller; }

private:
    TCSI::ITraceController* m_controller;
};

// The message boxes as the test answers them: each show takes the next
// answer (none left: cancelled); a confirmed text goes into the caller's
// parameter.
class CAnsweredBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    struct SAnswer {
        bool confirmed;
        std::string text;
    };

    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : "") + " " +
                        (value ? std::to_string(value->getId()) : std::string("-")));
        if (answers.empty()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const SAnswer answer = answers.front();
        answers.pop_front();
        if (!answer.confirmed) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        if (value) {
            value->setValue(new PARI::CVariant(answer.text));
        }
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }

    std::deque<SAnswer> answers;
    Lines shown;
};

// Counts the requests to save the parameter settings.
class CSaveRequests : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++count; }
    std::atomic<int> count{0};
};

class ServiceWindowInfo : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        ServiceWinFixture::SetUp();
        components({"EBY", "WFC", "ASL", "SWC"});
        m_traceControl = std::make_unique<CTraceControl>(&m_records);
        m_traceBefore = TCSI::getTraceControlMgr();
        TCSI::setTraceControlMgr(m_traceControl.get());
        m_before = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
        const std::string root = std::filesystem::canonical(m_folder.path()).string();
        m_data = root + "/bin/AppData";
        std::filesystem::create_directories(m_data + "/PC_CARD");
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71"));
        // The language button's scripts make their commands and message by name.
        MSGI::registerMessageCreators();
        PARI::registerMessageCreators();
        CMDI::registerCommandCreators();
        PARI::registerCommandCreators();
        m_saves = makeOn<CSaveRequests>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_saves);
        // The application deletes the factory installed when it ends.
        UICUtil::IUIWinMsgBox::setFactory(m_before);
        ServiceWinFixture::TearDown();
        FSAI::IAbstractFactory::destroyInstance();
        TCSI::setTraceControlMgr(m_traceBefore);
    }
    std::vector<std::int32_t> servedParameters() const override
    {
        return {kUpperThreadMonitorId, 138, 284, 285, 286, 287, 453, 458, 486};
    }

    // Enters the start menu and opens "1 Service Info" on its menu.
    void openServiceInfo()
    {
        enter(2, 1);
        tap(kOpenServiceInfo[0], kOpenServiceInfo[1]);
        ASSERT_EQ(shown(window().menuDeck()), kMenuCard);
        requests();
    }
    UIF::CUIFCardDeck* infoDeck()
    {
        UIF::CUIFCardDeck* deck = nullptr;
        runOn(m_thread, [&] {
            PegThing* const card = window().menuDeck()->card(kMenuCard)->widget();
            for (PegThing* child = card->getFirstChild(); child != nullptr; child = child->getNext()) {
                if (auto* found = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                    deck = found;
                }
            }
        });
        return deck;
    }
    // The first widget of `kind` under `root` (depth first), or null.
    template <typename Kind> Kind* find(PegThing* root)
    {
        if (auto* found = dynamic_cast<Kind*>(root)) {
            return found;
        }
        for (PegThing* child = root->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (Kind* found = find<Kind>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    void publish(std::int32_t id, PARI::CVariant* value)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(id, value)));
        settle();
        pump();
    }
    std::string readDataFile(const std::string& name) const
    {
        std::ifstream file(m_data + "/" + name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void writeDataFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_data + "/" + name, std::ios::binary) << text;
    }

    CLogRecords m_records;
    std::unique_ptr<CSaveRequests> m_saves;
    std::unique_ptr<CTraceControl> m_traceControl;
    TCSI::ITraceControlMgr* m_traceBefore{nullptr};
    CAnsweredBoxes m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_before{nullptr};
    testsupport::CTempFolder m_folder;
    std::string m_data;
};

TEST_F(ServiceWindowInfo, everyCard_asTheTablesGiveIt)
{
    openServiceInfo();
    UIF::CUIFCardDeck* const info = infoDeck();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->cardCount(), 10u);
    const std::map<std::string, Lines> trees = transcribedTrees();
    for (std::size_t card = 0; card < info->cardCount(); ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        EXPECT_EQ(trees.at("info " + std::to_string(card)), treeLines(info->card(card)->widget(), false));
    }
}

// A tile of the menu: where it is tapped, the card it opens (-1: none)
// and what it sends.
struct SInfoTile {
    const char* name;
    int x;
    int y;
    int opens;
    Lines sends;
};

TEST_F(ServiceWindowInfo, menuTiles_openTheirCards_eachEscLeadsBack_fRequestsTheServiceCheck_blanksDoNothing)
{
    const SInfoTile kTiles[] = {
        {"a", 18 + 41, 37 + 29, 5, {}},
        {"b", 108 + 41, 37 + 29, 6, {}},
        {"c", 198 + 41, 37 + 29, 7, {}},
        {"d", 288 + 41, 37 + 29, 8, {}},
        {"g", 108 + 41, 99 + 29, 1, {"Mode 2,1"}},
        {"h", 198 + 41, 99 + 29, 4, {}},
        {"i", 290 + 41, 100 + 29, 3, {}},
        {"j", 378 + 41, 99 + 29, 2, {}},
        {"e", 378 + 41, 37 + 29, 9, {}},
        {"f", 18 + 41, 99 + 29, -1, {"Mode 2,24"}},
        {"blank 1", 18 + 41, 160 + 29, -1, {}},
        {"blank 2", 108 + 41, 160 + 29, -1, {}},
        {"blank 3", 198 + 41, 160 + 29, -1, {}},
        {"blank 4", 288 + 41, 160 + 29, -1, {}},
        {"blank 5", 378 + 41, 160 + 29, -1, {}},
    };
    openServiceInfo();
    UIF::CUIFCardDeck* const info = infoDeck();
    for (const SInfoTile& tile : kTiles) {
        SCOPED_TRACE(tile.name);
        tap(tile.x, tile.y);
        EXPECT_EQ(requests(), tile.sends);
        EXPECT_EQ(shown(info), tile.opens < 0 ? 0 : tile.opens);
        if (tile.opens >= 0) {
            tap(kEsc[0], kEsc[1]);
            EXPECT_EQ(shown(info), 0);
            EXPECT_EQ(requests(), Lines{});
        }
    }
    // The menu's ESC leads to the start menu; "1" shows the menu again.
    tap(kEsc[0], kEsc[1]);
    EXPECT_EQ(shown(window().menuDeck()), 0);
    requests();
    tap(kOpenServiceInfo[0], kOpenServiceInfo[1]);
    EXPECT_EQ(shown(window().menuDeck()), kMenuCard);
    EXPECT_EQ(shown(info), 0);
}

TEST_F(ServiceWindowInfo, withoutTheOptionalComponents_ePlaceIsAPlaceholder_andTheRowsStayFramedInPlace)
{
    components({"EBY"});
    openServiceInfo();
    UIF::CUIFCardDeck* const info = infoDeck();
    tap(378 + 41, 37 + 29);
    EXPECT_EQ(shown(info), 0);
    EXPECT_EQ(requests(), Lines{});
    // The operation times: "SWC" and "ASL" rows bare, the "EBY" row labelled.
    int decks = 0;
    runOn(m_thread, [&] {
        PegThing* const times = info->card(7)->widget();
        for (PegThing* child = times->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                const float expected = UIF::CUIFWidget::asWidget(deck)->position().y == 192 ? 1.0f : 0.0f;
                EXPECT_EQ(deck->selector()->value(), expected) << UIF::CUIFWidget::asWidget(deck)->position().y;
                ++decks;
            }
        }
    });
    EXPECT_EQ(decks, 3);
}

TEST_F(ServiceWindowInfo, versions_showTheSoftwareVersion_andPageToTheTechInfo)
{
    publish(454, new PARI::CVariant(std::string("V38.01.40")));
    publish(507, new PARI::CVariant(std::string("D12")));
    openServiceInfo();
    tap(108 + 41, 37 + 29);
    UIF::CUIFCardDeck* pages = nullptr;
    UIF::CUIFCardDeck* const info = infoDeck();
    runOn(m_thread, [&] { pages = find<UIF::CUIFCardDeck>(info->card(6)->widget()); });
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(shown(pages), 0);
    EXPECT_TRUE(expectScreen("info_versions.png"));
    const auto enabled = [&](int x) {
        bool on = false;
        runOn(m_thread, [&] {
            PegThing* const card = info->card(6)->widget();
            for (PegThing* child = card->getFirstChild(); child != nullptr; child = child->getNext()) {
                UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
                if (widget != nullptr && widget->position().x == x && widget->position().y == 228) {
                    on = widget->isEnabled();
                }
            }
        });
        return on;
    };
    EXPECT_FALSE(enabled(162));
    EXPECT_TRUE(enabled(252));
    tap(252 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 1);
    EXPECT_TRUE(enabled(162));
    EXPECT_FALSE(enabled(252));
    tap(252 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 1);
    tap(162 + 30, 228 + 20);
    EXPECT_EQ(shown(pages), 0);
    EXPECT_EQ(requests(), Lines{});
}

// A field tapped, the box's answer and what it sends.
struct SFieldCase {
    const char* name;
    int card;
    int tileX;
    int tileY;
    int fieldX;
    int fieldY;
    bool confirmed;
    Lines box;
    Lines sends;
};

TEST_F(ServiceWindowInfo, dataFields_openTheEditBox_confirmingSetsTheParameter_cancellingLeavesIt)
{
    const SFieldCase kCases[] = {
        {"dealer 1 confirmed", 3, 290 + 41, 100 + 29, 6 + 200, 26 + 23, true, {"5  284"}, {"284='Z'"}},
        {"dealer 4 cancelled", 3, 290 + 41, 100 + 29, 6 + 200, 26 + 151 + 23, false, {"5  287"}, {}},
        {"customer 1 confirmed", 4, 198 + 41, 99 + 29, 6 + 200, 26 + 23, true, {"5  486"}, {"486='Z'"}},
        {"purchase date confirmed", 5, 18 + 41, 37 + 29, 6 + 200, 44 + 52 + 23, true, {"5  453"}, {"453='Z'"}},
        {"tech info 1 confirmed", 6, 108 + 41, 37 + 29, -1, -1, true, {"5  458"}, {"458='Z'"}},
    };
    // A field shows (and takes taps) while its parameter has a value.
    for (const std::int32_t id : {284, 287, 486, 453, 458}) {
        publish(id, new PARI::CVariant(std::string("x")));
    }
    openServiceInfo();
    for (const SFieldCase& one : kCases) {
        SCOPED_TRACE(one.name);
        tap(one.tileX, one.tileY);
        if (one.fieldX < 0) {
            // The technical info is the second page of the versions.
            tap(252 + 30, 228 + 20);
            tap(5 + 100, 29 + 20);
        } else {
            tap(one.fieldX, one.fieldY);
        }
        m_boxes.shown.clear();
        EXPECT_EQ(requests(), Lines{}) << "before the answer";
        m_boxes.answers.push_back({one.confirmed, "Z"});
        if (one.fieldX < 0) {
            tap(5 + 100, 29 + 20);
        } else {
            tap(one.fieldX, one.fieldY);
        }
        EXPECT_EQ(m_boxes.shown, one.box);
        EXPECT_EQ(requests(), one.sends);
        tap(kEsc[0], kEsc[1]);
        ASSERT_EQ(shown(infoDeck()), 0);
        requests();
    }
}

TEST_F(ServiceWindowInfo, dealerFile_fillsTheFourFields_withoutTheFileTheBoxSaysSo)
{
    openServiceInfo();
    tap(290 + 41, 100 + 29);
    m_boxes.shown.clear();
    tap(78 + 70, 228 + 20);
    EXPECT_EQ(m_boxes.shown, Lines{"0 File dealerdata.txt not found! -"});
    EXPECT_EQ(requests(), Lines{});
    writeDataFile("PC_CARD/dealerdata.txt", "A\r\nB\r\nC\nD");
    tap(78 + 70, 228 + 20);
    EXPECT_EQ(requests(), (Lines{"284='A'", "285='B'", "286='C'", "287='D'"}));
}

TEST_F(ServiceWindowInfo, languageButton_setsTheLanguageUndefined_thenAsksToSave_andShowsIt)
{
    publish(138, new PARI::CVariant(std::string("English")));
    openServiceInfo();
    tap(198 + 41, 99 + 29);
    tap(77 + 140, 228 + 20);
    EXPECT_EQ(requests(), Lines{"138='Undefined'"});
    EXPECT_EQ(m_saves->count.load(), 1);
    // The parameter's owner reports the change; the button follows it.
    publish(138, new PARI::CVariant(std::string("Undefined")));
    std::string text;
    UIF::CUIFCardDeck* const info = infoDeck();
    runOn(m_thread, [&] {
        PegThing* const card = info->card(4)->widget();
        for (PegThing* child = card->getFirstChild(); child != nullptr; child = child->getNext()) {
            UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
            if (widget != nullptr && widget->position().x == 77 && widget->model() != nullptr &&
                widget->model()->textProvider() != nullptr) {
                text = widget->model()->textProvider()->text();
            }
        }
    });
    EXPECT_EQ(text, "Undefined");
}

TEST_F(ServiceWindowInfo, logList_pagesBySix_colorsByLevel_andTheStickButtonWritesTheFile)
{
    std::vector<TCSI::CLogEntry> records;
    for (int k = 0; k < 8; ++k) {
        const std::int32_t level = k == 0 ? TCSI::kError : (k == 1 ? TCSI::kWarning : TCSI::kInfo);
        records.emplace_back("SWC", level, "entry " + std::to_string(k), "Main", 1);
    }
    m_records.set(records);
    openServiceInfo();
    tap(378 + 41, 99 + 29);
    UIF::CUIFList* list = nullptr;
    UIF::CUIFCardDeck* const info = infoDeck();
    runOn(m_thread, [&] { list = find<UIF::CUIFList>(info->card(2)->widget()); });
    ASSERT_NE(list, nullptr);
    const auto state = [&] {
        std::string seen;
        runOn(m_thread, [&] {
            seen = std::to_string(list->scrollPosition());
            PegThing* const card = info->card(2)->widget();
            for (PegThing* child = card->getFirstChild(); child != nullptr; child = child->getNext()) {
                UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
                if (widget != nullptr && widget->position().y == 228 &&
                    (widget->position().x == 264 || widget->position().x == 333)) {
                    seen += std::string(widget->position().x == 264 ? " up " : " down ") +
                            (widget->isVisible() ? (widget->isEnabled() ? "on" : "off") : "hidden");
                }
            }
        });
        return seen;
    };
    // The log's value is its newest entry: the list opens on the last page.
    EXPECT_EQ(state(), "6 up on down off");
    tap(264 + 30, 228 + 20);
    EXPECT_EQ(state(), "0 up off down on");
    // The rows' states: the error pressed, the warning selected.
    runOn(m_thread, [&] {
        EXPECT_EQ(list->itemWidget(0)->model()->isPressed(), true);
        EXPECT_EQ(list->itemWidget(1)->model()->isSelected(), true);
        EXPECT_EQ(list->itemWidget(2)->model()->isPressed() || list->itemWidget(2)->model()->isSelected(), false);
    });
    tap(333 + 30, 228 + 20);
    EXPECT_EQ(state(), "6 up on down off");

    tap(6 + 70, 228 + 20);
    const std::string written = readDataFile("PC_CARD/log.txt");
    EXPECT_EQ(written.rfind("*** Params Begin ***\r\n", 0), 0u) << written.substr(0, 80);
    EXPECT_NE(written.find("!!Error:  "), std::string::npos);

    // Six records or fewer: neither arrow pages.
    records.resize(6);
    m_records.set(records);
    tap(kEsc[0], kEsc[1]);
    tap(378 + 41, 99 + 29);
    EXPECT_EQ(state().substr(0, 1), "0");
    EXPECT_EQ(state().find(" on"), std::string::npos) << state();
    EXPECT_EQ(requests(), Lines{});
}

}  // namespace
}  // namespace servicewintest
