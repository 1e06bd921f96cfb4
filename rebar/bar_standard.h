// The bar standard in force: its bar sizes, their areas and its
// bar-combination tables.
#pragma once

namespace rebar {

// The bar sizes and their areas of standard `standardSw` (0 JIS, 1 TCVN)
// into BarDia, BarArea and BarDiaCnt, the bar-size limits kept inside the
// list, and the bar-combination tables of that standard loaded. Returns the
// loader's result: -1 after it showed its message.
int SetBarStandardData(int standardSw);

// True when the bar sizes and the bar-combination tables of standard
// `standardSw` are the ones loaded (a project opened without the screens
// may use another standard than the one loaded at start-up).
bool BarStandardInForce(int standardSw);

}  // namespace rebar
