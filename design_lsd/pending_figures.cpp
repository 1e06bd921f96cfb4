/*
 * Each loads routine below passes its own name to PendingFigure. With no SkipPendingFigures object
 * alive, PendingFigure shows a message naming the routine and returns -1. While one is alive, it
 * returns 0 and writes nothing. SkipPendingFigures saves the previous flag on construction and
 * restores it on destruction, so nested scopes keep the outer setting.
 */
#include "design_lsd/pending_figures.h"

#include <string>

#include "platform/platform.h"

namespace design_lsd {

namespace {

bool g_skip = false;

}  // namespace

// Shared by every stand-in below.
int PendingFigure(const char* name);
int PendingFigure(const char* name) {
    if (g_skip) return 0;
    plat::MsgBox(std::string(name) + " は未実装です", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

SkipPendingFigures::SkipPendingFigures() : saved_(g_skip) { g_skip = true; }
SkipPendingFigures::~SkipPendingFigures() { g_skip = saved_; }

}  // namespace design_lsd

namespace loads {
int WritePermanentLoadComb(int) { return design_lsd::PendingFigure("WritePermanentLoadComb"); }
int WriteSeismicLoadComb(int, int) { return design_lsd::PendingFigure("WriteSeismicLoadComb"); }
int DrawSlabDesignLoad(int, int) { return design_lsd::PendingFigure("DrawSlabDesignLoad"); }
int DrawSlabLoadPart(int, int) { return design_lsd::PendingFigure("DrawSlabLoadPart"); }
int DrawFloatPermLoad(int) { return design_lsd::PendingFigure("DrawFloatPermLoad"); }
int DrawServiceLoad(int) { return design_lsd::PendingFigure("DrawServiceLoad"); }
}  // namespace loads
