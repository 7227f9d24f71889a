#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Quillane::Tools {

// The tbsd program: "dump FILE" prints a file of the binary object format as JSON;
// "pack IN.json OUT" writes JSON as such a file. Returns the exit status; every
// failure is one line on err and status 1.
int RunTbsd(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Quillane::Tools
