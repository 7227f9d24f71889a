/*
 * Keeps the per-context network state: Current and In reach it through the context's Get, while
 * Find only looks and may return null.
 */
#include "net/NetGlobals.h"

#include "host/Context.h"
#include "host/SecureIdSource.h"
#include "net/connection/ConnectionRunner.h"
#include "net/connection/DramaServerConnection.h"

namespace Quillane::Player::DramaApp {

NetGlobals::NetGlobals() : identitySource(std::make_unique<Host::SecureIdSource>()) {}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
NetGlobals::~NetGlobals() = default;

NetGlobals& NetGlobals::Current() {
    return In(Host::Context::Current());
}

NetGlobals& NetGlobals::In(Host::Context& context) {
    return context.Get<NetGlobals>();
}

NetGlobals* NetGlobals::Find() {
    return Host::Context::Current().Find<NetGlobals>();
}

}  // namespace Quillane::Player::DramaApp
