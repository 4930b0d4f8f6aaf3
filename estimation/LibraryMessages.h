#pragma once

#include <string>

// The three warning boxes of the computation-library gateway (warning icon, the program's
// caption). Names are code page 932; the library file name is "<title>.so".

// "<file> をロードできません。"
void ShowLibraryLoadError(const std::string &libraryFileName);
// "<file> 内に関数 <export> が存在しません。"
void ShowLibraryFunctionMissing(const std::string &libraryFileName, const std::string &exportName);
// "<file> が他の統計処理からアクセスされています。\n他の統計処理が終わってからやり直してください。"
void ShowLibraryBusy(const std::string &libraryFileName);
