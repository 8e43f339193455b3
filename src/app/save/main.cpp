/*
 * Hands the command line to SaveTool and returns its exit status.
 */
#include "app/save/SaveTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return Assets::Scriptts::Models::SaveTool::Run(argc, argv, std::cout, std::cerr);
}
