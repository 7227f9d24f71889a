/*
 * Hands the arguments after the program name to RunApp and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/app/AppRun.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Quillane::Tools::RunApp(args, std::cout, std::cerr);
}
