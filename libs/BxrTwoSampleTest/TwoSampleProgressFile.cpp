#include "libs/BxrTwoSampleTest/TwoSampleProgressFile.h"

#include <charconv>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

namespace {

std::string number(double v)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void line(std::string &out, const std::string &text)
{
    out += text;
    out += "\r\n";
}

void sampleLines(std::string &out, const char *label, const SampleSummary &s)
{
    line(out, std::string(label) + "：標本数 " + number(s.count) + "、平均値 " + number(s.mean)
                  + "、不偏分散 " + number(s.variance));
}

void testLines(std::string &out, const char *label, const TestFigures &t, bool withDf)
{
    if (!t.defined) {
        line(out, std::string(label) + "：計算できません");
        return;
    }
    std::string text = std::string(label) + "：統計量 " + number(t.statistic);
    if (withDf)
        text += "、自由度 " + number(t.df);
    line(out, text + "、ｐ値 " + number(t.p));
}

std::string content(const TwoSampleFigures &f, bool badInput)
{
    std::string out;
    line(out, "平均値の差の検定");
    if (badInput) {
        line(out, "入力データに不正な値があります");
        return out;
    }
    sampleLines(out, "データセット１", f.first);
    sampleLines(out, "データセット２", f.second);
    testLines(out, "正規分布による検定", f.normal, false);
    testLines(out, "ｔ分布による検定", f.pooled, true);
    testLines(out, "ウェルチの検定", f.welch, true);
    if (f.ratio.defined)
        line(out, "分散比の検定：分散比 " + number(f.ratio.statistic) + "、自由度 "
                      + number(f.ratio.df) + " と " + number(f.ratio.df2) + "、ｐ値 "
                      + number(f.ratio.p));
    else
        line(out, "分散比の検定：計算できません");
    return out;
}

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool writeTwoSampleProgressFile(const std::string &path, const TwoSampleFigures &figures,
                                bool badInput)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Readable by the user like any text file; mkostemp alone would give 0600.
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, content(figures, badInput)) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}
