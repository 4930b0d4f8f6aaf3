#include "output/AnalysisRunners.h"

AnalysisRunners defaultAnalysisRunners()
{
    // No analysis runner is part of the program yet; every statistics command stays disabled
    // until its runner is bound here.
    return AnalysisRunners();
}
