/*
 * Hands the arguments after the program name and the standard streams to RunPlayer.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/player/Player.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Quillane::Tools::RunPlayer(args, std::cout, std::cerr);
}
