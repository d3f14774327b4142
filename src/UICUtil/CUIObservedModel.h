// The model a pop-up adapter observes: retained and observed from the adapter's construction to its end.
#pragma once

#include "UIF/CUIFModel.h"

namespace UICUtil {

// A null model holds nothing (the adapter's own check asserts on it); the
// adapter then never opens. Made and destroyed on the window thread.
template <class Model> class CUIObservedModel {
public:
    CUIObservedModel(Model* model, UIF::CUIFModelCB& observer) : m_model(model), m_observer(observer)
    {
        if (m_model != nullptr) {
            m_model->retain();
            m_model->addObserver(&m_observer);
        }
    }
    CUIObservedModel(const CUIObservedModel&) = delete;
    CUIObservedModel& operator=(const CUIObservedModel&) = delete;
    ~CUIObservedModel()
    {
        if (m_model != nullptr) {
            m_model->removeObserver(&m_observer);
            m_model->release();
        }
    }

    Model* get() const { return m_model; }

private:
    Model* const m_model;
    UIF::CUIFModelCB& m_observer;
};

}  // namespace UICUtil
