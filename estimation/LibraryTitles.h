#pragma once

// File titles of the computation libraries. Each title is also the name of the library's one
// exported function and, after "Orvik_Bexoran_", of its lock file; the file is "<title>.so" in
// the program folder.
inline constexpr const char LibraryTitleChiSquare[] = "BxrChiSquare";
inline constexpr const char LibraryTitleLogit[] = "BxrLogit";
inline constexpr const char LibraryTitleLeastSquares[] = "BxrLeastSquares";
inline constexpr const char LibraryTitleTobit[] = "BxrTobit";
inline constexpr const char LibraryTitleWeibull1[] = "BxrWeibull1"; // variant non-zero
inline constexpr const char LibraryTitleWeibull2[] = "BxrWeibull2"; // variant 0
inline constexpr const char LibraryTitleLogisticWtp[] = "BxrLogisticWtp";
inline constexpr const char LibraryTitleWeibullWtp[] = "BxrWeibullWtp";
inline constexpr const char LibraryTitleTwoSampleTest[] = "BxrTwoSampleTest";
inline constexpr const char LibraryTitleNormal[] = "BxrNormal";
