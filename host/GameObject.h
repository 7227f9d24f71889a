#pragma once

#include "host/Component.h"
#include "host/Handle.h"
#include "host/Step.h"
#include "host/StepHandle.h"
#include "host/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Host {

class Host;

// A named node of the scene: an active flag, a parent, children and components. The
// host owns every object (make one with Host::CreateObject); everything else refers
// to it through a Handle. An object is active in the hierarchy when it and all its
// parents are active; its components are enabled only then.
class GameObject : public Tracked {
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(Host& host, std::string name, Key);
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Components below change state at once: OnEnable/OnDisable run inside this call.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // The rendering layer, 0 to 31: a camera draws the objects whose layer bit is in its
    // culling mask. Values outside the range are refused (std::out_of_range).
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // This object and everything below it.
    void SetLayerRecursive(int layer);

    GameObject* Parent() const { return parent_; }
    // nullptr makes the object a root. Refuses (std::invalid_argument) a parent that is
    // the object itself or below it, or that belongs to another host.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return children_; }

    // Constructs T with args and attaches it; Awake and OnEnable run inside this call
    // when the object is active in the hierarchy.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component that is a T (or derives from it) and is not being destroyed.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->IsDestroying()) continue;
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // The object and everything below it go at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

    Host& GetHost() const { return host_; }
    // A step owned by this object: stopped when the object is destroyed.
    StepHandle StartStep(Step step);

    // In the current host: the first object, in creation order, with this name that is
    // active in the hierarchy and not being destroyed; nullptr when there is none.
    static GameObject* Find(std::string_view name);
    // A new root object in the current host (std::logic_error when there is none).
    static GameObject& Create(std::string name);

private:
    friend class Host;

    void Attach(std::unique_ptr<Component> component);
    // Recomputes the hierarchy flag below this object and tells the components.
    void RefreshHierarchy();
    void MarkDestroying();
    bool IsBelow(const GameObject& other) const;

    Host& host_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool ending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_{*this};
    int layer_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Quillane::Host
