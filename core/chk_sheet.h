// The input-items list (入力項目一覧), "ChkSheet.pdt": the first section of
// the calculation report. It lists every input of the project as field
// lines that the report viewer places into its templates; every option is
// written as its value followed by the text that names the choice.
#pragma once

namespace core {

// Writes "ChkSheet.pdt" in the program folder from the shared design data,
// which it only reads. Numbers are written as stored, without rounding.
// 0 = written; -1 = the file could not be written (a message naming it has
// been shown, and no partial file is left).
int WriteChkSheet();

}  // namespace core
