/*
 * Runs SimTool::Main on the standard streams and returns its exit code.
 */
#include "SimTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return SimTool::Main(argc, argv, std::cout, std::cerr);
}
