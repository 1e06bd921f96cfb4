/*
 * Four loads routines show an exclamation message naming themselves and return -1, unless a
 * PendingFiguresPass is alive, when they show nothing and return 0. The pass saves the shared flag
 * and restores it when destroyed, so nested passes unwind in order.
 */
#include "design_asd/pending_figures.h"

#include <string>

#include "platform/platform.h"

namespace {

bool g_pass = false;

int NotBuilt(const std::string& name) {
    if (g_pass) return 0;
    plat::MsgBox(name + " は未実装です", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

namespace design_asd {

PendingFiguresPass::PendingFiguresPass() : saved_(g_pass) { g_pass = true; }
PendingFiguresPass::~PendingFiguresPass() { g_pass = saved_; }

}  // namespace design_asd

namespace loads {

int WritePermanentLoadComb(int) { return NotBuilt("WritePermanentLoadComb"); }
int WriteSeismicLoadComb(int, int) { return NotBuilt("WriteSeismicLoadComb"); }
int DrawSlabDesignLoad(int, int) { return NotBuilt("DrawSlabDesignLoad"); }
int DrawSlabLoadPart(int, int) { return NotBuilt("DrawSlabLoadPart"); }

}  // namespace loads
