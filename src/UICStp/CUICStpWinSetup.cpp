/*
 * Gives the setup window its models and actions, mostly by passing each request on to the owning
 * area and answering null when there is no owner. The hoop model is the exception, as it comes
 * from the embroidery screens. The adapter itself keeps two objects: a trace log and a model
 * counting the user's programs. That model observes two catalogs, counts at the first draw or the
 * first change, and tells its own observers when the number differs.
 */
#include "UICStp/CUICStpWinSetup.h"

#include "UICStp/CUIActionStpDeletePersonalSewingProgram.h"
#include "UICStp/CUICStpApp.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/CUITraceLog.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "BTI/CByteArray.h"
#include "PARI/CVariant.h"
#include "UICI/CUIGenericParameters.h"
#include "UICI/CUIParameters.h"

namespace UICStp {

CUICStpWinSetup::CModelNrOfPersonalSewingEntries::CModelNrOfPersonalSewingEntries(
    UICUtil::CUIStorageDeviceCatalog* combinations, UICUtil::CUIStorageDeviceCatalog* personal)
    : m_combinations(combinations),
      m_personal(personal),
      m_thumbnailFilter(new PARI::CParameter(kThumbnailId, new PARI::CVariant(BTI::CByteArray())))
{
    // Either catalog may be null; it is then skipped here, in the destructor and in recount(), and
    // adds nothing to the count. The reference taken keeps a catalog alive for as long as this
    // model points to it.
    for (UICUtil::CUIStorageDeviceCatalog* catalog : {m_combinations, m_personal}) {
        if (catalog != nullptr) {
            catalog->retain();
            catalog->addObserver(this);
        }
    }
}

CUICStpWinSetup::CModelNrOfPersonalSewingEntries::~CModelNrOfPersonalSewingEntries()
{
    for (UICUtil::CUIStorageDeviceCatalog* catalog : {m_combinations, m_personal}) {
        if (catalog != nullptr) {
            // Unregistering comes first, because the release may drop the last reference and
            // delete the catalog.
            catalog->removeObserver(this);
            catalog->release();
        }
    }
}

void CUICStpWinSetup::CModelNrOfPersonalSewingEntries::setAuxiliaryState(UIF::CUIFWidget* /*widget*/)
{
    // Counted once for the first draw; later changes come from the catalogs.
    if (!m_counted) {
        // recount() tells no observers, so counting during a draw does not set off another draw.
        recount();
    }
}

void CUICStpWinSetup::CModelNrOfPersonalSewingEntries::modelChanged()
{
    // The buttons on the count draw again when it changes, so that their
    // enabled look follows the programs that are left.
    const std::int32_t before = m_count;
    // A change from 3 programs to 2 is passed on; a renamed entry that leaves 3 at 3 is not.
    recount();
    if (m_count != before) {
        notifyObservers();
    }
}

void CUICStpWinSetup::CModelNrOfPersonalSewingEntries::recount()
{
    // Set here rather than in the draw hook, so that a catalog change arriving before the first
    // draw also counts as the first count.
    m_counted = true;
    std::int32_t count = 0;
    if (m_combinations != nullptr) {
        // The two parts are read differently: combinations through the value of a filtered model,
        // personal programs through the catalog's maximum. Without a filter result the
        // combinations add nothing.
        if (UIF::CUIFValueModel* const filtered = m_combinations->getModelFilterResult(m_thumbnailFilter)) {
            count += static_cast<std::int32_t>(filtered->value());
        }
    }
    // The maximum is the highest index, counted from 0, hence the added 1: a maximum of 4 gives 5
    // entries, and -1 gives none.
    if (m_personal != nullptr) {
        // The entries and folders listed below the device's root.
        count += static_cast<std::int32_t>(m_personal->maximum()) + 1;
    }
    m_count = count;
}

CUICStpWinSetup::CUICStpWinSetup(CUICStpApp* owner) : m_owner(owner), m_traceLog(new UICUtil::CUITraceLog)
{
    // Pairs with terminate() in the destructor, after which the log pointer must not be used.
    m_traceLog->isReady();
}

CUICStpWinSetup::~CUICStpWinSetup()
{
    // The build's reference was the only one the adapter had.
    m_traceLog->terminate();
    // Null when nobody asked for the count. Otherwise only the adapter's own reference goes; a
    // view that still retains the model keeps it alive, and the model holds its catalogs itself.
    if (m_personalEntries != nullptr) {
        m_personalEntries->release();
    }
}

UICI::CUIParamAdapter* CUICStpWinSetup::parameterAdapter(std::int32_t id)
{
    // Without an owner the base class answers, unlike the other getters here, which give null.
    return m_owner != nullptr ? m_owner->parameters().adapter(id) : IUIWinAdapter::parameterAdapter(id);
}

UICUtil::CUIActionAlterParameterFactory* CUICStpWinSetup::getActionAlterParameterFactory() const
{
    return m_owner != nullptr ? m_owner->parameterActionFactory() : nullptr;
}

UICUtil::CUIActionParamApplyAndSave* CUICStpWinSetup::getActionParamApplyAndSave() const
{
    return m_owner != nullptr ? m_owner->actionApplyAndSave() : nullptr;
}

UICI::IUIAction* CUICStpWinSetup::createActionChangeWelcomeText() const
{
    // Needs no owner, so it works even when the adapter has no area.
    return UICUtil::IUIWinMsgBox::createActionChangeParam(kWelcomeTextId);
}

UICI::IUIAction* CUICStpWinSetup::getActionDeletePersonalSewingProgram() const
{
    return m_owner != nullptr ? m_owner->actionDeletePersonal() : nullptr;
}

UICUtil::CUIActionInvokeSYMModeFactory* CUICStpWinSetup::getActionInvokeSYMModeFactory() const
{
    return m_owner != nullptr ? m_owner->modeActionFactory() : nullptr;
}

UICUtil::CUIActionSaveRestoreParams* CUICStpWinSetup::getActionSaveRestoreParams() const
{
    return m_owner != nullptr ? m_owner->saveRestoreParams() : nullptr;
}

UICUtil::CUIActionInvokeSYMMode* CUICStpWinSetup::createActionChangeSystemMode(std::int32_t subMode) const
{
    // Going through the getter covers both cases at once: no owner, and an owner that has no
    // factory.
    UICUtil::CUIActionInvokeSYMModeFactory* const factory = getActionInvokeSYMModeFactory();
    return factory != nullptr ? factory->createActionChangeSystemMode(kSetupRunMode, subMode) : nullptr;
}

UICUtil::CUIStorageDeviceCatalog* CUICStpWinSetup::getCatalogMyDesign() const
{
    return m_owner != nullptr ? m_owner->catalogMyDesign() : nullptr;
}

UICUtil::CUIStorageDeviceCatalog* CUICStpWinSetup::getCatalogEbyPcCard() const
{
    return m_owner != nullptr ? m_owner->catalogEbyPcCard() : nullptr;
}

UICI::CUIGenericParamAdapter* CUICStpWinSetup::getGenericParamAdapter(std::int32_t id, const std::string& format) const
{
    return m_owner != nullptr ? m_owner->genericParameters().adapter(id, format) : nullptr;
}

CUICStpModelCalibrateReferencePoint* CUICStpWinSetup::getModelCalibrateReferencePoint() const
{
    return m_owner != nullptr ? m_owner->modelCalibrateReferencePoint() : nullptr;
}

UICEby::CUICEbyModelHoop* CUICStpWinSetup::getModelHoop() const
{
    // Does not depend on the owner; the answer can change between calls, so it is fetched each
    // time instead of being stored.
    return UICEby::CUICEbyModelHoop::instance();
}

UICUtil::CUIModelCurrentRunMode* CUICStpWinSetup::getModelCurrentRunMode() const
{
    return m_owner != nullptr ? m_owner->modelCurrentRunMode() : nullptr;
}

CUICStpWinSetup::CModelNrOfPersonalSewingEntries* CUICStpWinSetup::getModelNrOfPersonalSewingEntries()
{
    // Created once and then shared by all callers. The catalogs are taken from the area at this
    // moment, so they must exist by the first request: one that is null now stays null for this
    // model. Without an owner nothing is stored and the answer is null.
    if (m_personalEntries == nullptr && m_owner != nullptr) {
        m_personalEntries =
            new CModelNrOfPersonalSewingEntries(m_owner->catalogCombinations(), m_owner->catalogPersonal());
        m_personalEntries->retain();
    }
    return m_personalEntries;
}

UICUtil::CUIModelResetToFactory* CUICStpWinSetup::getModelResetToFactory() const
{
    return m_owner != nullptr ? m_owner->modelResetToFactory() : nullptr;
}

UICUtil::CUIModelValue* CUICStpWinSetup::getModelSetupVariant() const
{
    return m_owner != nullptr ? m_owner->modelSetupVariant() : nullptr;
}

UIF::CUIFValueModel* CUICStpWinSetup::getModelStartStop() const
{
    return m_owner != nullptr ? m_owner->modelStartStop() : nullptr;
}

UIF::CUIFValueModel* CUICStpWinSetup::getModelState() const
{
    return m_owner != nullptr ? m_owner->modelState() : nullptr;
}

}  // namespace UICStp
