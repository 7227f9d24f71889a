#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Quillane::Tools {

// quillane-app's whole run (see AppOptions); returns the exit status.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Quillane::Tools
