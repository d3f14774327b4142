/*
 * Runs a modal question from a static call to an integer answer. show() passes the request to the
 * installed factory; showModal() then builds the box's widget tree and blocks in a nested dialog
 * loop. Confirmation actions and close messages store m_result first and then call close(), which
 * posts a close message so that the loop can end. After that showModal() destroys the dialog and
 * returns the stored result. The result starts as not confirmed, so a path that never sets it
 * answers 1.
 */
#include "UICUtil/IUIWinMsgBox.h"

#include "BTI/TextHelpers.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UUII/IUUIMGR.h"
#include "UUII/IUUIWindowManager.h"

#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <algorithm>

namespace UICUtil {

namespace {

constexpr const char* kIUIWinMsgBoxSource = "IUIWinMsgBox";
constexpr std::int32_t kLineNoFactory = 1123;
constexpr std::int32_t kLineNoBox = 105;

IUIWinMsgBox::IFactory* g_factory = nullptr;

bool startsWithHelpPrefix(const std::string& text)
{
    // Position 0 limits the backward search to the very start, making this a prefix test.
    return text.rfind(CUIModelText::kHelpPrefix, 0) == 0;
}

}  // namespace

void IUIWinMsgBox::CConfirmationAction::run(float /*context*/)
{
    m_box->closeWithResult(m_value);
}

std::int32_t IUIWinMsgBox::show(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                IUIWinMsgBox** boxOut, const char* allowedCharacters)
{
    if (g_factory == nullptr) {
        ::assertionFailed(kIUIWinMsgBoxSource, kLineNoFactory);
        return kNotConfirmed;
    }
    return g_factory->showMessageBox(boxType, text, value, boxOut, allowedCharacters);
}

void IUIWinMsgBox::setFactory(IFactory* factory)
{
    g_factory = factory;
}

void IUIWinMsgBox::deleteFactory()
{
    delete g_factory;
    g_factory = nullptr;
}

IUIWinMsgBox::IFactory* IUIWinMsgBox::factory()
{
    return g_factory;
}

IUIWinMsgBox::CActionChangeParam* IUIWinMsgBox::createActionChangeParam(std::int32_t id)
{
    return new CActionChangeParam(id);
}

IUIWinMsgBox::CConfirmationAction* IUIWinMsgBox::createConfirmationAction(IUIWinMsgBox* box, std::int32_t value)
{
    if (box == nullptr) {
        ::assertionFailed(kIUIWinMsgBoxSource, kLineNoBox);
        return nullptr;
    }
    return new CConfirmationAction(box, value);
}

PegThing* IUIWinMsgBox::screenParent()
{
    if (UUII::IUUIMGR* const windows = UUII::IUUIMGR::getInstance()) {
        if (UUII::IUUIWindowManager* const manager = windows->windowManager()) {
            if (PegThing* const root = manager->rootWidget()) {
                return root;
            }
        }
    }
    return PegThing::presentation();
}

IUIWinMsgBox::IUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                           const char* allowedCharacters)
    : m_boxType(boxType),
      m_text(text != nullptr ? text : ""),
      m_textPresentation(new UIF::CUIFSimpleTextPresentationModel(m_text.c_str(), true)),
      m_textModel(new CUIModelText(0)),
      m_value(value),
      m_cardSelector(new UIF::CUIFDefaultValueModel())
{
    // Each of the three models is retained once here and released once in the destructor, so the
    // box can use them whatever the widgets built over them do with their own references.
    m_textPresentation->retain();
    m_textModel->UIF::CUIFSimpleTextPresentationModel::retain();
    m_textModel->addTextCB(this);
    m_textModel->setParameter(m_value);
    if (m_boxType == kTypeNumberEntry) {
        m_textModel->markResultShown();
    }
    if (allowedCharacters != nullptr) {
        BTI::decodeCharacterReferences(allowedCharacters, m_allowedCodes);
    }
    m_cardSelector->retain();
    m_cardSelector->setMinimum(0.0f);
    m_cardSelector->setMaximum(static_cast<float>(kMaxBoxType));
    m_cardSelector->setValue(static_cast<float>(m_boxType));
}

IUIWinMsgBox::~IUIWinMsgBox()
{
    // Deregistered before the release, because another holder may keep the text model alive after
    // this box is gone.
    m_textModel->removeTextCB(this);
    m_textModel->UIF::CUIFSimpleTextPresentationModel::release();
    m_textPresentation->release();
    m_cardSelector->release();
}

void IUIWinMsgBox::close()
{
    if (!m_shown) {
        return;
    }
    // Cleared before anything is posted, so a second close() returns early and posts no second
    // message.
    m_shown = false;
    if (m_root != nullptr) {
        PegThing* const parent = m_root->getParent();
        PegMessageQueue* const queue = PegThing::messageQueue();
        // A root with a parent is closed through the message queue, which lets the running handler
        // finish before the dialog goes; otherwise the root is destroyed through the presentation
        // manager.
        if (parent != nullptr && queue != nullptr) {
            queue->post(PegMessage(PegMsg::kClose, parent));
        } else if (PegPresentationManager* const presentation = PegThing::presentation()) {
            presentation->destroy(m_root);
        }
    }
    m_root = nullptr;
}

std::int32_t IUIWinMsgBox::showModal()
{
    if (m_shown) {
        return m_result;
    }
    PegPresentationManager* const presentation = PegThing::presentation();
    PegThing* const parent = screenParent();
    if (presentation == nullptr || parent == nullptr || PegThing::messageQueue() == nullptr) {
        return m_result;
    }
    // Set before the window is built, so a nested showModal() on this box returns at once; undone
    // below if no window results.
    m_shown = true;
    m_root = createWindow();
    if (m_root == nullptr) {
        m_shown = false;
        return m_result;
    }
    auto* dialog = new UIF::CUIFDialog(m_root);
    dialog->runModal(parent);
    // The loop also ends when the kit stops; the box is over either way.
    m_shown = false;
    m_root = nullptr;
    // Messages still queued for the dialog are dropped first, since delivering one after the
    // destroy would reach a dead object.
    PegThing::messageQueue()->purge(dialog);
    presentation->destroy(dialog);
    return m_result;
}

UIF::CUIFDefaultPresentationModel* IUIWinMsgBox::createKeyModel(const char* keyText)
{
    auto* model = new UIF::CUIFDefaultPresentationModel();
    // Only the first character counts: with codes 65 and 66 allowed, key text "AB" is enabled and
    // "CA" is not. An empty list leaves the model as created.
    if (!m_allowedCodes.empty()) {
        const char* cursor = keyText != nullptr ? keyText : "";
        const std::int32_t code = BTI::readCharacterCode(cursor);
        model->setEnabled(std::find(m_allowedCodes.begin(), m_allowedCodes.end(), code) != m_allowedCodes.end());
    }
    return model;
}

UIF::CUIFPresentationModel* IUIWinMsgBox::textPresentation()
{
    if (m_value && m_value->getId() == CUIModelText::kThumbnailId) {
        return m_textModel;
    }
    if (startsWithHelpPrefix(m_text)) {
        m_textModel->setText(m_text.c_str());
        return m_textModel;
    }
    return m_textPresentation;
}

void IUIWinMsgBox::closeWithResult(std::int32_t value)
{
    m_result = value;
    // The entry is finished while the box still counts as shown, and only for a confirmed answer;
    // cancelling a type 5 box skips it.
    if (value == kConfirmed &&
        (m_boxType == kTypeTextEdit || m_boxType == kTypeNumberEntry || m_boxType == kTypeCyrillicEdit)) {
        m_textModel->finishEntry();
    }
    close();
}

void IUIWinMsgBox::onValueTaken(const PARI::CParameterRef& parameter)
{
    if (!m_value) {
        return;
    }
    // A missing or null parameter clears the temporary value instead of storing one; otherwise a
    // clone is stored, so the two parameters do not share one value object.
    if (!parameter || parameter->isNull()) {
        m_value->clearTemp();
        return;
    }
    m_value->setValue(parameter->getValue()->clone());
}

void IUIWinMsgBox::onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& message)
{
    // Ids above 0 are ignored: 3 leaves the box up, while 0 and -1 close it with result 1.
    if (message.getBoxId() > 0) {
        return;
    }
    m_result = kNotConfirmed;
    close();
}

}  // namespace UICUtil
