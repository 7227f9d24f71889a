/*
 * Reads and replaces the single provider slot in the current context's globals. Current returns a
 * shared copy, so a provider in use survives a SetCurrent or Reset made meanwhile.
 */
#include "resources/providers/ResProviders.h"

#include "resources/ResourcesGlobals.h"

#include <utility>

namespace Quillane::Player {
namespace {

std::shared_ptr<ResProvider>& CurrentProvider() {
    return ResourcesGlobals::Current().provider;
}

}  // namespace

std::shared_ptr<ResProvider> ResProviders::Current() {
    return CurrentProvider();
}

void ResProviders::SetCurrent(std::shared_ptr<ResProvider> provider) {
    CurrentProvider() = std::move(provider);
}

void ResProviders::Reset() {
    CurrentProvider().reset();
}

}  // namespace Quillane::Player
