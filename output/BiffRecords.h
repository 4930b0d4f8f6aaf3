#pragma once

// The BIFF8 record types of the Excel 97 workbook stream that the writer and the reader handle.
enum BiffRecord : unsigned {
    BofRecord = 0x0809,
    EofRecord = 0x000A,
    FilePassRecord = 0x002F,
    CodePageRecord = 0x0042,
    Window1Record = 0x003D,
    FontRecord = 0x0031,
    FormatRecord = 0x041E,
    XfRecord = 0x00E0,
    StyleRecord = 0x0293,
    PaletteRecord = 0x0092,
    BoundSheetRecord = 0x0085,
    SstRecord = 0x00FC,
    ContinueRecord = 0x003C,
    ExtSstRecord = 0x00FF,
    DefColWidthRecord = 0x0055,
    ColInfoRecord = 0x007D,
    DimensionsRecord = 0x0200,
    NumberRecord = 0x0203,
    RkRecord = 0x027E,
    MulRkRecord = 0x00BD,
    LabelSstRecord = 0x00FD,
    LabelRecord = 0x0204,
    BlankRecord = 0x0201,
    MulBlankRecord = 0x00BE,
    BoolErrRecord = 0x0205,
    FormulaRecord = 0x0006,
    StringRecord = 0x0207,
    Window2Record = 0x023E
};
