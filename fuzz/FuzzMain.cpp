// Entry point of the fuzz targets: one input from the file named by the first argument, or from
// standard input. Aborts on a broken rule so that the fuzzer records the input as a crash.
// (AFL++'s GCC assembler mode, the one that works with this compiler, has no persistent mode.)

#include "dataset/BXRCalc.h"
#include "fuzz/DataSetFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

namespace {

bool fuzzOne(CBXRCalc &calc, std::string_view bytes)
{
#if BXR_FUZZ_OLD_EDITION
    return fuzzOldEdition(calc, bytes);
#else
    return fuzzCurrentEdition(calc, bytes);
#endif
}

// The data set's constructor reads and writes the settings: keep them out of the user's. One
// fixed folder in memory (every execution writes the settings), not a new one per execution.
void isolateProfile()
{
    const char *folder = "/dev/shm/bxr-fuzz-profile";
    ::mkdir(folder, 0700);
    ::setenv("XDG_CONFIG_HOME", folder, 1);
}

} // namespace

int main(int argc, char **argv)
{
    isolateProfile();
    CBXRCalc calc;
    std::string bytes;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    if (!fuzzOne(calc, bytes)) {
        std::fputs("a loaded data set does not save and load back\n", stderr);
        std::abort();
    }
    return 0;
}
