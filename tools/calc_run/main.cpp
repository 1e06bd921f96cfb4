/*
 * Passes the arguments after the program name, with the standard streams, to CalcRunMain.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/calc_run/calc_run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return calcrun::CalcRunMain(args, std::cout, std::cerr);
}
