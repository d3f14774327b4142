// The actions on the parameter settings as a whole: a snapshot of two parameters sent back on request, clearing a layer, saving, reverting and saving, resetting groups to their factory values, and the selector of the groups.
#include "UiParamsFixture.h"

#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIActionParamResetAllToFactory.h"
#include "UICUtil/CUIActionParamRevertAndSave.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelResetToFactory.h"

#include "UICI/CUIParameters.h"
#include "UICI/CUIThingContainer.h"

#include "PARI/CMsgPARClearParameterLayer.h"
#include "PARI/CMsgPARResetParameterToFactory.h"
#include "PARI/IAppScope.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"

namespace uiparamstest {
namespace {

using UICUtil::CUIActionParamApplyAndSave;
using UICUtil::CUIActionParamClearSettings;
using UICUtil::CUIActionParamResetAllToFactory;
using UICUtil::CUIActionParamRevertAndSave;
using UICUtil::CUIActionSaveRestoreParams;
using UICUtil::CUIModelResetToFactory;
using Texts = std::vector<std::string>;

constexpr std::int32_t kCorrectionXId = 133;
constexpr std::int32_t kCorrectionYId = 134;

// Writes down the settings requests in the order they arrive, as texts:
// "clear 2", "save", "reset 12", "stitch settings 2 1".
class CSettingsRequests : public PARI::CMsgPARClearParameterLayer::CMsgPARClearParameterLayerReceiver,
                          public PARI::CMsgPARResetParameterToFactory::CMsgPARResetParameterToFactoryReceiver,
                          public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                          public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    void onMsgPARClearParameterLayer(const PARI::CMsgPARClearParameterLayer& message) override
    {
        note("clear " + std::to_string(message.getLayer()));
    }
    void onMsgPARResetParameterToFactory(const PARI::CMsgPARResetParameterToFactory& message) override
    {
        note("reset " + std::to_string(message.getAppScope()));
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { note("save"); }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        note("stitch settings " + std::to_string(message.getLevel()) + " " + std::to_string(message.getArgument()));
    }
    Texts take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    void note(std::string text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(text));
    }
    std::mutex m_mutex;
    Texts m_requests;
};

// A scope listener that writes down every mask it is told.
class CScopeListener : public PARI::IAppScope {
public:
    void setAppScope(std::uint32_t appScope) override { masks.push_back(appScope); }
    std::vector<std::uint32_t> masks;
};

// Writes down its runs into the same list as the requests, so the order shows.
class CNotedAction : public UICI::IUIAction {
public:
    explicit CNotedAction(Texts& runs) : m_runs(runs) {}
    void run(float /*context*/) override { m_runs.emplace_back("follow-up"); }

private:
    Texts& m_runs;
};

class SettingsActions : public UiParamsFixture {
protected:
    void SetUp() override
    {
        UiParamsFixture::SetUp();
        m_requests = makeOn<CSettingsRequests>(makeOwnerThread("Settings", 10));
    }
    void TearDown() override
    {
        settle();
        m_requests.reset();
        UiParamsFixture::TearDown();
    }
    // What the owner of the parameters was asked since the last call, "id=value" each.
    Texts asked()
    {
        Texts texts;
        for (const PARI::CParameterRef& request : m_owner->take()) {
            texts.push_back(std::to_string(request->getId()) + "=" + requestText(request));
        }
        return texts;
    }
    Texts requests()
    {
        settle();
        return m_requests->take();
    }

    std::unique_ptr<CSettingsRequests> m_requests;
};

TEST_F(SettingsActions, saveRestore_sendsTheSavedValuesBack_asOftenAsAsked_nothingWithoutASave)
{
    own(kCorrectionXId);
    own(kCorrectionYId);
    publish(kCorrectionXId, std::int32_t{10});
    publish(kCorrectionYId, std::int32_t{-4});
    std::unique_ptr<UICI::CUIParameters> parameters = makeOn<UICI::CUIParameters>(m_ui);
    CUIActionSaveRestoreParams* owner = nullptr;
    UICI::IUIAction* save = nullptr;
    UICI::IUIAction* restore = nullptr;
    ui([&] {
        owner = new CUIActionSaveRestoreParams(parameters.get());
        EXPECT_TRUE(owner->isReady());
        save = owner->createActionSave(kCorrectionXId, kCorrectionYId);
        restore = owner->createActionRestore();
        save->retain();
        restore->retain();
        restore->execute(nullptr);  // before any save
    });
    EXPECT_TRUE(asked().empty());

    ui([&] { save->execute(nullptr); });
    publish(kCorrectionXId, std::int32_t{25});
    publish(kCorrectionYId, std::int32_t{7});
    ui([&] {
        restore->execute(nullptr);
        restore->execute(nullptr);
    });
    EXPECT_EQ(asked(), (Texts{"133=10", "134=-4", "133=10", "134=-4"}));

    // A new save takes the values of its own moment.
    ui([&] {
        save->execute(nullptr);
        restore->execute(nullptr);
    });
    EXPECT_EQ(asked(), (Texts{"133=25", "134=7"}));

    ui([&] {
        save->release();
        restore->release();
        owner->terminate();
    });
    destroyOn(m_ui, parameters);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SettingsActions, saveRestore_anIdTheStoreDoesNotHold_isSkipped)
{
    own(kCorrectionXId);
    publish(kCorrectionXId, std::int32_t{3});
    std::unique_ptr<UICI::CUIParameters> parameters = makeOn<UICI::CUIParameters>(m_ui);
    ui([&] {
        auto* owner = new CUIActionSaveRestoreParams(parameters.get());
        UICI::IUIAction* save = owner->createActionSave(kCorrectionXId, 861);
        UICI::IUIAction* restore = owner->createActionRestore();
        save->retain();
        restore->retain();
        save->execute(nullptr);
        EXPECT_EQ(owner->snapshotSize(), 2u);
        restore->execute(nullptr);
        save->release();
        restore->release();
        owner->terminate();
    });
    EXPECT_EQ(asked(), (Texts{"133=3"}));
    destroyOn(m_ui, parameters);
}

TEST_F(SettingsActions, missingOwnerOrParameters_areReportedWithTheirIds)
{
    ui([&] {
        auto* owner = new CUIActionSaveRestoreParams(nullptr);
        UICI::IUIAction* save = new CUIActionSaveRestoreParams::CActionSave(nullptr, 1, 2);
        UICI::IUIAction* restore = new CUIActionSaveRestoreParams::CActionRestore(nullptr);
        save->retain();
        restore->retain();
        save->execute(nullptr);
        restore->execute(nullptr);
        save->release();
        restore->release();
        owner->terminate();
    });
    EXPECT_EQ(assertionCount("CUIActionSaveRestoreParams", 78), 1u);
    EXPECT_EQ(assertionCount("CUIActionSaveRestoreParams", 35), 1u);
    EXPECT_EQ(assertionCount("CUIActionSaveRestoreParams", 57), 1u);
    EXPECT_TRUE(asked().empty());
}

TEST_F(SettingsActions, clearAndApplyAndSave_sendTheirOneRequest)
{
    ui([&] {
        CUIActionParamClearSettings temp(PARI::kLayerTemp);
        CUIActionParamClearSettings user(PARI::kLayerUser);
        temp.execute(nullptr);
        user.execute(nullptr);
        auto* save = new CUIActionParamApplyAndSave();
        save->retain();
        save->execute(nullptr);
        save->release();
    });
    EXPECT_EQ(requests(), (Texts{"clear 2", "clear 1", "save"}));
}

TEST_F(SettingsActions, revertAndSave_clearsTempThenUserThenSaves_andLivesFromItsBuildToItsEnd)
{
    ui([&] {
        auto* revert = new CUIActionParamRevertAndSave();
        UICI::CUIThingContainer things;
        things.add(revert);
        EXPECT_TRUE(things.isReady());
        EXPECT_TRUE(things.isReady());  // a second build makes nothing more
        EXPECT_EQ(revert->actionCount(), 3u);
        EXPECT_EQ(revert->referenceCount(), 1);
        revert->execute(nullptr);
        things.terminate();  // the last reference: the action and its steps go
    });
    EXPECT_EQ(requests(), (Texts{"clear 2", "clear 1", "save"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SettingsActions, resetToFactory_alsoResetsTheStitchSettingsOnlyForTheSewingScopes)
{
    struct SCase {
        std::uint32_t mask;
        Texts sent;
    };
    const SCase cases[] = {
        {4, {"reset 4"}},
        {16, {"reset 16"}},
        {8, {"reset 8", "stitch settings 2 1"}},
        {12, {"reset 12", "stitch settings 2 1"}},
    };
    for (const SCase& one : cases) {
        ui([&] { CUIActionParamResetAllToFactory(one.mask).execute(nullptr); });
        EXPECT_EQ(requests(), one.sent) << one.mask;
    }
    // Its scope is replaced through the scope interface.
    ui([&] {
        CUIActionParamResetAllToFactory reset(4);
        PARI::IAppScope& scope = reset;
        scope.setAppScope(8);
        EXPECT_EQ(scope.getAppScope(), 8u);
        reset.execute(nullptr);
    });
    EXPECT_EQ(requests(), (Texts{"reset 8", "stitch settings 2 1"}));
}

TEST_F(SettingsActions, resetSelector_choosesTheMask_tellsTheListener_andTheResetUsesIt)
{
    struct SChoice {
        float value;
        std::uint32_t mask;
        float shown;
        Texts sent;
    };
    const SChoice choices[] = {
        {0.0f, 8, 0.0f, {"reset 8", "stitch settings 2 1"}},   {1.0f, 4, 1.0f, {"reset 4"}},
        {2.0f, 12, 2.0f, {"reset 12", "stitch settings 2 1"}}, {1.7f, 4, 1.0f, {"reset 4"}},
        {7.0f, 12, 2.0f, {"reset 12", "stitch settings 2 1"}},
    };
    CScopeListener listener;
    CObserver observer;
    UICI::CUIThingContainer things;
    CUIModelResetToFactory* model = nullptr;
    ui([&] {
        model = new CUIModelResetToFactory(12, nullptr, &listener);
        things.add(model);
        EXPECT_EQ(model->actionToRun(), nullptr);
        EXPECT_TRUE(things.isReady());
        EXPECT_EQ(listener.masks, (std::vector<std::uint32_t>{12}));
        EXPECT_EQ(model->value(), 2.0f);
        EXPECT_EQ(model->minimum(), 0.0f);
        EXPECT_EQ(model->maximum(), 2.0f);
        EXPECT_EQ(model->defaultValue(), -1.0f);
        // Without a follow-up action the reset itself runs.
        EXPECT_EQ(model->actionToRun(), model->resetAction());
        model->addObserver(&observer);
    });
    for (const SChoice& choice : choices) {
        ui([&] {
            model->setValue(choice.value);
            EXPECT_EQ(model->appScope(), choice.mask) << choice.value;
            EXPECT_EQ(model->value(), choice.shown) << choice.value;
            EXPECT_EQ(listener.masks.back(), choice.mask) << choice.value;
            model->actionToRun()->execute(nullptr);
        });
        EXPECT_EQ(requests(), choice.sent) << choice.value;
    }
    ui([&] {
        EXPECT_EQ(observer.changes, 5);
        model->removeObserver(&observer);
        things.terminate();
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SettingsActions, resetSelector_runsTheFollowUpActionBeforeTheReset)
{
    Texts runs;
    ui([&] {
        auto* model = new CUIModelResetToFactory(12, new CNotedAction(runs), nullptr);
        UICI::CUIThingContainer things;
        things.add(model);
        EXPECT_TRUE(things.isReady());
        model->actionToRun()->execute(nullptr);
        // The follow-up action has run when the reset is sent.
        EXPECT_EQ(runs, (Texts{"follow-up"}));
        things.terminate();
    });
    EXPECT_EQ(requests(), (Texts{"reset 12", "stitch settings 2 1"}));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace uiparamstest
