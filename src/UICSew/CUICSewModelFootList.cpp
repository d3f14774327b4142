/*
 * Presents the selectable presser feet as a list model, with a companion model that supplies the
 * help page of one foot. isReady() builds both, and the list's changes are passed on to the
 * observers of each. Outside the time between isReady() and terminate(), the getters return 0 or
 * null and setValue() does nothing.
 */
#include "UICSew/CUICSewModelFootList.h"

#include "UICUtil/CUIModelVectorParam.h"

namespace UICSew {

// The list must not be null; the reference taken here keeps it alive as long as this model.
CUICSewModelFootHelp::CUICSewModelFootHelp(UICUtil::CUIModelVectorParam* feet, float index)
    : m_feet(feet), m_index(index)
{
    m_feet->retain();
}

CUICSewModelFootHelp::~CUICSewModelFootHelp()
{
    m_feet->release();
}

const char* CUICSewModelFootHelp::helpPage()
{
    UIF::CUIFPresentationModel* const foot = m_feet->itemModel(m_index);
    const char* const page = foot != nullptr ? foot->helpPage() : nullptr;
    // Callers get an empty string, not null, when there is no foot or page.
    return page != nullptr ? page : "";
}

CUICSewModelFootList::~CUICSewModelFootList()
{
    dropModels();
}

bool CUICSewModelFootList::isReady()
{
    m_reference.take(*this);
    if (m_list == nullptr) {
        m_list = new UICUtil::CUIModelVectorParam(kAlternativesId, kChosenFootId, kPicturePrefix);
        m_list->retain();
        m_list->addObserver(this);
        // Needs the finished list, and starts at index -1, before any foot is set.
        m_help = new CUICSewModelFootHelp(m_list, -1.0f);
        m_help->retain();
    }
    return true;
}

// Nulling the pointers lets the destructor repeat this after terminate().
void CUICSewModelFootList::dropModels()
{
    if (m_list != nullptr) {
        m_list->removeObserver(this);
        m_list->release();
        m_list = nullptr;
    }
    if (m_help != nullptr) {
        m_help->release();
        m_help = nullptr;
    }
}

void CUICSewModelFootList::terminate()
{
    dropModels();
    // May be the last reference.
    m_reference.give(*this);
}

void CUICSewModelFootList::modelChanged()
{
    if (m_help != nullptr) {
        m_help->notifyObservers();
    }
    notifyObservers();
}

float CUICSewModelFootList::maximum()
{
    return m_list != nullptr ? m_list->maximum() : 0.0f;
}

float CUICSewModelFootList::minimum()
{
    return m_list != nullptr ? m_list->minimum() : 0.0f;
}

float CUICSewModelFootList::value()
{
    return m_list != nullptr ? m_list->value() : 0.0f;
}

UIF::CUIFPresentationModel* CUICSewModelFootList::itemModel(float index)
{
    return m_list != nullptr ? m_list->itemModel(index) : nullptr;
}

void CUICSewModelFootList::setValue(float index)
{
    // The help index moves first, so that a notification raised by the list's setValue() already
    // finds the new foot's page.
    if (m_help != nullptr) {
        m_help->setIndex(index);
    }
    if (m_list != nullptr) {
        m_list->setValue(index);
    }
}

}  // namespace UICSew
