/*
 * Compares the model's maximum, used as the entry count, with whether a tree is up, and opens or
 * closes when the two disagree; a trace log made in the constructor is kept until the destructor.
 */
#include "UICUtil/IUIWinExceptions.h"

#include "UICUtil/CUITraceLog.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFValueModel.h"

namespace UICUtil {

namespace {

constexpr const char* kIUIWinExceptionsSource = "IUIWinExceptions";

}  // namespace

IUIWinExceptions::IUIWinExceptions(UIF::CUIFValueModel* model) : m_model(model, *this)
{
    // With a null model the log is never made, so traceLog() answers null and the destructor skips
    // terminate().
    if (!VXK_CHECK(model != nullptr, kIUIWinExceptionsSource, kAssertNoModel)) {
        return;
    }
    m_traceLog = new CUITraceLog();
    m_traceLog->isReady();
}

IUIWinExceptions::~IUIWinExceptions()
{
    close();
    if (m_traceLog != nullptr) {
        // Gives back the log's actions and its own reference.
        m_traceLog->terminate();
        m_traceLog = nullptr;
    }
}

void IUIWinExceptions::modelChanged()
{
    if (model() == nullptr) {
        return;
    }
    const float count = model()->maximum();
    // A count going from 2 to 3 does nothing here: the open tree stays until the count is 0.
    if (m_tree.isOpen()) {
        if (count == 0.0f) {
            close();
        }
    } else if (count > 0.0f) {
        open(IUIWinMsgBox::screenParent());
    }
}

void IUIWinExceptions::open(PegThing* parent)
{
    m_tree.open(
        parent, [this] { return createWindow(); }, kKeyFeedbackKind);
}

void IUIWinExceptions::close()
{
    m_tree.close();
}

}  // namespace UICUtil
