/*
 * Loads a two-level list of fabrics and their sewing techniques, keeps track of the chosen one of
 * each, and applies a chosen technique step by step through messages and timers. The advisor is
 * the value model over the fabrics and each fabric one over its techniques, but both choices live
 * in the advisor as two indices, -1 meaning none. A choice spreads from there to the page model,
 * the parameter adapters and a proxy that stands for the chosen fabric. The list is read on the
 * first query. Fabrics and techniques point back to the advisor without holding it, so they are
 * detached before they are released.
 */
#include "UICSew/CUICSewStitchAdvisor.h"

#include "UICSew/SewParamIds.h"

#include "FSAI/IAbstractFactory.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

#include "oxf/OMThread.h"

#include <cmath>
#include <utility>

namespace UICSew {

namespace {

// The entry `index` of a list of `count`, -1 outside it.
std::int32_t indexIn(float index, std::size_t count)
{
    // NaN has to be caught by name, since both comparisons are false for it and the cast below
    // would be undefined. With 3 entries 2.9 gives 2, while 3.0 and -0.5 give -1; an empty list
    // gives -1 for every index.
    if (std::isnan(index) || index < 0.0f || index >= static_cast<float>(count)) {
        return -1;
    }
    return static_cast<std::int32_t>(index);
}

UIF::IUIFTextProvider* makeText(UIF::IUIFTextProvider*& held, const std::string& text)
{
    // The text counts on the first call alone; later calls return the provider already made,
    // whatever they pass.
    if (held == nullptr) {
        held = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
        held->retain();
    }
    return held;
}

// Also clears the pointer, so a second call does nothing.
template <typename T> void releaseHeld(T*& held)
{
    if (held != nullptr) {
        held->release();
        held = nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- technique

CUICSewStitchAdvisor::CTechnic::CTechnic(CUICSewStitchAdvisor* advisor)
{
    if (VXK_CHECK(advisor != nullptr, kSource, kAssertNoOwner)) {
        // Kept without a retain. The advisor holds the fabrics and these hold the techniques, so a
        // reference back would close a circle in which none is ever freed.
        m_advisor = advisor;
    }
}

CUICSewStitchAdvisor::CTechnic::~CTechnic()
{
    // Comes first so that neither the timer nor the pattern callback can reach a technique that is
    // being taken apart.
    detach();
    releaseHeld(m_bitmap);
    releaseHeld(m_text);
}

void CUICSewStitchAdvisor::CTechnic::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Label", m_label));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Image", m_image));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Help", m_help));
    context.streamComplexAttribute(SERI::CComplexAttribute("Parameters", m_parameters));
}

UIF::IUIFBitmapProvider* CUICSewStitchAdvisor::CTechnic::bitmapProvider()
{
    if (!m_bitmapAsked && !m_image.empty()) {
        UIF::IUIFBitmapStreamFactory* const pictures = UIF::bitmapStreamFactory();
        if (pictures != nullptr) {
            // Marked as asked only once a factory exists, so a call made too early is repeated
            // later. After that a picture that does not exist is not looked for again, and the
            // result stays null.
            m_bitmapAsked = true;
            if (pictures->exists(m_image.c_str())) {
                m_bitmap = UIF::getBitmapProvider(m_image);
                m_bitmap->retain();
            }
        }
    }
    return m_bitmap;
}

UIF::IUIFTextProvider* CUICSewStitchAdvisor::CTechnic::textProvider()
{
    // The label stands in for a picture that is missing or was not named. The first answer is kept
    // by makeText, so it also settles the text for later calls.
    return makeText(m_text, bitmapProvider() != nullptr ? std::string() : m_label);
}

const char* CUICSewStitchAdvisor::CTechnic::helpPage()
{
    // Null, not an empty string, means that there is no help page. The pointer refers to the
    // member's own buffer.
    return m_help.empty() ? nullptr : m_help.c_str();
}

ISewPatternSelector* CUICSewStitchAdvisor::CTechnic::owner() const
{
    return m_advisor != nullptr ? m_advisor->owner() : nullptr;
}

// Cuts the technique off from the advisor, whoever may still hold it. Unregistering goes through
// owner() and therefore has to happen before the advisor pointer is cleared. A repeated call finds
// nothing registered and changes nothing.
void CUICSewStitchAdvisor::CTechnic::detach()
{
    stopTimer();
    m_applyState = kIdle;
    if (m_registered && owner() != nullptr) {
        owner()->registerSewControlCB(this, false);
    }
    m_registered = false;
    m_advisor = nullptr;
}

bool CUICSewStitchAdvisor::CTechnic::selectPattern()
{
    const PARI::CParameter* const number = m_parameters.find(param::SEW_COMBINATION_NUMBER);
    ISewPatternSelector* const selector = owner();
    std::int32_t wanted = 0;
    // Without a pattern number or a selector nothing is registered and no pattern is asked for, so
    // the sequence ends here.
    if (number == nullptr || !number->hasNumericValue() || selector == nullptr) {
        return false;
    }
    wanted = number->getValue()->getLong();
    // Registered before the request, because the answer arrives through this registration as
    // onPatternSelected().
    selector->registerSewControlCB(this, true);
    m_registered = true;
    selector->selectPatternByNumber(wanted);
    return true;
}

// Starts the sequence, dropping one that is still running. Outside a combination it runs: select
// the pattern, wait for onPatternSelected(), reset the stitch settings on the next tick, wait for
// the reset to settle, send the parameters, finish. In a combination a request to leave it and one
// timer step come first.
void CUICSewStitchAdvisor::CTechnic::apply()
{
    stopTimer();
    m_applyState = kIdle;
    const PARI::CParameterRef combination = PARI::getParameter(param::SEW_MODE_IS_COMBINATION);
    const PARI::CVariant* const mode = combination.isNull() ? nullptr : combination->getValue();
    // A mode that is missing or not a bool is treated as not being a combination.
    if (mode != nullptr && mode->isBool() && mode->getBool()) {
        sendMsgPARChangeParameter(param::SEW_MODE_IS_COMBINATION, false);
        m_applyState = kLeftCombination;
    }
    if (m_applyState == kIdle) {
        selectPattern();
        return;
    }
    // Gives the request to leave the combination one step of time before onTimer() selects the
    // pattern.
    startTimerPeriodic(kStepMs);
}

// Leaves the work to the next tick instead of doing it inside the selector's callback. The timer
// is restarted so that a full step passes from this moment.
void CUICSewStitchAdvisor::CTechnic::onPatternSelected(const PCC::CCatalogNodeRef& /*entry*/)
{
    m_applyState = kPatternSelected;
    stopTimer();
    startTimerPeriodic(kStepMs);
}

void CUICSewStitchAdvisor::CTechnic::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    switch (m_applyState) {
    case kLeftCombination:
        selectPattern();
        // Idle here means waiting for the selector's answer: the check at the end stops the timer,
        // and onPatternSelected() starts it again.
        m_applyState = kIdle;
        break;
    case kPatternSelected:
        sendMsgSWCResetStitchSettings(1, 1);
        // The settings are asked for once the reset had its moment.
        stopTimer();
        m_applyState = kSettingsReset;
        // If the one-shot timer cannot be started, no further tick would come, so the parameters
        // are sent at once instead of being lost.
        if (!startTimerOnce(kResetSettleMs)) {
            sendParameters();
            finish();
        }
        // Skips the idle check below, as the timer just started has to keep running.
        return;
    case kSettingsReset:
        sendParameters();
        finish();
        return;
    default:
        // A tick that arrives in no known step ends the sequence.
        m_applyState = kIdle;
        break;
    }
    if (m_applyState == kIdle) {
        stopTimer();
    }
}

void CUICSewStitchAdvisor::CTechnic::sendParameters()
{
    for (const auto& [id, parameter] : m_parameters.getParameters()) {
        // The pattern number has already been used to select the pattern, and a parameter without
        // a value has nothing to recommend.
        if (id == param::SEW_COMBINATION_NUMBER || !PARI::isParameterValueSet(parameter)) {
            continue;
        }
        // A copy goes out, so the message does not share the technique's own parameter, which is
        // needed again for the next apply() and for the adapters.
        sendMsgPARChangeParameter(PARI::CParameterRef(parameter->clone()));
    }
}

// Unregisters so that a pattern selected later by other means does not start the reset and the
// sending again. Unlike detach() it keeps the advisor, and apply() can be run once more.
void CUICSewStitchAdvisor::CTechnic::finish()
{
    stopTimer();
    m_applyState = kIdle;
    if (m_registered && owner() != nullptr) {
        owner()->registerSewControlCB(this, false);
    }
    m_registered = false;
}

// ---------------------------------------------------------------- fabric

CUICSewStitchAdvisor::CFabric::CFabric(CUICSewStitchAdvisor* advisor)
{
    if (VXK_CHECK(advisor != nullptr, kSource, kAssertNoOwner)) {
        m_advisor = advisor;
    }
}

CUICSewStitchAdvisor::CFabric::~CFabric()
{
    for (CTechnic* technique : m_techniques) {
        // Detached before the release, since another holder may keep the technique alive after the
        // fabric is gone.
        technique->detach();
        technique->release();
    }
    releaseHeld(m_bitmap);
    releaseHeld(m_text);
}

void CUICSewStitchAdvisor::CFabric::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Label", m_label));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Image", m_image));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Help", m_help));
    // Marks where the new entries begin, so that those already held are not retained twice. With 2
    // held and 3 read, entries 2, 3 and 4 are retained.
    const std::size_t before = m_techniques.size();
    context.streamCollection(SERI::CComplexCollection("Technics", m_techniques, this));
    // The techniques read are held from now on.
    for (std::size_t i = before; i < m_techniques.size(); ++i) {
        m_techniques[i]->retain();
    }
}

SERI::IComplexType* CUICSewStitchAdvisor::CFabric::create(const char* className)
{
    // Passed on to the advisor because the techniques point to it and not to their fabric. A
    // detached fabric makes nothing.
    return m_advisor != nullptr ? m_advisor->create(className) : nullptr;
}

UIF::IUIFBitmapProvider* CUICSewStitchAdvisor::CFabric::bitmapProvider()
{
    // Unlike a technique, a fabric does not check that the picture exists; a named image is enough
    // to ask for a provider.
    if (m_bitmap == nullptr && !m_image.empty()) {
        m_bitmap = UIF::getBitmapProvider(m_image);
        m_bitmap->retain();
    }
    return m_bitmap;
}

UIF::IUIFTextProvider* CUICSewStitchAdvisor::CFabric::textProvider()
{
    // Decided by the image name alone: the label shows where no image is named.
    return makeText(m_text, m_image.empty() ? m_label : std::string());
}

const char* CUICSewStitchAdvisor::CFabric::helpPage()
{
    return m_help.empty() ? nullptr : m_help.c_str();
}

bool CUICSewStitchAdvisor::CFabric::isSelected()
{
    return m_advisor != nullptr && m_advisor->chosenFabric() == this;
}

UIF::CUIFPresentationModel* CUICSewStitchAdvisor::CFabric::itemModel(float index)
{
    // An index out of range becomes -1, which technique() answers with null.
    return technique(indexIn(index, m_techniques.size()));
}

CUICSewStitchAdvisor::CTechnic* CUICSewStitchAdvisor::CFabric::technique(std::int32_t index) const
{
    return index >= 0 && index < static_cast<std::int32_t>(m_techniques.size())
               ? m_techniques[static_cast<std::size_t>(index)]
               : nullptr;
}

float CUICSewStitchAdvisor::CFabric::value()
{
    // The index is the advisor's single one and thus belongs to the chosen fabric; the fabric
    // stores none of its own.
    return m_advisor != nullptr ? static_cast<float>(m_advisor->techniqueIndex()) : -1.0f;
}

void CUICSewStitchAdvisor::CFabric::setValue(float value)
{
    if (m_advisor == nullptr) {
        return;
    }
    m_advisor->selectTechnique(value);
    // The advisor's selectTechnique() does not notify the fabric's observers, so it is done here.
    // The proxy observes its target and hears of the choice this way.
    notifyObservers();
}

// Reaches down to the techniques as well, so that none of them keeps a pointer to an advisor that
// is going.
void CUICSewStitchAdvisor::CFabric::detach()
{
    for (CTechnic* technique : m_techniques) {
        technique->detach();
    }
    m_advisor = nullptr;
}

// ---------------------------------------------------------------- proxy

CUICSewStitchAdvisor::CProxyValueModel::~CProxyValueModel()
{
    // Stops observing the target and gives back the reference to it.
    setTarget(nullptr);
}

float CUICSewStitchAdvisor::CProxyValueModel::value()
{
    return m_target != nullptr ? m_target->value() : 0.0f;
}

float CUICSewStitchAdvisor::CProxyValueModel::maximum()
{
    // Without a target the range runs from 0 to -1, just as for a list with no entries.
    return m_target != nullptr ? m_target->maximum() : -1.0f;
}

float CUICSewStitchAdvisor::CProxyValueModel::minimum()
{
    return m_target != nullptr ? m_target->minimum() : 0.0f;
}

void CUICSewStitchAdvisor::CProxyValueModel::setValue(float value)
{
    if (m_target != nullptr) {
        m_target->setValue(value);
    }
}

UIF::CUIFPresentationModel* CUICSewStitchAdvisor::CProxyValueModel::itemModel(float index)
{
    return m_target != nullptr ? m_target->itemModel(index) : nullptr;
}

// Holds and observes one target at a time. It does not notify on its own, so whoever changes the
// target has to do that afterwards.
void CUICSewStitchAdvisor::CProxyValueModel::setTarget(UIF::CUIFValueModel* target)
{
    if (target == m_target) {
        return;
    }
    if (m_target != nullptr) {
        // The observer is removed while the reference still guarantees that the target exists.
        m_target->removeObserver(this);
        m_target->release();
    }
    m_target = target;
    if (m_target != nullptr) {
        m_target->retain();
        m_target->addObserver(this);
    }
}

// ---------------------------------------------------------------- apply

CUICSewStitchAdvisor::CActionApplySettings::CActionApplySettings(CUICSewStitchAdvisor* advisor)
{
    if (VXK_CHECK(advisor != nullptr, kSource, kAssertNoOwner)) {
        m_advisor = advisor;
        // Here the advisor is retained, unlike in fabrics and techniques: the advisor does not
        // hold its actions, so there is no circle, and an action may outlast the other holders.
        m_advisor->retain();
    }
}

CUICSewStitchAdvisor::CActionApplySettings::~CActionApplySettings()
{
    releaseHeld(m_advisor);
}

void CUICSewStitchAdvisor::CActionApplySettings::run(float /*context*/)
{
    // Looked up when the action runs, so it applies the technique chosen at that time. With none
    // chosen nothing happens.
    CTechnic* const chosen = m_advisor != nullptr ? m_advisor->chosenTechnique() : nullptr;
    if (chosen != nullptr) {
        chosen->apply();
    }
}

// ---------------------------------------------------------------- advisor

CUICSewStitchAdvisor::CUICSewStitchAdvisor(ISewPatternSelector* owner)
    : m_owner(owner), m_page(new UIF::CUIFDefaultValueModel), m_proxy(new CProxyValueModel)
{
    VXK_CHECK(owner != nullptr, kSource, kAssertNoOwner);
    m_page->retain();
    m_page->setMinimum(0.0f);
    // The pages follow the choice: 0 without a fabric, 1 with a fabric, the last one with a
    // technique.
    m_page->setMaximum(kLastPage);
    m_proxy->retain();
}

CUICSewStitchAdvisor::~CUICSewStitchAdvisor()
{
    for (auto& [id, adapter] : m_adapters) {
        adapter->release();
    }
    // The proxy lets go of its fabric before the fabrics are released, and it may itself live on
    // with another holder, then without a target.
    m_proxy->setTarget(nullptr);
    releaseFabrics();
    m_proxy->release();
    m_page->release();
    UIF::replaceHeld(m_controllerValue, static_cast<UIF::CUIFValueModel*>(nullptr));
}

void CUICSewStitchAdvisor::describe(SERI::ISerContext& context)
{
    // The same bookkeeping as for the techniques of a fabric: entries from here on are new and get
    // their reference below.
    const std::size_t before = m_fabrics.size();
    context.streamCollection(SERI::CComplexCollection("Fabrics", m_fabrics, this));
    // The fabrics read are held from now on.
    for (std::size_t i = before; i < m_fabrics.size(); ++i) {
        m_fabrics[i]->retain();
    }
}

SERI::IComplexType* CUICSewStitchAdvisor::create(const char* className)
{
    // Either kind wherever it stands: the collection drops an item of the
    // other kind and reads on.
    const std::string name = className != nullptr ? className : "";
    // The object is handed out without a reference; describe() retains it once the collection has
    // taken it in.
    if (name == CFabric::kClassName) {
        return new CFabric(this);
    }
    if (name == CTechnic::kClassName) {
        return new CTechnic(this);
    }
    return nullptr;
}

void CUICSewStitchAdvisor::releaseFabrics()
{
    std::vector<CFabric*> fabrics;
    // Emptied first, so that a lookup made while the fabrics are being released finds no entry
    // instead of one half gone.
    fabrics.swap(m_fabrics);
    for (CFabric* fabric : fabrics) {
        fabric->detach();
        fabric->release();
    }
}

// Two steps that are ticked off separately: reading the list, and binding the techniques to the
// thread that uses them. A call may complete the first and leave the second to a later one.
void CUICSewStitchAdvisor::ensureLoaded()
{
    if (!m_loaded) {
        // Tried once, whatever comes of it.
        m_loaded = true;
        PLAI::IPersistenceMGR* const persistence = PLAI::IPersistenceMGR::getInstance();
        if (persistence == nullptr || !persistence->loadObject(this)) {
            // A failed load may have left some fabrics behind; without this the ones from the file
            // would be added to them.
            releaseFabrics();
            loadFromFile(kFileName);
        }
    }
    if (!m_bound) {
        // Made on the storage's thread, the techniques' timers answer on the
        // thread that asks for the fabrics.
        OMThread* const thread = OMThread::getCurrentThread();
        // A call from the main thread, or from one without an OMThread, leaves the binding open,
        // so the first call from another thread still moves the techniques. After that they stay
        // where they are.
        if (thread != nullptr && thread != OMThread::getMainThread()) {
            for (CFabric* fabric : m_fabrics) {
                for (CTechnic* technique : fabric->techniques()) {
                    if (technique->getDeliveryThread() != thread) {
                        technique->moveToThread(thread);
                    }
                }
            }
            m_bound = true;
        }
    }
}

bool CUICSewStitchAdvisor::loadFromFile(const std::string& fileName)
{
    bool good = false;
    // Without the file access (a screen that was never entered) there is no file.
    if (FSAI::getFileAccessFactory() != nullptr) {
        SERI::CTextFileInput input(fileName, kDirectory, SERI::kFormatByName, false);
        if (input.isGood()) {
            input.streamComplexType(*this);
        }
        // Asked again after reading, so an error in the middle of the file counts as a failure
        // just like a file that could not be opened.
        good = input.isGood();
    }
    if (!good) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault, "Failed to load: " + fileName);
    }
    return good;
}

float CUICSewStitchAdvisor::value()
{
    // Even this plain query may read the file the first time it is called.
    ensureLoaded();
    return static_cast<float>(m_selectedFabric);
}

float CUICSewStitchAdvisor::maximum()
{
    ensureLoaded();
    // The highest valid index: 3 fabrics give 2, an empty list gives -1.
    return static_cast<float>(m_fabrics.size()) - 1.0f;
}

UIF::CUIFPresentationModel* CUICSewStitchAdvisor::itemModel(float index)
{
    ensureLoaded();
    const std::int32_t entry = indexIn(index, m_fabrics.size());
    return entry >= 0 ? m_fabrics[static_cast<std::size_t>(entry)] : nullptr;
}

CUICSewStitchAdvisor::CFabric* CUICSewStitchAdvisor::chosenFabric() const
{
    // Checked on each call, since the stored index does not follow changes of the list. This does
    // not trigger loading.
    return m_selectedFabric >= 0 && m_selectedFabric < static_cast<std::int32_t>(m_fabrics.size())
               ? m_fabrics[static_cast<std::size_t>(m_selectedFabric)]
               : nullptr;
}

CUICSewStitchAdvisor::CTechnic* CUICSewStitchAdvisor::chosenTechnique() const
{
    const CFabric* const fabric = chosenFabric();
    return fabric != nullptr ? fabric->technique(m_selectedTechnique) : nullptr;
}

// Makes the choice and passes it on. Both indices are set before anyone is told, because the
// adapters and observers ask back for the chosen fabric and technique. An index out of range
// clears the choice and returns to page 0.
void CUICSewStitchAdvisor::selectFabric(float index)
{
    ensureLoaded();
    m_selectedFabric = indexIn(index, m_fabrics.size());
    // The old index belonged to another list of techniques and could otherwise pick an unrelated
    // one in the new fabric.
    m_selectedTechnique = -1;
    refreshAdapters();
    notifyObservers();
    CFabric* const fabric = chosenFabric();
    m_proxy->setTarget(fabric);
    m_page->setValue(fabric != nullptr ? 1.0f : 0.0f);
    // Needed because setTarget() is silent, and returns early when the same fabric is chosen again
    // even though its technique has just been cleared.
    m_proxy->notifyObservers();
}

void CUICSewStitchAdvisor::selectTechnique(float index)
{
    const CFabric* const fabric = chosenFabric();
    // Measured against the chosen fabric's list. With 4 techniques, 2 opens the last page, while 4
    // or -1 clears the technique and goes back to page 1.
    m_selectedTechnique = fabric != nullptr ? indexIn(index, fabric->techniques().size()) : -1;
    refreshAdapters();
    if (m_selectedTechnique >= 0) {
        m_page->setValue(kLastPage);
    } else {
        m_page->setValue(fabric != nullptr ? 1.0f : 0.0f);
    }
}

// Makes one adapter per id on demand and keeps it until the advisor goes. The caller receives a
// pointer without a reference of its own.
UICI::CUIParamAdapter* CUICSewStitchAdvisor::getParamAdapter(std::int32_t id)
{
    auto found = m_adapters.find(id);
    if (found == m_adapters.end()) {
        auto* adapter = new UICI::CUIParamAdapter(id);
        adapter->retain();
        found = m_adapters.emplace(id, adapter).first;
        // Fills the new adapter with the current choice at once, instead of leaving it blank until
        // the next one.
        refreshAdapters();
    }
    return found->second;
}

void CUICSewStitchAdvisor::refreshAdapters()
{
    const CTechnic* const chosen = chosenTechnique();
    for (auto& [id, adapter] : m_adapters) {
        // Starts from a fresh parameter with no value set here. If the technique has nothing for
        // this id, or none is chosen, the adapter receives this one and does not go on showing the
        // previous technique's value.
        PARI::CParameterRef shown(new PARI::CParameter(static_cast<std::uint16_t>(id)));
        if (chosen != nullptr) {
            const auto& recommended = chosen->parameters().getParameters();
            const auto found = recommended.find(static_cast<std::uint16_t>(id));
            if (found != recommended.end()) {
                shown = found->second;
            }
        }
        adapter->parameterChanged(shown);
    }
}

CUICSewStitchAdvisor::CActionApplySettings* CUICSewStitchAdvisor::createActionApplySettings()
{
    // Returned without a reference for the caller to take over; the action itself keeps the
    // advisor alive.
    return new CActionApplySettings(this);
}

void CUICSewStitchAdvisor::setControllerValueModel(UIF::CUIFValueModel* model)
{
    // The destructor passes null through the same helper to let go of the model held last.
    UIF::replaceHeld(m_controllerValue, model);
}

}  // namespace UICSew
