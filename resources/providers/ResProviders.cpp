#include "resources/providers/ResProviders.h"

#include "host/Context.h"

#include <utility>

namespace Quillane::Player {
namespace {

struct CurrentProviderSlot {
    std::shared_ptr<ResProvider> provider;
};

std::shared_ptr<ResProvider>& CurrentProvider() {
    return Host::Context::Current().Get<CurrentProviderSlot>().provider;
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
