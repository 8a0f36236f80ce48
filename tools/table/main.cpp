#include "tools/table/TableTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return fernmoor::RunTableTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
