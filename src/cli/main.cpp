#include "cli/CliContext.h"

#include <iostream>

int main(int argc, char** argv) { return seldora::cli::RunCli(argc, argv, std::cout, std::cerr); }
