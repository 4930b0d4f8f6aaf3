#pragma once

#include "platform/core/DialogService.h"
#include "platform/core/FileDialogService.h"
#include "res/DialogIds.h"

#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;

// What the dialog of the comparisons of one attribute in two data-set files (template 1242
// "2つのデータセットの比較") edits, in its two variants: the mean-difference test and the
// Mann-Whitney U test. The dialog checks each chosen file (its findings go to the check output)
// and ends itself with the input-error flag set when one fails. The data set (the document's,
// not read), the output the test writes into and the check output are the caller's. Paths and
// names are code page 932.
struct CompareDatasetSettings : CopyableDialogRecord<CompareDatasetSettings>
{
    static constexpr unsigned TemplateId = IddCompareDataset;

    enum class Test { MeanDifference, MannWhitney };

    CompareDatasetSettings(CBXRCalc *calc, CBXROutput *result, CBXROutput *check, Test kind)
        : output(result)
        , checkOutput(check)
        , dataSet(calc)
        , test(kind)
    {}

    std::string fileText1;     // edit 1241
    std::string fileText2;     // edit 1248
    int significanceIndex = 1; // combo 1281: "1", "5", "10"
    CBXROutput *output;
    CBXROutput *checkOutput;
    std::string path1; // the checked file of data set 1
    std::string path2;
    std::string attributeName1; // list 1245: a quantity-choice or quantity attribute
    std::string attributeName2; // list 1255
    int inputErrorFlag = 0;
    CBXRCalc *dataSet;
    Test test;

    // The dialog's caption, which names its test: "平均値の差の検定" or "マン・ウィトニーのU検定".
    std::string Caption() const;
    bool HasInputError() const { return inputErrorFlag != 0; }
    // 0.01, 0.05 or 0.1 for the index 0, 1, 2; 0 for any other index.
    double GetSignificanceLevel() const;
    // The OK check: both paths and both attribute names are given.
    bool HasAllEntries() const;

    // What checking the text of a file edit found.
    enum class FileOutcome {
        NotChecked, // the text holds no ".bxr" (case-sensitive): nothing changed
        Missing, // no such file: "指定したデータセットは存在しません。", the edit emptied
        InputErrors, // the data check found problems: the dialog ends as after OK
        NoRecords,   // no record (also a file that cannot be read): the edit emptied
        Accepted,    // attributeNames holds the names to offer
    };
    struct FileCheck
    {
        FileOutcome outcome = FileOutcome::NotChecked;
        std::vector<std::string> attributeNames; // quantity-choice and quantity, in order
    };
    // Checks the file text of data set `set` (0 or 1) once its editing finished: a text holding
    // ".bxr" clears that set's attribute name; an existing file becomes its path and is loaded
    // into a data set of its own, which is dropped again. A file with records is then checked
    // when "Application" / "DataCheck" is not 0 (findings into the check output, and the report
    // file); any finding sets the input-error flag.
    FileCheck CheckFile(int set, const std::string &text);

    // The open-file request of the browse buttons: title "データセットファイルを開く", the filters
    // "BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)" and "全てのﾌｧｲﾙ(*.*)", an existing file, the folder "Application" /
    // "FilePath" (the program folder when unset or no folder), without a trailing '/'.
    static FileDialogRequest BrowseRequest();
    // Stores the folder of a chosen file as "Application" / "FilePath".
    static void RememberFolder(const std::string &path);
};
