// The machine exceptions that reach the screen, as a list the exceptions window shows until the user acknowledges them all.
#pragma once

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFValueModel.h"

#include "EXMI/CMsgEXMThrowException.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <new>

namespace UICUtil {

// On the window thread. Every `CMsgEXMThrowException` adds one entry, in
// arrival order, except the codes the screen leaves to others (8 condition
// violation, 19 and 20 thread break and run-out, 28 main drive blocked) and
// 31 (low memory), which frees the decoded pictures and asks for the
// low-memory help box instead. Entries are numbered from 1: the maximum is
// the count. The OK action empties the list. Exceptions are listed in every
// state of the chart, also before the initialisation.
//
// The main application owns the model and deletes it after its window; the
// counted face only lends it to the window and its widgets, so the last
// release destroys nothing.
class CUIModelExceptions : public UICI::IUIReactiveAndMsgHandler,
                           public UIF::CUIFValueModel,
                           public EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionReceiver,
                           public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr std::int32_t kCodeConditionViolation = 8;
    static constexpr std::int32_t kCodeThreadBreak = 19;
    static constexpr std::int32_t kCodeThreadRunOut = 20;
    static constexpr std::int32_t kCodeMainDriveBlocked = 28;
    static constexpr std::int32_t kCodeLowMemory = 31;
    // The low-memory box: request type 2 with a help page.
    static constexpr std::int32_t kLowMemoryBoxType = 2;
    static constexpr const char* kLowMemoryPage = "htm://w4742.htm";
    // An entry keeps at most this many characters of the message's text.
    static constexpr std::size_t kMaxTextLength = 99;
    // Exceptions may come from a host: beyond this many waiting for the
    // user's OK a new one is dropped with a Warning line.
    static constexpr std::size_t kMaxPending = 100;
    static constexpr std::int32_t kAssertNoModel = 95;

    // One pending exception; its text provider shows the kept text.
    class CException : public UIF::CUIFSimpleTextPresentationModel {
    public:
        CException(std::int32_t code, std::int32_t severity, const char* text);

        std::int32_t code() const { return m_code; }
        std::int32_t severity() const { return m_severity; }
        const char* text() const { return m_text; }

    private:
        std::int32_t m_code;
        std::int32_t m_severity;
        // Shown by the text provider, which the base makes over it.
        char m_text[kMaxTextLength + 1];
    };

    // Acknowledges every pending exception at once (the window's OK button).
    class CActionConfirmOK : public UICI::IUIAction {
    public:
        explicit CActionConfirmOK(CUIModelExceptions* model);
        void run(float context) override;

    private:
        CUIModelExceptions* m_model;
    };

    explicit CUIModelExceptions(OMThread* thread = nullptr);
    ~CUIModelExceptions() override;

    // Both bases allocate: the model comes from the heap and is deleted as a
    // reactive object (waiting for its dispatch).
    static void* operator new(std::size_t size);
    void operator delete(CUIModelExceptions* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    // Makes the OK action (once); always ready.
    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // Gives the OK action back.
    void terminateThings() override;

    void onMsgEXMThrowException(const EXMI::CMsgEXMThrowException& message) override;
    // Empties the list and notifies, also when it was empty.
    void acknowledgeAll();

    // The value model: entries 1 to the count. The lower limit is the first
    // entry, so that a list's first row shows it.
    float minimum() override { return 1.0f; }
    float maximum() override { return static_cast<float>(m_pending.size()); }
    float defaultValue() override { return 1.0f; }
    float value() override { return 0.0f; }
    void setValue(float /*value*/) override {}
    // The entry at `index` counting from 1 (oldest first), null outside.
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Owned by the model: lent, never destroyed by a release.
    void destroySelf() override {}

    std::size_t pendingCount() const { return m_pending.size(); }
    // Null before the build step and after the end.
    CActionConfirmOK* getActionConfirmOK() const { return m_okAction; }

    // Whether `code` is listed (not ignored and not the low-memory reaction).
    static bool isListed(std::int32_t code);

    const char* getName() const override { return "CUIModelExceptions"; }
    const char* getReactiveName() const override { return "CUIModelExceptions"; }
    const char* getClassName() const override { return "CUIModelExceptions"; }

private:
    void onLowMemory();
    void releaseAll();

    std::list<CException*> m_pending;
    CActionConfirmOK* m_okAction{nullptr};
};

}  // namespace UICUtil
