/*
 * Sets up a host with an engine for each test and resets the resource provider afterwards.
 */
#include "tests/support/EngineFixture.h"

#include "host/IdSource.h"
#include "host/SequentialIdSource.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Testing {

namespace {

// Runs inside host's initializer, so the sequential ids are in place before the host or any object
// exists.
Host::Context& Prepared(Host::ScopedContext& context) {
    Host::IdSource::Install(std::make_unique<Host::SequentialIdSource>());
    return context.Get();
}

}  // namespace

EngineFixture::EngineFixture()
    : host(Prepared(context)),
      engineObject(host.CreateObject("Engine")),
      engine(&engineObject.AddComponent<Player::Engine>()) {
    host.GetInput().SetScreenSize(1280, 720);
}

EngineFixture::~EngineFixture() {
    Player::ResProviders::Reset();
}

}  // namespace Quillane::Testing
