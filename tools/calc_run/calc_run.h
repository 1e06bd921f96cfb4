// calc_run PROJECT.dov OUTDIR [--modified | --rules] [--yes] [--time] [--as-drawn] [--tables DIR]
//
// Opens the project file, takes OUTDIR as the program folder of the run
// (every report section, figure and check file goes there) and calculates:
// 自動配筋, 修正配筋 with --modified, or 自動配筋ルール付加 with --rules (an
// automatic pass, the rule arrangement, a modified pass). The table files come from --tables
// (default: the build's program folder). Message boxes are printed to
// stderr; questions are answered No (Cancel where there is no No), or Yes
// (OK) with --yes. --time prints the time of every stage. --as-drawn writes
// every figure with its texts where the drawing routines put them, before
// they are kept apart, to compare with a run without it.
//
// Exit code: 0 calculated, 1 the calculation stopped, 2 bad arguments or a
// project or table file that cannot be read.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace calcrun {

int CalcRunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace calcrun
