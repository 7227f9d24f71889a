#pragma once

#include "host/Clock.h"
#include "host/Context.h"
#include "host/GameObject.h"
#include "host/Input.h"
#include "host/Step.h"
#include "host/StepHandle.h"
#include "host/StepScheduler.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// Our stand-in for a game engine's player loop. It owns the clock, the input
// snapshot, the objects and the steps, and runs one frame at a time:
//
//   clock advance → input source → frame services → Start → Update → steps →
//   LateUpdate → end-of-frame destruction
//
// Objects and components run in creation order, components in the order they were
// added. Every call into a component, service, input source or step is caught: an
// exception is logged as an error and the rest of the frame goes on.
//
// A host makes itself the current one of its context when the context has none, and
// gives the slot up when it goes; GameObject::Find and Host::Current() act on it.
class Host {
public:
    using ServiceId = std::uint64_t;

    explicit Host(Context& context = Context::Current());
    // Destroys every object (OnDisable, OnDestroy) and stops every step.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The current context's host, or nullptr.
    static Host* Current();

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Context& GetContext() const { return context_; }

    // Called at the start of every frame, after the per-frame edges were cleared, to
    // fill in what the reader did (the window, the terminal player, a test script).
    void SetInputSource(std::function<void(Input&)> source) { inputSource_ = std::move(source); }

    // Frame services are the per-frame work that belongs to no scene object (the HTTP
    // transport's poll, for instance): plain callbacks, not components, so they need no
    // object and always run in a fixed place, after the input and before every Start
    // and Update, in the order they were added. That way what a service delivers is
    // seen by this frame's components and steps.
    ServiceId AddFrameService(std::function<void()> service);
    void RemoveFrameService(ServiceId id);

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // See GameObject::Find.
    GameObject* FindObject(std::string_view name) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Runs step at once up to its first suspension, then once a frame in the step pass.
    // With an owner, the step stops when the owner is destroyed; an owner already being
    // torn down starts nothing.
    StepHandle StartStep(Step step);
    StepHandle StartStep(Step step, Component& owner);
    StepHandle StartStep(Step step, GameObject& owner);
    std::size_t RunningStepCount() const { return steps_.RunningCount(); }

    void RunFrame();
    void RunFrames(int count);

    // OnApplicationPause(paused) on every enabled component.
    void Pause(bool paused);
    // OnApplicationQuit on every enabled component, once; the program's loop reads
    // QuitRequested and ends, and the host's destruction tears the scene down.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;

    struct Service {
        ServiceId id;
        std::function<void()> call;
        bool removed = false;
    };

    template <class F>
    void ForEachComponent(F&& visit);
    void NoteDestroyPending() { destroyPending_ = true; }
    // Runs OnDisable and OnDestroy of everything marked for destruction, stops its
    // steps, then frees it; repeats while those calls destroy more.
    void FlushDestroys();

    Context& context_;
    Clock clock_;
    Input input_;
    std::function<void(Input&)> inputSource_;
    // A deque, so a service may add another while it runs without moving itself.
    std::deque<Service> services_;
    ServiceId nextServiceId_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool destroyPending_ = false;
    bool quitRequested_ = false;
    // After clock_, which it reads.
    StepScheduler steps_{clock_};
};

}  // namespace Quillane::Host
