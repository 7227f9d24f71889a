/*
 * Turns changes of flags and of the object's state into lifecycle calls. Refresh works out whether
 * the component should be live and calls out just when that differs from live_, so repeated calls
 * do no harm. Destroy marks the component and tells the host, while End makes the closing calls.
 */
#include "host/Component.h"

#include "host/GameObject.h"
#include "host/Guarded.h"
#include "host/Host.h"

#include <typeinfo>
#include <utility>

namespace Quillane::Host {

Host& Component::GetHost() const {
    return object_->GetHost();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    GetHost().NoteDestroyPending();
}

bool Component::IsDestroying() const {
    return destroying_ || object_->IsDestroying();
}

StepHandle Component::StartStep(Step step) {
    return GetHost().StartStep(std::move(step), *this);
}

void Component::Refresh() {
    if (ending_) return;
    const bool objectActive = object_->ActiveInHierarchy();
    if (objectActive && !awoken_) {
        // Set before the call, so that a Refresh from inside Awake does not run Awake again.
        awoken_ = true;
        Call("Awake", [this] { Awake(); });
        // Awake may have changed the flags or the object: look again.
        if (ending_) return;
    }
    const bool live = enabled_ && awoken_ && object_->ActiveInHierarchy();
    if (live == live_) return;
    // Also set first: if OnEnable calls SetEnabled(false), the nested Refresh sees a live
    // component and runs OnDisable.
    live_ = live;
    if (live) {
        Call("OnEnable", [this] { OnEnable(); });
    } else {
        Call("OnDisable", [this] { OnDisable(); });
    }
}

void Component::End() {
    // From here Refresh returns at once, so SetEnabled(true) inside OnDisable or OnDestroy cannot
    // bring the component back to life.
    ending_ = true;
    if (live_) {
        live_ = false;
        Call("OnDisable", [this] { OnDisable(); });
    }
    if (awoken_) Call("OnDestroy", [this] { OnDestroy(); });
}

std::string Component::Describe(const char* what) const {
    return std::string(what) + " of " + TypeName(typeid(*this)) + " on \"" + object_->Name() + "\"";
}

}  // namespace Quillane::Host
