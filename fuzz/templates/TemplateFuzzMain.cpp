// Entry point of the template-file fuzz targets: one input from the file named by the first
// argument, or from standard input. Aborts on a broken rule so that the fuzzer records the input
// as a crash.

#include "fuzz/templates/TemplateFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    std::string bytes;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
#if BXR_FUZZ_POPULATION_TEMPLATES
    const bool ok = fuzzPopulationTemplates(bytes);
#else
    const bool ok = fuzzAttributeTemplates(bytes);
#endif
    if (!ok) {
        std::fputs("a template file broke a reader rule\n", stderr);
        std::abort();
    }
    return 0;
}
