// A deep link handed to the app, and the referrer it may set (it becomes a request header).
// Links: quillane_app
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "app/Deeplinks.h"
#include "fuzz/FuzzInput.h"
#include "host/ScopedContext.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host::ScopedContext context;
    Deeplinks::ParseLink(Fuzz::Text(data, size));
    const std::string referrer = Deeplinks::GetReferrer();
    if (referrer.size() > Deeplinks::kMaxReferrerBytes) throw std::logic_error("referrer over its cap");
    for (unsigned char c : referrer) {
        if (c < 0x20 || c == 0x7F) throw std::logic_error("control character in the referrer");
    }
    return 0;
}
