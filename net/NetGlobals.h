#pragma once

#include <memory>

#include "host/Handle.h"

namespace Quillane::Host {
class Context;
class IdSource;
}  // namespace Quillane::Host

namespace Quillane::Player::DramaApp {

class ConnectionRunner;
class DramaServerConnection;

// What the server connection keeps process-wide, in a context (the current one unless a
// client keeps the one it was made in): the ids device identities are made from, the
// connection every client sends through (the one of the client constructed last) and the
// runner of the connection's requests, held weakly so a destroyed runner reads as none.
struct NetGlobals {
    std::unique_ptr<Host::IdSource> identitySource;
    std::unique_ptr<DramaServerConnection> connection;
    Host::Handle<ConnectionRunner> runner;

    NetGlobals();
    ~NetGlobals();
    static NetGlobals& Current();
    static NetGlobals& In(Host::Context& context);
    // None while nothing in the context has asked for them.
    static NetGlobals* Find();
};

}  // namespace Quillane::Player::DramaApp
