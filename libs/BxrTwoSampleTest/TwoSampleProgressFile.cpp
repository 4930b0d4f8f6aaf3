#include "libs/BxrTwoSampleTest/TwoSampleProgressFile.h"

#include "libs/common/ProgressFile.h"

#include <string>

namespace {

std::string number(double v)
{
    return ProgressFile::number(v);
}

void sampleLine(ProgressFile &file, const char *label, const SampleSummary &s)
{
    file.writeLine(std::string(label) + "：標本数 " + number(s.count) + "、平均値 " + number(s.mean)
                   + "、不偏分散 " + number(s.variance));
}

void testLine(ProgressFile &file, const char *label, const TestFigures &t, bool withDf)
{
    if (!t.defined) {
        file.writeLine(std::string(label) + "：計算できません");
        return;
    }
    std::string text = std::string(label) + "：統計量 " + number(t.statistic);
    if (withDf)
        text += "、自由度 " + number(t.df);
    file.writeLine(text + "、ｐ値 " + number(t.p));
}

} // namespace

bool writeTwoSampleProgressFile(const char *path, int length, const TwoSampleFigures &f,
                                bool badInput)
{
    ProgressFile file;
    if (!file.open(path, length))
        return false;
    file.writeLine("平均値の差の検定");
    if (badInput) {
        file.writeLine("入力データに不正な値があります");
        return file.close();
    }
    sampleLine(file, "データセット１", f.first);
    sampleLine(file, "データセット２", f.second);
    testLine(file, "正規分布による検定", f.normal, false);
    testLine(file, "ｔ分布による検定", f.pooled, true);
    testLine(file, "ウェルチの検定", f.welch, true);
    if (f.ratio.defined)
        file.writeLine("分散比の検定：分散比 " + number(f.ratio.statistic) + "、自由度 "
                       + number(f.ratio.df) + " と " + number(f.ratio.df2) + "、ｐ値 "
                       + number(f.ratio.p));
    else
        file.writeLine("分散比の検定：計算できません");
    return file.close();
}
