#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "runtime/Engine.h"
#include "tests/support/ProbeModule.h"

namespace Quillane::Testing {

// A fresh context with deterministic ids, a host stepping 1/30 s a frame on a 1280 x 720
// screen, and an engine object; probes go on objects of their own.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    // The current provider is process-wide: every test leaves none behind.
    ~EngineFixture() override;

    // A probe of class P on a new object named after it.
    template <class P>
    P& AddProbe(std::string name, int order = 0) {
        Host::GameObject& object = host.CreateObject(name);
        return object.AddComponent<P>(std::move(name), journal, order);
    }
    // A component of class C on a new object.
    template <class C>
    C& AddModule(std::string objectName) {
        return host.CreateObject(std::move(objectName)).AddComponent<C>();
    }
    void Frame(int count = 1) { host.RunFrames(count); }
    Player::Engine& Engine() { return *engine; }

    Host::ScopedContext context;
    Host::Host host;
    Journal journal;
    Host::GameObject& engineObject;
    Player::Engine* engine;
};

}  // namespace Quillane::Testing
