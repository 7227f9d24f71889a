#pragma once

#include "host/Guarded.h"
#include "host/Handle.h"
#include "host/Step.h"
#include "host/StepHandle.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quillane::Host {

class GameObject;
class Host;

// Behaviour attached to a GameObject. The host calls, each caught and logged when it
// throws:
//   Awake       once, when the component is added to an object active in the
//               hierarchy, or else when the object first becomes active;
//   OnEnable    whenever it becomes enabled on an object active in the hierarchy
//               (after Awake); OnDisable when that ends, by SetEnabled(false), by the
//               object or a parent going inactive, or before OnDestroy;
//   Start       once, in the first frame that begins after it was added and finds it
//               enabled, before its first Update;
//   Update, LateUpdate  every frame while enabled and started;
//   OnDestroy   at the end of the frame in which it or its object was destroyed, if
//               Awake ran;
//   OnApplicationPause, OnApplicationQuit  from Host::Pause and Host::Quit, while
//               enabled.
// A component being destroyed gets no more Updates and is no longer found by
// GetComponent, although handles to it stay valid until the end of the frame.
// Object() is set from Awake on, not yet in the constructor.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Host& GetHost() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy: OnEnable ran and OnDisable did not.
    bool IsActiveAndEnabled() const { return live_; }

    // The component goes at the end of the frame.
    void Destroy();
    bool IsDestroying() const;

    // A step owned by this component: stopped when the component is destroyed.
    StepHandle StartStep(Step step);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Host;

    // Brings Awake and OnEnable/OnDisable in line with the flags and the object's state.
    void Refresh();
    // The end-of-frame destruction: OnDisable if enabled, then OnDestroy if awake.
    void End();
    bool ShouldStart(std::int64_t frame) const {
        return !started_ && live_ && !IsDestroying() && frame > addedFrame_;
    }
    bool ShouldUpdate() const { return started_ && live_ && !IsDestroying(); }
    template <class F>
    void Call(const char* what, F&& call) {
        Guarded(std::forward<F>(call), [&] { return Describe(what); });
    }
    // "Update of Type on \"object\"", for the log line of a call that threw.
    std::string Describe(const char* what) const;

    GameObject* object_ = nullptr;
    std::int64_t addedFrame_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool ending_ = false;
};

}  // namespace Quillane::Host
