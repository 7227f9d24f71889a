#pragma once

#include <typeinfo>

#include "host/Component.h"
#include "scene/INodeFactory.h"
#include "scene/Scene2DGlobals.h"

namespace Quillane::Player::Scene2DNodes {

// A node kind's factory as a component: Kind (the factory class itself) serves
// descriptions of exactly Kind::Description while it is enabled.
template <class Kind>
class NodeFactoryComponent : public Host::Component, public INodeFactory {
protected:
    void OnEnable() override {
        Scene2DGlobals::Current().factories.Register(typeid(typename Kind::Description), *this);
    }
    void OnDisable() override {
        Scene2DGlobals::Current().factories.Unregister(typeid(typename Kind::Description), *this);
    }
};

}  // namespace Quillane::Player::Scene2DNodes
