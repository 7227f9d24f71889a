#include "host/Host.h"

#include "host/Guarded.h"
#include "host/Log.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Quillane::Host {

Host::Host(Context& context) : context_(context) {
    if (!context_.Find<Host>()) context_.SetUnowned<Host>(this);
}

Host::~Host() {
    // Rounds, since an OnDestroy may create objects that must go the same way.
    while (!objects_.empty()) {
        for (const auto& object : objects_) object->MarkDestroying();
        FlushDestroys();
    }
    steps_.StopAll();
    if (context_.Find<Host>() == this) context_.Clear<Host>();
}

Host* Host::Current() {
    return Context::Current().Find<Host>();
}

Host::ServiceId Host::AddFrameService(std::function<void()> service) {
    const ServiceId id = nextServiceId_++;
    services_.push_back({id, std::move(service)});
    return id;
}

void Host::RemoveFrameService(ServiceId id) {
    // Only marked here: the service may be the one running. The frame's end drops it.
    for (Service& service : services_) {
        if (service.id == id) service.removed = true;
    }
}

GameObject& Host::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), GameObject::Key{}));
    GameObject& object = *objects_.back();
    if (parent) object.SetParent(parent);
    return object;
}

GameObject* Host::FindObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name_ == name && object->activeInHierarchy_ && !object->destroying_) return object.get();
    }
    return nullptr;
}

StepHandle Host::StartStep(Step step) {
    return steps_.Start(std::move(step));
}

StepHandle Host::StartStep(Step step, Component& owner) {
    if (owner.ending_) {
        Log::Warning("A step was not started: its component on \"" + owner.Object().Name() +
                     "\" is being destroyed");
        return {};
    }
    return steps_.Start(std::move(step), &owner, owner.Describe("A step"));
}

StepHandle Host::StartStep(Step step, GameObject& owner) {
    if (owner.ending_) {
        Log::Warning("A step was not started: \"" + owner.Name() + "\" is being destroyed");
        return {};
    }
    return steps_.Start(std::move(step), &owner, "A step of \"" + owner.Name() + "\"");
}

template <class F>
void Host::ForEachComponent(F&& visit) {
    // Indices, not iterators: a call may create objects or add components, which are
    // appended; nothing is removed before the frame's end.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j) {
            visit(*objects_[i]->components_[j]);
        }
    }
}

void Host::RunFrame() {
    clock_.Advance();
    input_.BeginFrame();
    if (inputSource_) {
        Guarded([this] { inputSource_(input_); }, [] { return std::string("The input source"); });
    }
    for (std::size_t i = 0; i < services_.size(); ++i) {
        Service& service = services_[i];
        if (service.removed) continue;
        Guarded(service.call, [id = service.id] { return "Frame service " + std::to_string(id); });
    }

    const std::int64_t frame = clock_.FrameCount();
    ForEachComponent([frame](Component& component) {
        if (!component.ShouldStart(frame)) return;
        component.started_ = true;
        component.Call("Start", [&component] { component.Start(); });
    });
    ForEachComponent([](Component& component) {
        if (component.ShouldUpdate()) component.Call("Update", [&component] { component.Update(); });
    });
    steps_.ResumeReady();
    ForEachComponent([](Component& component) {
        if (component.ShouldUpdate()) component.Call("LateUpdate", [&component] { component.LateUpdate(); });
    });

    FlushDestroys();
    std::erase_if(services_, [](const Service& service) { return service.removed; });
}

void Host::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Host::Pause(bool paused) {
    ForEachComponent([paused](Component& component) {
        if (component.live_ && !component.IsDestroying()) {
            component.Call("OnApplicationPause",
                           [&component, paused] { component.OnApplicationPause(paused); });
        }
    });
}

void Host::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachComponent([](Component& component) {
        if (component.live_ && !component.IsDestroying()) {
            component.Call("OnApplicationQuit", [&component] { component.OnApplicationQuit(); });
        }
    });
}

void Host::FlushDestroys() {
    while (destroyPending_) {
        destroyPending_ = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject& object = *objects_[i];
            for (std::size_t j = 0; j < object.components_.size(); ++j) {
                Component& component = *object.components_[j];
                if (component.ending_ || !component.IsDestroying()) continue;
                component.End();
                steps_.StopOwnedBy(&component);
            }
            if (object.destroying_ && !object.ending_) {
                object.ending_ = true;
                steps_.StopOwnedBy(&object);
            }
        }
    }
    // Nothing is left to call. Unlink what ended, then free it outside the lists, since
    // a destructor may create objects or add components.
    std::vector<std::unique_ptr<Component>> freedComponents;
    std::vector<std::unique_ptr<GameObject>> freedObjects;
    for (auto& object : objects_) {
        if (object->ending_) {
            if (object->parent_ && !object->parent_->ending_)
                std::erase(object->parent_->children_, object.get());
            freedObjects.push_back(std::move(object));
            continue;
        }
        for (auto& component : object->components_) {
            if (component->ending_) freedComponents.push_back(std::move(component));
        }
        std::erase(object->components_, nullptr);
    }
    std::erase(objects_, nullptr);
    freedComponents.clear();
    freedObjects.clear();
}

}  // namespace Quillane::Host
