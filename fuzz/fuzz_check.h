#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run on a broken property, so libFuzzer keeps the input that broke it.
inline void fuzzCheck(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}
