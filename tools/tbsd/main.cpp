#include <iostream>
#include <string>
#include <vector>

#include "tools/tbsd/Tbsd.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Quillane::Tools::RunTbsd(args, std::cout, std::cerr);
}
